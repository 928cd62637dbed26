"""Summon 4, Orogan: a titan with a snowy range for shoulders, who heaves a burning boulder over his head."""
import numpy as np

from pictures.bosses.anatomy import flame
from pictures.bosses.figure import Figure
from pictures.bosses.regalia import billows, shard, teeth, veins
from pictures.pixelkit import clouds, grow, leaves, mottle, shift, speckle


def boulder(p, rx, ry, light=0, ramp="hide", moss=0, seed=0):
    """A rock of flat facets round a raised face. Returns its mask."""
    c, turns = p.canvas, np.arange(7)
    angles = (turns + 0.6 * speckle(turns, turns * 0, seed + round(rx))) * 2 * np.pi / 7
    rim = [p(rx * np.cos(a) * 1.08, ry * np.sin(a) * 1.08) for a in angles]
    top = [(p.x + (x - p.x) * 0.58 - rx * 0.12, p.y + (y - p.y) * 0.58 - ry * 0.14) for x, y in rim]
    mask = c.part(ramp, c.polygon(*rim), shadow=3)
    wear = mottle(c.x - p.x, c.y - p.y) * 1.3 + light - 0.3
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
    c.fill(mask, "blue", 1 + lit + (rough > 0.65))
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
    rune(forearm, 10)
    hand = p.at(*wrist, turn=turn)
    boulder(hand.at(6, 0), 17, 18, 0.3, "stone", seed=4)
    for y in (-14, 14, -5, 5):
        boulder(hand.at(20 - abs(y) / 3, y), 9, 5.4, 0.8, "stone", seed=y)


def head(p, gape):
    c = p.canvas
    for x, length in ((-17, 20), (17, 20), (-11, 28), (11, 28), (-5, 34), (5, 34), (0, 40)):
        shard(p.at(x, 8, turn=90 - x * 1.1), "steel", length, 5, 0.2, 0.35)
    for x, length in ((-15, 17), (15, 17), (-8, 22), (8, 22), (0, 30)):
        shard(p.at(x, -12, turn=-90 + x * 2.4), "gold", length, 4, 0.1)
    c.part("stone", p.symmetric((0, -17), (12, -16), (18, -7), (19, 4), (13, 12), (9, 21 + gape), bevel=6), texture=mottle,
           light=0.5, shadow=3)
    mouth = p.symmetric((0, 9), (7, 9), (10, 15 + gape), (0, 16 + gape)).mask
    c.fill(grow(mouth), "stone", 0)
    c.fill(mouth, "fire", 1 + (c.y - p.y - 11) / 2.6)
    for q in p.pair():
        teeth(q, [(6, 16 + gape, -4)], ramp="stone")
        c.fill(q.polygon((2, -5), (16, -7), (14, 2), (4, 2)).mask, "stone", 0)
        c.fill(q.polygon((4, -1), (13, -4), (12, 0), (6, 1)).mask, "fire", 3)
        c.fill(q.ellipse(8.5, -1, 2, 1).mask, "fire", 5)
        shard(q.at(1, -4, turn=-24), "steel", 27, 3.6, 0.3, 0.45)
        shard(q.at(1, 7, turn=26), "steel", 24, 3.2, 0.4, 0.45)
    c.part("stone", p.symmetric((2, -4), (5, 5), (0, 7), bevel=4), light=0.9)
    shard(p.at(0, -6, turn=-90), "fire", 10, 3, -0.3, 0.5)


def meteor(p, radius, seed=0):
    c = p.canvas
    flame(c, "fire", *[[p(x * radius, 0, radius * 0.62), p(x * radius * 1.3 + 2, -radius * 0.8, radius * 0.4),
                        p(x * radius + 5, -radius - 16 + abs(x) * 12, 0.4)] for x in (-0.6, -0.2, 0.2, 0.6)],
          seed=seed, heat=0.8)
    veins(c, boulder(p, radius, radius * 0.88, -0.6, "fur", seed=seed), "fire", (p.x, p.y), 10, seed, 0.66)


def rift(c, power):
    """The molten ground he has burst from."""
    pool = c.ellipse(132, 211, 84, 14).mask
    c.fill(pool & (~c.solid | (c.y > 207)), "fire", 2 + 3 * clouds(c.x / 9, c.y / 2.5, 4))
    for x in sorted(range(-78, 79, 13), key=lambda x: -abs(x)):
        foot = c.at(132 + x, 227 - x * x / 520, turn=-90 + x * 0.6)
        shard(foot, "slate", (9 + abs(x) / 3.4 + x * 5 % 9) * (0.7 + 0.3 * power), 7, 0.2, 0.3)


def orogan(power):
    c = Figure(260, 230)
    chest = c.at(134, 112 - 6 * power)
    for x, half, height in ((62, 26, 58), (-30, 26, 66), (22, 40, 98)):
        peak(chest.at(x, -2), half, height)
    billows(c, "steel", [chest(78, -40, 8), chest(62, -36, 9), chest(44, -62, 6)], 1.3)
    c.part("fire", chest.curve((0, 24, 38), (0, 62, 32), (0, 88, 30)), light=0.3)
    for p in chest.pair():
        boulder(p.at(29, 94), 24, 19, -0.5, seed=5)
        boulder(p.at(38, 52), 13, 20, -0.3, "stone", seed=6)
        for y, size in ((76, 12), (58, 13)):
            boulder(p.at(size + 1, y), size, 8, 0, seed=y)
        veins(c, boulder(p.at(29, 27), 27, 22, 0.2, seed=7), "fire", p(0, 0), 14, 3, 0.4)
    rift(c, power)
    right, left = chest.pair()
    arm(right, (86, 32), (96, 62), 95)
    wrist = (92 - 6 * power, -12 - 12 * power)
    meteor(c.at(*left(wrist[0] - 4, wrist[1] - 36)), 20 + 5 * power, round(power * 2))
    arm(left, (94, 22 - 10 * power), wrist, -100)
    for p in chest.pair():
        boulder(p.at(55, 2), 26, 20, 0.3, moss=12, seed=8)
    for x, y in ((52, -13), (62, -12), (71, -6), (-50, -13)):
        pine(chest.at(x, y))
    head(chest.at(-2, -14, scale=1.25), 3 * power)
    for x, y, size in ((22, 160, 8), (48, 178, 5), (238, 58, 8), (210, 30, 5)):
        meteor(c.at(x, y + 6 * power, turn=20), size, x)
    return c.image()
