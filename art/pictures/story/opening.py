"""The five pictures of the opening."""
import numpy as np

from pictures.bosses.cerberus import cerberus
from pictures.bosses.cyclops import cyclops
from pictures.bosses.dark_lord import dark_lord
from pictures.bosses.drake import drake
from pictures.bosses.frames import Pose
from pictures.bosses.harpy import harpy
from pictures.catalogue import drawing
from pictures.pixelkit import cobbles, grain, masonry
from pictures.story import landscape as land
from pictures.story import pipa_face
from pictures.story.company import army, banner, from_behind, stranger
from pictures.story.folk import aldous
from pictures.story.landmarks import bastion, citadel, dawn_crystal, shining_crystal, spire, tower, village
from pictures.story.painting import Painting, distant, lit
from pictures.story.pipa import candle, holding_a_candle, pipa
from pictures.world import stonework


def _moonlit(art):
    return lit(art, "blue 2", 0.3)


def the_crystal_shines(s):
    crystal = (196, 33)
    s.gradient(1 - s.distance(*crystal, 0.8) / 230 + s.y / 420 - 0.2, "navy 1, blue 1, blue 2, blue 3, blue 4")
    land.stars(s, 130)
    for seed, (x, y, width, height) in enumerate(((52, 66, 100, 26), (292, 52, 76, 20), (126, 88, 60, 13))):
        land.cloud(s, x, y, width, height, "blue 2 + blue 3, blue 3 + blue 4, blue 5", crystal, seed)
    land.mountains(s, 114, ((20, 40), (112, 26), (66, 46), (300, 48), (256, 32)), "blue 1 + blue 2, blue 3, blue 3 + blue 4",
                   crystal[0], "blue 5")
    land.fields(s, 112, "teal 3, grass 4, gold 3 + teal 4, teal 2 + grass 4, gold 4 + grass 4", "teal 1")
    s.haze((s.y >= 112) * (0.75 - (s.y - 112) / 40), "blue 3")
    s.haze(s.polygon((214, 128), (240, 126), (320, 140), (320, 166)) * 0.85, "navy 1")
    s.paint(land.ribbon(s, ((196, 128, 3), (180, 138, 4), (150, 146, 7), (166, 162, 11), (140, 182, 18))), "sand 5 + blue 4")
    s.rays(*crystal, 210, "cyan 3", 0.36)
    s.stand(lit(spire(), "blue 3", 0.2, "cyan 5"), 196, 131)
    land.pines(s, ((136, 131), (166, 134)), 13, "teal 1, teal 3")
    land.pines(s, ((224, 134), (262, 133)), 13, "teal 1, teal 2", 1)
    shining_crystal(s, *crystal, 36)
    village(s, 84, 138, _moonlit)
    village(s, 212, 154, _moonlit)
    for side in (-1, 1):
        s.paint(s.polygon((284 + side * 2, 145), (284 + side * 7, 142), (284 + side * 5, 145)), "fire 2")
    land.wheat(s, ((0, 148), (50, 160), (120, 180), (220, 184), (320, 168)))
    s.vignette(strength=0.35)


def _falling_shards(s, x, y):
    chance = np.random.RandomState(4)
    for angle in np.linspace(0, 2 * np.pi, 17)[:-1] + chance.uniform(-0.15, 0.15, 16):
        reach = chance.uniform(42, 88)
        path = [(x + np.cos(angle) * reach * t, y + np.sin(angle) * reach * t * 0.8 + 12 * t * t) for t in (0.55, 0.8, 1)]
        s.paint(s.shapes.line(*path), "cyan 3", 0.6)
        s.paint(s.shapes.line(*path[1:]), "cyan 4")
        s.glow(*path[-1], 11, "cyan 3", 0.7)
        s.put(dawn_crystal(chance.randint(7, 14)).rotate(90 - np.degrees(angle), expand=True), *path[-1], (0.5, 0.5))


