"""Boss 12, the Fiend of Sleep: half tapir and half mammoth, it rides a night cloud and blows bad dreams."""
import numpy as np

from pictures.bosses.anatomy import chain, piping
from pictures.bosses.beasts import coat, ruff
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.bosses.regalia import along, billows, crescent, gem, glint, horn, plate, slit_eye
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, grow, mottle, shift, speckle

BOSS = Boss(12, (290, 436), shadow=(145, 346, 190, 22), face=(112, 80), backdrop="navy", top=106)

CURLED = [(-2, 42, 9.5), (-16, 60, 8), (-42, 62, 6.5), (-62, 46, 5.4), (-68, 24, 5)]
RAISED = [(-6, 36, 9.5), (-26, 40, 8), (-46, 24, 6.5), (-54, 0, 5.4), (-52, -22, 5.4)]
BLOWING = [(-1, 42, 9.5), (-4, 60, 8.5), (0, 76, 7), (10, 88, 6.5), (18, 100, 7)]
# By stage of the attack: the trunk, how far the beast rears, and how far its ears flare.
GESTURES = {0: (CURLED, 0, 0), 1: (CURLED, 4, -6), 2: (RAISED, 9, -14), 3: (BLOWING, -8, 10), 4: (BLOWING, -4, 4)}
FAR_CLOUD = ((238, 164, 20), (66, 172, 22), (120, 170, 24), (190, 176, 26), (96, 186, 24), (150, 190, 24), (226, 186, 22))
NEAR_CLOUD = ((62, 192, 16), (232, 196, 14), (88, 198, 12), (204, 200, 18), (116, 202, 19), (174, 208, 13), (146, 208, 15))
SLEEPY_EYE = """
    ..........kkk
    ......kkkkkk.
    ..kkkkkkkkk..
    kkkkFFkkFfk..
    .kEfFFkkffk..
    ..kEffkkfk...
    ...kkkkkk..A.
    ..A......AA..
    ...AAAAAA....
"""


def leg(p, hip, knee, foot, light):
    c = p.canvas
    c.part("violet", p.curve((*hip, 19), (*knee, 14), (*foot, 13)), texture=coat, light=light - 0.6, shadow=3,
           join=p(hip[0], hip[1] - 14, 16))
    q = p.at(*foot)
    plate(c, "gold", q.curve((-12, -8, 2.6), (0, -5, 3), (12, -8, 2.6)), finish=METAL, light=light + 0.4)
    for x in (9, -9, 0):
        horn(q, "bone", (x, 5, 4), (x * 1.2 - 2, 11, 3), (x * 1.3 - 4, 17, 0.4), light=light + 0.7)
    ruff(p.at(knee[0], knee[1] - 12), "violet", 6, 20, (-50, 50, -25, 25, 0), 4.5, light - 0.2)


def body(p, sway):
    c = p.canvas
    c.part("violet", p.curve((76, -14, 4), (92, -22, 3), (96 + sway, -42, 2)), light=-0.5)
    ruff(p.at(96 + sway, -42), "cyan", 1, 18, (140, 220, 165, 195), 4, 0.3, 0)
    leg(p, (34, 14), (38, 38), (32, 54), -1)
    leg(p, (-48, 10), (-62, 32), (-66, 50), -0.7)
    c.part("bone", p.ellipse(36, -6, 48, 40, 10), texture=coat, light=0.3)
    ruff(p.at(36, 4), "bone", 22, 42, range(-40, 50, 11), 5, -0.2)
    leg(p, (62, 10), (70, 36), (68, 56), -0.1)
    quilt = c.part("blue", p.polygon((0, -52), (30, -50), (58, -40), (62, -14), (50, -4), (40, 8), (26, 0), (10, 4), bevel=12),
                   light=-0.9, shadow=3)
    c.fill(quilt & (speckle(c.x - p.x, c.y - p.y, 4) > 0.975), "cyan", 4)
    piping(c, quilt, "gold")
    piping(c, quilt & ~grow(~quilt), "gold", 0)
    c.fill(p.ellipse(42, -22, 9).mask & ~p.ellipse(46, -25, 8).mask, "gold", 4.4)
    for x, y in ((61, -11), (40, 11), (51, -1)):
        gem(p.at(x, y), "red", 1.6)
    c.part("violet", p.ellipse(-16, -12, 42, 46), texture=coat, light=-0.6, shadow=4)
    leg(p, (4, 10), (6, 38), (-2, 60), 0.1)


