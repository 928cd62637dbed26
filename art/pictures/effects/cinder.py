"""Summon 1, Cinder: a coal-black salamander who leaps out of a whirling sun."""
import numpy as np

from pictures.bosses.anatomy import flame
from pictures.bosses.figure import Figure
from pictures.bosses.regalia import along, belly_bands, glint, horn, orb, scutes, shard, slit_eye, teeth, veins
from pictures.pixelkit import clouds, grow, shift


def tongue(p, length, width, seed, heat=0.3):
    """A flame that leaves along the pen's x axis and bends upwards."""
    joints = [(*p(length * t, 0), width * share) for t, share in ((0, 0.9), (0.35, 1), (0.68, 0.55), (0.9, 0.04))]
    bends = zip(joints, (0, 2, -2, 3), (0, 0.04, 0.2, 0.5))
    flame(p.canvas, "fire", [(x + sway, y - rise * length, r) for (x, y, r), sway, rise in bends], seed=seed, heat=heat - 0.9)


def sun(c, x, y, radius, spin):
    """A disc of fire with a corona of flames, all swept the same way round."""
    for ramp, offset, reach, heat in (("red", 11, 1.5, 0.3), ("fire", 0, 1.4, -0.8)):
        for i in range(16):
            p, tip = c.at(x, y, turn=i * 22.5 + offset + spin), radius * (reach - i % 2 * 0.13)
            flame(c, ramp, [p(radius - 8, -6, 13), p(radius + 8, 2, 8.5), p(tip - 11, 13, 4), p(tip, 14, 0.4)], seed=i, heat=heat)
    distance = np.hypot(c.x - x, c.y - y)
    whirl = np.arctan2(c.y - y, c.x - x) - distance / 42 - np.radians(spin)
    streak = clouds(9 + 5 * np.cos(whirl) + distance / 30, 9 + 5 * np.sin(whirl), 2)
    c.fill(distance < radius, "fire", 4.5 - 2.1 * (distance / radius) ** 3 + 1.5 * (streak - 0.5))
    c.fill(abs(distance - radius) < 1.1, "fire", 4.6)


def skin(c, *shapes, light=0, **style):
    """Scales of black glass, split where the fire shows through."""
    mask = c.part("slate", *shapes, light=light + 0.2, shadow=3, texture=scutes, **style)
    veins(c, mask & ~grow(grow(~mask)), "fire", (0, 0), 13, 4, 0.42)
    c.fill(mask & ~shift(mask, -1, -1) & (c.level < 2.5), "red", 2)
    return mask


def limb(p, root, joint, end, turn, girth, light=0):
    c, hand = p.canvas, p.at(*end, turn=turn)
    muscle = np.add(root, joint) / 2
    skin(c, p.curve((*root, girth), (*muscle, girth * 0.9), (*joint, 7)), p.curve((*joint, 8), (*end, 5)), light=light)
    for spread in (-62, -20, 20, 62):
        toe = hand.at(1, 0, turn=spread)
        c.part("bone", toe.curve((10, 0, 2.4), (15, 1, 1.5), (19, 5, 0.3)), light=1.2, shadow=0)
        c.part("slate", toe.curve((0, 0, 3.4), (11, 0, 2.5)), light=light + 0.3, shadow=0, join=hand(0, 0, 5))


