"""Summon 1, Cinder: a coal-black salamander who rears out of his own bonfire."""
import numpy as np

from pictures.bosses.anatomy import flame
from pictures.bosses.figure import Figure
from pictures.bosses.regalia import along, belly_bands, glint, horn, orb, slit_eye, teeth
from pictures.pixelkit import grow, speckle


def tongue(p, length, width, seed, heat=0.3):
    """A flame that leaves along the pen's x axis and bends upwards."""
    joints = [(*p(length * t, 0), width * share) for t, share in ((0, 0.9), (0.35, 1), (0.68, 0.55), (0.9, 0.04))]
    bends = zip(joints, (0, 2, -2, 3), (0, 0.04, 0.2, 0.5))
    flame(p.canvas, "fire", [(x + sway, y - rise * length, r) for (x, y, r), sway, rise in bends], seed=seed, heat=heat - 0.9)


def skin(c, *shapes, light=0, **style):
    """Glossy black, with blotches where the fire shows through."""
    mask = c.part("navy", *shapes, light=light + 0.9, shadow=3, **style)
    row = np.floor(shapes[0].v / 10)
    column = shapes[0].u / 12 + row / 2
    heat = 0.14 + 0.22 * speckle(column, row) - np.hypot(column % 1 - 0.5, (shapes[0].v / 10 % 1 - 0.5) * 0.85)
    c.fill(mask & ~grow(~mask) & (heat > 0), "fire", (1.8 + heat * 14 + light).clip(1, 4.3))
    return mask


def limb(p, root, joint, end, turn, light=0):
    c, hand = p.canvas, p.at(*end, turn=turn)
    skin(c, p.curve((*root, 11), (*joint, 7)), p.curve((*joint, 7), (*end, 4.6)), light=light, join=p(*root, 9))
    for spread in (-62, -20, 20, 62):
        toe = hand.at(1, 0, turn=spread)
        c.part("navy", toe.curve((0, 0, 3), (11, 0, 2)), light=light + 1.1, shadow=0, join=hand(0, 0, 5))
        c.part("fire", toe.curve((11, 0, 2.6), (18, -1, 0.4)), light=1, shadow=0)


def head(p, gape, seed):
    """Faces along the pen's x axis."""
    c, jaw = p.canvas, p.at(-8, 8, turn=gape)
    for turn, length in ((-95, 34), (-130, 48), (-165, 54), (160, 44)):
        tongue(p.at(-12, -2, turn=turn), length, 7, seed + turn, 0.8)
    c.fill(c.polygon(p(-8, 4), p(32, 4), jaw(22, -6), jaw(36, 0), jaw(0, 4)).mask, "red", 1.6)
    orb(c, "fire", *jaw(20, -7, 4 + gape / 8))
    teeth(jaw, [(x, 1, -4) for x in (20, 26, 32, 37)])
    c.part("gold", jaw.polygon((-10, -4), (14, 1), (40, 0), (39, 6), (22, 11), (-6, 11), bevel=5), light=0.3)
    teeth(p, [(x, 6, 4 + 3 * (x == 29)) for x in (11, 17, 23, 29)])
    skull = c.part("navy", p.polygon((-18, -4), (-9, -15), (8, -15), (22, -9), (35, -5), (39, 2), (35, 7), (12, 7), (-2, 8),
                                     (-8, 14), (-18, 10), bevel=9), p.ellipse(6, -11, 10, 7, lift=3), light=1.3, shadow=0)
    c.fill(skull & p.curve((36, 5, 0.6), (12, 5.5, 0.8), (-2, 6, 1), (-9, 2, 0.5)).mask, "fire", 2.6)
    for x, y, r in ((-11, -5, 3), (20, -3, 1.6), (26, -2, 1.1), (-13, 5, 1.8)):
        c.fill(p.ellipse(x, y, r * 1.3, r).mask, "fire", 3.4)
    p.pixels(32, -2, "kk")
    slit_eye(p.at(7, -6, -1, scale=1.6), "fire")
    horn(p, "gold", (14, -11, 1.4), (0, -17, 3.4), (-14, -22, 2.4), (-24, -34, 0.3), light=0.8)


def cinder(power):
    c, seed, stoop = Figure(260, 230), round(power * 4), 16 * (1 - power)
    for turn in range(-200, 30, 19):
        ray = c.at(130, 130, turn=turn).at(52, 0)
        x, y = ray(28 + 14 * power, 0)
        flame(c, "red", [ray(0, 0, 15), (x - 3, y - 2, 9), (x + (x - 130) / 7, y - 24, 0.4)], seed=turn, heat=-0.9)
    c.fill(c.ellipse(130, 136, 58, 62).mask, "red", 3.4 - np.hypot(c.x - 130, c.y - 136) / 110)
    for x in (62, 198, 84, 178, 106, 156, 130):
        tongue(c.at(x, 206 - abs(x - 130) / 6, turn=-90 + (x - 130) / 2.4), 44 + 14 * power, 15, seed + x, 0.1)
    spine = [(136, 58 + stoop, 13), (114, 78 + stoop, 14), (116, 112 + stoop / 2, 20), (134, 148, 21), (122, 180, 16),
             (84, 190, 12), (48, 168, 9), (36, 130, 6.5), (46, 98, 4), (58, 86, 2.5)]
    for x, y, angle, radius in along(spine, np.linspace(0.06, 0.9, 17)):
        tongue(c.at(x, y, turn=angle), 9 + radius * (1 + power * 0.5), 2.5 + radius / 4, seed + round(y))
    for turn, length in ((-150, 26), (-20, 24), (-95, 44)):
        tongue(c.at(54, 88, turn=turn), length, 9, seed, 0.7)
    chest = c.at(118, 106 + stoop / 2)
    limb(chest, (6, -2), (38, 12), (66, 10 - 8 * power), -20 - 10 * power, -0.5)
    limb(c.at(138, 160), (0, 0), (34, 12), (44, 36), 30, -0.5)
    body = c.curve(*spine)
    skin(c, body)
    c.part("gold", body, within=body.u > 0.45 * body.height, texture=belly_bands, light=0.5, shadow=0)
    limb(c.at(124, 166), (0, 0), (22, 16), (12, 38), 70)
    limb(chest, (-6, 2), (10, 30), (36, 34 - 4 * power), 5)
    head(c.at(146, 56 + stoop, turn=8 - 28 * power, scale=1.1), 8 + 26 * power, seed)
    if power == 1:
        flame(c, "fire", [(168, 62, 4), (200, 60, 8), (226, 48, 12), (238, 28, 6), (234, 6, 0.5)],
              [(210, 62, 6), (238, 66, 7), (255, 46, 0.5)], [(206, 54, 5), (214, 36, 4), (210, 20, 0.4)], heat=-0.2)
    for x, y in ((20, 70), (214, 128), (90, 24), (232, 160), (22, 196)):
        glint(c, x, y - 10 * power, 5, "fire")
    return c.image()
