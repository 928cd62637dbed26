"""Boss 13, the Black Succubus: the countess's queen, raven-winged, with a rose window for a halo."""
import numpy as np

from pictures.bosses.anatomy import bat_wing, flame, locks, piping, plumed_wing, trim
from pictures.bosses.beasts import ruff
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.bosses.people import FIERCE_EYE, GRIN, SMIRK, face, fringe, open_hand
from pictures.bosses.regalia import shard
from pictures.bosses.succubus import flounce, heart, sleeve
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, dither, grow, rings

BOSS = Boss(13, (290, 320), shadow=(145, 226, 120, 18), face=(145, 68), backdrop="violet", top=34)

PLUMAGE = [("navy", "cyan", 13, 36, 56, 5), ("navy", "blue", 12, 24, 36, 4.2), ("violet", None, 13, 10, 15, 3)]
# By stage of the attack: elbow and wrist from the throat, the hand's angle, the wings' angle and the orbs' size.
GESTURES = {
    0: ((24, 24), (41, 24), -10, 0, 1),
    1: ((27, 20), (38, 6), -40, -6, 1.2),
    2: ((29, -2), (35, -18), -65, -12, 1.6),
    3: ((30, 16), (46, 28), 35, 20, 0),
    4: ((27, 22), (40, 36), 45, 12, 0),
}


def rose_window(c, p, blazing):
    for turn in range(-120, 121, 20):
        shard(p.at(0, 0, turn=turn - 90).at(40, 0), "gold", 9 + 6 * (turn % 40 == 0), 2.6, 0, 0.3)
    disc = p.ellipse(0, 0, 42)
    reach, pane = np.hypot(disc.u, disc.v), abs((np.arctan2(disc.u, disc.v) * 12 / np.pi) % 2 - 1)
    petal = 39 - 10 * pane ** 2 - reach
    c.fill(disc.mask, "violet", 4 + blazing)
    c.fill(petal > 0, "cyan", 1.6 + reach / 15 - pane + blazing + dither(c.x, c.y) / 2)
    c.fill(disc.mask & ((abs(petal) < 0.8) | ((1 - pane) * reach < 2.4) & (petal > 0)), "navy", 2)
    c.part("gold", disc, within=reach > 39.5, light=1.6, shadow=0)


def wings(c, throat, turn, beat):
    for p in throat.pair():
        q = p.at(6, 42, turn=24 + turn / 3 - 5 * beat)
        bat_wing(c, q(0, 0), q(28, 2), q(50, -14), [q(100, -10), q(88, 18), q(66, 34), q(40, 36)], q(6, 18),
                 light=0.7, skin="red", bones="navy", girth=0.7)
    for p in throat.pair():
        q = p.at(8, 10, turn=turn + 6 * beat)
        bone = [(4, 2, 5), (30, -2, 4.6), (48, -22, 4), (68, -36, 2.6)]
        plumed_wing(c, (q, bone), (88, -16), PLUMAGE, light=0.3)
        edge = c.part("steel", q.curve(*[(x - 1, y - 2, r * 0.6) for x, y, r in bone], (80, -46, 0.3)), finish=METAL,
                      shadow=1)
        trim(c, edge, "steel", 0, 1, light=1.4)
        c.part("steel", q.curve((45, -23, 2.2), (43, -31, 1.5), (46, -39, 0.3)), finish=METAL, light=0.5, shadow=0)


def gown(c, p, sway):
    """The pen is at her throat."""
    waist = p.at(0, 27)
    for x in range(-42, 43, 12):
        foot = 74 - x * x / 220
        flame(c, "cyan", [waist(x + sway, foot - 6, 6), waist(x * 1.1 + sway * 2, foot + 4, 4),
                          waist(x * 1.25 - sway, foot + 13, 0.4)], seed=x + sway, heat=-0.4)
    trim(c, flounce(waist, "violet", 76, 50, 8, sway * 1.5, 0.3), "steel", light=1.6)
    for x, y in ((-34, 56), (-21, 62), (24, 60), (35, 54), (-24, 50), (17, 52)):
        waist.pixels(x + sway, y, ".g. gwg .g.")
    trim(c, flounce(waist, "navy", 44, 34, 6, sway, -0.5), "gold")
    panel = c.part("red", waist.polygon((-4, 0), (4, 0), (11 + sway, 62), (sway, 74), (-11 + sway, 62), bevel=3),
                   light=-0.7)
    piping(c, panel, "gold")
    for y, size in ((56, 5.5), (41, 4), (28, 3)):
        x = sway * y / 50
        c.fill(waist.ellipse(x, y, size).mask & ~waist.ellipse(x, y - 2, size - 0.6).mask, "gold", 4)
    for q in waist.pair():
        piping(c, c.part("navy", q.polygon((3, 2), (8, -1), (18, 6), (25, 17), (11, 13), bevel=3), finish=METAL,
                         light=0.4), "gold", 1)
    bodice = c.part("navy", p.symmetric((5, -3), (14, 3), (12, 14), (7, 26), (0, 34), bevel=6), finish=METAL, light=0)
    for q in p.pair():
        c.fill(bodice & (q.line((0, 19), (7, 17), (12, 11)) | q.line((0, 25), (8, 21)) | q.line((0, 33), (7, 27))
                         | q.line((0, 6), (5, 2), (6, -2))), "gold", 3.5 - q.side / 2)
    piping(c, grow(heart(p.at(0, 9, scale=0.8), "cyan", 1)), "gold")


