"""Boss 2, the Oni: a red ogress with an iron club across her shoulders and a gourd in her hand."""
import numpy as np

from pictures.bosses.anatomy import flame, locks, piping, trim
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.bosses.people import FIERCE_EYE, GRIN, face, fist, fringe
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, clouds, grain, mottle, rings

BOSS = Boss(2, (200, 170), shadow=(98, 160, 100, 18), face=(98, 46), backdrop="teal")
SKIN = dict(light=0.55, texture=mottle)


def mane(c, p, sway):
    for q in p.pair():
        drift = sway * q.side
        locks(c, "steel", q, [[(8, 8, 8), (24, 34, 9), (33 + drift, 56, 6), (44 + drift * 2, 66, 0.4)],
                              [(8, 2, 8), (26, 22, 8), (39 + drift, 36, 5), (52 + drift * 2, 36, 0.4)]], light=0.7)


def crown_of_hair(c, p, sway):
    for q in p.pair():
        drift = sway * q.side
        locks(c, "steel", q, [[(8, 2, 7), (17, 12, 5.5), (25, 14, 3), (31 + drift, 10, 0.4)],
                              [(8, -8, 7), (18, -3, 5.5), (26, 1, 3), (33 + drift, -4, 0.4)],
                              [(5, -12, 7), (16, -13, 5), (23, -12, 3), (29 + drift, -18, 0.4)]], light=1.1)
    locks(c, "steel", p, [[(0, -18, 4), (4, -27, 5), (15, -29, 4), (26 + sway, -24, 3), (36 + sway, -27, 0.4)]],
          light=0.9)
    c.part("red", p.ellipse(0, -21, 5, 2), shadow=0)


def club(c, p):
    """The pen is at her grip and points along the club."""
    for x in range(82, 140, 11):
        for side in (-1, 1):
            c.part("gold", p.curve((x, side * x / 17, 2.8), (x + 1, side * (x / 17 + 7), 0.4)), finish=METAL, light=0.4)
    c.part("gold", p.ellipse(-20, 0, 5.5), finish=METAL, light=0.4, within=~p.ellipse(-20, 0, 2.4).mask)
    c.part("violet", p.curve((-14, 0, 3), (24, 0, 3.2)), texture=rings)
    iron = c.part("steel", p.polygon((22, -4), (138, -11), (143, -6), (143, 6), (138, 11), (22, 4), bevel=3),
                  light=-0.9)
    c.shade(iron & p.line((24, -1), (141, -4)), 2)
    c.shade(iron & p.polygon((24, 2), (143, 4), (140, 12), (24, 5)).mask, -1)
    for x in (23, 74, 137):
        c.part("gold", p.curve((x, -3.5 - x / 19, 1.6), (x, 3.5 + x / 19, 1.6)), finish=METAL, light=0.4, shadow=1)
    for x in range(82, 132, 11):
        p.pixels(x - 1, -1, ".W. WYy .yk")


def leg(c, hip, foot):
    """`foot` is a pen on the ground that points outwards."""
    for x in (-6, 6):
        c.part("wood", foot.polygon((x - 1, -4), (x + 2, -4), (x + 2, 0), (x - 1, 0)), light=-0.6)
    c.part("wood", foot.polygon((-10, -7), (13, -7), (14, -4), (-10, -4), bevel=1), light=0.9)
    c.part("red", foot.curve((-1, -16, 4.5), (2, -10, 4.5)), foot.ellipse(3, -9, 9, 3), **SKIN)
    for x in (0, 4, 8):
        foot.pixels(x, -8, "VU")
    c.fill(foot.line((-5, -9), (2, -13), (9, -11)), "violet", 4)
    shin = c.part("bone", foot.curve((-1, -32, 8), (-1, -24, 7), (-1, -17, 4.8)), light=0.4)
    c.fill(shin & ((c.y + abs(c.x - foot.x + foot.side) * 0.6) % 5 < 1), "red", 2)
    knee = foot(0, -36, 12)
    trousers = c.part("violet", c.curve((*hip, 12), knee), light=0.3)
    for dx in (-6, 1, 7):
        c.shade(trousers & c.line((knee[0] + dx, knee[1] - 4), (knee[0] + dx * 0.6, knee[1] + 10)), -1)


def tiger_skin(c, p, sway):
    for q in p.pair():
        hem = [(31, 22), (27, 21), (26, 28), (21, 25), (17, 31), (13, 26), (8, 27)]
        pelt = c.part("gold", q.polygon((0, -2), (16, -3), (25, 8), *[(x + sway * q.side, y) for x, y in hem], (1, 12),
                                        bevel=7), light=0.5, shadow=3)
        stripe = (c.y + 0.45 * abs(c.x - p.x) + 5 * clouds(c.x / 5, c.y / 7, 2)) % 7
        c.fill(pelt & (stripe < 3.2 * clouds(c.x / 6, c.y / 3, 4) + 0.3), "wood", 1)
        trim(c, pelt, "bone", light=1.2)
    apron = c.part("blue", p.polygon((-7, 0), (7, 0), (8 + sway, 32), (sway, 38), (-8 + sway, 32), bevel=3), light=-0.2)
    piping(c, apron, "gold")
    p.pixels(-3 + sway, 22, "..VVV.. .V...U. V..V..U V.V.V.U V.V..U. .V.UU.. ..VU...")


