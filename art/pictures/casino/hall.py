"""The casino's hall: the stage, its lights, the roulette table and the guests."""
import numpy as np

from pictures.bosses.figure import Figure
from pictures.casino import furniture
from pictures.casino.furniture import MIDDLE, ROOM_SIZE
from pictures.catalogue import drawing
from pictures.inks import KEY, faded, layered
from pictures.interface.frames import gild, plant, put
from pictures.pixelkit import Canvas, dither, grain, speckle
from pictures.world.soldiers import soldier

# The game places the dancers and the wheel; these put the stage and the table under them.
_STAGE_X, _STAGE_HALF_WIDTH, _WALL_FOOT = MIDDLE - 15, 100, 132
_TABLE_Y, _WHEEL_PLACE, _WHEEL_SIZE = 219, (MIDDLE - 36.5, 215), (82, 56)
_LIGHTS_SIZE, _LIGHT_FRAMES = (240, 72), 10
_SPIRAL = ((0, 0), (1, 0), (2, 0), (3, 0), (3, 1), (3, 2), (3, 3), (2, 3),
           (1, 3), (0, 3), (0, 2), (0, 1), (1, 1), (2, 1), (2, 2), (1, 2))


def _stage(c):
    p, half = c.at(_STAGE_X, 0), _STAGE_HALF_WIDTH
    out = abs(c.x - _STAGE_X)
    backcloth = (out < half) & (c.y < 122)
    rays = np.sin(np.arctan2(c.y - 126, c.x - _STAGE_X) * 22) > 0
    glow = 2.7 - np.hypot(out, (c.y - 122) * 1.6) / 80 + dither(c.x, c.y) * 0.5
    c.fill(backcloth, "blue", glow.clip(0.6) + rays * 0.6)
    c.fill(backcloth & (speckle(c.x, c.y, 3) > 0.99), "gold", 5)
    edge = 149 - 9 * (out / half) ** 3
    c.shade((out < half + 6) & (c.y > _WALL_FOOT) & (c.y < edge + 13), -1)
    apron = (out < half + 3) & (c.y >= 122) & (c.y < edge + 9)
    c.fill(gild(c, apron, rings=((0, 0), (4, 2))), "violet", 1.6 + 0.7 * np.sin(c.x))
    boards = apron & (c.y < edge)
    c.fill(boards, "wood", 4.5 - out / 90 + 0.4 * grain(c.y, c.x) - (c.y % 5 == 2))
    c.fill(apron & (abs(c.y - edge) < 1), "gold", 4)
    for x in range(-90, 91, 15):
        p.pixels(x - 1, 152 - 9 * (abs(x) / half) ** 3, ".F. FFf .f.")
    for q in p.pair():
        furniture.curtain(q.at(half - 26, 0), 0, 130, 26)
        furniture.pillar(c, q(half + 5, 0)[0], _WALL_FOOT + 6)


def _roulette_table(c):
    furniture.felt_table(c, MIDDLE, _TABLE_Y, 88, 35)
    left, top = MIDDLE + 11, _TABLE_Y - 24
    c.fill(c.box(left, top, 61, 39), "bone", 4)
    for column in range(6):
        for row in range(3):
            x, y = left + 1 + 10 * column, top + 1 + 8 * row
            c.fill(c.box(x, y, 9, 7), *(("red", 3), ("slate", 1))[(row + column) % 2])
            c.pixels(x + 3, y + 2, ("UU. .U. UUU", "UUU ..U .U.", "UU. UUU .UU")[(row + 2 * column) % 3], KEY)
    for x, ink in ((left + 1, ("red", 3)), (left + 31, ("slate", 1))):
        c.fill(c.box(x, top + 25, 29, 13), "leaf", 3)
        c.fill(abs(c.x - x - 14) / 11 + abs(c.y - top - 31) / 5.5 < 1, *ink)
    for x, y, count, ramp in ((8, 47, 3, "red"), (18, 49, 2, "blue"), (46, 47, 4, "gold"), (37, 15, 1, "cyan")):
        furniture.chips(c, left + x, top + y, count, ramp)


def _runner(c):
    """The strip of carpet that leads up from the door."""
    strip = gild(c, c.box(MIDDLE - 34, 312, 69, ROOM_SIZE[1]), rings=((1, 1), (4, 3), (2, 2)))
    strip = gild(c, gild(c, strip, "blue", ((1, 1),) * 3), rings=((3, 3),))
    lozenge = abs(c.x - MIDDLE) + abs((c.y - 320) % 44 - 22)
    c.fill(strip, "blue", 2 - (lozenge % 22 > 17))
    c.fill(strip & (np.isin(lozenge, (17, 9)) | (lozenge < 4)), "gold", 3)


