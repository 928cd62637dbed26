"""The top of the field: the Dark Lord's citadel with its court, whole and in ruins."""
import numpy as np

from pictures.catalogue import drawing
from pictures.inks import KEY
from pictures.interface.frames import plant
from pictures.pixelkit import Canvas, clouds, cobbles, dither, grow, leaves, masonry, mottle, rings, shift, speckle
from pictures.world.grounds import FIELD_WIDTH
from pictures.world.nature import crystal_cluster, dead_tree, rock
from pictures.world.stonework import HORNED_CREST, arch, arch_stones, banner, brazier, drum, paved_oval

MIDDLE, WALL_FOOT, HEIGHT = FIELD_WIDTH // 2, 150, 280
SKULL = "..UVVVU.. .UVVVUUT. UVVVUUUTt UkkkUkkkt UkekUkekt TUUUkUTTt .tUUUTTt. ..UkUkT.. ..TkTkt.."
DEMON_FACE = """kkk...............kkk kkkkkk.........kkkkkk kkeEfkkk.....kkkfEekk .keEFFekk...kkeFFEek.
                ..keEEekk...kkeEEek.. ...kkkkk.....kkkkk... ..........k.......... .........kkk.........
                ........kk.kk........"""


def _court(c, ramp, tone, weeds, glow):
    gloom = (1 - (c.y - WALL_FOOT) / 26).clip(0, 1) * 1.1
    court = paved_oval(c, MIDDLE, 164, 250, 106, tone + 0.7 * cobbles(c.x, c.y, 17, 10, 2) - gloom, ramp)
    c.fill(court & (c.level < tone - 0.7) & (clouds(c.x / 16, c.y / 10, 3) + (c.y - 250) / 160 > 0.42), weeds, 2)
    reach = np.hypot(c.x - MIDDLE, (c.y - 206) * 2.4)
    for radius in (112, 124):
        c.shade(abs(reach - radius) < 1.6, -1.2)
    c.shade((abs(reach - 118) < 4.4), 0.7)
    spill = 1 - np.hypot((c.x - MIDDLE) / 66, (c.y - WALL_FOOT) / 30)
    c.fill(court & (spill + dither(c.x, c.y) * 0.3 > 0.1), glow, c.level + 0.7 * spill - 0.3)


def _facade(c, standing):
    wall = standing & (c.y < WALL_FOOT)
    c.fill(wall, "slate", (1.9 + masonry(c.x, c.y, 18, 9, 5) + (c.y - 60) / 130).clip(0.6))
    c.fill(wall & ~shift(standing, 0, 2) & (c.y > 2), "slate", 4.4)
    for y in (44, WALL_FOOT - 12):
        c.part("slate", c.polygon((-5, y), (465, y), (465, y + 5), (-5, y + 5)), light=0.8, shadow=4, within=wall,
               texture=lambda u, v: np.where(u % 22 < 1, -2, mottle(u, v)))


