"""Boss 8, the Succubus: a horned countess in a scarlet gown, who charms with burning hearts."""
import numpy as np

from pictures.bosses.anatomy import bat_wing, flame, locks, piping, trim
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.bosses.people import SLY_EYE, SMIRK, face, fist, fringe, open_hand
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, rings, spline

BOSS = Boss(8, (200, 170), shadow=(100, 162, 72, 14), face=(100, 45), backdrop="violet", idle_frames=3, walk_frames=3)


def heart(p, ramp="red", light=0.6):
    """About ten pixels wide at the pen's natural scale."""
    return p.canvas.part(ramp, p.symmetric((0, -2), (2, -4.5), (4.5, -4), (5.5, -1), (4, 2), (0, 6), bevel=3 * p.scale),
                         light=light, shadow=1)


def flounce(p, ramp, hem, width, points, sway, light=0):
    """One tier of a skirt, from the waist at the pen to a hem cut like a bat's wing. Returns its mask."""
    c = p.canvas
    edge = []
    for t in np.linspace(1, -1, points * 2 - 1):
        notch = len(edge) % 2
        edge.append((t * width + sway, hem - 9 * t * t - 6 * notch + sway * t))
    sides = [list(map(tuple, spline([(7 * s, 0), ((8 + width * 0.3) * s, hem * 0.25), edge[end]], 4)))
             for s, end in ((1, 0), (-1, -1))]
    mask = c.part(ramp, p.polygon(*sides[0], *edge[1:-1], *sides[1][::-1], bevel=9), light=light, shadow=3)
    down = ((c.y - p.y) / hem).clip(0.05, 1)
    across = (c.x - p.x - sway * down ** 2) / (8 + (width - 8) * down ** 0.8)
    c.level[mask] = (c.level + 1.1 * np.sqrt(down) * np.cos(across * (points - 1) * np.pi + 0.8)).clip(1, 5)[mask]
    return mask


def sleeve(c, joints, cloth, cuff):
    """An arm through shoulder, elbow and wrist, with a puffed shoulder and a hanging cuff."""
    shoulder, elbow, wrist = (np.array(joint, float) for joint in joints)
    start = elbow * 0.7 + wrist * 0.3
    drape = c.part(cuff, c.polygon(tuple(start), tuple(wrist), tuple(wrist + (0, 17)), tuple(start + (0, 8)), bevel=3))
    trim(c, drape, "gold", 0, -1)
    c.part(cloth, c.curve((*shoulder, 4), (*elbow, 3.2)), c.curve((*elbow, 3.2), (*wrist, 2.8)), light=0.9)
    c.part("bone", c.ellipse(*wrist, 2.2, 3.6), light=1.3, shadow=0)
    puff = c.part(cuff, c.ellipse(*shoulder, 6.5, 6), light=0.3)
    c.shade(puff & ((c.x - shoulder[0] + 1) % 4 < 1), -1.2)


def wings(c, throat, beat):
    for p in throat.pair():
        q = p.at(6, 12, turn=11 * beat)
        bat_wing(c, q(0, 0), q(24, -8), q(38, -42), [q(84, -34), q(86, 0), q(70, 26), q(44, 36)], q(6, 22),
                 light=0.1, skin="violet", bones="violet", girth=0.7)


def tail(c, p, sway):
    c.part("red", p.curve((10, 20, 2.4), (38, 46, 2.2), (58, 44 + sway, 1.8), (56 + sway, 30 + sway, 1.4),
                            (64 + sway, 21 + sway, 1)), light=-0.2)
    heart(p.at(67 + sway, 17 + sway, turn=215, scale=1.2))