def arm(c, p, pose):
    """The pen is at her throat, mirrored for the left."""
    elbow, wrist, turn, _, orb = GESTURES[pose.strike]
    hand = p.at(wrist[0], wrist[1] + round(2 * pose.wave(1) * p.side), turn=turn)
    sleeve(c, (p(15, 6), p(*elbow), hand(0, 0)), "steel", "violet")
    c.part("gold", p.curve((*elbow, 3), (elbow[0] + 3, elbow[1] + 8, 0.3)), finish=METAL, light=0.6, shadow=1)
    ruff(p.at(13, 4), "violet", 2, 15, (130, 100, 70), 3.4, light=0.2, droop=-2)
    open_hand(hand.at(1, 0), "bone", "violet", 1.4)
    if orb:
        x, y = hand(9, 0)
        fire = c.at(x, y - 9 - 5 * orb, scale=orb)
        flame(c, "cyan", [fire(0, 0, 7.5), fire(1 + pose.wave(), -8, 4.5), fire(-2 * pose.wave(1), -18, 0.4)],
              seed=round(pose.phase), heat=0.3)
        heart(fire.at(0, 0, scale=0.8), "navy", 0)


def head(c, p, fierce):
    face(p, "bone", 4, FIERCE_EYE, "red", ("navy", 0), GRIN if fierce else SMIRK, lids=("violet", 3))
    for q in p.pair():
        locks(c, "navy", q, [[(12, -8, 2.6), (13, 8, 2.4), (11, 28, 0.6)]], light=1.2)
    fringe(p, "navy", [(-13, 2), (-10, -6), (-5, -9), (0, -12), (5, -9), (10, -6), (13, 2)], 1)
    for q in p.pair():
        c.part("navy", q.curve((11, -12, 3.6), (20, -17, 3.4), (22, -26, 2.6), (20, -33, 1.6), (24, -41, 0.4)),
               texture=rings, light=0.8, shadow=1)
    c.part("gold", p.symmetric((0, -33), (3, -21), (6, -27), (8, -20), (13, -25), (11, -14), (0, -11)), finish=METAL,
           light=0.4, shadow=1)
    p.pixels(-2, -19, "..Q.. .QRQ. QRrqQ .QqQ. ..Q..")


def shock_wave(c, stage):
    """The ring of cold fire that sweeps the soldiers away."""
    radius = 62 if stage == 3 else 108
    for angle in np.radians(np.linspace(-10, 190, 13 if stage == 3 else 19)):
        x, y, height = 145 + radius * np.cos(angle), 184 + radius * 0.2 * np.sin(angle), 36 if stage == 3 else 20
        flame(c, "cyan", [(x, y, 6), (x + 4 * np.cos(angle), y - height / 2, 4),
                          (x + 14 * np.cos(angle), y - height, 0.4)], seed=round(x), heat=0.3)


def black_succubus(pose):
    c, sway = Figure(290, 222), round(2 * pose.wave(1.5))
    beat = 0 if pose.strike else pose.wave()
    throat = c.at(145, 84 - round(2 * beat) + (0, -2, -5, 4, 2)[pose.strike])
    skull = throat.at(0, -16)
    rose_window(c, skull.at(0, 3), pose.strike in (2, 3))
    wings(c, throat, GESTURES[pose.strike][3], beat)
    for q in skull.pair():
        drift = sway * q.side
        locks(c, "navy", q, [[(8, -6, 8), (15, 16, 7), (22 + drift, 42, 6), (32 + drift * 2, 60, 0.4)]], light=0.9)
    gown(c, throat, sway)
    for p in throat.pair():
        arm(c, p, pose)
    head(c, skull, pose.strike > 1)
    c.backlight("violet", 3)
    if pose.strike > 2:
        shock_wave(c, pose.strike)
    return c.image()


@drawing(sheet="bosses", atlas="boss13")
def pictures():
    yield from BOSS.pictures(black_succubus)
