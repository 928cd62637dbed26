"""Summon 2, Maris: a sea spirit in a robe of foam, who lifts the tide with a staff of coral."""
import numpy as np

from pictures.bosses.anatomy import locks, trim
from pictures.bosses.figure import Figure
from pictures.bosses.people import face, fist, fringe, open_hand
from pictures.bosses.regalia import along, billows, cloth, gem, glint, horn, orb, plate, scutes, shard
from pictures.pixelkit import METAL, clouds, grow

CALM_EYE = """
    .........
    ..HHHHH..
    .......H.
    ..kkkkk.k
    .kkkkkkk.
    .VwakaVk.
    .VakkaV..
    .VbccbV..
    ..cddc...
"""
SMILE = """
    .....
    q...q
    .rRr.
"""


def current(c, joints, light=0, ramp="blue"):
    """Running water, streaked along its course."""
    shape = c.curve(*joints)
    streak = clouds(shape.u / 2, shape.v / 26, 3)
    mask = c.part(ramp, shape, light=light, contour=False, shadow=0, finish=([-0.6, 0.3, 1], [1.8, 2.6, 3.6]))
    c.shade(mask & (streak < 0.3), -0.8)
    c.fill(mask & (streak > 0.66), "cyan", c.level + 0.2 + (streak > 0.82))


def foam(c, joints, start, side, count=22):
    """Froth and spray on the outside of a wave."""
    for i, (x, y, angle, radius) in enumerate(along(joints, np.linspace(start, 0.99, count), side)):
        p, size = c.at(x, y, turn=angle), 1.8 + radius / 5 + i * 7 % 5 * 0.7
        c.part("cyan", p.ellipse(1, 0, size), p.curve((0, 0, size * 0.7), (size + 2, -3 * side, 1.6), (size + 2, -8 * side, 0.3)),
               light=1.9, contour=False, shadow=1)
        if i % 3 == 0:
            c.part("cyan", p.ellipse(size + 8 + i % 4, 0, 1.4), light=1.5, shadow=0)


def waves(c, power):
    for side, rise in ((1, 34 + 36 * power), (-1, 4 + 20 * power)):
        p = c.at(130, 204, side)
        crest = [p(0, 0, 17), p(52, -6, 21), p(92, -rise * 0.55 - 14, 19), p(94, -rise - 36, 14), p(72, -rise - 54, 10),
                 p(54, -rise - 42, 6), p(60, -rise - 29, 2.5)]
        current(c, crest)
        foam(c, crest, 0.4, side)


def scallop(p, radius):
    """The great shell that opens behind her; the pen is at its hinge."""
    for turn in sorted(range(-45, 46, 9), key=lambda turn: -abs(turn)):
        reach = radius * (1 - turn * turn / 8000)
        rib = p.at(0, 0, turn=turn).curve((0, 0, 2), (0, -reach, reach / 11.5))
        mask = p.canvas.part("violet", rib, light=0.3, shadow=0, contour=False,
                             texture=lambda u, v: v / 80 - 1.3 - 0.5 * (v % 13 < 1.5))
        p.canvas.fill(mask & (rib.v > reach + 4), "bone", p.canvas.level + 1.2)


def fish(p):
    c = p.canvas
    c.part("fire", p.polygon((-6, 1), (-15, -3), (-12, 3), (-13, 9)), p.polygon((2, -3), (-5, -8), (-4, -1)), light=-0.2)
    c.part("gold", p.curve((-8, 2, 1.2), (0, -1, 3.8), (8, 1, 2)), light=1, shadow=0)
    p.pixels(5, -1, "k")


def tail(p):
    c = p.canvas
    for turn, length in ((-150, 30), (-70, 32), (-125, 24), (-98, 24)):
        fin = p.at(-44, 76, turn=turn)
        c.part("gold", fin.curve((0, 0, 2), (length * 0.6, 0, 5.5), (length, 3, 0.3)), light=0.9, shadow=1,
               texture=lambda u, v: -1.0 * (u % 3 < 1))
    c.part("teal", p.curve((0, 36, 9), (6, 56, 14), (8, 82, 13), (-8, 104, 10), (-34, 100, 6), (-44, 76, 3)),
           texture=lambda u, v: scutes(u, v, 6), light=0.9, shadow=3)


def robe(p):
    c = p.canvas
    skirt = cloth(p, "steel", [(x, 34) for x in (-9, -4, 0, 4, 9)],
                  [((x * 0.7, 48), (x + 4, y)) for x, y in ((-26, 66), (-12, 62), (0, 56), (14, 68), (28, 76))], 1.4, 3)
    trim(c, skirt, "violet", 0, -2, 1)
    c.part("skin", p.curve((0, -6, 3.4), (0, 2, 3.6)), light=0.6)
    bodice = c.part("steel", p.symmetric((0, 2), (5, -1), (14, 3), (12, 18), (8, 30), (9, 37), bevel=8), light=1.3)
    c.fill(bodice & p.symmetric((0, 4), (5, 4), (3, 22), (4, 36)).mask, "blue", c.level - 1.2)
    plate(c, "gold", p.symmetric((0, 34), (10, 30), (11, 34), (0, 41)), finish=METAL, light=0.6)
    plate(c, "gold", p.symmetric((0, 2), (5, -2), (10, 1), (0, 10)), finish=METAL, light=0.6)
    gem(p.at(0, 37), "red", 2)
    gem(p.at(0, 8), "cyan", 2)


