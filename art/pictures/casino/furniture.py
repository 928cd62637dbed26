"""What the casino's rooms are made of and furnished with."""
from functools import lru_cache

import numpy as np

from pictures.bosses.figure import Figure
from pictures.inks import KEY, faded, layered, shadowed
from pictures.interface.frames import chamfered, damask, gild
from pictures.pixelkit import METAL, Canvas, dither, grain, shift

ROOM_SIZE = 456, 720  # covers the widest screen and the tallest
MIDDLE = ROOM_SIZE[0] // 2


def papered_wall(c, foot, ramp):
    """Striped paper over wooden panelling."""
    glow = 2.5 - abs(c.x - MIDDLE) / 260 - (foot - c.y) / 420
    c.fill(c.y < foot, ramp, (np.rint(glow + dither(c.x, c.y) * 0.5) + damask(c.x - 4, c.y)).clip(1))
    top = foot - 24
    c.fill(c.box(0, top, c.x.shape[1], 24), "wood", 2.6 + 0.5 * grain(c.x, c.y))
    for x in range(2, c.x.shape[1], 24):
        c.fill(gild(c, c.box(x, top + 6, 20, 13), "wood", ((1, 4),)), "wood", 2)
    for y, ramp, tone in ((top, "gold", 4), (top + 1, "gold", 2), (top + 2, "wood", 1), (foot - 1, "wood", 0)):
        c.fill(c.y == y, ramp, tone)


def carpet(c, mask, ramp, centre, reach):
    """A trellis of lozenges, brightest under the lamps at `centre`."""
    lozenge = abs((c.x - MIDDLE) % 32 - 16) + abs(c.y % 24 - 12) * 4 / 3
    pool = (2.5 - np.hypot(c.x - centre[0], (c.y - centre[1]) * 0.8) / reach + dither(c.x, c.y) * 0.35).clip(1)
    c.fill(mask, ramp, np.rint(pool) + (abs(lozenge - 16) < 0.7) - (abs(lozenge - 6) < 0.7))
    c.fill(mask & (lozenge < 2.5), "gold", pool + 0.5)


def pillar(c, x, foot):
    shaft = c.box(x - 7, 0, 15, foot)
    c.shade(shift(shaft, 4, 0), -1)
    c.fill(shaft, "bone", np.interp(c.x - x, [-7, -4, 2, 7], [3, 5, 3.4, 1.4]) - ((c.x - x) % 3 == 0) * 0.8)
    for y, half in ((foot - 9, 8), (foot - 4, 10)):
        c.part("gold", c.polygon((x - half, y), (x + half, y), (x + half, y + 5), (x - half, y + 5)), finish=METAL,
               light=0.5)


def curtain(p, top, bottom, width, ramp="red"):
    """Hangs from the pen's x outwards, and is tied back two thirds of the way down."""
    c, tie = p.canvas, top + (bottom - top) * 0.68
    cloth = p.polygon((0, top), (width, top), (width, bottom), (width * 0.4, bottom), (width * 0.62, tie),
                      (width * 0.2, tie - (tie - top) * 0.3), bevel=3)
    spread = np.interp(c.y - p.y, [top, tie - (tie - top) * 0.3, tie, bottom], [1, 0.8, 0.4, 0.6])
    mask = c.part(ramp, cloth, shadow=3)
    c.fill(mask, ramp, 2.6 + 1.1 * np.sin((c.x - p(width, 0)[0]) / spread / 1.4))
    c.part("gold", p.curve((width * 0.6, tie, 1.2), (width, tie - 3, 1.2)), light=0.7, shadow=1)


def sconce(c, x, y):
    c.shade(np.hypot(c.x - x, c.y - y) + 5 * dither(c.x, c.y) < 13, 1)
    c.part("gold", c.curve((x, y + 4, 2.4), (x, y + 10, 0.8)), finish=METAL, light=0.5)
    c.part("fire", c.ellipse(x, y, 3.4, 4), light=1.8, shadow=0)


def wall_lamp():
    """A sconce of its own, for the game to hang where the screen holds it whole, with the glow it throws."""
    glow, c = Canvas(26, 26), Figure(26, 26)
    glow.fill(np.hypot(glow.x - 13, glow.y - 12) + 5 * dither(glow.x, glow.y) < 13, "gold", 5)
    c.part("gold", c.curve((13, 16, 2.4), (13, 22, 0.8)), finish=METAL, light=0.5)
    c.part("fire", c.ellipse(13, 12, 3.4, 4), light=1.8, shadow=0)
    return layered(faded(glow.image(outline=False), 0.3), c.image(outline=False))


def chips(c, x, y, count, ramp):
    """A stack standing on (x, y)."""
    key = {"a": (ramp, 2), "b": (ramp, 3), "c": (ramp, 4), "w": ("bone", 5), "k": (ramp, 0)}
    for i in range(count):
        c.pixels(x - 4, y - 5 - 2 * i, "..kkkkk.. .kcwcwck. kcccccbbk kwbbwaawk .kkkkkkk.", key)


def felt_table(c, x, y, half_width, half_depth):
    """A padded table seen from the front and above. Returns the mask of its cloth."""
    across, down = abs(c.x - x) / half_width, abs(c.y - y) / half_depth
    top = across ** 4.5 + down ** 3 < 1
    c.shade(shift(top, 4, 14), -1)
    for side in (-1, 1):
        leg = x + side * half_width * 0.6
        c.part("wood", c.curve((leg, y + half_depth, 3.5), (leg, y + half_depth + 10, 2)), light=0.4, shadow=0)
    apron = gild(c, top | shift(top, 0, 7), "wood", ((0, 0),))
    c.fill(apron, "wood", 2.6 - (c.x - x) / half_width + grain(c.y, c.x) / 2)
    rail = gild(c, top, "wood", ((0, 1), (5, 3), (4, 4), (3, 3)))
    cloth = gild(c, gild(c, rail, rings=((3, 4),)), "leaf", ((1, 2),))
    c.fill(cloth, "leaf", 3.2 - np.hypot(across, down) * 0.9 + dither(c.x, c.y) * 0.4)
    return cloth