def head(p, gape, seed):
    """Faces along the pen's x axis."""
    c, jaw = p.canvas, p.at(-8, 8, turn=gape)
    for turn, length in ((-100, 32), (135, 32), (-130, 44), (162, 40), (-165, 48)):
        frill = p.at(-10, 0, turn=turn)
        flame(c, "red", [frill(0, 0, 8), frill(length * 0.5, 3, 7), frill(length * 0.8, 0, 3), frill(length, 5, 0.4)], seed=seed,
              heat=-0.9)
        c.fill(frill.line((0, 0), (length * 0.5, 3), (length * 0.7, 1)), "fire", 4)
    c.fill(c.polygon(p(-8, 4), p(32, 4), jaw(22, -6), jaw(36, 0), jaw(0, 4)).mask, "red", 1.6)
    orb(c, "fire", *jaw(20, -7, 4 + gape / 8))
    teeth(jaw, [(x, 1, -4) for x in (20, 26, 32, 37)])
    chin = c.part("slate", jaw.polygon((-10, -4), (14, 1), (40, 0), (39, 6), (22, 11), (-6, 11), bevel=5), light=0.2)
    c.fill(chin & ~shift(chin, 0, -3), "fire", 2.2)
    teeth(p, [(x, 6, 4 + 3 * (x == 29)) for x in (11, 17, 23, 29)])
    skull = c.part("slate", p.polygon((-18, -4), (-9, -15), (8, -15), (22, -9), (35, -5), (39, 2), (35, 7), (12, 7), (-2, 8),
                                     (-8, 14), (-18, 10), bevel=9), p.ellipse(6, -11, 10, 7, lift=3), light=0.2, shadow=0)
    c.fill(skull & p.curve((36, 5, 0.6), (12, 5.5, 0.8), (-2, 6, 1), (-9, 2, 0.5)).mask, "fire", 2.6)
    for x, y, r in ((-11, -5, 3), (20, -3, 1.6), (26, -2, 1.1), (-13, 5, 1.8)):
        c.fill(p.ellipse(x, y, r * 1.3, r).mask, "fire", 3.4)
    p.pixels(32, -2, "kk")
    slit_eye(p.at(7, -6, -1, scale=1.6), "fire")
    horn(p, "gold", (14, -11, 1.4), (0, -17, 3.4), (-14, -22, 2.4), (-24, -34, 0.3), light=0.8)


def cinder(power):
    c, seed, stoop = Figure(260, 230), round(power * 4), 16 * (1 - power)
    sun(c, 124, 116, 62 + 10 * power, 20 * power)
    spine = [(140, 60 + stoop, 14), (118, 80 + stoop, 16), (120, 112 + stoop / 2, 23), (134, 148, 21), (122, 182, 17),
             (84, 198, 13), (46, 182, 9), (28, 146, 6.5), (32, 112, 4), (26, 92, 2.5)]
    for x, y, angle, radius in along(spine, np.linspace(0.12, 0.84, 17)):
        shard(c.at(x, y, turn=angle - 20), "red", 8 + radius * 0.6, 2.5 + radius / 7, -0.5, 0.3)
    flame(c, "fire", [(26, 94, 9), (20, 76, 9), (27, 58, 4), (21, 40, 0.4)], [(30, 90, 6), (38, 76, 4), (37, 62, 0.4)],
          [(22, 92, 5), (11, 82, 3), (8, 68, 0.4)], seed=seed)
    chest = c.at(122, 106 + stoop / 2)
    limb(chest, (6, -2), (42, 16), (68, 10 - 8 * power), -20 - 10 * power, 12, -0.5)
    limb(c.at(138, 160), (0, 0), (40, 4), (50, 30), 35, 15, -0.5)
    body = c.curve(*spine)
    skin(c, body)
    c.part("fire", body, within=(body.u > 0.45 * body.height) & (c.x > 60), texture=belly_bands, light=0.1, shadow=0)
    limb(c.at(122, 168), (0, 0), (26, 14), (16, 38), 50, 17)
    limb(chest, (-8, 2), (8, 32), (38, 36 - 4 * power), 5, 13)
    head(c.at(150, 56 + stoop, turn=8 - 22 * power, scale=1.22), 8 + 24 * power, seed)
    if power == 1:
        flame(c, "fire", [(176, 68, 4), (206, 68, 8), (230, 56, 12), (240, 34, 6), (236, 12, 0.5)],
              [(214, 70, 6), (240, 74, 7), (255, 56, 0.5)], [(212, 62, 5), (220, 44, 4), (216, 28, 0.4)], heat=-0.2)
    for x, y in ((48, 34), (236, 128), (228, 184), (18, 200)):
        glint(c, x, y - 10 * power, 5, "fire")
    return c.image()
