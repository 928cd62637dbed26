"""What the first five spirits throw at the boss."""
import numpy as np

from pictures.bosses.anatomy import flame
from pictures.bosses.figure import Figure
from pictures.bosses.regalia import billows, crescent, glint, lightning, shard, starburst, veins
from pictures.catalogue import drawing
from pictures.effects.cinder import tongue
from pictures.effects.jack_reaper import card, scythe, slash
from pictures.effects.maris import current, foam
from pictures.effects.orogan import boulder, meteor
from pictures.pixelkit import mottle

FOLDER = "effects/summoneffects/"
STRIKE_SIZE = (120, 140)


def fire_rain(c):
    for turn in (-175, -5, -150, -30, -120, -60):
        tongue(c.at(54, 112, turn=turn), 44, 9, turn, -0.2)
    for x, y, size in ((26, 52, 7), (98, 76, 6), (56, 100, 17)):
        flame(c, "fire", [(x, y, size), (x + size * 0.9, y - size * 2, size * 0.7), (x + size * 2.4, y - size * 5.4, 0.4)],
              [(x - size / 3, y, size * 0.6), (x - size / 4, y - size * 3, 0.4)], seed=x, heat=-0.2)
    starburst(c.at(56, 108, turn=8), "fire", 30)


def fire_pillar(c):
    crescent(c.at(60, 118), "fire", 54, 14, -60, 240, 0.28)
    for x, height, width in ((34, 56, 10), (86, 62, 10), (46, 84, 12), (74, 90, 12), (60, 112, 15)):
        flame(c, "fire", [(x, 112, width), (x - 4, 112 - height * 0.35, width), (x + 4, 112 - height * 0.7, width * 0.55),
                          (x - 2, 114 - height, 0.4)], seed=x, heat=0.1 - abs(x - 60) / 30)
    for x, y in ((18, 50), (100, 30), (34, 18)):
        glint(c, x, y, 6, "fire")


def torrent(c):
    crescent(c.at(60, 120), "cyan", 54, 14, -60, 240, 0.26)
    for side, height in ((1, 1), (-1, 0.8)):
        p = c.at(60, 116, side)
        jet = [p(6, 0, 10), p(16, -34 * height, 9), p(30, -56 * height, 6), p(42, -48 * height, 3)]
        current(c, jet, 0.2)
        foam(c, jet, 0.45, -side, 8)
    spout = [(60, 116, 14), (52, 80, 12), (56, 42, 9), (72, 22, 6), (86, 28, 2.5)]
    current(c, spout, 0.7)
    foam(c, spout, 0.42, -1, 12)
    billows(c, "cyan", [(42, 118, 9), (78, 118, 9), (60, 122, 10)], 1.6)


def storm(c):
    for i in range(7):
        crescent(c.at(60 + 5 * np.sin(i * 1.2), 122 - i * 15), "teal", 14 + i * 6.4, 12, -70 + i % 2 * 30, 220 + i % 2 * 30, 0.3)
    lightning(c, "gold", [(72, 6), (50, 50), (68, 84), (58, 122)], 2, 2, 7)
    lightning(c, "gold", [(52, 52), (30, 72), (18, 104)], 3, 1, 4)
    starburst(c.at(58, 116), "gold", 22)


def upheaval(c):
    flame(c, "fire", *[[(60, 118, 16), (60 + x * 0.6, 88, 11), (60 + x, 44 + abs(x) * 0.7, 0.4)] for x in (-54, -28, 28, 54)])
    for turn, length in ((-165, 50), (-15, 50), (-140, 56), (-40, 58), (-116, 76), (-66, 70), (-90, 100)):
        spire = shard(c.at(60, 122, turn=turn), "hide", length, 5 + length / 9, -0.7, 0.55)
        c.shade(spire, 2.4 * mottle(c.x, c.y / 2))
        veins(c, spire, "fire", size=12, seed=2, cover=0.45)
    for x, y, size in ((22, 48, 9), (98, 40, 7), (40, 20, 5), (40, 122, 11), (80, 123, 10), (60, 127, 9)):
        boulder(c.at(x, y), size, size, 0.6, "stone", seed=x)


def meteor_strike(c):
    crescent(c.at(58, 114), "fire", 55, 18, -60, 240, 0.36)
    flame(c, "fire", [(56, 92, 26), (74, 54, 17), (104, 5, 0.5)], heat=-0.7)
    meteor(c.at(56, 94, turn=28), 24, 3)


STRIKES = {"01_magic_bomb_01": fire_rain, "01_magic_bomb_02": fire_pillar, "02_magic_bomb": torrent,
           "03_magic_bomb": storm, "04_magic_bomb_01": upheaval, "04_magic_bomb_02": meteor_strike}


@drawing(sheet="spells", atlas="strikes")
def strikes():
    for name, paint in STRIKES.items():
        c = Figure(*STRIKE_SIZE)
        paint(c)
        yield f"{FOLDER}summon_{name}.png", c.image()


@drawing(sheet="spells", atlas="strikes")
def reaping():
    c = Figure(260, 200)
    slash(c.at(132, 96), 108, 30, -20, 215, 0.86)
    scythe(c.at(128, 88, -1, turn=42, scale=0.95))
    yield FOLDER + "summon_05_magic_bomb.png", c.image()

    # Three cuts, one after the other, which burst into cards. The picture hangs well above the boss.
    for number in range(1, 7):
        c = Figure(280, 380)
        centre = c.at(140, 262)
        for i, turn in enumerate((38, -42, 4)[:number]):
            width = (10, 24, 17, 10, 4, 0)[number - 1 - i] if number < 6 else 0
            if width:
                slash(centre.at(0, 0, turn=turn).at(0, -176), 190, width, 52, 128)
        if 1 < number < 5:
            starburst(centre.at(0, 0, turn=number * 17), "gold", 20 * number)
        for i in range(10 * (number > 2)):
            ray = centre.at(0, 0, turn=i * 36 + number * 4)
            reach = (0, 0, 44, 72, 90, 98)[number - 1] * (1 - i % 2 * 0.3)
            card(ray.at(reach, 0, turn=number * 30), i)
            shard(ray.at(0, 0, turn=18).at(reach * 0.9, 0), "red", 40 - number * 5, 3, -0.4, 0.5)
        yield f"{FOLDER}summon_05_blood{number:02}.png", c.image()