def robe(c, p):
    """The pen is at her throat."""
    cloth = c.part("blue", p.symmetric((8, -2), (23, 3), (21, 20), (15, 38), bevel=9), p.ellipse(0, 17, 19, 9, lift=3))
    for x, y in ((-15, 12), (11, 15), (-9, 23), (14, 6)):
        p.pixels(x, y, ".w. wYw .G.")
    c.part("red", p.curve((0, -8, 5), (0, 5, 5.5)), light=-0.2, shadow=0)
    c.part("bone", p.curve((-8, -2, 2.2), (-4, 7, 2.2), (1, 12, 2)), light=0.9, shadow=1)
    c.part("bone", p.curve((8, -2, 2.2), (3, 9, 2.2), (-9, 28, 2)), light=0.9, shadow=1)
    c.shade(cloth & (p.line((17, 22), (8, 26), (1, 26)) | p.line((-18, 21), (-12, 26))), -1)
    c.part("violet", p.symmetric((17, 29), (17, 40), bevel=3), light=0.2)
    for x in range(18, -19, -4):
        c.part("bone", p.ellipse(x, 41 - x * x / 110, 2.4, 4.4, turn=35), light=0.6, shadow=1)
    c.part("gold", p.ellipse(0, 38, 5.5), finish=METAL, light=0.4)
    c.part("leaf", p.ellipse(0, 38, 2.6), finish=METAL, light=0.6, shadow=0)


def arm(c, shoulder, elbow, wrist):
    """A bare forearm from a wide sleeve, with a lacquered guard on the shoulder."""
    s, e, w = (np.array(point[:2], float) for point in (shoulder, elbow, wrist))
    c.part("red", c.curve((*s, 7), (*(s + e) / 2, 8), (*e, 5.5)), **SKIN)
    forearm = c.curve((*e, 5.5), (*(e * 0.65 + w * 0.35), 7), (*w, 4.4))
    c.part("red", forearm, join=(*e, 6), **SKIN)
    c.part("gold", forearm, within=abs(forearm.v - np.hypot(*(w - e)) + 6) < 2.6, finish=METAL, light=0.4, shadow=1)
    side = 1 if e[0] > s[0] else -1
    cuff = c.at(*s, side)
    sleeve = c.part("blue", cuff.polygon((-4, -6), (8, -3), (14, 6), (10, 24), (2, 19), (-3, 10), bevel=5), light=-0.1)
    trim(c, sleeve, "bone", -2 * side, -1, light=1)
    for i in (2, 1, 0):
        plate = c.part("navy", cuff.at(-3 + 3 * i, -6 + 3.5 * i, turn=24).polygon((-3, -2), (11, -2), (13, 3), (-3, 4)),
                       finish=METAL, light=0, shadow=1)
        trim(c, plate, "gold", 0, -1)


def gourd(c, p):
    c.fill(p.line((0, -2), (0, 10)), "red", 4)
    c.part("wood", p.curve((0, 7, 1.8), (0, 12, 2)), texture=grain, light=0.6)
    c.part("hide", p.ellipse(0, 17, 6), p.ellipse(0, 31, 11, 10.5), light=0.8)
    c.part("red", p.curve((-5, 22, 1.3), (5, 22, 1.3), (12, 24, 1), (14, 33, 1.6)), shadow=1)
    p.pixels(-3, 28, "...Q... .Q.Q.Q. .QQqQQ. QQqrqQQ QQqrqQQ .QQQQQ.")


def head(c, p):
    face(p, "red", 4, FIERCE_EYE, "gold", ("red", 0), GRIN, lids=("red", 2))
    for q in p.pair():
        locks(c, "steel", q, [[(12, -8, 2.5), (14, 6, 2.4), (12, 20, 0.4)]], light=0.9)
        c.part("gold", q.curve((18, 2, 0.8), (18, 9, 2)), finish=METAL, light=0.6, shadow=0)
    fringe(p, "steel", [(-13, -3), (-9, -10), (-6, -7), (-3, -11), (0, -4), (3, -11), (6, -7), (9, -10), (13, -3)], 1.2)
    for q in p.pair():
        c.part("gold", q.curve((8, -13, 3.4), (14, -20, 2.7), (14, -30, 0.4)), texture=rings, light=0.8, shadow=1)


def oni(pose):
    c, step, sway = Figure(200, 170), round(pose.step), round(2 * pose.swing)
    chest = c.at(98 - 2 * step, 62 - abs(step) + (sway > 0))
    skull, grip = chest.at(0, -16), chest.at(-52, 6 + 2 * step, turn=-15 - 2 * step + sway / 2)
    for x, y, seed in ((22, 118, 1), (178, 92, 2)):
        y += 3 * pose.wave(seed * 2)
        flame(c, "cyan", [(x, y, 6), (x + 2 - sway, y - 9, 3.5), (x - 2 + sway, y - 20, 0.4)], seed=seed + step)
    mane(c, skull, sway)
    club(c, grip)
    crown_of_hair(c, skull, sway)
    for side in (1, -1):
        leg(c, chest(side * 10, 48), c.at(98 + side * (21 - 3 * abs(step)), 163 - 8 * (side == step), side))
    tiger_skin(c, chest.at(0, 42), sway)
    robe(c, chest)
    arm(c, chest(-23, 8), chest(-42, 29 + step), grip(0, 6))
    fist(grip, "red", 0.55)
    hand = chest.at(47 + 2 * step, 46 - 2 * step)
    gourd(c, hand.at(0, 2, turn=-5 * sway))
    arm(c, chest(23, 8), chest(39, 25), hand(-1, -4))
    fist(hand.at(0, 0, turn=180), "red", 0.55)
    head(c, skull)
    c.backlight("steel", 3)
    return c.image()


@drawing(sheet="bosses", atlas="boss02")
def pictures():
    yield from BOSS.pictures(oni)
