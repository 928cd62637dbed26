"""The foot of the field: the last bastion's yard, its rampart and gate, and the altar."""
from functools import lru_cache

import numpy as np
from PIL import Image, ImageOps

from pictures.catalogue import drawing
from pictures.inks import KEY, faded, layered, shadowed
from pictures.interface.frames import plant
from pictures.pixelkit import METAL, Canvas, clouds, cobbles, dither, grain, grow, masonry, mottle, shift
from pictures.world.grounds import FIELD_WIDTH
from pictures.world.nature import bush, oak, pine, road, turf
from pictures.world.stonework import (arch, arch_stones, banner, battlement, brazier, cone_roof, drum, lit_window,
                                      paved_oval)

MIDDLE = FIELD_WIDTH // 2
YARD_HEIGHT, APRON_HEIGHT = 225, 22  # the apron carries the yard on, under the rampart
GATE_HEIGHT, WALL_FOOT = 76, 68
ALTAR_X, ALTAR_Y = 68, 53  # the footer is placed 20 points right of the middle
CIRCLE_RADII = 41, 21


@lru_cache(None)
def _supplies():
    c = Canvas(40, 28)
    for x, y in ((14, 3), (4, 11)):
        crate = c.part("wood", c.polygon((x, y), (x + 12, y), (x + 12, y + 13), (x, y + 13), bevel=1), light=0.6)
        c.shade(crate & (c.y < y + 4), 1)
        c.shade(c.box(x + 2, y + 5, 9, 7) & (abs(c.x - x - 6 + c.y - y - 8) > 1), -1.4)
    barrel = c.part("wood", c.ellipse(28, 17, 6, 11), texture=grain, within=abs(c.y - 17) < 8, light=0.4)
    c.fill(barrel & ((c.y == 15) | (c.y == 21)), "steel")
    c.part("wood", c.ellipse(28, 10, 4.5, 2, depth=0.2), light=1, shadow=0)
    return shadowed(c, 21, 24, 18, 3)


@lru_cache(None)
def _yard():
    c = Canvas(FIELD_WIDTH, YARD_HEIGHT + APRON_HEIGHT)
    turf(c, road(c, MIDDLE))
    court = paved_oval(c, MIDDLE, 172, 158, 104, 2.9 + 0.6 * cobbles(c.x, c.y))
    c.fill(court & (clouds(c.x / 14, c.y / 9, 6) > 0.64) & (c.level < 2.2), "grass", 3)
    reach = np.hypot(c.x - MIDDLE, (c.y - 150) * 1.6)
    inlay = abs(reach - 92) < 4
    c.fill(grow(inlay), "stone", 1)
    c.fill(inlay, "sand", np.where(np.arctan2((c.y - 150) * 1.6, c.x - MIDDLE) * 9 % 1 < 0.12, 2, 3.8))
    c.shade(c.y < 8, -1)
    image = c.image(outline=False)
    for side in (-1, 1):
        for art, distance, y in ((bush(8, True), 56, 26), (_supplies(), 126, 36), (pine(46), 206, 56),
                                 (oak(19), 172, 72), (bush(9), 140, 92), (oak(20), 216, 116), (pine(48), 186, 144),
                                 (oak(18), 214, 196), (bush(11, True), 180, 206), (oak(20), 196, 262),
                                 (bush(12), 156, 254)):
            plant(image, art, MIDDLE + side * distance, y + 3 * side)
    return image


@drawing(sheet="bastion", atlas="field")
def yard():
    yield "BG/bg_bottom.png", _yard().crop((0, APRON_HEIGHT, FIELD_WIDTH, APRON_HEIGHT + YARD_HEIGHT))
    yield "BG/ground_loop_glass.png", _yard().crop((1, 0, FIELD_WIDTH - 1, APRON_HEIGHT))


