"""Boss 14, Gillion the Iron Ogre: a walking foundry with a furnace for a belly and an anvil for a hammer."""
import numpy as np

from pictures.bosses.anatomy import chain, flame, piping
from pictures.bosses.beasts import ruff
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.bosses.people import fist
from pictures.bosses.regalia import aimed, billows, crescent, horn, plate, rivets, shard, slit_eye, teeth, veins
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, clouds, mottle, rings

BOSS = Boss(14, (290, 350), shadow=(150, 261, 190, 24), face=(146, 110), backdrop="fire", top=18)

# By stage of the attack: the hammer arm's elbow and wrist from the throat, the haft's angle and the body's crouch.
GESTURES = {0: ((68, 38), (90, 24), -97, 0), 1: ((72, 26), (86, 4), -80, -1), 2: ((70, 6), (68, -18), -32, -3),
            3: ((66, 36), (58, 58), -290, 10), 4: ((68, 38), (62, 60), -280, 6)}


def iron(c, *shapes, light=0, **style):
    """Hammered plate with rust in its hollows."""
    mask = plate(c, "steel", *shapes, light=light + 0.5, texture=mottle, **style)
    u, v = shapes[0].u, shapes[0].v
    c.fill(mask & (clouds(u / 6, v / 8, 7) + clouds(u / 2, v / 2) * 0.3 > 0.92) & (c.level < 3.2), "hide", c.level - 0.3)
    return mask


def copper(c, *shapes, light=0, **style):
    return plate(c, "hide", *shapes, light=light + 0.7, texture=mottle, **style)


def brass(c, *shapes):
    return plate(c, "gold", *shapes, finish=METAL, light=0.2, shadow=1)


def chimney(p, height, seed):
    c, (x, y) = p.canvas, p(0, -height)
    billows(c, "fur", [(x + 27, y - 16 - seed % 2, 5), (x + 13, y - 12, 7)], 0.4)
    flame(c, "fire", [(x, y, 7), (x + 1, y - 10, 5), (x + 5 - seed % 3 * 3, y - 24, 0.4)], seed=seed, heat=0.7)
    iron(c, p.polygon((-7, 0), (-6, -height), (6, -height), (7, 0), bevel=7), light=-0.5)
    for level, half in ((height, 8), (height - 11, 6.5)):
        brass(c, p.curve((-half, -level, 2), (0, 1 - level, 2.2), (half, -level, 2)))


def leg(p, crouch):
    c = p.canvas
    c.part("red", p.curve((20, 78 + crouch, 21), (36 + crouch / 2, 96 + crouch / 2, 17)), texture=mottle, light=-0.7)
    iron(c, p.polygon((22, 100), (50, 98), (53, 120), (23, 120), bevel=12))
    iron(c, p.polygon((19, 131), (22, 118), (38, 113), (56, 118), (64, 131), bevel=8))
    for x in (27, 41, 55):
        shard(p.at(x, 122, turn=100 - x / 2), "gold", 12, 4.4, -0.4, 0.4)
    knee = p.at(38 + crouch / 2, 98 + crouch / 2)
    piping(c, copper(c, knee.ellipse(0, 0, 12, 10), light=0.2), "gold")
    horn(knee, "steel", (1, 0, 4), (13, -8, 0.3), light=1)


def furnace(p, seed, heat):
    c = p.canvas
    copper(c, p.ellipse(0, 0, 43, 33), shadow=4)
    brass(c, p.ellipse(0, 2, 25, 21))
    mouth = p.ellipse(0, 2, 20, 16).mask
    c.fill(mouth, "fire", 5.2 + heat - np.hypot(c.x - p.x, (c.y - p.y - 10) * 1.1) / 7
           + 2 * (clouds(c.x / 3, c.y / 7, seed) - 0.5))
    for x in (-13, -4.5, 4.5, 13):
        c.part("slate", p.curve((x, -16, 1.6), (x * 1.1, 2, 1.6), (x, 20, 1.6)), within=mouth, shadow=0, contour=False)
    rivets(p, [(31 * np.cos(a), 1 + 26 * np.sin(a)) for a in np.linspace(0, 2 * np.pi, 18)], "steel")