def ear(p):
    """Spread like a moth's wing, with an eye that never sleeps."""
    c = p.canvas
    shape = p.polygon((0, -8), (12, -28), (32, -42), (58, -46), (52, -30), (58, -16), (47, -7), (48, 8), (34, 10), (28, 24),
                      (14, 18), (0, 14), bevel=5)
    mask = inner = c.part("violet", shape, texture=mottle, light=0.2, shadow=3)
    for _ in range(4):
        inner = inner & ~grow(~inner)
    reach = np.hypot(c.x - p.x, c.y - p.y)
    c.fill(inner, "red", 0.6 + reach / 22 + (np.arctan2(c.y - p.y, abs(c.x - p.x)) * 4 % 1) * 0.9)
    c.fill(mask & ~shift(mask, -2 * p.side, -1) & (reach > 24), "cyan", 3.4)
    for size, ramp, tone in ((1.15, "navy", 0), (1, "gold", 4), (0.72, "cyan", 3), (0.5, "cyan", 4)):
        c.fill(p.ellipse(32, -16, 12 * size, 7.5 * size ** 0.5, -35).mask, ramp, tone)
    c.fill(p.ellipse(32, -16, 1.4, 5.5).mask, "navy", 0)


def head(p, trunk, flare, awake):
    c = p.canvas
    ruff(p.at(0, 4), "navy", 20, 48, (-100, 100, -80, 80, -62, 62, -45, 45, -28, 28, -10, 10), 7, 1)
    for q in p.pair():
        ear(q.at(20, -6, turn=flare))
    c.fill(p.ellipse(0, 28, 15, 11).mask, "red", 1)
    c.part("violet", p.ellipse(0, -10, 25, 22), p.ellipse(-15, 10, 11, 14, lift=4), p.ellipse(15, 10, 11, 14, lift=4),
           texture=mottle, light=0, shadow=3)
    for q in p.pair():
        tusk = [(15, 20, 5.4), (26, 42, 6), (46, 50, 5.4), (62, 36, 4), (62, 16, 2.4), (52, 5, 0.3)]
        horn(q.at(0, 0, scale=0.92 + 0.08 * q.side), "bone", *tusk, light=1)
        plate(c, "gold", q.curve((11, 26, 2.2), (17, 25, 2.4), (22, 20, 2.2)), finish=METAL, light=0.6)
        c.shade(q.ellipse(16, 0, 9, 7, -20).mask, -2)
        if awake:
            slit_eye(q.at(15, 0, scale=1.4), "fire")
        else:
            q.pixels(9, -4, SLEEPY_EYE, {"k": ("navy", 0), "F": ("fire", 5), "f": ("fire", 4), "E": ("fire", 3),
                                         "A": ("violet", 1)})
        horn(q, "bone", (7, -3, 1.5), (16, -9, 3), (30, -14, 0.4), light=0.9)
    joints = [(0, 2, 8), (0, 22, 10.5), *trunk]
    c.part("violet", p.curve(*joints), light=0.5, shadow=3, join=p(0, -2, 13),
           texture=lambda u, v: np.where(((v + u * u / 20) % 5 < 1.1) & (v > 8), -1.2, 0.1))
    for share in (0.72, 0.93):
        (left,), (right,) = (along(joints, [share], side) for side in (1, -1))
        plate(c, "gold", p.curve((*left[:2], 2.6), (*right[:2], 2.6)), finish=METAL, light=0.6, shadow=1)
    nightcap(p)
    return p(*trunk[-1][:2])


