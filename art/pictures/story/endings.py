"""The pictures of the first ending, and of the true one with its sunrise."""
from functools import lru_cache

import numpy as np

from pictures.bosses.black_succubus import black_succubus
from pictures.bosses.dark_lord import dark_lord
from pictures.bosses.dream_demon import dream_demon
from pictures.bosses.frames import Pose
from pictures.bosses.gillion import gillion
from pictures.bosses.last_dark_lord import last_dark_lord
from pictures.bosses.naga import naga
from pictures.bosses.regalia import lightning
from pictures.catalogue import drawing
from pictures.inks import KEY, faded
from pictures.pixelkit import cobbles, grain, grow, masonry, mottle, spline
from pictures.story import landscape as land, pipa_face
from pictures.story.company import WIND_FRAMES, banner, from_behind
from pictures.story.folk import aldous, singing_berserker, tankard
from pictures.story.landmarks import dawn_crystal, shining_crystal, spire, tower, village
from pictures.story.painting import Painting, distant, lit, rough
from pictures.story.pipa import candle, closing_the_ledger, pipa

SUNRISE_FRAMES = 15
NOTE = "..WW. ..WYY ..W.Y ..W.. WWW.. YYY.."


def _onlookers(s, places, rim):
    for name, x, y in places:
        s.stand(lit(from_behind(name), "navy 0", 0.4, rim), x, y)


def the_armour_cracks(s):
    x, y = 160, 88
    land.storm(s, x, y, "navy 0, violet 0, violet 1, violet 2, red 3, fire 3", 2)
    s.rays(x, y, 300, "fire 3", 1.2, 16)
    s.glow(x, y, 150, "gold 4")
    s.put(lit(dark_lord(Pose()), "navy 0", 0.3, "gold 4"), x - 132, y - 83)
    c = s.layer()
    for seed, (dx, dy) in enumerate(((-38, -22), (36, -24), (-20, 24), (22, 22), (3, -44), (-24, 66), (26, 70))):
        lightning(c, "gold", [(x, y), (x + dx, y + dy)], seed, jag=4)
    s.put(c.image(outline=False))
    s.glow(x, y, 34, "fire 3", 1.3)
    s.glint(x, y, 24)
    s.motes(0.03 * (1 - s.distance(x, y) / 150), "gold 5")
    land.hill(s, ((0, 166), (80, 174), (160, 178), (240, 174), (320, 164)), "navy 0, navy 0, slate 2")
    _onlookers(s, (("mage", 22, 190), ("commander", 62, 196), ("kael", 256, 196), ("paladin", 298, 190)), "gold 4")
    s.vignette(strength=0.4)


def the_morning_comes(s):
    x, y = 160, 36
    s.gradient(s.y / 135 + 0.2 - abs(s.x - x) / 900, "blue 2, blue 3, blue 4, blue 5, gold 5, gold 4")
    for seed, cloud in enumerate(((44, 62, 104, 30), (280, 74, 100, 28), (232, 30, 44, 11))):
        land.cloud(s, *cloud, "violet 5 + blue 4, violet 5 + bone 5, cyan 5", (x, 100), seed + 4)
    land.mountains(s, 128, ((24, 38), (84, 28), (296, 36), (240, 26)), "blue 3 + violet 4, red 5 + violet 5, gold 5", x, "bone 5")
    land.fields(s, 126, "grass 4, grass 5, gold 4 + grass 5, leaf 4, gold 4", "grass 2", 5)
    s.paint(land.ribbon(s, ((250, 126, 1), (272, 136, 4), (252, 150, 8), (290, 182, 20))), "blue 4 + cyan 4")
    s.haze((s.y >= 126) * (0.7 - (s.y - 126) / 30), "gold 5")
    s.rays(x, y, 230, "gold 5", 0.45)
    s.paint(land.ribbon(s, ((160, 164, 4), (156, 172, 9), (164, 184, 16))), "sand 5")
    s.stand(lit(tower(0.9), rim="gold 5"), x, 168)
    village(s, 56, 150)
    land.pines(s, ((0, 176), (40, 182), (116, 188)), 26, "leaf 1, leaf 3")
    land.pines(s, ((200, 186), (256, 190)), 22, "leaf 1, leaf 3", 2)
    for foot, bend, head in (((20, 160), (44, 96), (112, 46)), ((84, 140), (98, 98), (132, 62)),
                             ((272, 150), (262, 92), (204, 44)), ((226, 138), (216, 96), (188, 64)),
                             ((4, 70), (40, 30), (92, 20)), ((316, 100), (296, 50), (250, 22))):
        trail = s.shapes.line(foot, bend, head)
        s.light(grow(trail) * (1 - s.distance(*head) / 110), "cyan 3")
        s.light(trail * (1.3 - s.distance(*head) / 90), "cyan 5")
        shining_crystal(s, *head, 11)
    shining_crystal(s, x, y, 48, whole=False)
    land.birds(s, ((66, 84), (78, 78), (290, 104)), "blue 1")