@lru_cache(None)
def _cannon():
    c = Canvas(32, 30)
    c.part("wood", c.curve((16, 19, 2.5), (3, 26, 1.8)), light=0.3)
    barrel = c.curve((9, 17, 5.5), (27, 4, 3.4))
    c.part("slate", barrel, c.ellipse(3, 20, 1.8), finish=METAL, within=barrel.v < 21, light=0.3)
    c.part("gold", barrel, finish=METAL, within=abs(barrel.v - 9) < 1, shadow=0, contour=False)
    c.part("gold", c.ellipse(26, 5.5, 2.6, 4.6, turn=-35), finish=METAL, shadow=0, light=0.4)
    c.fill(c.ellipse(26.5, 5, 1, 2.8, turn=-35).mask, "navy", 0)
    wheel = c.part("wood", c.ellipse(14, 22, 6, depth=0.5), light=0.8)
    c.fill(wheel & (np.hypot(c.x - 14, c.y - 22) < 4.5) & (c.x != 14) & (c.y != 22), "wood", 0)
    c.pixels(13, 21, "WYy Yyo yoo", KEY)
    return c.image()


def _gateway(c):
    return arch(c, MIDDLE - 1, 33, GATE_HEIGHT, 29, squash=1.7)


def _gatehouse():
    """What the soldiers pass under."""
    c = Canvas(FIELD_WIDTH, GATE_HEIGHT)
    x, opening = MIDDLE - 1, _gateway(c)
    battlement(c, x - 43, 12, 86, WALL_FOOT - 12, walk=4, tone=3.2)
    arch_stones(c, opening & (c.y < WALL_FOOT), x, 50, 5, "stone", 3.8)
    c.erase(opening)
    c.fill(opening & (c.y < 42) & ((c.x % 6 < 1) | (c.y == 38)), "steel", 3)
    for side in (-1, 1):
        drum(c, x + side * 46, 22, WALL_FOOT - 1, 12, light=0.2)
        lit_window(c, x + side * 46, 33)
        banner(c, x + side * 46, 44, 19, "blue", half_width=5)
        cone_roof(c, x + side * 46, 22, 15, 18, "blue")
    c.part("gold", c.polygon((x, 21), (x + 7, 28), (x, 36), (x - 7, 28), bevel=2), finish=METAL, light=0.4)
    c.pixels(x - 2, 25, "..w.. .wGg. wGGgh GGggh .Ggh. ..h..", KEY)
    return c.image()


def _rampart():
    c = Canvas(FIELD_WIDTH, GATE_HEIGHT)
    battlement(c, -3, 26, FIELD_WIDTH + 13, WALL_FOOT - 26, walk=11)
    opening = _gateway(c)
    c.fill(opening & (c.y < WALL_FOOT + 2), "sand", 2.2 + 0.75 * masonry(c.x, c.y, 14, 10, 3) + (c.y > 62))
    for side in (-1, 1):
        for distance in (90, 140, 190):
            banner(c, MIDDLE + side * distance, 46, 19, "blue")
        hinge, edge = MIDDLE - 1 + side * 29, MIDDLE - 1 + side * 22
        leaf = c.part("wood", c.polygon((hinge, 40), (edge, 34), (edge, 60), (hinge, 67), bevel=1), texture=grain)
        c.fill(leaf & ((c.y + abs(c.x - hinge)) % 11 < 2), "steel", 2)
    gloom = Canvas(FIELD_WIDTH, GATE_HEIGHT)
    gloom.fill((abs(c.x - MIDDLE) > 30) & (c.y > 60) & (c.y < 73), "navy", 0)
    image = layered(faded(gloom.image(outline=False), 0.35), c.image(outline=False))
    for distance in (80, 130, 180):
        plant(image, _cannon(), MIDDLE - distance, 41)
        plant(image, ImageOps.mirror(_cannon()), MIDDLE + distance, 41)
    return image


@drawing(sheet="bastion", atlas="field")
def gate():
    yield "BG/gate.png", _rampart()
    yield "BG/bg_bottom_1.png", _gatehouse().crop((MIDDLE - 66, 0, MIDDLE + 66, GATE_HEIGHT))