def the_crystal_breaks(s):
    x, y = 74, 72
    land.storm(s, 200, 44, "navy 0, violet 0, violet 1, violet 2, red 2, red 3")
    land.mountains(s, 184, ((10, 34), (130, 30), (300, 36)), "navy 1, violet 1, violet 1", x)
    s.rays(x, y, 170, "cyan 3", 0.6, 18)
    s.stand(lit(spire(2), "violet 1", 0.45, "cyan 4"), x, 290)
    s.put(lit(dark_lord(Pose()), "violet 0", 0.18, "cyan 4", (-1, 0)), 86, 2)
    s.glow(x, y, 84, "cyan 3")
    _falling_shards(s, x, y)
    s.put(dawn_crystal(56, spread=0.55), x, y, (0.5, 0.5))
    stroke = s.oval(176, 100, 106, 118) & ~s.oval(183, 104, 108, 118) & (s.x < 140) & (s.y < 170)
    s.paint(stroke, "violet 4")
    s.paint(stroke & ~s.oval(180, 102, 107, 118), "cyan 5")
    s.glint(x, y, 30)
    s.vignette()


def the_monsters_march(s):
    s.gradient(s.y / 110 + 0.22 - abs(s.x - 170) / 700, "navy 0, violet 0, red 1, red 2, fire 2, fire 3")
    land.streaks(s, 0, 70, "red 0, red 2", 3, 0.52)
    land.mountains(s, 104, ((30, 36), (100, 30), (290, 44), (236, 34)), "red 0, red 1, red 1 + red 2", 170)
    land.fields(s, 102, "red 1, red 1 + wood 3, wood 2, slate 2 + red 2", "red 0", 2)
    s.haze((s.y >= 102) * (0.8 - (s.y - 102) / 50), "red 2 + fire 2")
    s.glow(168, 22, 46, "violet 3")
    s.stand(lit(citadel(0.85), rim="red 3", towards=(-1, 0)), 168, 106)
    road = land.ribbon(s, ((168, 105, 5), (176, 118, 10), (202, 138, 24), (226, 160, 44), (230, 184, 70)))
    s.gradient(0.8 - (s.y - 105) / 130 + 0.12 * cobbles(s.x, s.y, 9, 4), "hide 1, hide 2, hide 3, violet 4", road)
    for seed, (x, y) in enumerate(((98, 120), (290, 116), (122, 150))):
        village(s, x, y, lambda art: lit(art, "red 0", 0.6))
        land.blaze(s, x - 8, y - 4, 6 + seed, seed)
        land.blaze(s, x + 11, y + 1, 5, seed + 5)
    s.stand(lit(distant(harpy(Pose()), 0.25), "navy 0", 0.8, "red 3"), 84, 56)
    for creature, scale, x, y in ((drake, 0.36, 268, 126), (cerberus, 0.3, 192, 156), (cyclops, 0.6, 270, 196)):
        s.stand(lit(distant(creature(Pose()), scale), "navy 0", 0.6 - scale * 0.8, "fire 3"), x, y)
    land.hill(s, ((0, 146), (40, 148), (80, 166), (130, 186), (320, 220)), "navy 0, navy 1, navy 3")
    s.glow(36, 128, 44, "blue 3", 0.9)
    s.stand(lit(bastion(), "blue 1", 0.45, "blue 5"), 36, 153)
    s.glint(36, 109, 5)
    s.motes(0.005 * s.y / 180, "fire 3", 2)
    s.vignette(strength=0.4)


def _gatehouse(s):
    c = s.layer()
    c.fill(c.y >= 0, "slate", 2.5 + 0.8 * masonry(c.x, c.y, 22, 11))
    c.fill(c.y > 134, "slate", 2.8 + 0.8 * cobbles(c.x, c.y, 22, 7))
    door = stonework.arch(c, 164, 26, 135, 35)
    stonework.arch_stones(c, door, 164, 61, 8, "stone", 2.6)
    for x in (22, 298):
        stonework.banner(c, x, 2, 54, "blue", half_width=11)
    s.put(c.image(outline=False))
    night = Painting()
    night.gradient(s.y / 125, "blue 1, blue 2, blue 3, blue 5")
    land.stars(night, 120)
    land.mountains(night, 128, ((140, 22), (192, 30)), "blue 2, blue 3, blue 4", 164)
    s.pixels[door] = night.pixels[door]
    c = s.layer()
    for q in c.at(164, 0).pair():
        leaf = c.part("wood", q.polygon((35, 56), (27, 40), (27, 141), (35, 134)), texture=grain, light=-0.6)
        c.fill(leaf & (c.y % 30 < 3), "steel", 2)
    s.put(c.image())


