"""Summon 6, Glacivane: the dragon of the Dawn Crystal, winged with ice and crowned with thunder."""
import numpy as np

from pictures.bosses.figure import Figure
from pictures.bosses.regalia import (along, belly_bands, gem, glint, horn, lightning, orb, plate, scutes, shard, slit_eye,
                                     talons, teeth)
from pictures.pixelkit import METAL, RAMP_NAMES, mottle


def wing(p):
    c, bone = p.canvas, [(0, 0, 9), (30, -14, 7), (50, -52, 6), (66, -88, 5), (92, -108, 1)]
    blades = list(along(bone, np.linspace(0.12, 0.8, 11)))
    for reach, ramp, light, width in ((1, "cyan", -0.1, 8), (0.64, "blue", 0.2, 6.5), (0.34, "violet", 0.9, 4.6)):
        for i, (x, y, _, _) in enumerate(blades):
            length = (62 + 26 * np.sin(i / 3.6) + i % 2 * 6) * reach
            shard(p.at(x - 3, y - 2, turn=84 - i * 11.5), ramp, length, width, light, 0.66)
    c.part("steel", p.curve(*bone), texture=scutes, light=1.1)
    for turn, length in ((-170, 16), (-105, 20), (-135, 27)):
        shard(p.at(64, -86, turn=turn), "cyan", length, 3.6, 0.3, 0.4)
    gem(p.at(64, -85), "blue", 3.6)


def body(c, spine, crests):
    for x, y, angle, radius in crests:
        shard(c.at(x, y, turn=angle + 14), "cyan", 8 + radius * 0.9, 2.5 + radius / 6, 0.1, 0.4)
    shape = c.curve(*spine)
    c.part("steel", shape, texture=scutes, light=1.1, shadow=4)
    return shape


def arm(p, elbow, wrist, turn):
    c = p.canvas
    shard(p.at(*elbow, turn=30), "cyan", 24, 4.4, 0.1, 0.35)
    c.part("steel", p.curve((0, 0, 12), (*elbow, 7)), p.curve((*elbow, 8), (*wrist, 5)), texture=scutes, light=1, shadow=3)
    talons(p.at(*wrist, turn=turn, scale=1.1), "steel", "cyan", 1.2)
    for angle, length in ((10, 20), (-60, 22), (-25, 30)):
        shard(p.at(0, -2, turn=angle), "cyan", length, 5, 0.1, 0.45)


def head(p, gape):
    """Faces against the pen's x axis."""
    c, jaw = p.canvas, p.at(10, 9, turn=-gape)
    for y, turn, length, ramp in ((-8, -62, 44, "blue"), (12, 44, 24, "blue"), (6, 18, 34, "cyan"), (0, -8, 42, "blue")):
        shard(p.at(8, y, turn=turn), ramp, length, 4.6, 0.3, 0.35)
    c.fill(c.polygon(p(-32, 6), p(12, 4), jaw(0, 3), jaw(-36, 1), jaw(-22, -8)).mask, "violet", 1)
    c.part("violet", jaw.curve((-4, -2, 2.4), (-20, -3, 2), (-30, -7, 0.5)), light=1, shadow=0)
    teeth(jaw, [(-42, 1, -7), (-35, 1, -4), (-29, 1, -4), (-23, 1, -3)], 0.5, "steel")
    for x in (-34, -22, -10):
        shard(jaw.at(x, 5, turn=52), "cyan", 17 + x / 7, 3, 0.2, 0.3)
    c.part("steel", jaw.polygon((8, -5), (9, 5), (0, 11), (-20, 8), (-42, 6), (-46, 0), (-20, 1), (-8, -1), bevel=4), light=1,
           shadow=3)
    teeth(p, [(-33, 7, 9), (-26, 8, 4), (-20, 8, 5), (-14, 8, 4), (-8, 8, 3)], 0.5, "steel")
    c.part("steel", p.polygon((-42, 12), (-42, 3), (-35, -2), (-16, -5), (-6, -12), (10, -13), (20, -5), (20, 8), (12, 14),
                              (2, 9), (-10, 7), (-24, 8), (-37, 7), bevel=7), p.ellipse(11, 5, 9, 7, lift=2), texture=mottle,
           light=1.3, shadow=0)
    c.fill(p.polygon((-16, 0), (-4, -7), (14, -9), (6, 0), (-4, 3)).mask, "blue", 2.4)
    slit_eye(p.at(-3, -2, scale=1.35), "gold")
    p.pixels(-37, 2, ".kk kk.")
    horn(p, "gold", (-30, -2, 0.6), (-14, -6, 1.8), (2, -12, 2.4), (18, -13, 0.5), light=0.8)
    for x, y, turn, length, width in ((-31, -2, -75, 12, 2.6), (-8, -10, -78, 24, 3.4), (8, -10, -36, 58, 5.6)):
        shard(p.at(x, y, turn=turn), "cyan", length, width, 0.4, 0.35)