@lru_cache(None)
def palm():
    c = Figure(48, 58)
    p = c.at(24, 54)
    for x, y, light in ((20, -24, -0.6), (19, -38, -0.2), (9, -48, 0.3)):
        for q in p.pair():
            rib = q.curve((0, -14, 0.6), (x * 0.35, y + 1, 3), (x * 0.75, y - 1, 3.4), (x, y + 6, 0.4))
            frond = c.part("leaf", rib, light=light, shadow=1)
            c.shade(frond & (c.x % 3 == 0), -1)
    pot = c.part("blue", p.ellipse(0, -8, 8, 8), light=0.3)
    c.fill(pot & (abs(c.y - 46) < 1), "gold", c.level + 0.5)
    c.part("gold", p.curve((-7, -15, 1.4), (7, -15, 1.4)), finish=METAL, light=0.6)
    return shadowed(c, 26, 54, 12, 3)


@lru_cache(None)
def slot_machine(ramp):
    c = Figure(42, 58)
    p = c.at(19, 55)
    c.part("steel", p.curve((14, -22, 1), (18, -25, 0.8), (18, -37, 0.8)), finish=METAL)
    c.part("red", p.ellipse(18, -39, 2.4), light=0.6)
    c.part("wood", p.symmetric((13, -14), (13, 0)), pattern=grain, light=0.3)
    c.part("gold", p.ellipse(0, -42, 12, 10), finish=METAL, light=0.5)
    c.part(ramp, p.ellipse(0, -42, 8, 7), light=0.7, shadow=0)
    c.part(ramp, p.symmetric((14, -41), (14, -22), (16, -14), bevel=3), light=0.1)
    c.fill(gild(c, chamfered(c, 6, 17, 27, 16, 1)), "bone", 5.2 - abs(c.y - 24) / 3)
    for reel in range(3):
        c.pixels(10 + 7 * reel, 22, "rrrrr ...rq ..rq. .rq.. .rq..", KEY)
    c.fill(np.isin(c.x, (15, 22)) & (abs(c.y - 24.5) < 5), "bone", 2)
    p.pixels(-2, -48, "..W.. .WWY. WWYYy .Y.y.")
    p.pixels(-10, -19, "RR..WW..LL......kkkk rq..yo..jj......3333")
    p.pixels(-7, -10, "kkkkkkkkkkkkkkk kkkWYkkkYWykkkk kYWYyWYyYyoWYyk 444433333333222")
    return shadowed(c, 21, 55, 18, 2.5)


@lru_cache(None)
def card_table():
    c = Figure(84, 62)
    felt_table(c, 40, 22, 37, 19)
    for i, suit in enumerate("rkrk"):
        c.pixels(23 + 9 * i, 13 + (i in (1, 2)), "VVVVVV V#VVVV VV##VV VV##VV VVVV#V TTTTTT".replace("#", suit), KEY)
    for x, y, count, ramp in ((17, 28, 3, "red"), (36, 34, 1, "blue"), (47, 33, 2, "gold"), (64, 28, 3, "blue")):
        chips(c, x, y, count, ramp)
    return shadowed(c, 42, 50, 36, 7)


def wheel(width, height, turn):
    """A roulette wheel; flatter than wide, it lies on a table. `turn` is 0, or 1 for one pocket on."""
    c = Figure(width, height)
    depth = (width - height) // 6
    x, y, rx, ry = (width - 1) / 2, (height - 1 - depth) / 2, width / 2 - 2, (height - depth) / 2 - 2
    across, down = (c.x - x) / rx, (c.y - y) / ry
    reach, angle = np.hypot(across, down), np.arctan2(down, across) / np.pi
    c.fill(shift(reach < 1, 0, depth) | (reach < 1), "wood", 2 - across)
    c.fill(reach < 1, "wood", 3.7 - 0.9 * (across + down))
    c.fill(reach < 0.9, "wood", 2.4 + 0.9 * (across + down))
    c.fill(reach < 0.8, "gold", 4 - down)
    for parity, ramp, tone in ((0, "red", 3.2), (1, "slate", 2)):
        c.fill((reach < 0.75) & ((np.floor(angle * 9) + turn) % 2 == parity), ramp, tone - (reach < 0.56))
    c.fill((abs(reach - 0.66) < 0.035) & (abs(angle * 9 % 1 - 0.5) < 0.1), "bone", 5)
    c.part("gold", c.ellipse(x, y, rx * 0.4, ry * 0.4, depth=0.5), finish=METAL, shadow=0)

    def on_wheel(degrees, out):
        return x + rx * out * np.cos(np.radians(degrees)), y + ry * out * np.sin(np.radians(degrees))
    for degrees in range(45 * turn, 360, 90):
        c.part("gold", c.curve((x, y - depth / 2, 1), (*on_wheel(degrees, 0.33), 1.3)), light=1.5, shadow=1)
    c.part("red", c.ellipse(x, y - depth / 2, 3), light=0.8, shadow=0)
    c.part("bone", c.ellipse(*on_wheel(*((-125, 0.84), (50, 0.62))[turn]), 2), light=2.4, shadow=1)
    return c.image()
