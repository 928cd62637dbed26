"""Summon 5, Jack Reaper: the casino's masked jester, caught mid-leap with his scythe and a stream of cards."""
import numpy as np

from pictures.bosses.anatomy import trim
from pictures.bosses.figure import Figure
from pictures.bosses.people import fist, open_hand
from pictures.bosses.regalia import cloth, crescent, gem, glint, plate, shard
from pictures.pixelkit import METAL, dither

SUITS = ("rr.rr rrrrr rrrrr .rrr. ..r..", "..k.. .kkk. kkkkk kkkkk ..k.. .kkk.",
         "..r.. .rrr. rrrrr .rrr. ..r..", ".kkk. .kkk. kkkkk kk.kk ..k.. .kkk.")


def card(p, suit):
    c = p.canvas
    mask = c.part("bone", p.symmetric((5.5, -8), (5.5, 8)), shadow=1)
    c.fill(mask, "bone", 4 + (c.x + c.y < p.x + p.y + 5))
    c.at(p.x, p.y).pixels(-2, -2, SUITS[suit % 4])


def slash(p, *arc):
    """The crimson trail of his scythe; `arc` is as for a crescent."""
    radius, width, *sweep = arc
    crescent(p, "red", radius, width, *sweep, tones=(2, 3, 3))
    crescent(p, "bone", radius, width / 6, *sweep, tones=(5, 5, 5))


def wheel(c, x, y, spin):
    """The roulette wheel he springs from."""
    reach, turn = np.hypot(c.x - x, c.y - y), (np.degrees(np.arctan2(c.y - y, c.x - x)) + spin) / 12
    c.part("wood", c.ellipse(x, y, 90, depth=0.4), light=0.2)
    c.fill(reach < 82, "navy", 1 + (reach > 70))
    c.fill((reach < 82) & (turn % 2 < 1), "red", 2 + (reach > 70))
    c.fill(reach < 62, "teal", 4.2 - reach / 26 + 0.5 * (turn % 5 < 2.5) + dither(c.x, c.y) / 2)
    frets = (turn % 1 * reach < 4) & (reach > 62) & (reach < 82)
    c.fill(frets | (abs(reach - 62) < 1) | (abs(reach - 83) < 1.3), "gold", 3.3 - (c.x - x + c.y - y) / 110)


def bell(p, radius=3.4):
    plate(p.canvas, "gold", p.ellipse(0, 0, radius), finish=METAL, light=0.6, shadow=1)
    p.pixels(0, 1, "k k")


def motley(c, ramp, *shapes, check=None):
    """Silk, chequered with diamonds of the ramp `check`."""
    mask = c.part(ramp, *shapes, light=0.4, shadow=2)
    if check:
        u, v = shapes[0].u / 8, shapes[0].v / 13
        c.fill(mask & ((np.floor(u + v) + np.floor(u - v)) % 2 == 0), check, c.level + 0.2)


def leg(p, knee, ankle, turn, ramp, check):
    c, shoe = p.canvas, p.at(*ankle, turn=turn)
    stocking = p.curve((*knee, 5.4), (*ankle, 3))
    c.fill(c.part("bone", stocking, light=1.1) & (stocking.v % 8 < 4), "navy")
    motley(c, ramp, p.curve((6, 44, 8), (knee[0] * 0.55 + 3, knee[1] * 0.55 + 20, 12), (*knee, 6)), check=check)
    c.part(ramp, shoe.curve((-2, 2, 4.6), (10, 6, 4), (21, 3, 2.2), (22, -5, 1.3), (17, -7, 0.8)), light=0.5)
    plate(c, "gold", shoe.curve((-5, -1, 1.8), (4, -3, 1.8)), finish=METAL, light=0.6)
    bell(shoe.at(15, -6), 2.4)


def arm(p, elbow, wrist, ramp):
    c = p.canvas
    motley(c, ramp, p.curve((14, 6, 5), (*elbow, 4)), p.curve((*elbow, 4), (*wrist, 4.6)))
    puff = p.ellipse(18, 7, 10, 8, 25)
    c.fill(c.part(ramp, puff, light=0.5) & (puff.v % 5 < 1.6), "gold")
    c.part("bone", p.ellipse(*wrist, 3, 6.5, -25), light=1.4)


def scythe(p):
    """Along the pen's x axis, gripped at the pen; the blade sweeps to its +y side."""
    c = p.canvas
    pole = p.curve((-92, 0, 2), (66, 0, 2))
    c.fill(c.part("navy", pole, light=1.2) & ((pole.v + pole.u * 1.5) % 10 < 3), "gold")
    shard(p.at(-90, 0, turn=180), "gold", 14, 4, 0, 0.35)
    blade = p.polygon((70, 0), (77, 26), (76, 54), (66, 82), (48, 106), (26, 120), (44, 96), (55, 72), (59, 48), (57, 26),
                      (50, 16), (54, 0), bevel=6)
    mask = plate(c, "steel", blade, finish=METAL, light=1.5)
    c.fill(mask & p.curve((69, 0, 4), (74, 26, 4), (73, 54, 3.6), (64, 81, 2.6), (47, 105, 1)).mask, "red", (c.level - 1.8).clip(2, 3))
    for turn in (-90, 0, -45):
        shard(p.at(62, 0, turn=turn), "gold", 19 - 6 * (turn == -45), 3.6, 0, 0.4)
    gem(p.at(62, 0), "red", 5)