def sleeve(p, elbow, wrist):
    c = p.canvas
    tops = np.linspace(elbow, wrist, 3)
    drape = cloth(p, "steel", [tuple(top) for top in tops],
                  [((x - 1, y + 6 + 6 * i), (x - 3 + i, y + 14 + 11 * i)) for i, (x, y) in enumerate(tops)], 1.4, 1)
    trim(c, drape, "violet", 0, -2, 1)
    c.part("steel", p.curve((13, 6, 4.4), (*elbow, 3.8)), p.curve((*elbow, 3.8), (*wrist, 3.8)), light=1.5, shadow=0,
           contour=False)
    for turn in (20, -15, -50):
        horn(p.at(10, 5, turn=turn), "gold", (0, 0, 1.5), (8, 0, 2.6), light=0.8)


def staff(p, power):
    c = p.canvas
    plate(c, "gold", p.curve((-70, 0, 1.5), (28, 0, 1.5)), finish=METAL, light=0.5)
    orb(c, "cyan", *p(42, 0, 6 + 2 * power))
    for side in (1, -1):
        c.part("red", p.curve((26, 0, 2.4), (33, 10 * side, 2.2), (45, 12 * side, 1.8), (55, 5 * side, 0.8)),
               p.curve((35, 11 * side, 1.6), (38, 18 * side, 1)), p.curve((45, 12 * side, 1.5), (52, 17 * side, 0.9)), light=1.3)
    glint(c, *p(42, 0), 6 + 9 * power, "cyan")


def head(p):
    c = p.canvas
    face(p, "skin", 5, CALM_EYE, "cyan", ("cyan", 1), SMILE)
    for q in p.pair():
        for turn, length in ((15, 11), (-15, 14), (-45, 13)):
            shard(q.at(12, 1, turn=turn), "violet", length, 2.4, 0.9, 0.4)
        locks(c, "cyan", q, [[(12, -8, 2.6), (12, 8, 2), (9, 18, 1.8), (12, 27, 0.4)]], 0.2)
    fringe(p, "cyan", [(-13, 2), (-10, -6), (-4, -7), (3, -12), (6, -7), (10, -6), (13, 2)], 0.1)
    for turn, length in ((-140, 11), (-40, 11), (-115, 14), (-65, 14), (-90, 18)):
        shard(p.at(0, -13, turn=turn), "gold", length + 2, 2.6, 0.2, 0.6)
    gem(p.at(0, -15), "bone", 2)


def maris(power):
    c = Figure(260, 230)
    scallop(c.at(126, 186), 124 + 24 * power)
    waves(c, power)
    throat = c.at(126, 78 - 8 * power)
    skull = throat.at(0, -16)
    locks(c, "cyan", skull, [[(side * 7, -8, 8), (side * (15 + 3 * i), 14 - i * 4, 7), (side * (18 + 10 * i), 38 - i * 12, 6),
                              (side * (30 + 11 * i), 52 - i * 15, 4), (side * (42 + 8 * i), 48 - i * 19, 0.4)]
                             for side, count in ((-1, 2), (1, 3)) for i in range(count)], -0.4)
    tail(throat)
    robe(throat)
    right, left = throat.pair()
    wrist = (42, 24 - 12 * power)
    sleeve(right, (25, 22), wrist)
    open_hand(right.at(wrist[0] + 3, wrist[1], turn=-20), "skin", "skin", 1.2)
    wrist = (38, 14 - 18 * power)
    sleeve(left, (27, 18 - 6 * power), wrist)
    grip = c.at(*left(wrist[0] + 3, wrist[1] - 2), turn=-98)
    staff(grip, power)
    fist(grip.at(0, 0, scale=0.6), "skin", 1.2)
    head(skull)
    surf = [(46, 196, 5), (80, 208, 10), (130, 212, 11), (180, 208, 10), (216, 194, 5)]
    current(c, surf, 0.3)
    billows(c, "cyan", [(76, 200, 7), (150, 194, 8), (92, 196, 10), (134, 192, 11), (112, 196, 9), (178, 206, 6)], 1.7)
    fish(c.at(24, 104 - 10 * power, turn=-50))
    fish(c.at(226, 62 - 10 * power, -1, turn=-25))
    for x, y, r in ((24, 66, 5), (42, 40, 3), (196, 28, 4), (212, 38, 2.5)):
        ball = c.ellipse(x, y - 10 * power, r).mask
        c.fill(ball, "cyan", 2 + 2 * grow(~ball))
        glint(c, x - r / 2, y - 10 * power - r / 2, 2, "cyan")
    return c.image()
