"""The walls of the ten floors, from a farmer's fence to crystal-crowned marble.

Each is drawn once for each side of the road, so the light stays at the top left.
A builder gets the canvas, the x of the tower at the road, and the x of three ornaments along the wall.
"""
import numpy as np

from pictures.catalogue import drawing
from pictures.inks import KEY, faded, key_with, layered
from pictures.pixelkit import METAL, Canvas, grain, masonry, rings, shift, shingles
from pictures.world.nature import shard
from pictures.world.stonework import FLAME, banner, battlement, cone_roof, crown_of_merlons, dome, drum, lit_window

WIDTH, HEIGHT, FOOT = 160, 40, 36


def _span(tower):
    """The left end and the length of the wall that runs from the tower to the screen's edge."""
    return (-2, tower + 2) if tower > WIDTH / 2 else (tower, WIDTH - tower + 10)


def _curtain(c, tower, top, ramp, **style):
    left, length = _span(tower)
    return battlement(c, left, top, length, FOOT - top, ramp, **style)


def _stakes(c, tower, pitch, top):
    left, length = _span(tower)
    for i, x in enumerate(range(left, left + length, pitch)):
        tip = top + (0, 2, 1, 3)[i % 4]
        c.part("wood", c.polygon((x, tip + 4), (x + 2, tip), (x + 4, tip + 4), (x + 4, FOOT - 1), (x, FOOT - 1),
                                 bevel=2.5), texture=grain, light=0.3, shadow=0)
        c.shade(c.box(x, tip, 5, 4), 1.2)
    for y in (top + 10, FOOT - 5):
        c.part("wood", c.curve((left, y, 1.2), (left + length, y, 1.2)), light=0.2)


def fence(c, tower, ornaments):
    _stakes(c, tower, 12, 16)
    c.part("wood", c.curve((tower, 14, 3), (tower, FOOT - 2, 3)), texture=grain)


def palisade(c, tower, ornaments):
    _stakes(c, tower, 6, 13)
    for x in ornaments:
        c.part("leaf", c.ellipse(x, 27, 4.5), light=0.2)
        c.pixels(x - 1, 26, "54 32", KEY)
    c.part("wood", c.polygon((tower - 8, 12), (tower + 8, 12), (tower + 9, FOOT), (tower - 9, FOOT), bevel=3),
           texture=rings, light=0.3)
    c.fill(c.box(tower - 5, 17, 11, 4), "wood", 0)
    cone_roof(c, tower, 11, 12, 8, "sand")


def fieldstone(c, tower, ornaments):
    _curtain(c, tower, 13, "stone", walk=3, tone=2.6, block=(8, 5))
    drum(c, tower, 15, FOOT - 2, 8)
    lit_window(c, tower, 25)
    cone_roof(c, tower, 15, 11, 12, "violet")


def keep(c, tower, ornaments):
    _curtain(c, tower, 8, "stone", walk=5)
    for x in ornaments:
        banner(c, x, 20, 15, "red", half_width=5)
    drum(c, tower, 14, FOOT - 2, 10)
    lit_window(c, tower, 24)
    cone_roof(c, tower, 14, 13, 11, "red")


def cloister(c, tower, ornaments):
    _curtain(c, tower, 7, "sand", walk=5, tone=3.6)
    for x in ornaments:
        for dx in (-8, 3):
            c.pixels(x + dx, 22, "..UU.. .UkkT. UkwGkT UkGgkT UkRrkT UkYykT UkghkT UUUTTT", KEY)
    drum(c, tower, 13, FOOT - 2, 10, "sand", 0.8)
    lit_window(c, tower, 22)
    dome(c, tower, 14, 11, "teal")


def _tiled_eaves(c, left, right, top, bottom):
    c.part("navy", c.polygon((left + 5, top), (right - 5, top), (right - 2, bottom - 3), (right + 1, bottom - 4),
                             (right - 1, bottom), (left + 1, bottom), (left - 1, bottom - 4), (left + 2, bottom - 3)),
           pattern=lambda x, y: np.where(x % 3 == 2, -0.8, 0.6), light=1.1, shadow=3)
    c.fill(c.box(left + 5, top, right - left - 9, 1), "gold", 3)


def plastered(c, tower, ornaments):
    left, length = _span(tower)
    c.fill(c.box(left, 14, length, 14), "bone", 4)
    c.fill(c.box(left, 28, length, FOOT - 28), "stone", 2.6 + masonry(c.x, c.y, 9, 4))
    c.fill(c.box(left, 14, length, 14) & (c.x % 16 < 2), "red", 3 - c.x % 16)
    _tiled_eaves(c, left - 6, left + length, 9, 17)
    for x in ornaments:
        c.pixels(x, 19, "..k.. .RRr. RFfrq Rffrq .rrq. ..y..", KEY)
    c.part("bone", c.polygon((tower - 9, 8), (tower + 9, 8), (tower + 9, FOOT), (tower - 9, FOOT)), light=1)
    c.fill(c.box(tower - 9, 8, 19, FOOT - 7) & (abs(c.x - tower) > 7), "red", 3 - (c.x > tower))
    lit_window(c, tower, 27)
    _tiled_eaves(c, tower - 12, tower + 12, 15, 22)
    _tiled_eaves(c, tower - 11, tower + 11, 2, 9)


