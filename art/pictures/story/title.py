"""The game's face: its logo, the title picture, the full-screen backdrops and the application's icon."""
import numpy as np
from PIL import Image, ImageDraw

from pictures.bosses.dark_lord import dark_lord
from pictures.bosses.drake import drake
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Pose
from pictures.bosses.harpy import harpy
from pictures.bosses.regalia import gem
from pictures.catalogue import drawing
from pictures.inks import faded
from pictures.interface.frames import chamfered, crest, damask, gild, put, rule, shrink
from pictures.pixelkit import METAL, font, grow, rings, shift
from pictures.story import landscape as land
from pictures.story.company import banner, from_behind
from pictures.story.landmarks import (citadel, curtain_wall, dawn_crystal, gateway, shining_crystal, spire, tower,
                                      turret, village)
from pictures.story.painting import Painting, distant, lit

# Covers the widest tablet and the tallest phone; every screen shows the middle 320 x 568.
SCREEN = (432, 760)
LOGO = (312, 124)
BASELINE = 74
ICON = 128


def _letter(char, x, width, height):
    """A capital stretched to a box that stands on the baseline, as a mask of the whole logo."""
    glyph = Image.new("L", (300, 360))
    ImageDraw.Draw(glyph).text((30, 20), char, 255, font("title", 200), stroke_width=5)
    sheet = Image.new("L", LOGO)
    sheet.paste(glyph.crop(glyph.getbbox()).resize((width, height), Image.BOX), (x, BASELINE - height))
    return np.array(sheet) > 120


def _wordmark(c):
    """The Q is an O with a tail of its own, which sweeps under the name."""
    mask = c.curve((26, 66, 1.5), (38, 72, 3.4), (54, 84, 4), (76, 88, 2.4), (96, 83, 0.5)).mask
    for letter in (("O", 7, 50, 62), ("U", 58, 36, 44), ("O", 95, 37, 45), ("R", 134, 35, 44), ("V", 163, 37, 44),
                   ("A", 192, 38, 44), ("N", 231, 37, 44), ("E", 270, 34, 50)):
        mask |= _letter(*letter)
    return mask


def _sword(p):
    c = p.canvas
    blade = p.polygon((0, -4), (164, -4), (182, 0), (164, 4), (0, 4)).mask
    c.fill(blade, "steel", np.where(c.y < p.y, 4.6, 3) + (c.y == p.y) * 2)
    c.part("blue", p.curve((-20, 0, 2.2), (0, 0, 2.2)), texture=rings, light=0.5)
    c.part("gold", p.curve((5, -11, 0.8), (0, -6, 2), (0, 6, 2), (5, 11, 0.8)), p.ellipse(-22, 0, 3.6), finish=METAL, light=0.8)
    gem(p.at(0, 0), "red", 2.2)


def logo():
    c = Figure(*LOGO)
    _sword(c.at(124, 92))
    letters = _wordmark(c)
    body = letters | shift(letters, 0, 1) | shift(letters, 0, 2) | shift(letters, 0, 3)
    border = grow(grow(grow(body)))
    c.fill(grow(border), "blue", np.interp(c.y, [10, 90], [4.4, 2]))
    c.fill(border, "navy", 1)
    c.fill(body, "gold", 1)
    c.fill(letters, "gold", np.interp(c.y, [22, 50, 53, 54, 74], [5.2, 4, 3.6, 2.8, 4.2]))
    c.fill(letters & ~shift(letters, -1, -1), "gold", 2.2)
    c.fill(letters & ~shift(letters, 1, 1), "gold", 5)
    return put(c.image(), dawn_crystal(36), 113, 52)


def _threat(s, x, y):
    """The Dark Lord looms behind his citadel, whose gate is at (x, y)."""
    s.put(lit(dark_lord(Pose()), "violet 0", 0.3, "red 4"), x - 132, y - 190)
    s.haze((1 - abs(s.y - y) / 100) * 1.5 * (1 - abs(s.x - x) / 420), "red 4 + fire 2")
    for creature, scale, dx, dy in ((drake, 0.24, 132, -160), (harpy, 0.24, -122, -128)):
        s.stand(lit(distant(creature(Pose()), scale), "violet 0", 0.65, "fire 3", (0, 1)), x + dx, y + dy)
    land.mountains(s, y + 40, ((20, 84), (410, 90), (92, 62), (340, 66), (160, 52), (270, 54)),
                   "violet 0 + navy 2, violet 2, violet 3 + red 4", 0)
    land.crag(s, x, y - 1, 34, y + 40, "navy 1, violet 1, violet 2", "violet 3 + red 4")
    s.stand(lit(citadel(0.62), rim="fire 3", towards=(-1, 0)), x, y)


def _realm(s, horizon):
    land.fields(s, horizon, "teal 2, grass 3, grass 4 + teal 2, grass 2, gold 2 + grass 4", "teal 1", 3)
    s.haze((s.y >= horizon) * (0.8 - (s.y - horizon) / 60), "violet 3 + red 4")
    s.haze((s.y - horizon - 60) / 130, "navy 1")
    s.paint(land.ribbon(s, ((216, horizon + 60, 4), (212, horizon + 84, 6), (220, horizon + 140, 20))), "sand 2")
    for x, y in ((104, 36), (276, 30)):
        village(s, x, horizon + y, lambda art: lit(art, "violet 2", 0.3))
    s.stand(lit(tower(0.9), "violet 2", 0.15, "gold 5", (-1, 0)), 216, horizon + 66)
    for seed, line in enumerate((((0, 70), (90, 78), (184, 70)), ((250, 70), (350, 84), (432, 68)))):
        land.pines(s, [(x, horizon + y) for x, y in line], 20, "teal 0, teal 2", seed)