def nightcap(p):
    c = p.canvas
    cap = p.curve((0, -27, 17), (6, -44, 12), (24, -58, 8), (50, -62, 4.5), (74, -54, 2))
    mask = c.part("blue", cap, within=c.y < p.y - 20, texture=mottle)
    c.fill(mask & ((cap.v + cap.u * 0.4) % 13 < 5), "navy", c.level + 0.4)
    plate(c, "gold", p.symmetric((0, -41), (5, -29), (12, -35), (15, -26), (25, -31), (22, -16), (10, -19), (0, -13), bevel=3),
          finish=METAL, light=0.6)
    gem(p.at(0, -23), "cyan", 3)
    glint(c, *p(79, -50), 11, "gold")


def hourglass(p):
    c = p.canvas
    chain(c, [p(0, -18), p(0, -9), p(0, 0)], "gold", 0.5)
    glass = c.part("cyan", p.symmetric((6, 2), (5, 8), (1, 12), (5, 16), (6, 22), bevel=3), light=0.8)
    c.fill(glass & ((abs(c.y - p.y - 9) < 2) | (c.y > p.y + 17 + abs(c.x - p.x) / 2)), "gold", 4.4)
    for y in (1, 23):
        plate(c, "gold", p.curve((-7, y, 1.5), (7, y, 1.5)), finish=METAL, light=0.6, shadow=0)


def bubble(c, x, y, radius):
    """A bad dream; the big ones stare back."""
    ball = c.ellipse(x, y, radius).mask
    c.fill(ball, "blue", 1 + 2.2 * (np.hypot(c.x - x + 1, c.y - y + 1) / radius) ** 3)
    c.fill(ball & grow(~ball), "cyan", 4)
    glint(c, x - radius * 0.5, y - radius * 0.55, radius * 0.4 + 1, "cyan")
    if radius > 7:
        c.at(x, y).pixels(-5, -1, "R.........R RRR.....RRR .RRR...RRR. ........... ..R.R.R.R.. ...R.R.R...")


def dream_demon(pose):
    c, (trunk, rear, flare) = Figure(290, 268), GESTURES[pose.strike]
    bob = 0 if pose.strike else pose.wave()
    drift = round(2 * pose.wave(1.5))
    billows(c, "blue", [(x + drift, y, r) for x, y, r in FAR_CLOUD], -0.9)
    chest = c.at(158, 118 - round(2 * bob) - rear // 2)
    body(chest, drift)
    skull = chest.at(-46, -36 - rear // 2)
    trunk = [(x, y + i * bob / 2, radius) for i, (x, y, radius) in enumerate(trunk)]
    x, y = head(skull, trunk, flare + 3 * pose.wave(1), pose.strike > 1)
    hourglass(skull.at(50 + drift / 2, 66))
    for x, y, side in ((34, 186, -1), (254, 184, 1)):
        horn(c.at(x - drift, y, side), "blue", (-14, 10, 7), (8, 8, 5.4), (20, -2, 4), (14, -13, 3), (5, -8, 2), (9, -3, 0.8), light=0.6)
    billows(c, "blue", [(x - drift, y, r) for x, y, r in NEAR_CLOUD], 0.9)
    if pose.strike > 2:
        spread = 60 * (pose.strike - 2)
        crescent(c.at(145, 232), "cyan", spread + 12, 16, -20, 200, 0.22)
        for i, across in enumerate(np.linspace(-1, 1, 9)):
            bubble(c, 145 + across * spread, 238 - across ** 2 * 14 - i % 2 * 18, 11 - i % 2 * 3)
    else:
        rise = pose.phase / (2 * np.pi)
        for i in range(3):
            t = i + rise
            bubble(c, x - 10 - 9 * np.sin(t * 1.2), max(13, y - 10 - t * (13 + t * 2.5)), 3 + t * 2.6 + pose.strike)
    return c.image()


@drawing(sheet="great_bosses", atlas="boss12")
def pictures():
    yield from BOSS.pictures(dream_demon)