def trunk(p, seed, heat):
    c = p.canvas
    c.part("red", p.symmetric((0, -16), (26, -14), (50, 4), (42, 40), (30, 76), bevel=16), texture=mottle, light=-0.5)
    for x in (-30, 30, -16, 16, 0):
        q = p.at(x, 76 - abs(x) / 5, turn=-x * 0.7)
        iron(c, q.symmetric((8, 0), (9, 20), (0, 26), bevel=3), light=-0.3)
        rivets(q, [(-5, 16), (4, 16)])
    furnace(p.at(0, 54), seed, heat)
    for q in p.pair():
        piping(c, iron(c, q.polygon((1, 4), (30, -4), (44, 8), (40, 26), (20, 32), (1, 27), bevel=12), shadow=3), "gold", 0)
        rivets(q, [(35, 22), (27, 25), (19, 27)])


def arm(p, elbow, wrist):
    """Returns a pen at the fist."""
    c = p.canvas
    middle = ((50 + elbow[0]) / 2, (6 + elbow[1]) / 2)
    muscle = c.part("red", p.curve((48, 6, 16), (*elbow, 11)), p.ellipse(*middle, 15, 16, lift=2), texture=mottle, shadow=3)
    veins(c, muscle, "fire", p(*elbow), 10, 2, 0.4)
    forearm, length = aimed(p, elbow, wrist)
    for x in (2, 12):
        horn(forearm, "steel", (x, -11, 4), (x - 5, -24, 0.3), light=0.8)
    iron(c, forearm.curve((0, 0, 12), (length * 0.5, 0, 15), (length - 4, 0, 12)), shadow=3)
    brass(c, forearm.curve((length - 6, -13, 2.4), (length - 4, 0, 2.6), (length - 6, 13, 2.4)))
    return forearm.at(length + 5, 0)


def pauldron(p):
    c = p.canvas
    for turn, length in ((-44, 40), (-12, 38)):
        horn(p.at(0, 0, turn=turn), "steel", (14, 0, 6), (length - 10, 0, 3.4), (length, -3, 0.3), light=0.9)
    iron(c, p.polygon((-12, 2), (24, -4), (29, 12), (12, 19), (-6, 15), bevel=6), light=-0.3)
    dome = copper(c, p.ellipse(2, -1, 23, 18, 18), within=p.polygon((-30, -30), (34, -30), (30, 8), (4, 11), (-26, 2)).mask)
    c.fill(dome & p.curve((-22, 0, 3), (4, 9, 3), (28, 6, 3)).mask, "gold", c.level.clip(1.6, 3.6) + 0.8)
    rivets(p, [(-12, -3), (-4, 1), (5, 3), (14, 2)], "steel")


def head(p, gape):
    c = p.canvas
    ruff(p.at(0, 2), "navy", 12, 29, (-110, 110, -85, 85, -62, 62, -40, 40, -20, 20, 0), 5.5, 0.5)
    c.part("red", p.ellipse(0, 2, 17, 17), texture=mottle, light=0.7, shadow=3)
    c.fill(p.symmetric((0, 9), (12, 8), (11, 18 + gape), (0, 19 + gape)).mask, "fire", (c.y - p.y - 14).clip(0) / 2.6)
    teeth(p, [(x, 9, 3) for x in (-7, -2.4, 2.4, 7)])
    jaw = p.at(0, gape)
    for q in jaw.pair():
        horn(q, "bone", (11, 17, 3.2), (15, 10, 2.4), (15, 2, 0.3), light=1.3)
    iron(c, jaw.symmetric((0, 17), (4, 15), (7, 18), (15, 15), (20, 8), (18, 22), (9, 28), bevel=5), light=0.4)
    rivets(jaw, [(-11, 22), (-4, 23), (3, 23), (10, 22)])
    c.part("red", p.ellipse(0, 4, 5, 3), light=1.2, shadow=1)
    for q in p.pair():
        q.pixels(2, 5, "kk")
        slit_eye(q.at(9, 0), "fire", pupil=False)
        horn(q, "bone", (13, -11, 5), (23, -16, 4.2), (26, -27, 2.8), (20, -39, 0.3), ridged=True, light=0.5)
    iron(c, p.symmetric((0, -21), (11, -19), (18, -10), (19, -3), (15, -6), (4, -2), (0, 2), bevel=9), light=0.4, shadow=0)
    shard(p.at(0, -6, turn=-90), "gold", 26, 3.4, -0.2, 0.3)
    rivets(p, [(-12, -10), (-7, -8), (6, -8), (11, -10)])