def tusked(c, tower, ornaments):
    _curtain(c, tower, 6, "fur", walk=5, tone=3.1, block=(17, 9), moss=False)
    for x in ornaments:
        for side in (-1, 1):
            c.part("bone", c.curve((x + side * 5, 28, 2), (x + side * 10, 25, 1.6), (x + side * 11, 18, 0.3)),
                   light=0.8)
        shield = c.part("red", c.ellipse(x, 27, 5.5, depth=0.5), light=0.3)
        c.fill(shield & ((c.x > x) ^ (c.y > 27)), "bone", c.level + 0.6)
        c.pixels(x - 1, 26, "WYy Yyo yoo", KEY)
    drum(c, tower, 14, FOOT - 2, 11, "fur", 0.3)
    crown_of_merlons(c, tower, 14, 12, "fur", 0.3)
    c.pixels(tower - 4, 3, FLAME, key_with("fire"))
    lit_window(c, tower, 25)


def gun_battery(c, tower, ornaments):
    face = _curtain(c, tower, 4, "stone", walk=6, tone=3.3, moss=False)
    c.fill(face & (c.y > 17) & (c.y < FOOT - 3), "hide", 2.5 + 0.8 * masonry(c.x, c.y, 8, 4))
    for x in ornaments:
        c.part("stone", c.ellipse(x, 25, 6.5, 6, depth=0.3), light=0.8)
        c.part("gold", c.ellipse(x, 25, 4), finish=METAL)
        c.fill(c.ellipse(x, 25, 2).mask, "navy", 0)
    drum(c, tower, 9, FOOT - 2, 11, "hide", -0.4)
    crown_of_merlons(c, tower, 9, 12, "stone", 0.6)
    c.pixels(tower, 1, "WRRrrr. YRrrqqq Yrq.... y...... y...... o......", KEY)
    lit_window(c, tower, 22)


def _gilded_marble(c, tower, top):
    face = _curtain(c, tower, top, "bone", walk=6, tone=3.9, moss=False, block=(16, 8))
    for y in (top + 12, FOOT - 3):
        c.fill(face & (c.y >= y) & (c.y < y + 2), "gold", 4 - (c.y - y))
    drum(c, tower, 12, FOOT - 2, 11, "bone", 1)
    return face


def sanctum(c, tower, ornaments):
    _gilded_marble(c, tower, 3)
    for x in ornaments:
        banner(c, x, 16, 18, "blue")
    lit_window(c, tower, 22)
    dome(c, tower, 14, 12, "gold")


def dawn_wall(c, tower, ornaments):
    face = _gilded_marble(c, tower, 3)
    frieze = face & (abs(c.y - 24.5) < 5) & (abs(c.x - tower) > 12)
    c.fill(frieze, "blue", 2.2 + 0.5 * shingles(c.x, c.y))
    c.fill(frieze & (abs(c.x % 10 - 5) + abs(c.y - 24.5) < 3), "gold", 4.4 - (c.y > 24))
    for x in ornaments:
        c.part("bone", c.polygon((x - 4, 16), (x + 4, 16), (x + 5, FOOT), (x - 5, FOOT), bevel=3), light=1.2)
        shard(c, x, 16, 14, 3.5, "cyan")
        c.part("gold", c.curve((x - 4, 17, 1.4), (x + 4, 17, 1.4)), finish=METAL, light=0.5)
    crown_of_merlons(c, tower, 16, 12, "gold", 0.4)
    shard(c, tower, 17, 16, 5.5, "cyan")
    c.pixels(tower - 2, 26, "..w.. .wGg. wGGgh GGggh .Ggh. ..h..", KEY)


BUILDERS = (fence, palisade, fieldstone, keep, cloister, plastered, tusked, gun_battery, sanctum, dawn_wall)


@drawing(sheet="walls", atlas="field", each=range(len(BUILDERS)))
def wall(tier):
    for side, tower, outwards in (("left", 145, -1), ("right", 14, 1)):
        c, shadow = Canvas(WIDTH, HEIGHT), Canvas(WIDTH, HEIGHT)
        BUILDERS[tier](c, tower, [tower + outwards * distance for distance in (28, 60, 92)])
        shadow.fill(shift(c.solid, 2, 4) & (c.y > 30), "navy", 0)
        yield f"BG/wall{tier:02}_{side}.png", layered(faded(shadow.image(outline=False), 0.35), c.image())
