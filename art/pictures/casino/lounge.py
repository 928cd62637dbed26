"""The ad break: High Priest Aldous takes tea in the casino's lounge."""
import numpy as np

from pictures.bosses.figure import Figure
from pictures.casino import furniture
from pictures.casino.furniture import MIDDLE, ROOM_SIZE
from pictures.casino.rabbits import BRIGHT, CROUPIER, DANCER, HERALD, LAUGHING, WAITER, WINKING, Pose, rabbit, standing
from pictures.catalogue import drawing
from pictures.inks import shadowed
from pictures.interface.frames import blank, chamfered, gild, plant, put
from pictures.interface.letters import caption
from pictures.pixelkit import METAL, Canvas, dither, grain, shift, speckle
from pictures.words import LANGUAGES
from pictures.world.guardians import PRIEST_HEAD
from pictures.world.soldiers import soldier
from pictures.world.stonework import arch

# The game places the figures; these put the room round them.
_CORNICE, _WALL_FOOT, _BALCONY, _WHEEL = 88, 408, (MIDDLE + 135, 241), (MIDDLE - 84, 360)
_SLOT_OFFSET = 189


def _night_window(c, x):
    top, sill = 286, _WALL_FOOT - 30
    glass = gild(c, arch(c, x, top, sill, 32), rings=((0, 0), (5, 3), (3, 2), (1, 1)))
    c.fill(glass, "blue", 0.8 + (c.y - top) / 45 + dither(c.x, c.y) * 0.8)
    c.fill(glass & (speckle(c.x, c.y, 5) > 0.985), "cyan", 5)
    c.fill(c.ellipse(x - 12, top + 28, 8).mask & ~c.ellipse(x - 8, top + 25, 7).mask, "gold", 5)
    for base, phase, tone in ((24, 1, 2), (14, 3, 1)):
        c.fill(glass & (c.y > sill - base + 4 * np.sin(c.x / 9 + phase)), "teal", tone)
    c.fill(glass & ((c.x == x) | ((c.y - top) % 22 == 21) & (c.y > top + 30)), "gold", 2)
    for q in c.at(x, 0).pair():
        furniture.curtain(q.at(18, 0), top - 4, sill + 12, 24)
    c.part("gold", c.curve((x - 45, top - 5, 1.5), (x + 45, top - 5, 1.5)), finish=METAL, light=0.6)


def _swags(c, places, y, radius):
    for x in places:
        cloth = c.part("red", c.ellipse(x, y, radius, radius * 0.8, depth=0.25), within=c.y > y, shadow=3, light=-0.3,
                       texture=lambda u, v: 0.9 * np.sin(v + u * u / 50))
        c.fill(cloth & ~shift(cloth, 0, -2), "gold", 3.6 - c.x % 2)


def _ceiling(c):
    c.fill(c.y < _CORNICE, "wood", 2 + 0.5 * grain(c.y, c.x) - (c.y % 14 == 0))
    _swags(c, range(MIDDLE % 52 - 26, ROOM_SIZE[0] + 26, 52), _CORNICE, 27)
    gild(c, abs(c.y - _CORNICE + 2) < 3)


def _founder(c, x, y):
    """The portrait of the casino's first rabbit."""
    c.part("gold", c.ellipse(x, y, 25, 31, depth=0.3), finish=METAL, light=0.4, shadow=4)
    canvas = c.ellipse(x, y, 20, 26).mask
    sitter = Figure(*ROOM_SIZE)
    rabbit(sitter.at(x, y + 29), CROUPIER, Pose(ears=(1, 8)))
    c.fill(canvas, "violet", 3 - np.hypot(c.x - x, c.y - y) / 14 + dither(c.x, c.y))
    painted = canvas & sitter.solid
    c.ramp[painted], c.level[painted] = sitter.ramp[painted], sitter.level[painted]


