"""Summon 4, Orogan: a titan with a snowy range for shoulders, who heaves a burning boulder over his head."""
import numpy as np

from pictures.bosses.anatomy import flame
from pictures.bosses.figure import Figure
from pictures.bosses.regalia import billows, shard, veins
from pictures.pixelkit import clouds, grow, leaves, mottle, shift, speckle


def boulder(p, rx, ry, light=0, ramp="sand", moss=0, seed=0):
    """A rock of flat facets round a raised face. Returns its mask."""
    c, turns = p.canvas, np.arange(7)
    angles = (turns + 0.6 * speckle(turns, turns * 0, seed + round(rx))) * 2 * np.pi / 7
    rim = [p(rx * np.cos(a) * 1.08, ry * np.sin(a) * 1.08) for a in angles]
    top = [(p.x + (x - p.x) * 0.58 - rx * 0.12, p.y + (y - p.y) * 0.58 - ry * 0.14) for x, y in rim]
    mask = c.part(ramp, c.polygon(*rim), shadow=3)
    wear = mottle(c.x - p.x, c.y - p.y) * 1.3 + light
    for i in turns:
        dx, dy = np.mean([rim[i - 1], rim[i]], axis=0) - (p.x, p.y)
        facet = mask & c.polygon(rim[i - 1], rim[i], top[i], top[i - 1]).mask
        c.fill(facet, ramp, (2.8 - (0.9 * dx + 1.5 * dy) / np.hypot(dx, dy) + wear).clip(1, 5))
    face = mask & c.polygon(*top).mask
    c.fill(face, ramp, 3.2 + wear + 1.3 * ~shift(face, 1, 1))
    c.shade(mask & c.line(top[2], (p.x, p.y), (p.x + rx * 0.2, p.y - ry * 0.1)), -1.5)
    if moss:
        edge = p.y - ry + moss * (0.4 + 1.2 * clouds((c.x - p.x) / 3, 0 * c.y, seed))
        c.fill(mask & (c.y < edge), "leaf", (c.level - 0.5).clip(2, 4) + leaves(c.x, c.y))
    return mask


def peak(p, half, height):
    c = p.canvas
    mask = c.part("stone", p.polygon((-half, 0), (-half * 0.45, -height * 0.55), (0, -height), (half * 0.4, -height * 0.62),
                                     (half, 0)))
    rough = clouds((c.x - p.x) / 3, (c.y - p.y) / 6, 1)
    lit = c.x - p.x < (rough - 0.5) * 10
    c.fill(mask, "stone", 1.6 + 1.4 * lit + (rough > 0.65))
    c.fill(mask & (c.y < p.y - height * (0.72 - 0.34 * rough)), "steel", 3.6 + 1.4 * lit)


def pine(p):
    for y, half in ((0, 5), (-4, 4), (-8, 3)):
        p.canvas.part("leaf", p.polygon((-half, y), (0, y - 8), (half, y)), light=-0.1, shadow=1, contour=False)


def rune(p, size):
    """A square spiral, cut deep and lit from within."""
    c = p.canvas
    path = [(x * size, y * size) for x, y in ((0, 0), (0.4, 0), (0, 0.5), (-0.7, 0), (0, -0.8), (1, 0), (0, 1.1))]
    groove = np.any([p.line(a, b) for a, b in zip(path, path[1:])], axis=0)
    c.fill(shift(groove, 0, -1) | shift(groove, -1, 0), "red", 1)
    c.fill(groove, "fire", 4)


def arm(p, elbow, wrist, turn):
    c = p.canvas
    c.part("fire", p.curve((50, 6, 8), (*elbow, 7), (*wrist, 7)), light=-0.4)
    boulder(p.at((50 + elbow[0]) / 2 + 2, (6 + elbow[1]) / 2), 20, 19, -0.3, seed=1)
    boulder(p.at(*elbow), 12, 11, -0.2, "stone", seed=2)
    forearm = p.at((elbow[0] + wrist[0]) / 2 + 2, (elbow[1] + wrist[1]) / 2 + np.sign(wrist[1] - elbow[1]) * 4)
    boulder(forearm, 21, 20, seed=3)
    rune(forearm, 7)
    hand = p.at(*wrist, turn=turn)
    boulder(hand.at(6, 0), 15, 15, 0, "stone", seed=4)
    for y in (-12, 12, -4, 4):
        boulder(hand.at(19 - abs(y) / 3, y), 8, 4.6, 0.4, "stone", seed=y)