def _company(s, brow):
    cliff = land.hill(s, ((0, brow + 14), (110, brow + 2), (216, brow - 6), (320, brow + 2), (432, brow + 16)),
                      "navy 0, teal 0, teal 1, grass 3", 52)
    land.meadow_grass(s, cliff, 7, "grass 4, grass 2")
    s.put(lit(banner(62, 150), rim="gold 5"), 300, brow - 138)
    for name, x, y, scale in (("berserker", 82, 16, 1.1), ("paladin", 352, 16, 1.1), ("mage", 122, 14, 1.1),
                              ("archer", 318, 18, 1.1), ("kael", 166, 20, 1.2), ("pipa", 274, 22, 1.15),
                              ("commander", 218, 26, 1.45)):
        s.haze(s.oval(x, brow + y - 3, 16, 3) * 0.6, "navy 0")
        s.stand(lit(from_behind(name, 0, scale), "navy 1", 0.1, "gold 5"), x, brow + y)


@drawing(sheet="title")
def splash():
    s = Painting(SCREEN)
    s.gradient((s.y - 90) / 380 - abs(s.x - 216) / 1500, "navy 0, navy 2, blue 1, violet 2, red 3 + violet 3, fire 3, gold 4")
    land.stars(s, 330)
    land.streaks(s, 250, 430, "violet 1 + violet 2, red 4 + violet 3", 4)
    _threat(s, 216, 436)
    _realm(s, 474)
    _company(s, 612)
    s.rays(173, 190, 170, "cyan 2", 0.4)
    s.glow(216, 190, 190, "blue 2", 0.6, 2.6)
    s.put(logo(), 216, 138, (0.5, 0))
    for x, y, size in ((170, 183, 9), (76, 158, 6), (358, 163, 5)):
        s.glint(x, y, size)
    yield "UI/Splash.png", s.image()


@drawing(sheet="title")
def language_backdrop():
    s = Painting(SCREEN)
    s.gradient(s.y / 640, "navy 0, navy 1, navy 2, blue 1, blue 2, blue 3")
    land.stars(s, 800)
    for seed, cloud in enumerate(((60, 170, 130, 30), (380, 140, 110, 26), (20, 420, 120, 30), (420, 480, 120, 28))):
        land.cloud(s, *cloud, "navy 3, blue 1 + navy 4, blue 3", (216, 560), seed)
    land.mountains(s, 630, ((30, 76), (400, 84), (110, 56), (320, 60), (170, 34), (260, 30)), "blue 1, blue 2, blue 3", 216,
                   "blue 4")
    land.fields(s, 628, "teal 1, teal 2, blue 1 + teal 3", "teal 0")
    s.stand(lit(spire(0.7), "blue 2", 0.35, "cyan 5"), 216, 644)
    shining_crystal(s, 216, 574, 20)
    land.pines(s, ((0, 660), (110, 676), (216, 692), (320, 676), (432, 656)), 36, "navy 0, teal 1")
    land.hill(s, ((0, 660), (216, 690), (432, 656)), "navy 0, navy 0, teal 0")
    yield "language/backdrop.png", s.image()


@drawing(sheet="title")
def story_backdrop():
    """Two gold rules enclose the story's picture and the lines under it."""
    s, (top, bottom) = Painting(SCREEN), (230, 606)
    page = (s.y > top) & (s.y < bottom)
    s.gradient(1 - s.distance(216, 395, 0.7) / 260, "navy 0, navy 1, navy 2")
    s.paint(~page, "navy 2", 0.7)
    s.paint(~page & damask(s.x, s.y), "navy 4", 0.6)
    s.haze((abs(s.y - 395) - 215) / 170, "navy 0")
    c = s.layer()
    for y in (top, bottom):
        rule(c, c.x >= 0, y)
    s.put(c.image(outline=False))
    s.put(crest(), 216, top - 2, (0.5, 0.5))
    yield "UI/story_backdrop.png", s.image()


@drawing(sheet="title")
def icon():
    s = Painting((ICON, ICON))
    s.gradient(s.y / 116, "navy 1, blue 1, blue 2, violet 2, red 3, fire 3")
    s.rays(64, 48, 100, "blue 3", 0.6, 12)
    c = s.layer()
    p = c.at(64, 130)
    curtain_wall(p, 50, 26, "bone")
    turret(p, 17, 36, "bone")
    for q in p.pair():
        turret(q.at(43, 0), 11, 38, "bone", "blue", ("blue", 1))
    gateway(p, 9, 23, "wood", 3 - (c.x % 4 == 0) * 1.6)
    s.put(c.image())
    s.glow(64, 50, 50, "cyan 3")
    s.put(dawn_crystal(84), 64, 51, (0.5, 0.5))
    for x, y, size in ((53, 32, 11), (98, 24, 7), (28, 40, 5)):
        s.glint(x, y, size)
    frame, tile = s.layer(), chamfered(c, 0, 0, ICON, ICON, 7)
    gild(frame, tile, rings=((0, 0), (5, 3), (4, 3), (3, 2), (0, 0)))
    frame.erase(shrink(tile, 5))
    s.put(frame.image(outline=False))
    yield "Icon@2x.png", faded(s.image(), tile)
