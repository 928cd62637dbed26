"""Boss 10, the Dark Lord: horned black plate, a storm of crimson cape and the sword that broke the crystal."""
from dataclasses import dataclass

import numpy as np

from pictures.bosses.anatomy import flame, trim
from pictures.bosses.beasts import ruff
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.bosses.people import fist
from pictures.bosses.regalia import aimed, cloth, gem, glint, horn, plate, shard, talons
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, grow, rings

BOSS = Boss(10, (280, 240), shadow=(134, 221, 150, 22), face=(132, 46), backdrop="violet", top=26, idle_frames=4)


@dataclass(frozen=True)
class Armour:
    """The ramps of his plate, which he wears in both of his forms."""
    metal: str
    edge: str
    glow: str
    light: float

    def piece(self, p, *corners, bevel=6, light=0, edged=True, both=False):
        shape = (p.symmetric if both else p.polygon)(*corners, bevel=bevel)
        return plate(p.canvas, self.metal, shape, edge=self.edge if edged else None, light=self.light + light)


BLACK_PLATE = Armour("navy", "gold", "fire", 0.9)


def helm(p, armour):
    c = p.canvas
    for q in p.pair():
        horn(q, "bone", (9, -6, 5), (21, -8, 4.6), (29, -17, 3.6), (28, -29, 2.2), (21, -39, 0.3), ridged=True)
        armour.piece(q, (8, -2), (19, 0), (14, 6), (17, 12), (7, 14), bevel=3, edged=False)
    armour.piece(p, (0, -15), (8, -13), (12, -5), (12, 6), (7, 15), (0, 20), both=True, bevel=8, edged=False, light=0.6)
    visor = p.symmetric((0, 0), (11, -5), (10, 2), (4, 5), (4, 12), (0, 15)).mask
    c.fill(grow(visor) & (c.y > p.y), "steel", 3 + (c.x < p.x))
    c.fill(visor, "navy", 0)
    for q in p.pair():
        c.fill(q.polygon((2.5, 2), (9.5, -2), (8, 1.5), (5, 3)).mask, "red", 3)
        c.fill(q.line((4, 2), (8, 0)), armour.glow, 5)
        c.fill(q.line((2, 8), (2, 12)), armour.glow, 2)
    plate(c, armour.edge, p.symmetric((0, -31), (3, -15), (8, -24), (8, -13), (14, -18), (12, -7), (3, -3), (0, 3)),
          finish=METAL, light=0.6, shadow=0)
    gem(p.at(0, -8), "red", 2)


def cuirass(p, armour):
    """From the throat to the waist."""
    for y, half in ((48, 16), (41, 18), (33, 21)):
        armour.piece(p, (0, y - 4), (half + 1, y - 7), (half, y + 3), (0, y + 10), both=True, bevel=4, edged=False)
        p.canvas.fill(p.line((1 - half, y + 3), (0, y + 10)) | p.line((0, y + 10), (half - 1, y + 3)), "red", 3)
    for q in p.pair():
        armour.piece(q, (0, 6), (13, -1), (27, 5), (26, 22), (15, 30), (0, 36), bevel=11, light=0.3)
        p.canvas.fill(q.line((6, 22), (13, 21), (19, 15), (17, 11), (13, 13)), armour.edge, 3.4)
    armour.piece(p, (0, 2), (10, -6), (15, 1), (0, 12), both=True, bevel=3)


def pauldron(p, armour):
    for x, y, turn, length in ((-2, -8, -84, 20), (7, -6, -55, 27), (14, -1, -24, 20)):
        horn(p.at(x, y, turn=turn), "bone", (0, 0, 4), (length * 0.55, 1, 2.6), (length, -4, 0.3))
    for step in (2, 1, 0):
        armour.piece(p.at(step * 2.5, step * 6, scale=1 - step * 0.12), (-12, -2), (-7, -11), (6, -12), (17, -5), (25, 4),
                     (10, 8), (-4, 7), bevel=9, light=0.4 - step * 0.3)
    gem(p.at(3, -2), "red", 2.4)


def vambrace(p, armour, length):
    """A flared forearm along the pen's x axis, from the elbow."""
    armour.piece(p, (-3, -6), (-9, -11), (8, -8), (length, -5), (length, 5), (8, 8), (-12, 13), (-4, 4), bevel=7, light=0.3)


def arm(p, elbow, wrist):
    """Returns a pen at the wrist."""
    plate(p.canvas, "navy", p.curve((30, 12, 9), (*elbow, 7.5)), texture=rings, light=0.6)
    forearm, length = aimed(p, elbow, wrist)
    vambrace(forearm, BLACK_PLATE, length)
    return forearm.at(length, 0)


def leg(p, knee, ankle):
    c, armour = p.canvas, BLACK_PLATE
    plate(c, "navy", p.curve((11, 62, 13), (*knee, 10)), light=0.4)
    foot = p.at(ankle[0], ankle[1] - 2, scale=1.2)
    armour.piece(foot, (-7, -3), (6, -3), (12, 5), (21, 10), (4, 11), (-8, 10), bevel=5)
    shin, length = aimed(p, knee, ankle)
    shin, length = shin.at(0, 0, scale=1.2), length / 1.2
    armour.piece(shin, (0, -8), (11, -10), (length - 4, -6), (length + 3, -8), (length + 1, 0), (length + 2, 7),
                 (length - 4, 5), (10, 8), (0, 7), bevel=9, light=0.2)
    armour.piece(p.at(*knee, scale=1.2), (-8, -3), (2, -14), (9, -5), (15, -5), (8, 4), (1, 10), bevel=6, light=0.6)