def _bunting(s, y, sag):
    c = s.layer()
    for left in (0, 160):
        cord = ((left, y), (left + 80, y + sag), (left + 160, y))
        c.fill(c.line(*cord), "bone", 3)
        for i, (x, top) in enumerate(spline(cord, 6)[1:-1]):
            c.part(("red", "gold", "blue", "leaf")[i % 4], c.polygon((x - 4, top), (x + 4, top), (x, top + 9)), light=0.6,
                   shadow=0)
    s.put(c.image())


def _laid_table(s):
    c = s.layer()
    c.fill(c.y > 152, "wood", 3.6 + 0.7 * grain(c.y, c.x) - 1.4 * (c.y % 10 == 3))
    c.fill(c.y > 173, "blue", 2.4 + 0.6 * np.sin(c.x / 3))
    c.fill(c.y == 174, "gold", 4)
    for x, half in ((104, 25), (204, 17), (46, 17)):
        c.part("steel", c.ellipse(x, 165, half, 5), light=1.2)
    c.part("hide", c.ellipse(102, 155, 17, 10), texture=mottle, light=0.2)
    for x in (108, 116):
        c.part("bone", c.curve((x + 4, 152, 1.2), (x + 12, 144, 1.2)), c.ellipse(x + 13, 143, 2.2), light=1.4, shadow=0)
        c.part("hide", c.curve((x - 4, 159, 5), (x + 5, 151, 2.4)), light=0.5)
    for ramp, x, y in (("red", 196, 161), ("leaf", 212, 161), ("gold", 204, 163), ("red", 204, 155), ("leaf", 85, 164)):
        c.part(ramp, c.ellipse(x, y, 4.2), light=0.6, shadow=1)
    loaf = c.part("gold", c.ellipse(46, 160, 13, 6), light=-0.2)
    c.shade(loaf & ((c.x + c.y) % 6 < 1.5) & (c.y < 161), 1.6)
    for x in (16, 160, 292):
        tankard(c.at(x, 161))
    for x in (142, 232):
        candle(c.at(x, 167), 13)
    s.put(c.image())


def the_feast(s):
    s.gradient(s.y / 150, "navy 1, blue 1, violet 2, red 3, fire 3")
    land.stars(s, 90)
    for x, y, name in ((112, 42, "gold 4"), (222, 40, "cyan 4"), (300, 44, "red 5"), (20, 40, "leaf 5")):
        away, angle = s.distance(x, y), np.arctan2(s.y - y, s.x - x)
        s.glow(x, y, 30, name, 0.4)
        s.paint((abs(np.sin(angle * 7)) * away < 4) & (away < 19) & (away % 7 > 2.5), name)
    s.stand(lit(tower(), "violet 1", 0.55, "fire 4"), 230, 176)
    _bunting(s, 3, 13)
    s.put(lit(singing_berserker("gold", -1), "violet 1", 0.15), -8, 30)
    s.put(singing_berserker("fire", 1), 28, 46)
    s.put(aldous(dancing=True), 128, 22)
    s.put(pipa((90, 146), (45, 38), pipa_face.BLISSFUL, closing_the_ledger, standing=True), 229, 54)
    _laid_table(s)
    c = s.layer()
    for x, y in ((84, 44), (98, 56), (142, 48), (22, 104)):
        c.pixels(x, y, NOTE, KEY)
    s.put(c.image())
    for seed, name in enumerate(("gold 4", "red 4", "cyan 4")):
        s.motes(0.002 * (s.y < 64), name, seed)