def the_stranger_knocks(s):
    _gatehouse(s)
    s.light(s.polygon((138, 135), (190, 135), (226, 180), (102, 180)) * (1 - (s.y - 135) / 80) * 0.7, "blue 4")
    s.haze(s.polygon((154, 137), (174, 137), (186, 180), (146, 180)) * 0.7, "navy 1")
    s.stand(lit(stranger(), "navy 1", 0.3, "blue 5"), 164, 141)
    s.glow(226, 108, 90, "fire 2", 0.55)
    s.glow(70, 124, 110, "cyan 2", 0.7)
    s.put(aldous(), 10, 20)
    s.rays(70, 120, 70, "cyan 3", 0.4, 10)
    s.haze(s.oval(70, 124, 13, 20) * 0.6, "cyan 1")
    shining_crystal(s, 70, 124, 28)
    s.put(pipa((90, 146), (45, 38), pipa_face.AWED, holding_a_candle, standing=True), 211, 48)
    c = s.layer()
    c.part("wood", c.polygon((204, 158), (320, 158), (320, 180), (198, 180)), texture=lambda u, v: grain(v, u))
    for x, height in ((214, 5), (292, 11), (304, 6)):
        candle(c.at(x, 169), height)
    s.put(c.image())
    for x, y in ((226, 105), (214, 161), (292, 155), (304, 160)):
        s.glow(x, y, 15, "fire 3", 0.6)
    s.vignette()


def the_banner_rises(s):
    s.gradient(s.y / 120 + (160 - s.x) / 520, "navy 0, violet 1, blue 2, violet 3 + blue 3, red 4 + violet 4")
    land.stars(s, 60)
    land.streaks(s, 20, 84, "violet 2, red 4 + violet 4", 6)
    land.mountains(s, 112, ((20, 22), (150, 30), (306, 50), (190, 44)), "navy 2, violet 2, violet 2 + blue 3", 0)
    land.crag(s, 246, 59, 27, 112, "navy 1, navy 3, violet 2", "violet 2 + blue 3")
    s.glow(246, 16, 36, "violet 3")
    s.stand(lit(citadel(0.48), rim="violet 3", towards=(-1, 0)), 246, 60)
    land.fields(s, 110, "teal 2, grass 3, teal 1 + grass 3, grass 2", "teal 1", 3)
    s.haze((s.y >= 110) * (0.7 - (s.y - 110) / 36), "violet 2 + blue 3")
    s.paint(land.ribbon(s, ((246, 130, 3), (238, 142, 12), (218, 158, 34), (210, 184, 70))), "sand 2")
    s.stand(lit(tower(0.66), "violet 2", 0.25, "gold 5", (-1, 0)), 246, 134)
    army(s, ((158, 196, 256), (170, 168, 280), (184, 148, 304)))
    cliff = land.hill(s, ((0, 152), (60, 154), (118, 160), (142, 186), (320, 260)), "navy 0, teal 1, grass 3")
    land.meadow_grass(s, cliff, 6, "grass 3, teal 1")
    s.put(lit(banner(84, 156), rim="gold 5"), 108, 10)
    s.stand(lit(from_behind("pipa", 0, 1.2), "navy 1", 0.15, "gold 4"), 28, 174)
    s.stand(lit(from_behind("commander", 0, 1.45), rim="gold 5"), 80, 174)
    s.vignette(strength=0.3)


PAGES = (the_crystal_shines, the_crystal_breaks, the_monsters_march, the_stranger_knocks, the_banner_rises)


@drawing(sheet="opening", each=range(1, len(PAGES) + 1))
def page(number):
    s = Painting()
    PAGES[number - 1](s)
    yield f"Opening/{number:02}.png", s.framed()