def _portal(c, glow, barred):
    hall = arch(c, MIDDLE, 68, WALL_FOOT, 50)
    mist = 4.2 - np.hypot(c.x - MIDDLE, (c.y - WALL_FOOT) * 0.9) / 24 + 1.2 * (clouds(c.x / 14, c.y / 5) - 0.5)
    c.fill(hall, glow, mist + dither(c.x, c.y))
    if barred:
        bars = hall & (c.y < 100) & ((c.x % 10 < 2) | ((c.y % 10 < 2) & (c.y < 94)))
        c.fill(bars, "slate", 3 - c.x % 2 - c.y % 10 // 9)
    arch_stones(c, hall, MIDDLE, 118, 11, "slate")


def _pillar(c, x, top):
    drum(c, x, top, WALL_FOOT + 2, 9, "slate")
    for y in (74, WALL_FOOT - 4):
        if y > top:
            c.part("slate", c.curve((x - 9, y, 2.6), (x + 9, y, 2.6)), light=0.6, shadow=3)


def _tall_window(c, x, y, ramp):
    pane = arch(c, x, y, y + 22, 5)
    c.fill(grow(grow(pane)), "slate", 4 * ~grow(pane))
    c.fill(pane, ramp, np.where((c.x == x) | (c.y % 7 == 0), 0, (c.y - y + 8) / 7))


def _ivy(c, ramp, wall):
    away = abs(c.x - MIDDLE)
    ivy = (clouds(c.x / 4, c.y / 22, 7) + (c.y - WALL_FOOT) / 90 + (away.clip(0, 170) - 120) / 260 > 0.5) & (away > 84)
    c.fill(ivy & wall & (c.y < WALL_FOOT + 3) & (leaves(c.x, c.y) > -0.2), ramp, 1.7 + 1.6 * leaves(c.x, c.y))


def _demon_mask(c, x, y, horns):
    for side in horns:
        c.part("bone", c.curve((x + side * 10, y - 6, 4.5), (x + side * 23, y - 3, 4), (x + side * 33, y - 9, 2.6),
                               (x + side * 34, y - 20, 0.4)), texture=rings, light=-0.3, shadow=4)
    for dx in (-6, -2, 2, 6):
        c.part("bone", c.curve((x + dx, y + 13, 1.8), (x + dx, y + 17 + abs(dx), 0.4)), shadow=0)
    c.part("stone", c.ellipse(x, y - 2, 13, 11), c.ellipse(x, y + 9, 8, 6, lift=3),
           *[c.ellipse(x + side * 10, y + 5, 4, 3, lift=6) for side in (-1, 1)], texture=mottle, shadow=0, light=-0.2)
    c.pixels(x - 10, y - 3, DEMON_FACE, KEY)


def _furnished(c, things):
    image = c.image(outline=False)
    for art, dx, y in things:
        plant(image, art, MIDDLE + dx, y)
    return image


@drawing(sheet="grounds", atlas="field")
def citadel():
    c = Canvas(FIELD_WIDTH, HEIGHT)
    _court(c, "stone", 2.3, "grass", "violet")
    _facade(c, c.x >= 0)
    _portal(c, "violet", barred=True)
    for side in (-1, 1):
        drum(c, MIDDLE + side * 148, -30, WALL_FOOT + 8, 24, "slate")
        _pillar(c, MIDDLE + side * 76, -30)
    _ivy(c, "grass", c.solid)
    for side in (-1, 1):
        for y in (56, 108):
            _tall_window(c, MIDDLE + side * 145, y, "fire")
        for distance in (104, 196):
            banner(c, MIDDLE + side * distance, 52, 52, "red", HORNED_CREST, 8)
            brazier(c, MIDDLE + side * distance, WALL_FOOT + 2)
    _demon_mask(c, MIDDLE, 58, (-1, 1))
    for dx, y in ((-134, 196), (124, 208), (136, 202)):
        c.shade(c.ellipse(MIDDLE + dx + 6, y + 8, 6, 2).mask, -1)
        c.pixels(MIDDLE + dx, y, SKULL, KEY)
    yield "BG/ground_top.png", _furnished(c, ((rock(9), -152, 216), (rock(5), -140, 222), (rock(7), 150, 194),
                                              (rock(5), 146, 226), (dead_tree(1), -196, 216),
                                              (dead_tree(-1), 192, 208)))


def _night_sky(c):
    sky = c.y < WALL_FOOT
    c.fill(sky, "navy", 0.6 + c.y / 44 + dither(c.x, c.y))
    c.fill(sky & (speckle(c.x, c.y, 5) > 0.99), "blue", 5)
    moon = c.ellipse(MIDDLE + 112, 64, 24).mask
    halo = 1 - np.hypot(c.x - MIDDLE - 112, c.y - 64) / 40
    c.fill(sky & (halo + dither(c.x, c.y) * 0.4 > 0.14), "red", 1)
    c.fill(moon, "red", 3.9 - (c.x - MIDDLE - 112 + c.y - 64) / 40 - (clouds(c.x / 7, c.y / 6, 4) > 0.62))
    wisps = clouds(c.x / 46, c.y / 5, 2)
    c.fill(sky & (wisps > 0.7) & (c.y > 60), "violet", 1 + (wisps > 0.8))


@drawing(sheet="grounds", atlas="field")
def ruins():
    c = Canvas(FIELD_WIDTH, HEIGHT)
    _court(c, "slate", 3.0, "teal", "teal")
    _night_sky(c)
    course = np.floor(c.x / 9) * 9
    skyline = np.interp(abs(course - MIDDLE), [0, 50, 84, 118, 150, 190, 228], [42, 50, 86, 118, 92, 66, 104])
    standing = c.y >= np.floor((skyline + 16 * speckle(course, 0 * course) - 8) / 9) * 9
    _facade(c, standing)
    _portal(c, "teal", barred=False)
    for dx, top in ((-76, 58), (76, 96)):
        _pillar(c, MIDDLE + dx, top)
        c.part("slate", c.polygon((MIDDLE + dx - 9, top + 3), (MIDDLE + dx - 6, top - 7), (MIDDLE + dx, top - 1),
                                  (MIDDLE + dx + 5, top - 4), (MIDDLE + dx + 9, top + 3), bevel=3), light=0.6)
    _ivy(c, "teal", standing)
    for side in (-1, 1):
        _tall_window(c, MIDDLE + side * 186, 96, "teal")
        brazier(c, MIDDLE + side * 104, WALL_FOOT + 2, "cyan")
    _demon_mask(c, MIDDLE, 58, (-1,))
    yield "BG/bg_rareboss_top.png", _furnished(c, (
        (crystal_cluster(44, "violet"), -142, 176), (crystal_cluster(34, "violet"), 146, 184),
        (rock(10, "slate"), 128, 196), (rock(7, "slate"), -122, 190), (rock(5, "slate"), -150, 226),
        (crystal_cluster(18, "cyan"), 152, 232), (dead_tree(1), -196, 216), (dead_tree(-1), 196, 212)))