def frost(c):
    """Turns the shadows on its white hide to the blue of deep ice."""
    c.fill((c.ramp == RAMP_NAMES.index("steel")) & (c.level < 3.5), "blue", c.level + 0.9 * (c.level > 0.5))


def glacivane(power):
    c, stoop = Figure(330, 330), 14 * (1 - power)
    chest = c.at(165, 164)
    for p in chest.pair():
        wing(p.at(14, -14, turn=20 * (1 - power) + 2 * p.side + 5, scale=0.94))
    tail = [(176, 236, 21), (150, 278, 17), (104, 288, 13), (62, 270, 9), (54, 240, 6), (70, 222, 3.5)]
    shape = body(c, tail, along(tail, np.linspace(0.3, 0.9, 9), -1))
    c.part("violet", shape, within=shape.u < -0.8 * shape.height, texture=belly_bands, light=0.7, shadow=0)
    for turn, length in ((-95, 20), (15, 20), (-40, 34)):
        shard(c.at(68, 224, turn=turn), "cyan", length, 5.4, 0.2, 0.4)
    for p in c.at(172, 228).pair():
        c.part("steel", p.curve((40, 14, 9), (34, 42, 6)), texture=scutes, light=0.4)
        talons(p.at(34, 40, turn=78, scale=1.15), "steel", "cyan", 0.9, 0.8)
        c.part("steel", p.curve((10, 0, 18), (28, 4, 16), (42, 14, 10)), texture=scutes, light=0.7, shadow=3)
        shard(p.at(40, 12, turn=-30), "cyan", 22, 5, 0.1, 0.35)
    neck = [(172, 236, 17), (172, 204, 22), (164, 168, 27), (172, 130, 17), (192, 102 + stoop / 2, 15), (190, 78 + stoop, 14),
            (174, 68 + stoop, 12)]
    shape = body(c, neck, along(neck, np.linspace(0.52, 0.88, 6)))
    centre = np.interp(c.y, [90, 150], [10, 0])
    c.part("violet", shape, within=(abs(shape.u - centre) < 0.55 * shape.height + 2) & (c.y > 70), texture=belly_bands, light=0.6,
           shadow=0)
    for p in chest.pair():
        arm(p.at(26, -6), (20, 28), (44, 30 - 16 * power + 8 * p.side), -10 - 25 * power)
    plate(c, "gold", chest.symmetric((0, -20), (8, -12), (24, -18), (14, 0), (10, 12), (0, 28), bevel=3), finish=METAL, light=0.5)
    orb(c, "cyan", chest.x, chest.y + 2, 8 + 2 * power)
    shard(chest.at(0, 19, turn=-90), "cyan", 34, 7, 0.3, 0.5)
    head(c.at(163, 66 + stoop, turn=-14 + 14 * power, scale=1.25), 6 + 22 * power)
    frost(c)
    if power == 1:
        for i, p in enumerate(chest.pair()):
            lightning(c, "gold", [p(88, 10), p(120, 44), p(112, 74), p(146, 116)], i, 1.6, 7)
            glint(c, *p(88, 10), 15, "gold")
    for x, y in ((116, 24), (232, 30), (24, 204), (262, 276), (214, 306), (160, 160)):
        glint(c, x, y, 5 + 4 * power, "cyan")
    return c.image()