def gown(c, p, sway):
    """The pen is at her throat."""
    waist = p.at(0, 27)
    for x in (-5, 4):
        c.part("navy", waist.curve((x + sway, 56, 3.4), (x + sway, 66 + x / 3, 3), (x + sway - 1, 72 + x / 3, 0.8)),
               finish=METAL, light=0.8)
    trim(c, flounce(waist, "navy", 64, 36, 7, sway * 1.5, 0.3), "bone", light=1)
    trim(c, flounce(waist, "red", 52, 32, 6, sway), "gold")
    trim(c, flounce(waist, "navy", 22, 21, 5, sway / 3, 0.4), "gold", 0, -1)
    c.part("red", p.symmetric((5, -2), (14, 3), (12, 14), (7, 26), (0, 30), bevel=6), light=0.2)
    corset = c.part("navy", p.symmetric((0, 17), (11, 13), (7, 26), (8, 28), (0, 34), bevel=4), light=0.3, shadow=1)
    piping(c, corset, "gold")
    p.pixels(-2, 19, "Y...Y .y.y. ..Y.. .y.y. Y...Y .y.y. ..Y.. .y.y. Y...Y")
    for y, width in ((9, 2.5), (6, 4), (2, 5.5)):
        c.part("bone", p.ellipse(0, y, width, 3), light=1.3, shadow=1)
    heart(p.at(0, 2, scale=0.55))


def trident(c, p):
    gilt = dict(finish=METAL, light=0.6, shadow=1)
    c.part("gold", p.curve((0, -46, 1.3), (0, 52, 1.2)), p.ellipse(0, 52, 2.4), **gilt)
    for q in p.pair():
        c.part("gold", q.curve((0, -30, 1.6), (8, -34, 1.6), (9, -42, 1.4), (7, -52, 0.3)), **gilt)
    c.part("gold", p.symmetric((0, -60), (3, -47), (0, -44)), **gilt)
    heart(p.at(0, -29, scale=0.9))


def hair(c, p, sway):
    for q in p.pair():
        drift = sway * q.side
        locks(c, "gold", q, [[(8, 0, 7), (18, 18, 7), (22 + drift, 36, 6), (19 + drift, 48, 4),
                              (27 + drift * 2, 56, 0.4)],
                             [(9, -8, 7), (18, 4, 5), (26 + drift / 2, 16, 4), (33 + drift, 18, 0.4)]], light=0.2)
        collar = c.part("red", q.polygon((0, 20), (0, 6), (22, 3), (18, 10), (20, 14), (12, 21)), light=-0.9)
        piping(c, collar, "navy")


def head(c, p):
    face(p, "skin", 4, SLY_EYE, "violet", ("gold", 2), SMIRK, lids=("violet", 4))
    for q in p.pair():
        locks(c, "gold", q, [[(12, -8, 2.6), (13, 5, 2.2), (11, 14, 2), (13, 22, 0.4)]], light=0.7)
    fringe(p, "gold", [(-13, 0), (-9, -8), (-6, -6), (-1, -9), (0, -6), (5, -12), (9, -8), (13, 0)], 0.7)
    for q in p.pair():
        c.part("bone", q.curve((9, -14, 3.6), (18, -16, 3.4), (22, -23, 2.4), (18, -31, 0.4)), texture=rings, light=0.4,
               shadow=1)
    heart(p.at(0, -19, scale=0.6))


def succubus(pose):
    c, beat, sway = Figure(200, 170), pose.wave(), round(2 * pose.wave(1.5) + 3 * pose.walking)
    throat = c.at(100, 61 - round(2 * beat))
    skull = throat.at(0, -16)
    wings(c, throat, beat + 0.2)
    tail(c, throat.at(0, 27), sway)
    hair(c, skull, sway)
    gown(c, throat, sway)
    grip, palm = throat.at(-37, 24, turn=-14 - 4 * pose.walking), throat.at(35, 20 + round(2 * pose.wave(1)))
    sleeve(c, (throat(-15, 6), throat(-22, 24), grip(5, 1)), "navy", "red")
    trident(c, grip)
    fist(grip.at(0, 0, turn=-90, scale=0.6), "skin", 1)
    sleeve(c, (throat(15, 6), throat(22, 25), palm(0, 0)), "navy", "red")
    open_hand(palm.at(1, 0, turn=-15), "skin", "red", 1.1)
    flame(c, "fire", [palm(9, -17, 8), palm(10 + sway / 2, -26, 5), palm(8 - sway, -37, 0.4)], seed=sway, heat=0.4)
    heart(palm.at(9, -17, scale=1 + 0.12 * beat))
    head(c, skull)
    c.backlight("violet", 4)
    return c.image()


@drawing(sheet="bosses", atlas="boss08")
def pictures():
    yield from BOSS.pictures(succubus)
