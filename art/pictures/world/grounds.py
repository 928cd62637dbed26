"""The land that the tower climbs: the meadow, the blight of the rare bosses and the last boss's abyss.

Every ground is wide enough for a tablet, shaken. A phone sees 160 pixels to each side of the road.
"""
import numpy as np

from pictures.catalogue import drawing
from pictures.inks import twinkle
from pictures.interface.frames import plant
from pictures.pixelkit import Canvas, cobbles, dither, grow, masonry, shift, speckle
from pictures.world.nature import bush, crystal_cluster, dead_tree, looping_clouds, oak, pine, road, rock, turf

FIELD_WIDTH = 456
TILE_SIZE = 484, 250
TILE_ROAD = 255  # the field shifts the tiles 27 points to the left


def _plant_looping(image, things):
    """Plants (art, distance from the road, y) from back to front, so that the tile repeats without a seam."""
    repeated = [(art, dx, y + turn * image.height) for art, dx, y in things for turn in (-1, 0, 1)]
    for art, dx, y in sorted(repeated, key=lambda thing: thing[2]):
        plant(image, art, TILE_ROAD + dx, y)
    return image


def _woods(trees):
    """Two ragged rows of trees on each side."""
    chance = np.random.RandomState(7)
    return [(trees[chance.randint(len(trees))], side * (distance + chance.randint(-5, 6)), y + chance.randint(14))
            for side in (-1, 1) for distance, first in ((202, 20), (226, 0)) for y in range(first, 250, 42)]


@drawing(sheet="grounds", atlas="field")
def meadow():
    c = Canvas(*TILE_SIZE)
    turf(c, road(c, TILE_ROAD))
    things = [(bush(9, True), -146, 64), (bush(7), -131, 70), (bush(10), 148, 150), (bush(7, True), 134, 196),
              (bush(8), -150, 188), (bush(7), 143, 40), (rock(4), -50, 56), (rock(5), 54, 112), (rock(3), -99, 124),
              (rock(3), 95, 40), (rock(4), -48, 214), (rock(3), 61, 116), (rock(6), 112, 238)]
    woods = _woods((oak(20), oak(17), pine(50), pine(42)))
    yield "BG/ground_loop.png", _plant_looping(c.image(outline=False), things + woods)


@drawing(sheet="grounds", atlas="field")
def blight():
    c = Canvas(*TILE_SIZE)
    verge = road(c, TILE_ROAD, "stone", "teal", 2.5)
    turf(c, verge, "slate", 1.9, (".G. GwG .ha", ".R. RWr .qa", "VU. UTt .aa"))
    mire = looping_clouds(c, 34, 17, 12) - (1 - (abs(c.x - TILE_ROAD) - 44) / 30).clip(0)
    c.fill(grow(grow(mire > 0.78)), "slate", 1)
    c.fill(mire > 0.78, "teal", 1.9 + (mire - 0.78) * 7 + 0.9 * (speckle(c.x / 5, c.y) > 0.9) + dither(c.x, c.y))
    things = [(crystal_cluster(22, "violet"), -144, 66), (crystal_cluster(14, "violet"), 52, 112),
              (crystal_cluster(18, "cyan"), 140, 190), (crystal_cluster(12, "cyan"), -52, 216),
              (crystal_cluster(16, "violet"), 146, 44), (rock(5, "slate"), -52, 56), (rock(6, "slate"), 104, 238),
              (rock(4, "slate"), -110, 150)]
    woods = _woods((dead_tree(1), dead_tree(-1), dead_tree(0.8), crystal_cluster(34, "violet")))
    yield "BG/bg_rareboss_loop.png", _plant_looping(c.image(outline=False), things + woods)


def _starry_void(c):
    nebula = looping_clouds(c, 60, 44, 3) * 0.7 + looping_clouds(c, 17, 13, 4) * 0.3
    c.fill(c.x >= 0, "navy", 0.4 + 2.4 * nebula + dither(c.x, c.y))
    c.fill(nebula + dither(c.x, c.y) * 0.06 > 0.56, "violet", (nebula - 0.44) * 6 + dither(c.x, c.y))
    c.fill(speckle(c.x, c.y, 9) > 0.994, "blue", 3 + 2 * speckle(c.x, c.y, 2))
    chance = np.random.RandomState(2)
    for _ in range(70):
        twinkle(c, chance.randint(FIELD_WIDTH), chance.randint(4, len(c.y) - 4), "cyan")


@drawing(sheet="grounds")
def abyss():
    """A causeway of black rock, and a floor of glass over the stars. Four of these are as tall as the tower."""
    c = Canvas(FIELD_WIDTH, 500)
    _starry_void(c)
    away = abs(c.x - 227.5)
    slabs = cobbles(c.x, c.y, 30, 20, 6)
    land = away + 150 * (looping_clouds(c, 40, 30, 8) - 0.5) + 14 * looping_clouds(c, 6, 5, 2) < 142
    land |= away < 92
    lattice = (((c.x - 228) / 2 + c.y) % 25 < 1) | (((c.x - 228) / 2 - c.y) % 25 < 1)
    c.fill(lattice, "violet", 2 + (looping_clouds(c, 30, 30, 7) > 0.6))
    for depth in range(16, 0, -1):
        cliff = np.roll(land, depth, 0) & (speckle(c.x / 3, 0 * c.y) * 9 + 7 >= depth)
        c.fill(cliff, "slate", (2.2 - depth / 9 + speckle(c.x / 2, 0 * c.y, 4) - 0.5).clip(0))
    c.fill(land, "slate", 2.4 + 0.7 * slabs)
    heat = looping_clouds(c, 44, 36, 5)
    fissures = land & (slabs < -1.4) & (heat > 0.5)
    c.fill(grow(fissures) & land, "red", 1)
    c.fill(fissures, "fire", 1 + (heat - 0.5) * 6)
    c.fill(land & ~(np.roll(land, 1, 0) & shift(land, 1, 0) & shift(land, -1, 0)), "violet", 3)
    c.fill(away < 38, "slate", 0)
    c.fill(away < 37, "slate", 3.3 + 0.7 * masonry(c.x, c.y, 19, 10, 2))
    c.fill((away > 31) & (away < 35), "violet", np.where((c.y % 10 < 7) & (abs(away - 33) < 1), 4, 1))
    c.fill(abs(away + abs(c.y % 50 - 25) * 1.3 - 14) < 1.2, "violet", 3)
    image = c.image(outline=False)
    for dx, y, height in ((-84, 70, 20), (88, 190, 26), (-80, 310, 28), (82, 430, 18), (-52, 470, 12), (54, 96, 12)):
        plant(image, crystal_cluster(height, "red"), 228 + dx, y)
    yield "BG/bg_hidden_boss.png", image