def _furnishings():
    """(picture, distance right of the middle, foot), all within a phone's screen. Beyond its edges the carpet is
    left bare: the game stands the wings' furniture there on a screen broad enough to hold it whole. The runner is
    left bare too: the way out steps down it to stand clear of the popups, lower on some screens than on others."""
    things = []
    for side in (-1, 1):
        things += [(furniture.palm(), side * x, y) for x, y in ((138, 164), (138, 316), (102, 486))]
        things += [(furniture.slot_machine("violet"), side * 136, y) for y in (232, 540)]
        things += [(furniture.card_table(), side * x, y) for x, y in ((92, 392), (100, 650))]
    guests = ((1, "front", -104, 338), (3, "front", -76, 338), (7, "right", -140, 372), (2, "back", -90, 404),
              (9, "front", 92, 338), (6, "left", 141, 372), (8, "back", 78, 404), (5, "back", 106, 404),
              (4, "back", 135, 250), (0, "back", -138, 250))
    return things + [(soldier(job, facing), x, y) for job, facing, x, y in guests]


def hall():
    c = Figure(*ROOM_SIZE)
    furniture.carpet(c, c.y >= 0, "red", (MIDDLE, 250), 170)
    furniture.papered_wall(c, _WALL_FOOT, "violet")
    c.shade((c.y >= _WALL_FOOT) & (c.y < _WALL_FOOT + 4), -1)
    _stage(c)
    _runner(c)
    _roulette_table(c)
    image = c.image(outline=False)
    for art, x, y in sorted(_furnishings(), key=lambda thing: thing[2]):
        plant(image, art, MIDDLE + x, y)
    return image


@drawing(sheet="hall")
def hall_and_tiles():
    """The tiles lay the hall over the battlefield, clockwise from the top left corner inwards."""
    room = hall()
    yield "casino/bg_casino.png", room
    laid = put(room.copy(), furniture.wheel(*_WHEEL_SIZE, 1), *_WHEEL_PLACE)
    width, height = room.width // 4, room.height // 4
    for number, (column, row) in enumerate(_SPIRAL, 1):
        x, y = column * width, row * height
        yield f"casino/casino_bg/bg_casino_{number:02}.png", laid.crop((x, y, x + width, y + height))


@drawing(sheet="casino", atlas="casino")
def wings():
    yield "casino/obj_slot_machine.png", furniture.slot_machine("teal")
    yield "casino/obj_palm.png", furniture.palm()
    yield "casino/obj_sconce.png", furniture.wall_lamp()


def _lights(frame):
    """Bulbs chase along the pelmet while three beams sweep the stage. The header hides the upper half."""
    c, beams = Canvas(*_LIGHTS_SIZE), Canvas(*_LIGHTS_SIZE)
    middle, rail = _LIGHTS_SIZE[0] // 2 + _STAGE_X - MIDDLE, 36
    for i, ramp in enumerate(("gold", "cyan", "violet")):
        sweep = 0.7 * np.sin(2 * np.pi * (frame / _LIGHT_FRAMES + i / 3))
        off_axis = abs(c.x - middle - 55 * (i - 1) - sweep * (c.y - rail))
        beams.fill((c.y > rail) & (off_axis < 2 + (c.y - rail) * 0.45), ramp, 5)
    c.fill(gild(c, c.box(middle - _STAGE_HALF_WIDTH, rail - 6, 2 * _STAGE_HALF_WIDTH + 1, 13)), "red", 1)
    for i, x in enumerate(range(middle - 95, middle + 96, 10)):
        lit = (i - frame) % 5 < 2
        c.pixels(x - 2, rail - 2, ".eff. efFFf fFFFf efFfe .efe." if lit else ". ..yo. .yoo. ..o..", KEY)
    fading = np.ceil((_LIGHTS_SIZE[1] - 1 - c.y) / 6) * 0.1
    return layered(faded(beams.image(outline=False), fading), c.image(outline=False))


@drawing(sheet="casino", atlas="casino")
def moving_parts():
    for frame in range(_LIGHT_FRAMES):
        yield f"casino/obj_casino_light_{frame + 1:02}.png", _lights(frame)
    for turn in (0, 1):
        yield f"casino/obj_roulette_{turn + 1:02}.png", furniture.wheel(*_WHEEL_SIZE, turn)