def _ruins(s):
    c = s.layer()
    c.fill(c.y > 138, "slate", 1.9 + 0.7 * cobbles(c.x, c.y, 20, 6))
    for x, top, half in ((12, 60, 11), (306, 84, 11), (96, 122, 6), (228, 116, 6)):
        foot = 128 + half * 4
        shaft = c.polygon((x - half, top), (x - 2, top + 7), (x + 3, top + 2), (x + half, top + 12), (x + half, foot),
                          (x - half, foot), bevel=half)
        c.part("slate", shaft, pattern=lambda u, v: 0.6 * masonry(u, v, 30, 14) - 0.5 * (u % 4 < 1), light=-0.2)
        c.part("slate", c.at(x, foot).symmetric((half + 3, -3), (half + 4, 4)))
    for x, y, size in ((160, 156, 24), (52, 170, 9), (262, 168, 11), (122, 170, 5), (204, 172, 6)):
        c.part("slate", c.at(x, y, scale=size / 10).polygon((-11, 3), (-7, -3), (5, -4), (11, 0), (9, 4), bevel=4),
               texture=mottle)
    s.put(c.image())


def the_black_shard(s):
    land.storm(s, 160, 110, "navy 0, navy 1, violet 1, violet 2, violet 3", 5, 1.2)
    s.glow(160, 112, 260, "violet 3", 0.9, 3.2)
    for creature, x, y in ((black_succubus, 104, 116), (gillion, 212, 128), (naga, 54, 146), (dream_demon, 268, 150)):
        s.stand(lit(distant(creature(Pose()), 0.34), "navy 0", 0.9, "violet 4"), x, y)
    s.haze((1 - abs(s.y - 138) / 22) * rough(s.x / 30, s.y / 6) * 1.4, "violet 2")
    _ruins(s)
    s.glow(160, 132, 56, "violet 3", 0.9)
    s.stand(lit(dawn_crystal(38, "navy"), "navy 0", 0.4, "violet 5", (-1, 0)), 160, 153)
    s.haze(1.3 - s.distance(160, 26, 2.6) / 90, "navy 0")
    for q in s.shapes.at(160, 34).pair():
        s.glow(*q(26, 0), 34, "red 2", 0.9, 1.5)
        eye = q.polygon((10, 7), (22, -2), (46, -11), (39, 2), (26, 8)).mask
        s.gradient(1 - s.distance(*q(26, 2)) / 20, "red 2, red 3, fire 2, fire 4", eye)
        s.paint(eye & q.ellipse(27, 1, 1.2, 7).mask, "red 0")
    s.motes(0.02 * (1 - s.distance(160, 120) / 70), "violet 4")
    s.vignette()


def the_shadow_thins(s):
    x, y = 160, 116
    land.storm(s, x, y, "navy 0, navy 1, blue 1, blue 2, blue 3, blue 4", 7)
    land.stars(s, 120)
    lord = lit(last_dark_lord(Pose()), "violet 1", 0.5, "cyan 4", (0, 1)).crop((-5, 4, 315, 184))
    remains = rough(s.x / 13 + s.y / 30, s.y / 9, 3) + 0.52 - s.distance(x, 50, 1.5) / 230
    s.haze((remains > 0.3) * (remains < 0.62) * (rough(s.x / 24 + s.y / 14, s.y / 7, 8) - 0.4) * 3, "violet 1")
    s.put(faded(lord, s.stepped((remains - 0.45) * 9, 1) / 3))
    s.motes((abs(remains - 0.46) < 0.06) * 0.05, "violet 4")
    s.rays(x, y, 150, "cyan 3", 0.5)
    land.hill(s, ((0, 160), (80, 168), (160, 172), (240, 168), (320, 158)), "navy 0, navy 1, blue 2")
    shining_crystal(s, x, y, 44)
    _onlookers(s, (("aldous", 50, 188), ("commander", 96, 196), ("pipa", 228, 194), ("kael", 270, 190)), "cyan 4")
    s.vignette(strength=0.4)