def head(p, gape):
    c = p.canvas
    for x, length in ((-14, 20), (14, 20), (-7, 30), (7, 30), (0, 38)):
        shard(p.at(x, 10, turn=90 - x * 0.8), "stone", length, 5.4, 0.2, 0.35)
    for x, length in ((-13, 14), (13, 14), (-7, 21), (7, 21), (0, 27)):
        shard(p.at(x, -12, turn=-90 + x * 2.4), "gold", length, 3.8, 0.1)
    c.part("sand", p.symmetric((0, -16), (13, -15), (18, -6), (17, 10), (10, 18 + gape), bevel=4), texture=mottle, light=0.4, shadow=3)
    mouth = p.symmetric((0, 10), (7, 10), (10, 14 + gape), (0, 13 + gape)).mask
    c.fill(grow(mouth), "sand", 0)
    c.fill(mouth, "fire", 2 + (c.y - p.y - 10) / 3)
    for q in p.pair():
        c.fill(q.polygon((2, -5), (16, -7), (14, 2), (4, 2)).mask, "sand", 0)
        c.fill(q.polygon((5, -1), (12, -3), (11, 0), (6, 0)).mask, "fire", 4.6)
        c.part("stone", q.polygon((0, -8), (20, -14), (19, -7), (1, -2), bevel=3), light=0.9, shadow=1)
        c.shade(q.line((15, 4), (9, 6), (12, 12)), -1.6)
    c.part("sand", p.symmetric((2, -3), (5, 6), (0, 7), bevel=4), light=0.9)


def meteor(p, radius, seed=0):
    c = p.canvas
    flame(c, "fire", *[[p(x * radius, 0, radius * 0.62), p(x * radius * 1.3 + 3, -radius * 0.8, radius * 0.34),
                        p(x * radius * 1.2 + 9, -radius * (1.7 - abs(x) * 0.5), 0.4)] for x in (-0.6, -0.2, 0.2, 0.6)],
          seed=seed, heat=0.4)
    veins(c, boulder(p, radius, radius * 0.88, -0.6, "fur", seed=seed), "fire", (p.x, p.y), 10, seed, 0.75)


def orogan(power):
    c = Figure(260, 230)
    chest = c.at(134, 118 - 6 * power)
    for x, half, height in ((44, 24, 50), (-26, 22, 44), (16, 30, 70)):
        peak(chest.at(x, -2), half, height)
    c.part("fire", chest.curve((0, 20, 28), (0, 80, 20)), light=-0.3)
    for p in chest.pair():
        boulder(p.at(24, 88), 24, 19, -0.6, seed=5)
        boulder(p.at(28, 46), 17, 22, -0.7, "stone", seed=6)
        for y, size in ((68, 12), (51, 14)):
            boulder(p.at(size - 1, y), size, 9, -0.2, seed=y)
        boulder(p.at(25, 24), 28, 24, 0.1, seed=7)
        rune(p.at(28, 24), 7)
    shard(chest.at(0, 52, turn=-90), "fire", 24, 7, 0.2, 0.5)
    right, left = chest.pair()
    arm(right, (84, 34), (92, 66), 100)
    wrist = (90 - 8 * power, -16 - 16 * power)
    meteor(c.at(*left(wrist[0] - 4, wrist[1] - 34)), 19 + 4 * power, round(power * 2))
    arm(left, (92, 20 - 14 * power), wrist, -100)
    for p in chest.pair():
        boulder(p.at(54, 2), 24, 19, 0.2, moss=11, seed=8)
    for x, y in ((52, -12), (62, -11), (70, -5), (-50, -12)):
        pine(chest.at(x, y))
    head(chest.at(-2, -10, scale=1.15), 3 * power)
    billows(c, "bone", [(66, 206, 14), (200, 210, 13), (92, 210, 14), (176, 212, 14), (134, 214, 15)], 0.4)
    for x, y, size in ((30, 176, 8), (48, 150, 5), (240, 76, 7), (222, 48, 5), (110, 216, 9), (158, 218, 7)):
        boulder(c.at(x, y - 8 * power), size, size * 0.9, 0, "stone", seed=x)
    return c.image()