def _balcony(c):
    x, y = _BALCONY
    c.fill(gild(c, arch(c, x, y - 76, y, 30)), "navy", 1 + (c.y - y + 76) / 40 + dither(c.x, c.y))
    for q in c.at(x, 0).pair():
        furniture.curtain(q.at(14, 0), y - 70, y - 2, 19)
    _swags(c, (x - 23, x + 23, x), y - 76, 13)
    c.part("gold", c.curve((x - 36, y - 77, 2), (x + 36, y - 77, 2)), finish=METAL, light=0.6)
    bowl = c.part("bone", c.ellipse(x, y, 34, 20), within=c.y > y, light=0.6, shadow=4)
    c.shade(bowl & (np.sin(np.arctan2(c.y - y - 26, c.x - x) * 26) > 0.6), -1)
    c.part("gold", c.curve((x - 35, y, 2.4), (x + 35, y, 2.4)), finish=METAL, light=0.6)


def _chandelier(c, x, y):
    p = c.at(x, y)
    c.shade(np.hypot(c.x - x, (c.y - y + 4) * 1.8) + 30 * dither(c.x, c.y) < 60, 0.8)
    c.fill((c.x == x) & (c.y > _CORNICE) & (c.y < y), "gold", 3 + c.y % 3 // 2)
    for reach, rise in ((46, 8), (31, 4), (15, 0)):
        for q in p.pair():
            c.part("gold", q.curve((0, 0, 1.2), (reach * 0.6, 12 - rise / 2, 1.2), (reach, -rise, 1)),
                   q.ellipse(reach, -rise, 3.4, 1.2), light=0.7, shadow=1)
            q.pixels(reach - 1, -rise - 13, ".e. .f. eFe fFf .e. VUT VUT VUT VUT VUT VUT VUT")
            q.pixels(reach * 0.6 - 1, 15 - rise / 2, ".G. wGg Ggh .h.")
    c.part("gold", p.curve((0, -20, 1.5), (0, -2, 5), (0, 16, 1)), finish=METAL, light=0.6)


def _floor(c):
    row = (c.y - _WALL_FOOT) // 8
    plank = (c.x + 23 * row) // 56
    seam = ((c.y - _WALL_FOOT) % 8 == 7) | ((c.x + 23 * row) % 56 == 0)
    tone = 3.3 + 0.6 * speckle(plank, row) + 0.4 * grain(c.y, c.x) - np.hypot(c.x - MIDDLE, c.y - 470) / 170
    c.fill(c.y >= _WALL_FOOT, "wood", (tone - 1.2 * seam - (c.y < _WALL_FOOT + 4)).clip(1))
    rug = gild(c, c.ellipse(MIDDLE, 520, 178, 84).mask, rings=((1, 0), (4, 3), (3, 2)))
    rug = gild(c, gild(c, rug, "blue", ((2, 2),) * 2 + ((1, 1),) * 3), rings=((3, 3),))
    furniture.carpet(c, rug, "red", (MIDDLE, 516), 150)


def _cup(p):
    p.pixels(-3, -5, "UnnnU.. VVVUTUU VgggT.U .VUTUU. VVUUTT.")


def _teapot(p):
    c = p.canvas
    c.fill(p.line((-5, -9), (-10, -8), (-9, -4), (-5, -3)), "gold", 4)
    spout = p.curve((4, -4, 1.6), (8, -6, 1), (10, -10, 0.6))
    pot = c.part("steel", p.ellipse(0, -5, 6, 5), spout, light=1.3, shadow=1)
    c.fill(pot & (abs(c.y - p.y + 5) < 1), "blue", 3)
    c.part("gold", p.ellipse(0, -11, 1.4), light=1, shadow=0)


def _steam(p, sway):
    p.canvas.fill(p.line((0, 0), (sway, -2), (-sway, -5), (0, -7)), "steel", 5)


def _tea_table():
    c = Figure(92, 70)
    p = c.at(45, 36)
    cloth = c.part("bone", p.symmetric((38, 0), (41, 22), (24, 28), (0, 30), bevel=5), light=0.8)
    c.fill(cloth, "bone", c.level + 0.7 * np.sin(c.x / 1.6))
    c.fill(cloth & ~shift(cloth, 0, -3), "blue", 3)
    c.fill(p.ellipse(0, 0, 38, 14).mask, "bone", 5)
    c.part("steel", p.ellipse(0, 0, 16, 5), shadow=1, light=0.8)
    for y, ramp in ((-2, "hide"), (-5, "bone"), (-7, "hide"), (-10, "hide"), (-13, "bone")):
        c.part(ramp, p.ellipse(0, y, 12, 4, depth=0.3), light=1 + (ramp == "bone"), shadow=0, contour=False)
    for x, y in ((-7, -19), (5, -20), (-1, -17)):
        p.pixels(x, y, "L.L .l. eee feE .e. .e.")
    _teapot(p.at(-26, 3))
    _cup(p.at(26, 2))
    _cup(p.at(15, 11))
    return shadowed(c, 47, 62, 43, 7)


@drawing(sheet="lounge")
def lounge():
    c = Figure(*ROOM_SIZE)
    furniture.papered_wall(c, _WALL_FOOT, "teal")
    _floor(c)
    for x in (MIDDLE - 176, MIDDLE + 190):
        furniture.pillar(c, x, _WALL_FOOT + 4)
    _night_window(c, MIDDLE + 62)
    _balcony(c)
    _ceiling(c)
    _founder(c, MIDDLE - 116, 170)
    _chandelier(c, MIDDLE, 160)
    for x in (MIDDLE - 142, MIDDLE - 14, MIDDLE + 140):
        furniture.sconce(c, x, 312)
    for q in c.at(*_WHEEL).pair():
        c.part("wood", q.curve((0, 0, 3), (22, 58, 2.4)), texture=grain, light=0.8)
    image = c.image(outline=False)
    palms = [(furniture.palm(), x, y) for x, y in ((146, 424), (-150, 424), (-136, 636), (136, 636))]
    guests = [(soldier(job, facing), x, y) for job, facing, x, y in ((1, "right", -54, 556), (3, "left", 54, 556))]
    # A pair in the front corners, whole on the broadest screen and out of sight on a phone's.
    slots = [(furniture.slot_machine(ramp), x, 636) for ramp, x in (("violet", -_SLOT_OFFSET), ("teal", _SLOT_OFFSET))]
    for art, x, y in (*palms, *guests, *slots, (_tea_table(), 0, 566)):
        plant(image, art, MIDDLE + x, y)
    yield "cm/bg.png", image


def _priest_at_tea(sipping):
    c = Figure(64, 76)
    p = c.at(32, 72)
    c.part("gold", p.ellipse(0, -42, 21, 26, depth=0.3), finish=METAL, light=0.5)
    back = c.part("violet", p.ellipse(0, -41, 17, 22, depth=0.5), shadow=0)
    c.shade(back & ((c.x + c.y) % 8 == 0) & ((c.x - c.y) % 8 == 0), -1.5)
    c.part("violet", p.symmetric((20, -20), (20, -6), bevel=4), light=-0.2)
    for q in p.pair():
        c.part("gold", q.curve((19, -8, 2.4), (21, -1, 1.6)), finish=METAL, light=0.4)
        c.part("violet", q.curve((20, -24, 5), (20, -11, 3.6)), light=0.3)
        c.part("red", q.ellipse(5, -3, 4, 2.2), light=0.3)
    robe = c.part("bone", p.symmetric((6, -36), (11, -20), (12, -6), bevel=6), light=1.2)
    c.fill(robe & ((abs(c.x - p.x) < 2) | (c.y > p.y - 8)), "gold", c.level - 0.5)
    p.pixels(-7, -56 + sipping, PRIEST_HEAD)
    p.pixels(-4, -44 + sipping, "ssssssss kkssSskk")
    for q, hand in zip(p.pair(), ((7, -37) if sipping else (12, -27), (18, -28))):
        c.part("bone", q.curve((7, -32, 2.6), (13, -26, 3.2), (*hand, 2.4)), light=1.2, shadow=1)
        c.part("skin", q.ellipse(*hand, 1.8), light=0.9, shadow=0)
    _cup(p.at(3, -37) if sipping else p.at(12, -28))
    if not sipping:
        _steam(p.at(11, -35), 1)
    return shadowed(c, 33, 71, 26, 4)


def _tray(beat):
    def draw(paw, _):
        paw.canvas.part("gold", paw.curve((-4, -2, 0.8), (13, -2, 0.8)), light=1, shadow=0)
        _teapot(paw.at(6, -3))
        _steam(paw.at(16, -15), beat)
    return draw


def _fan(beat):
    def draw(*paws):
        p = paws[beat > 0].at(0, 0, turn=12)
        for turn in (-36, 36, -12, 12):
            p.canvas.part("violet", p.at(0, 0, turn=turn).curve((0, -2, 0.5), (0, -11, 2.4)), light=1.3, shadow=0)
    return draw


def _bell(beat):
    def draw(_, paw):
        p = paw.at(0, 0, turn=150 + 22 * beat)
        p.canvas.part("gold", p.curve((0, 0, 0.8), (0, 4, 0.8)), p.symmetric((2, 4), (3, 8), (5, 11)),
                      light=0.9, shadow=0)
    return draw


@drawing(sheet="lounge")
def company():
    for frame, beat in ((1, 1), (2, -1)):
        face, ears = (BRIGHT, (2, 6)) if beat > 0 else (LAUGHING, (6, 1))
        yield f"cm/footer_priest_{frame:02}.png", _priest_at_tea(sipping=frame == 2)
        yield f"cm/roulette_{frame:02}.png", furniture.wheel(76, 76, frame - 1)
        serving = Pose(((14, -17), (8, -9)), ((5, -4), (3, -2))[::beat], ears, face)
        yield f"cm/bunny_1_{frame:02}.png", standing((72, 54), WAITER, serving, frame - 1, _tray(beat))
        yield f"cm/bunny_2_{frame:02}.png", standing(
            (56, 54), HERALD, Pose(((8, -9), (14, -21 - beat)), ears=ears, face=face), holding=_bell(beat))
        yield f"cm/bunny_3_{frame:02}.png", standing(
            (50, 54), DANCER, Pose(((9, -11), (13, -19))[::beat], ears=ears, face=WINKING if beat > 0 else LAUGHING),
            holding=_fan(beat))


def _speech(size, body, tail):
    c = Canvas(*size)
    shape = chamfered(c, *body, 5) | c.polygon(*tail).mask
    c.fill(gild(c, shape, "wood", ((0, 0),)), "bone", np.where(shift(shape, -2, -3), 5, 4))
    return c.image(outline=False)


@drawing(sheet="lounge", each=LANGUAGES)
def captions(language):
    call = _speech((220, 72), (2, 4, 190, 64), ((188, 16), (214, 2), (188, 32)))
    put(call, caption("be_right_back", language, 24, 176, ramp="red", flat=3), 97, 26)
    yield language + "cm/bunny_txt_1.png", put(
        call, caption("after_the_ad", language, 14, 176, ramp="wood", flat=1), 97, 52)
    # The empty top keeps it clear of the wheel.
    offer = put(_speech((140, 38), (20, 0, 118, 26), ((30, 22), (26, 36), (44, 22))),
                caption("tea_is_served", language, 14, 108, ramp="wood", flat=1), 79, 13)
    yield language + "cm/bunny_txt_2.png", put(blank(140, 104), offer, 70, 104, (0.5, 1))