def hammer(p):
    """Along the pen's x axis, gripped at the pen."""
    c, top = p.canvas, p.at(50, 0, turn=90, scale=1.15)
    c.part("wood", p.curve((-34, 0, 3.2), (48, 0, 3.2)), texture=rings, light=0.4)
    brass(c, p.ellipse(-35, 0, 5))
    mask = iron(c, top.polygon((-44, -14), (-20, -18), (27, -18), (27, -2), (14, 1), (11, 7), (19, 15), (-17, 15), (-9, 7),
                               (-13, 0), (-28, -4), bevel=5), light=0.2)
    heat = 4.8 - np.hypot(c.x - top(-44, -14)[0], c.y - top(-44, -14)[1]) / 7
    veins(c, mask, "fire", (top.x, top.y), 9, 4, 0.45)
    c.fill(mask & (heat > 1), "fire", heat + c.level / 3 - 0.7)
    brass(c, top.polygon((-3, -20), (6, -20), (6, 18), (-3, 18), bevel=4))


def quake(c, stage):
    crescent(c.at(125, 240), "fire", 55 * (stage - 2) + 8, 16, -40, 220, 0.2)
    for i, across in enumerate(np.linspace(-1, 1, 8)):
        shard(c.at(125 + across * 44 * (stage - 2), 256 - across ** 2 * 10, turn=-90 + across * 40), "fire",
              (30 if stage == 3 else 18) + i % 2 * 10, 5, -0.3, 0.3)


def gillion(pose):
    c, (elbow, wrist, angle, crouch) = Figure(290, 268), GESTURES[pose.strike]
    breath, seed = 0 if pose.strike else round(1.6 * pose.wave()), round(pose.phase * 2)
    throat = c.at(150, 112 + crouch - breath)
    chimney(throat.at(-50, -4, turn=-4), 34, seed)
    chimney(throat.at(52, -4, turn=6), 40, seed + 1)
    for p in c.at(150, 112).pair():
        leg(p, crouch)
    trunk(throat, seed, 0.4 * breath + (pose.strike > 0))
    right, left = throat.pair()
    hand = arm(right, (72, 38), (82, 66 + breath))
    chain(c, [hand(0, 0), (hand.x + 14, hand.y + 22), (254, 216)], light=0.4)
    for turn in range(0, 360, 45):
        horn(c.at(258, 226, turn=turn + 12), "steel", (12, 0, 4), (24, 0, 0.3), light=0.8)
    iron(c, c.ellipse(258, 226, 15))
    horn(c.at(256, 225), "steel", (0, 0, 4), (-6, 6, 0.3), light=1)
    fist(hand.at(2, 0, turn=90, scale=1.8), "steel", -0.2)
    pauldron(right.at(48, 0))
    grip = arm(left, elbow, wrist)
    pauldron(left.at(48, 0, scale=0.92))
    head(throat.at(-4, -3 + crouch / 3, scale=1.3), 4 if pose.strike > 1 else 1)
    haft = c.at(grip.x, grip.y, turn=angle)
    hammer(haft)
    fist(haft.at(0, 0, scale=1.8), "steel", -0.1)
    c.backlight("fire", 2)
    if pose.strike > 2:
        quake(c, pose.strike)
    return c.image()


@drawing(sheet="great_bosses", atlas="boss14")
def pictures():
    yield from BOSS.pictures(gillion)
