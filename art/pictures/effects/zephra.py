"""Summon 3, Zephra: a crested storm bird that breaks from its thundercloud with lightning in its talons."""
import numpy as np

from pictures.bosses.anatomy import feather, plumed_wing
from pictures.bosses.beasts import ruff
from pictures.bosses.figure import Figure
from pictures.bosses.regalia import along, billows, gem, glint, lightning, scutes, slit_eye, talons
from pictures.pixelkit import rings

PLUMAGE = [("teal", "gold", 15, 40, 62, 5.4), ("teal", "steel", 14, 28, 40, 4.8), ("steel", None, 15, 15, 20, 3.8)]


def wing(p):
    c, bone = p.canvas, [(0, 0, 8), (22, -10, 8), (40, -30, 7), (62, -44, 3)]
    plumed_wing(c, (p, bone), (88, -38), PLUMAGE, 0.9)
    c.part("teal", p.curve(*[(x - 1, y - 2, r - 2) for x, y, r in bone]), light=0.5, texture=scutes)
    for turn, length in ((-100, 16), (-75, 24)):
        feather(p.at(37, -32, turn=turn), "gold", length, 3.4, None, 1.2)


def streamers(p, power):
    c = p.canvas
    for reach, drop, ramp in ((-74, 50, "teal"), (74, 50, "teal"), (-36, 70, "cyan"), (36, 70, "cyan")):
        plume = [p(0, 0, 3), p(reach * 0.25, drop * 0.6, 5), p(reach * 0.65, drop * 0.95, 4), p(reach, drop - 6 * power, 2)]
        for side in (1, -1):
            for x, y, angle, _ in along(plume, np.linspace(0.95, 0.2, 9), side):
                feather(c.at(x, y, turn=angle - 58 * side), ramp, 13, 2.8, None, 0.7)
        c.part("steel", c.curve(*[(x, y, 1) for x, y, _ in plume]), light=1.6, shadow=0, contour=False)
        tip = p.at(reach * 0.9, drop - 3 * power, 1 if reach > 0 else -1, turn=-22 * power)
        feather(tip, "gold", 28, 7, None, 1.2)
        c.part("blue", tip.ellipse(16, 0, 4.4, 3), light=0.6, shadow=0)
    for turn in (50, 130, 66, 114, 80, 100, 90):
        feather(p.at(0, 0, turn=turn), "teal", 54 - abs(turn - 90) / 3, 5.4, "steel", 0.7)


def head(p, gape):
    """Faces along the pen's x axis."""
    c, jaw = p.canvas, p.at(6, 4, turn=gape)
    for turn, length, ramp in ((165, 28, "teal"), (-172, 36, "teal"), (-150, 44, "gold"), (-128, 38, "gold"), (-106, 24, "gold")):
        feather(p.at(-3, -4, turn=turn), ramp, length, 4, "cyan" if ramp == "teal" else None, 1.2)
    c.fill(c.polygon(p(4, 0), p(22, 2), jaw(14, 0), jaw(0, 2)).mask, "red", 2)
    c.part("gold", jaw.polygon((-2, 0), (19, 0), (12, 4), (-2, 6)), light=0.1, shadow=0)
    c.part("steel", p.polygon((-14, -2), (-7, -11), (5, -12), (14, -7), (10, 1), (2, 5), (4, 13), (-12, 14), bevel=8), light=1.4,
           shadow=0, join=p(-6, 14, 13))
    c.part("gold", p.polygon((11, -8), (21, -7), (28, -1), (28, 9), (23, 3), (12, 2), (3, 5), (8, -1), bevel=4), light=0.8,
           shadow=0)
    p.pixels(14, -4, "kk")
    c.fill(p.polygon((9, -3), (2, -8), (-14, -9), (-6, -3), (-11, 4), (2, 1)).mask, "teal", 2)
    slit_eye(p.at(3, -4, -1, scale=1.05), "gold")


def thunderhead(c, power):
    """A ring of cloud round the eye of the storm."""
    distance, angle = np.hypot(c.x - 145, c.y - 112), np.arctan2(c.y - 112, c.x - 145)
    c.fill(distance < 90, "violet", 3.8 - distance / 36 + 0.45 * np.sin(angle * 5 + distance / 7 + power * 3))
    for turn in (-115, -60, 35, 145):
        ray = c.at(145, 112, turn=turn)
        lightning(c, "cyan", [ray(20, 0), ray(46, 4), ray(86, 0)], turn % 7 + round(power * 2), 0.2, 3)
    ring = [c.at(145, 112, turn=turn)(90, 0, 12 + turn * 7 % 5) for turn in range(0, 360, 18)]
    billows(c, "slate", sorted(ring, key=lambda puff: puff[1]), 0.7)
    billows(c, "slate", [(52, 170, 15), (238, 170, 15), (78, 180, 17), (212, 180, 17)], 1)


def zephra(power):
    c = Figure(290, 230)
    thunderhead(c, power)
    chest = c.at(145, 108 - 6 * power)
    streamers(chest.at(0, 34), power)
    for p in chest.pair():
        wing(p.at(12, -6, turn=36 * (1 - power) + 4 * p.side + 4))
    for p in chest.pair():
        c.part("gold", p.curve((14, 36, 3.6), (22, 52, 2.8)), texture=rings, light=0.4)
        talons(p.at(21, 50, turn=64, scale=0.72), "gold", "navy", 0.6, 1.2)
        c.part("teal", p.curve((9, 20, 9), (15, 38, 6)), texture=scutes, light=0.7)
    c.part("steel", chest.curve((0, 28, 9), (0, 6, 18), (-3, -16, 12), (-2, -36, 10)), texture=scutes, light=1.6, shadow=3)
    ruff(chest.at(-1, -16), "teal", 6, 24, (-80, 80, -55, 55, -28, 28, 0), 4.6, 1)
    ruff(chest.at(-2, -26), "steel", 4, 19, (-70, 70, -40, 40, -14, 14), 4.2, 1.4)
    gem(chest.at(0, 9), "cyan", 3.6)
    head(chest.at(2, -42, turn=6 - 18 * power, scale=1.3), 6 + 26 * power)
    for i, side in enumerate((1, -1) * (power > 0)):
        p = chest.at(0, 0, side)
        lightning(c, "gold", [p(28, 62), p(56, 52), p(60 + 30 * power, 62), p(66 + 66 * power, 100)], i + round(power * 2), 1 + (power == 1))
        glint(c, *p(27, 63), 12, "gold")
    return c.image()