@lru_cache(None)
def _valley(sky, cloud, peaks, river):
    """The view from the rampart, and the mask of its sky."""
    s = Painting()
    s.gradient(s.y / 150 + 0.36 - s.distance(160, 100) / 480, sky)
    land.streaks(s, 8, 78, cloud, 2, 0.6)
    sky_only = s.pixels.copy()
    land.mountains(s, 106, ((112, 18), (214, 20), (16, 42), (66, 32), (304, 40), (258, 30)), peaks, 160)
    land.fields(s, 104, "grass 4, grass 5, gold 4 + grass 4, grass 3", "grass 2", 4)
    s.paint(land.ribbon(s, ((160, 104, 2), (150, 112, 4), (172, 124, 8), (150, 150, 16))), river)
    s.stand(lit(spire(0.42), peaks.split(",")[0], 0.4), 236, 110)
    return s.pixels, (s.pixels == sky_only).all(-1)


def _rampart(s, day):
    c = s.layer()
    wall = (c.y > 144) | (c.y > 132) & ((c.x + 11) % 38 < 24)
    c.fill(wall, "stone", 2.3 + 0.7 * masonry(c.x, c.y, 12, 6))
    c.fill(c.y > 160, "stone", 3 + 0.7 * masonry(c.x, c.y, 22, 5, 2))
    s.put(lit(c.image(), "navy 1", 0.6 - 0.4 * day, "gold 4" if day > 0.4 else "blue 3"))


def sunrise(frame):
    """The first frames loop in the wind before dawn; the rest bring up the sun."""
    day = max(0, frame - WIND_FRAMES + 1) / (SUNRISE_FRAMES - WIND_FRAMES)
    night, sky = _valley("navy 0, navy 1, blue 1, blue 2, violet 3", "navy 2, violet 2", "navy 2, blue 1, blue 1 + violet 2",
                         "blue 4")
    morning, _ = _valley("blue 3, blue 4, red 5 + violet 5, gold 4, gold 5", "red 5 + violet 4, gold 5",
                         "violet 3 + blue 3, red 5 + violet 4, red 5", "fire 5")
    s = Painting()
    s.pixels += night
    s.haze((s.y >= 104) * 0.72, "navy 2")
    land.stars(s, 80, brightness=0.8 + 0.2 * (frame % 2))
    s.pixels += (morning - s.pixels) * day ** np.array([0.45, 1.1, 1])  # red first, or the half-light turns grey
    sun = (160, 120 - 36 * day)
    s.glow(*sun, 60 + 70 * day, "fire 3", 0.3 + 0.5 * day, 1.6)
    s.rays(*sun, 240, "gold 5", 0.45 * day, 16, day * 0.2)
    s.paint(sky & s.oval(*sun, 14), "fire 5")
    shining_crystal(s, 236, 67, 9)
    _rampart(s, day)
    s.put(lit(banner(48, 140, frame % WIND_FRAMES), "navy 1", 0.5 - 0.4 * day), 8, 24)
    for name, x in (("berserker", 44), ("mage", 80), ("paladin", 290), ("archer", 256), ("aldous", 108), ("kael", 222),
                    ("commander", 142), ("pipa", 182)):
        s.haze(s.oval(x + (x - 160) / 20, 174, 13, 4) * 0.5, "navy 0")
        art = from_behind(name, frame % WIND_FRAMES)
        s.stand(lit(art, "navy 1", 0.5 - 0.35 * day, "gold 5" if day > 0.4 else "blue 4"), x, 175)
    return s


STILLS = {"ed1_1": the_armour_cracks, "ed1_2": the_morning_comes, "ed1_3": the_feast, "ed1_4": the_black_shard,
          "ed2_1": the_shadow_thins}


@drawing(sheet="endings", each=STILLS)
def still(name):
    s = Painting()
    STILLS[name](s)
    yield f"Ending/{name}.png", s.framed()


@drawing(sheet="sunrise")
def sunrise_frames():
    for frame in range(SUNRISE_FRAMES):
        yield f"Ending/ed2_2_{frame + 1}.png", sunrise(frame).framed()