def head(p, power):
    c = p.canvas
    for q, ramp in zip(p.pair(), ("red", "violet")):
        droop = 6 * (1 - power) + 3 * q.side
        motley(c, ramp, q.curve((5, -10, 10), (18, -25, 8), (34, -26 + droop / 2, 5), (44, -12 + droop, 1.5)))
        bell(q.at(45, -8 + droop))
    mask = c.part("bone", p.symmetric((0, -14), (10, -12), (14, -3), (13, 7), (6, 16), (0, 20), bevel=5), light=1.7, shadow=3)
    c.fill(mask & (c.x > p.x + (p.y - c.y) * np.tan(np.radians(p.turn))), "navy", c.level - 1.8)
    grin = p.symmetric((0, 9), (6, 8), (11, 3), (9, 10), (4, 14), (0, 15)).mask
    c.fill(grin, "red", 2)
    c.fill(p.symmetric((0, 10), (6, 9), (9, 7), (5, 12), (0, 13)).mask, "gold", np.where(c.x % 3 < 1, 1, 5))
    for q in p.pair():
        c.fill(q.polygon((7, -11), (9, -3), (7, 5), (5, -3)).mask, "red", 3)
        c.fill(q.polygon((2, 0), (5, -4), (12, -6), (10, -1), (6, -1)).mask, "navy", 0)
        c.fill(q.line((5, -2), (9, -4)) | q.line((7, -2), (8, -2)), "fire", 4)
    plate(c, "gold", p.symmetric((0, -22), (5, -15), (15, -12), (15, -8), (5, -11), (0, -7)), finish=METAL, light=0.6, shadow=1)
    gem(p.at(0, -14), "cyan", 1.8)


def jack_reaper(power):
    c = Figure(260, 230)
    p = c.at(134, 102 - 6 * power, turn=-6)
    wheel(c, 130, 120, 16 * power)
    slash(c.at(130, 122), 104, 8 + 12 * power, -30, 110 + 80 * power, 0.95)
    ends = [(-44, 70), (-20, 88), (10, 92), (42, 88), (68, 70), (82, 44)]
    cape = cloth(p, "blue", [(x, 2) for x in np.linspace(-14, 16, 6)], [((x * 0.5, y * 0.6), (x, y)) for x, y in ends], -0.5, 14)
    trim(c, cape, "gold", 0, -1)
    right, left = p.pair()
    leg(right, (24, 74), (42, 94), 15, "violet", "gold")
    leg(left, (38, 50), (24, 82), 35, "red", "navy")
    for x, ramp in ((-12, "red"), (12, "violet"), (-5, "violet"), (5, "red")):
        flap = p.at(x * 0.7, 36, turn=-x * 3.4)
        motley(c, ramp, flap.symmetric((4, 0), (6, 8), (0, 20), bevel=3))
        bell(flap.at(0, 21), 2)
    motley(c, "red", p.symmetric((0, 0), (16, 2), (14, 20), (8, 37), bevel=9), check="navy")
    plate(c, "gold", p.curve((-9, 36, 2), (0, 38, 2.4), (9, 36, 2)), finish=METAL, light=0.6)
    wrist = (54, 22 - 10 * power)
    arm(right, (35, 24), wrist, "red")
    for i in range(4):
        card(right.at(wrist[0] + 8, wrist[1] - 2, turn=-30 + i * (14 + 12 * power)).at(0, -15), i)
    open_hand(right.at(wrist[0] + 2, wrist[1], turn=-30, scale=1.2), "bone", "bone", 1.4)
    arm(left, (34, 20), (52, 4), "violet")
    grip = c.at(*left(56, 1), turn=-100 + 12 * (1 - power))
    scythe(grip)
    fist(grip.at(0, 0, scale=0.8), "bone", 1.3)
    for turn in (0, 180, 25, 155, 55, 125, 90):
        shard(p.at(0, -3, turn=turn), "bone", 23 - 5 * (50 < turn < 130), 5, 0.9, 0.55)
    head(p.at(1, -19, turn=16, scale=1.1), power)
    for i, (x, y) in enumerate(((232, 56), (238, 150), (206, 194), (40, 178), (24, 128))):
        card(c.at(130 + (x - 130) * (0.8 + 0.2 * power), y, turn=i * 50 - 70), i)
        glint(c, x - 12, y - 16, 4, "gold")
    return c.image()
