"""Boss 4, the Harpy: a bird-woman in a gilded cuirass, who never touches the ground."""
from pictures.bosses.anatomy import feather, locks, piping, plumed_wing, trim
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.bosses.people import FIERCE_EYE, SHRIEK, face, fringe
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, rings, shingles

BOSS = Boss(4, (220, 276), shadow=(110, 262, 96, 20), face=(110, 55), backdrop="blue", top=44)

PLUMAGE = [("bone", "red", 13, 30, 50, 4.6), ("gold", None, 12, 21, 30, 4), ("leaf", None, 13, 13, 17, 3.4)]


def wing(c, p):
    """The pen is at the shoulder; turning it beats the wing."""
    bone = [(2, 4, 5.5), (22, 3, 4.6), (36, -14, 4), (51, -28, 3)]
    plumed_wing(c, (p, bone), (92, -22), PLUMAGE, light=0.7 - 0.2 * p.side)
    c.part("leaf", p.curve(*[(x - 1, y - 2, r) for x, y, r in bone]), pattern=shingles, light=0.5, shadow=1)
    for turn in (-50, -15):
        c.part("gold", p.at(48, -30, turn=turn).curve((0, 0, 2), (2, -6, 1.5), (-1, -11, 0.3)), light=0.8, shadow=0)


def tail(c, p, sway):
    for q in p.pair():
        drift = sway * q.side
        c.part("red", q.curve((3, 0, 1), (24, 20, 1), (44 + drift, 34, 1.4), (60 + drift * 2, 32, 1)), shadow=0)
        eye = q.at(62 + drift * 2, 30, turn=-35)
        c.part("red", eye.curve((-4, 0, 2), (3, 0, 5), (13, 0, 0.4)), light=0.5)
        c.part("gold", eye.ellipse(3, 0, 3.6, 2.6), light=1, shadow=0, contour=False)
        c.fill(eye.ellipse(3, 0, 1.3).mask, "cyan", 2)
    for spread in (45, 30, 15, 0):
        for q in p.pair():
            feather(q.at(0, 0, turn=90 - spread + sway * q.side), "teal", 60 - spread / 4, 5, "cyan", -0.4)


def leg(c, p, tuck):
    """The pen is at the hip."""
    foot = p.at(9 + tuck / 2, 47 - tuck, turn=-12)
    c.part("gold", c.curve(p(11, 20, 3.6), p(7, 32 - tuck / 2, 2.8), foot(0, 0, 3)), texture=rings, light=0.4)
    for turn in (-48, 48, 0):
        toe = foot.at(0, 0, turn=turn)
        c.part("gold", toe.curve((0, 0, 2.6), (0, 9, 2.2)), texture=rings, light=0.6, shadow=0, join=foot(0, 0, 4))
        c.part("steel", toe.curve((0, 10, 2), (turn / 40, 14, 1.5), (turn / 12 - 1, 18, 0.3)), light=0.8, shadow=0)
    for x in (7, 15, 11):
        feather(p.at(x, 14, turn=145 - x * 5), "bone", 14, 2.8, light=0.9)
    c.part("leaf", p.curve((0, 0, 8), (8, 10, 8.5), (11, 18, 5.5)), pattern=shingles)


def cuirass(c, p):
    """The pen is at her throat."""
    for x in (14, 9, 4, 0):
        for q in p.pair():
            feather(q.at(x * 0.7, 30, turn=90 - x * 3), "bone", 23 - x / 3, 3.6, "red", 0.8)
    c.part("leaf", p.symmetric((14, 2), (13, 18), (9, 27), (11, 33), bevel=6), pattern=shingles)
    plate = c.part("gold", p.symmetric((13, 5), (14, 16), (9, 23), (0, 28), bevel=7), finish=METAL, light=0.4)
    c.shade(plate & p.line((0, 8), (0, 27)), 1.5)
    for q in p.pair():
        c.shade(plate & (q.line((2, 19), (8, 17), (12, 13)) | q.line((2, 23), (8, 20))), -1.6)
    belt = c.part("red", p.symmetric((0, 31), (11, 28), (12, 32), (0, 36)), shadow=1)
    piping(c, belt, "gold")
    p.pixels(-2, 31, ".YYy. YwGho YGhho .yoo.")
    for q in p.pair():
        for i in (2, 1, 0):
            guard = c.part("gold", q.at(11 + i, 1 + 3 * i, turn=-18 + 20 * i).curve((1, 0, 3.6), (7, 0, 3.4),
                                                                                    (15, -3, 0.4)),
                           finish=METAL, light=0.5, shadow=1)
            trim(c, guard, "gold", 0, 1, light=1.4)
        for x in (9, 6, 2):
            feather(q.at(x * 0.6, -2, turn=90 - x * 6), "bone", 12, 2.8, light=1.2)


def hair(c, p, sway):
    for q in p.pair():
        drift = sway * q.side
        locks(c, "red", q, [[(8, 2, 6), (17, 11, 4.5), (26 + drift, 10, 0.4)],
                            [(8, -6, 6), (19, -3, 4.5), (28 + drift, -9, 0.4)]], light=0.3)
    locks(c, "red", p, [[(4, -12, 7), (16, -20, 5), (26, -19, 3), (35 + sway, -25, 0.4)],
                        [(-6, -12, 6), (-13, -21, 4), (-11 + sway, -30, 0.4)],
                        [(0, -12, 7), (3, -24, 5), (13, -29, 3), (20 + sway, -35, 0.4)]], light=0.5)


def head(c, p):
    face(p, "skin", 4, FIERCE_EYE, "leaf", ("red", 2), SHRIEK, lids=("teal", 3))
    for q in p.pair():
        locks(c, "red", q, [[(12, -8, 2.5), (13, 4, 2), (10, 14, 0.4)]], light=0.4)
        for turn in (-8, -34):
            feather(q.at(13, -2, turn=turn), "bone", 14, 2.4, light=1.3)
        c.fill(q.line((6, 5), (9, 4)), "red", 3)
    fringe(p, "red", [(-13, -2), (-10, -8), (-4, -9), (0, -7), (4, -9), (10, -8), (13, -2)], 0.4)
    c.part("gold", p.symmetric((0, -15), (4, -11), (13, -13), (12, -10), (4, -8), (0, -4), bevel=1.5), finish=METAL,
           light=0.7, shadow=1)
    p.pixels(-1, -11, ".G. Gwh .h.")


def harpy(pose):
    c, beat, sway = Figure(220, 190), pose.step * 0.8 + pose.swing * 0.45, round(2 * pose.swing)
    throat = c.at(110, 72 - round(4 * beat))
    tail(c, throat.at(0, 36), sway)
    for p in throat.pair():
        wing(c, p.at(10, 4, turn=9 + 23 * beat, scale=0.87))
    hair(c, throat.at(0, -17), sway)
    for p in throat.pair():
        leg(c, p.at(6, 37), 3 + 3 * p.side * (1 - abs(pose.step)) + 2 * pose.step)
    cuirass(c, throat)
    head(c, throat.at(0, -17))
    c.backlight("cyan", 2)
    return c.image()


@drawing(sheet="bosses", atlas="boss04")
def pictures():
    yield from BOSS.pictures(harpy)