def skirt(p, sway):
    c = p.canvas
    tabard = cloth(p, "violet", [(-9, 58), (0, 58), (9, 58)],
                   [((-10, 85), (-9 + sway, 112)), ((0, 85), (2 + sway, 122)), ((10, 85), (12 + sway, 112))], notch=0)
    trim(c, tabard, "gold", 0, -3)
    for q in p.pair():
        for step in (2, 1, 0):
            BLACK_PLATE.piece(q.at(step * 3, step * 8), (7, 58), (18, 53), (27, 64), (12, 72), bevel=4)
    plate(c, "gold", p.symmetric((0, 55), (17, 51), (18, 56), (0, 62)), finish=METAL)
    c.part("bone", p.ellipse(0, 57, 6, 5.5), p.ellipse(0, 62, 3.5, 3.5), light=0.8)
    p.pixels(-4, 56, "kkk...kkk kekk.kkek .kk...kk. ....k.... ......... ..k.k.k..")


def greatsword(p, seed, length=98):
    """Along the pen's x axis, gripped at the pen."""
    c = p.canvas
    flame(c, "violet", *[[p(x, 0, 9), (p(x, 0)[0] - 9, p(x, 0)[1] - 11, 5), (p(x, 0)[0] - 10 + seed % 3, p(x, 0)[1] - 28, 0.4)]
                         for x in range(30, length - 6, 14)], seed=seed, heat=0.4)
    c.part("red", p.curve((-18, 0, 2.2), (10, 0, 2.2)), texture=rings)
    gem(p.at(-19, 0), "red", 2.4)
    edge = [(12, 6), (20, 10), (24, 6), (32, 9), (36, 6.5), (length - 22, 8), (length - 20, 11), (length, 0)]
    blade = plate(c, "steel", p.polygon(*edge, *[(x, -y) for x, y in edge[-2::-1]], bevel=4), finish=METAL, light=0.6)
    c.fill(blade & p.polygon((12, -3), (length - 24, -3.4), (length - 12, 0), (length - 24, 3.4), (12, 3)).mask, "navy", 1)
    c.fill(p.line(*[(x, 1.6 * (-1) ** i) for i, x in enumerate(range(18, length - 18, 4))]), "fire", 2.6 + seed % 2)
    guard = p.at(11, 0, turn=-90)
    plate(c, "gold", guard.symmetric((0, -4), (9, -3), (17, 0), (21, 12), (13, 4), (5, 4), (0, 9), bevel=3), finish=METAL,
          light=0.5)
    gem(p.at(12, 0), "red", 2.4)


def cape(p, pose):
    ends = [(-76, 120), (-44, 128), (-6, 126), (30, 128), (66, 126), (98, 120), (122, 100), (136, 72), (138, 34)]
    hem = [((x * 0.56 - 4, y * 0.42 + 16 + i * 1.8 + 3 * pose.wave(i)), (x + 3 * pose.wave(i + 1), y + i / 2 * pose.wave(i + 2)))
           for i, (x, y) in enumerate(ends)]
    mask = cloth(p, "red", [(x, 4) for x in np.linspace(-28, 30, len(ends))], hem, 0.1, 11)
    trim(p.canvas, mask, "gold", -1, -2, 0.8)
    p.canvas.shade(mask & p.symmetric((20, 0), (46, 100), (52, 140)).mask, -0.7)
    for q in p.pair():
        collar = p.canvas.part("red", q.polygon((0, 4), (0, -16), (16, -20), (30, -34), (26, -14), (22, 4), bevel=5))
        trim(p.canvas, collar, "gold", -q.side, 1)


def dark_lord(pose):
    c, breath, seed = Figure(280, 204), round(pose.wave()), round(pose.phase * 2)
    hips, throat = c.at(132, 63), c.at(132, 63 - breath)
    cape(hips, pose)
    for p, lift in zip(hips.pair(), (max(0, pose.step), max(0, -pose.step))):
        leg(p, (23 + 2 * p.side, 94 - 5 * lift), (30 + 3 * p.side, 124 - 7 * lift))
    cuirass(throat, BLACK_PLATE)
    skirt(hips, round(2 * pose.wave(1)))
    right, left = throat.pair()
    palm = arm(right, (50, 34), (70, 18))
    x, y = palm.x + 12, palm.y - 24 + 2 * pose.wave(1)
    flame(c, "violet", [(x, y, 13), (x + 2, y - 16, 8), (x + 8 * pose.wave(), y - 40, 0.5)],
          [(x + 6, y, 7), (x + 14, y - 12, 4), (x + 16, y - 26, 0.4)], seed=seed, heat=0.9)
    shard(c.at(x, y + 10, turn=-90), "navy", 25, 5.5, 0, 0.45)
    glint(c, x - 3, y - 4, 4 + breath, "violet")
    talons(palm.at(0, 0, turn=-8), "steel", "gold", -0.3)
    grip = arm(left, (46, 32), (60, 48))
    sword = c.at(grip.x - 2, grip.y + 4, turn=128 + pose.wave(1))
    greatsword(sword, seed)
    fist(sword, "steel", -0.5)
    for p in throat.pair():
        ruff(p.at(10, -2), "fur", 4, 17, (150, 120, 90, 60), 4.5, 0.2)
        pauldron(p.at(32, 6, scale=1.12), BLACK_PLATE)
    gem(throat.at(0, 20), "red", 4.5)
    helm(throat.at(0, -15, scale=1.08), BLACK_PLATE)
    return c.image()


@drawing(sheet="great_bosses", atlas="boss10")
def pictures():
    yield from BOSS.pictures(dark_lord)
