"""Grass, the old road, and the trees, rocks and crystals that stand beside it."""
from functools import lru_cache

import numpy as np

from pictures.inks import key_with, shadowed
from pictures.pixelkit import Canvas, clouds, grain, leaves, masonry, mottle, shift, speckle

TUFTS = ("c...c .c.c. .bab.", "..c.. c.c.c bcbcb .aaa.", "c.c bcb .a.", ".d..c .c.cb cbab.")
FLOWERS = (".V. VYV .Ua", ".R. RWr .qa", "43. 321 .aa", ".G. GwG .ha", ".Y. YWy .oa")
ROAD_HALF_WIDTH = 37


def looping_clouds(c, width, height, seed):
    """Noise whose top edge continues its bottom edge."""
    period = len(c.y)
    blend = c.y / period
    mixed = (clouds(c.x / width, c.y / height, seed) * (1 - blend)
             + clouds(c.x / width, (c.y - period) / height, seed) * blend)
    return 0.5 + (mixed - 0.5) / np.hypot(blend, 1 - blend)


def turf(c, mask, ramp="grass", tone=2.1, flowers=FLOWERS):
    """Grass in broad patches, with hand-drawn tufts and a few flowers."""
    blades = 0.55 * (speckle(c.x, c.y / 3 + c.x % 2 / 2) - 0.5)
    c.fill(mask, ramp, tone + 1.6 * looping_clouds(c, 26, 15, 1) + blades)
    chance, key = np.random.RandomState(4), key_with(ramp)
    for i in range(mask.size // 150):
        x, y = chance.randint(mask.shape[1] - 5), chance.randint(mask.shape[0] - 4)
        if mask[y:y + 4, x:x + 5].all():
            c.pixels(x, y, flowers[i % len(flowers)] if i % 11 == 0 else TUFTS[i % 4], key)


def road(c, middle, ramp="sand", weeds="grass", tone=3.1):
    """Paves the road from the top of the canvas to its bottom and returns the mask of the verges."""
    away = abs(c.x - middle) - 2.5 * np.sin(c.y * np.pi / 25 + (c.x - middle) / 9) - 3 * speckle(c.x, c.y / 2)
    verge, paved = away > ROAD_HALF_WIDTH, away <= ROAD_HALF_WIDTH - 5
    c.fill(~verge, ramp, tone - 0.9 + mottle(c.x, c.y))
    c.fill(paved, ramp, tone + 0.75 * masonry(c.x, c.y, 14, 10, 3))
    c.fill(paved & (away > 20) & (c.level < tone - 0.8) & (clouds(c.x / 6, c.y / 6) > 0.5), weeds, 3)
    c.shade(~verge & shift(verge, 1, 1), -1)
    return verge


def _foliage(c, x, y, radius, ramp, light):
    for dx, dy, size in ((0, -0.45, 0.62), (-0.5, -0.05, 0.55), (0.5, 0, 0.55), (-0.2, 0.35, 0.5), (0.3, 0.4, 0.45)):
        bx, by, r = x + dx * radius, y + dy * radius, size * radius
        sprigs = [c.ellipse(bx + r * 0.8 * np.cos(a), by + r * 0.7 * np.sin(a), r * 0.35)
                  for a in np.arange(0.3, 6.3, 0.8)]
        c.part(ramp, c.ellipse(bx, by, r, r * 0.85), *sprigs, pattern=leaves, light=light - dx * 0.6 - dy * 0.5)


@lru_cache(None)
def bush(radius, berries=False):
    c = Canvas(radius * 3, radius * 2 + 8)
    x, y = radius * 1.5, radius + 3
    _foliage(c, x, y, radius, "leaf", 0.2)
    if berries:
        for dx, dy in ((-0.6, -0.1), (0, -0.6), (0.45, -0.1), (-0.15, 0.3)):
            c.pixels(x + dx * radius, y + dy * radius, "Rr rq", key_with("red"))
    return shadowed(c, x + 2, y + radius * 0.7, radius + 1, radius * 0.45)


@lru_cache(None)
def oak(radius):
    c = Canvas(radius * 3, radius * 2 + 22)
    x, foot = radius * 1.5, radius * 2 + 14
    c.part("wood", c.curve((x, radius, 3), (x - 1, foot - 6, 3.5), (x, foot - 2, 4.5)),
           *[c.curve((x, foot - 4, 2.5), (x + side * 7, foot + 1, 1)) for side in (-1, 1)], texture=grain, light=-0.4)
    _foliage(c, x, radius + 4, radius, "leaf", 0.1)
    return shadowed(c, x + 3, foot, radius, 6)


@lru_cache(None)
def pine(height):
    c = Canvas(height, height + 8)
    x = height / 2
    c.part("wood", c.curve((x, height - 12, 2), (x, height + 1, 2.5)), light=-0.6)
    for tier in (3, 2, 1, 0):
        top, spread = 2 + tier * height * 0.16, height * (0.15 + 0.065 * tier)
        hem = [(x + spread * (1 - i / 3), top + height * 0.33 + 3 * (i % 2) + 2 * np.sin(i * np.pi / 6))
               for i in range(7)]
        c.part("grass", c.polygon((x, top), *hem, bevel=7), pattern=leaves, light=-0.3 - tier * 0.15, shadow=3)
    return shadowed(c, x + 3, height + 2, height * 0.33, 4)


@lru_cache(None)
def dead_tree(lean):
    c = Canvas(56, 64)

    def limb(*joints):
        return c.curve(*[(28 + lean * dx, y, radius) for dx, y, radius in joints])
    c.part("fur", limb((0, 56, 5), (-2, 44, 3.6), (3, 30, 3), (0, 16, 1.8), (4, 4, 0.4)),
           limb((0, 38, 2.6), (-11, 31, 2), (-15, 20, 1.3), (-22, 15, 0.3)),
           limb((-14, 23, 1.2), (-9, 16, 0.9), (-10, 9, 0.3)), limb((3, 29, 2.2), (14, 24, 1.6), (18, 11, 0.3)),
           limb((13, 24, 1.2), (23, 26, 0.3)), limb((0, 54, 3), (-11, 59, 0.8)), limb((0, 54, 3), (10, 60, 0.8)),
           texture=grain, light=0.1)
    c.pixels(26, 42, ".kk. kEEk kffk .kk.", key_with("fire"))
    return shadowed(c, 30, 59, 16, 4)


@lru_cache(None)
def rock(r, ramp="stone"):
    c = Canvas(r * 2 + 8, r * 2 + 6)
    x, y = r + 3, r + 2
    c.part(ramp, c.polygon((x - r, y + r / 2), (x - r * 0.6, y - r / 2), (x + r / 4, y - r * 0.8), (x + r, y),
                           (x + r * 0.7, y + r * 0.7), bevel=r * 0.7), texture=mottle, light=0.5)
    return shadowed(c, x + 2, y + r * 0.6, r + 1, r * 0.4)


def shard(c, x, foot, height, half_width, ramp, lean=0):
    """A pointed crystal with three faces."""
    def at(across, up):
        return x + across * half_width + lean * up, foot - up * height
    body = c.part(ramp, c.polygon(at(-0.6, 0), at(-1, 0.68), at(0, 1), at(1, 0.68), at(0.6, 0)), shadow=0)
    up = (foot - c.y) / height
    across = (c.x - x - lean * up) / half_width
    c.fill(body, ramp, np.where(across < -0.3, 3.6, np.where(across < 0.35, 2.9, 1.7)) + (up > 0.66) * 1.1 + up * 0.4)


@lru_cache(None)
def crystal_cluster(height, ramp):
    c = Canvas(height + 8, height + 8)
    x, foot = height / 2 + 4, height + 2
    shard(c, x, foot - 1, height - 1, height / 6, ramp, 1)
    for side, size in ((-1, 0.55), (1, 0.45)):
        shard(c, x + side * height / 7, foot + 1, height * size, height / 8, ramp, side * height / 5)
    return shadowed(c, x + 1, foot + 1, height * 0.45, 3)