def _dais(c):
    for rx, ry, y, rise in ((62, 35, 62, 7), (50, 27, 54, 6)):
        top = c.ellipse(ALTAR_X, y, rx, ry).mask
        side = np.any([shift(top, 0, i) for i in range(1, rise + 1)], 0)
        c.shade(shift(side, 3, 3), -1)
        c.fill(grow(side | top), "stone", 0)
        c.fill(side, "stone", 2.5 - (c.x - ALTAR_X) / rx * 0.8 + 0.7 * masonry(c.x, 0 * c.y + 3, 10, 8))
        angle = np.arctan2((c.y - y) / ry, (c.x - ALTAR_X) / rx)
        c.fill(top, "stone", np.where(angle * 20 / np.pi % 2 < 0.13, 3, 4.4 + mottle(c.x, c.y) * 2))
        c.fill(top & ~shift(top, 0, -1), "bone", 5)


def summoning_circle(c, x, y, tone):
    """The eight-pointed star and its ring of runes."""
    rx, ry = CIRCLE_RADII
    star = [(x + 29 * np.sin(i * 0.75 * np.pi), y + 14.5 * np.cos(i * 0.75 * np.pi)) for i in range(9)]
    for a, b in zip(star, star[1:]):
        c.fill(c.line(a, b), "cyan", tone)
    inner = np.hypot((c.x - x) / rx, (c.y - y) / ry) < 0.74
    c.fill(inner & grow(~inner), "cyan", tone + 2)
    for i, a in enumerate(np.arange(0, 6.2, np.pi / 9)):
        c.pixels(x - 1 + 35.5 * np.cos(a), y - 1 + 18 * np.sin(a), ("gGg .g.", "g.G Gg.", "Gg. g.g")[i % 3], KEY)


def _carpet(c):
    away = abs(c.x - ALTAR_X)
    carpet = (away < 13) & (c.y > 79)
    c.fill(grow(carpet) & (c.y > 79), "red", 0)
    c.fill(carpet, "red", np.where(c.y < 105, np.array([3.6, 2.7, 2.7, 1.2, 1.8])[c.y.astype(int) % 5], 2.7))
    c.fill(carpet & (abs(away - 10) < 1), "gold", c.level + 0.6)
    c.fill(carpet & (c.y > 106) & (away + abs(c.y % 12 - 6) == 4), "gold", 3)


@drawing(sheet="bastion", atlas="field")
def altar():
    """The militia keep off the whole width of this picture, so it holds the altar and no more."""
    c = Canvas(156, 160)
    _dais(c)
    reach = np.hypot((c.x - ALTAR_X) / CIRCLE_RADII[0], (c.y - ALTAR_Y) / CIRCLE_RADII[1])
    c.fill(reach < 1.06, "gold", 3.4 - (c.x - ALTAR_X) / 50)
    c.fill(reach < 1, "blue", 2.4 - 1.4 * reach + dither(c.x, c.y))
    summoning_circle(c, ALTAR_X, ALTAR_Y, 2)
    _carpet(c)
    fires = Canvas(156, 160)
    for dx, y in ((-44, 26), (44, 26), (-36, 92), (36, 92)):
        brazier(fires, ALTAR_X + dx, y, glow=False)
    yield "BG/bg_footer.png", layered(c.image(outline=False), fires.image())
    yield "BG/mother_base_detect.png", Image.new("RGBA", (130, 100))


@drawing(sheet="bastion", atlas="field")
def plinth():
    """The coping that the field stands on. It hangs from the field's lower edge, behind any banner."""
    c = Canvas(FIELD_WIDTH, 100)
    c.fill(c.y >= 0, "slate", (2.9 + 0.8 * masonry(c.x, c.y - 6, 22, 11, 4) - c.y / 60).clip(0.6))
    c.shade(c.y < 9, -1)
    c.fill(c.y < 6, "gold", np.array([0, 5, 4, 3, 2, 0])[c.y.astype(int).clip(0, 5)])
    for x in range(MIDDLE % 22, FIELD_WIDTH, 22):
        c.pixels(x - 2, 1, ".kk. kGgk kghk .kk.", KEY)
    yield "BG/field_plinth.png", c.image(outline=False)
