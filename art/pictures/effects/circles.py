"""The magic circles that close round the boss, one design for each spirit."""
import numpy as np

from pictures.bosses.figure import Figure
from pictures.catalogue import drawing
from pictures.inks import faded, layered
from pictures.pixelkit import grow

RADIUS = 132
# By spirit: the ramp, the star's points and the stride between them.
DESIGNS = {1: ("fire", 9, 4), 2: ("cyan", 8, 2), 3: ("teal", 10, 3), 4: ("gold", 8, 3), 5: ("red", 12, 5), 6: ("cyan", 12, 4)}


def strokes(p, *points):
    return np.any([p.line(a, b) for a, b in zip(points, points[1:])], axis=0)


def snowflake(p, radius):
    lines = False
    for turn in range(0, 360, 60):
        arm = p.at(0, 0, turn=turn + 30, scale=radius)
        lines = lines | arm.line((0, 0), (1, 0))
        for at, reach in ((0.4, 0.24), (0.7, 0.16)):
            lines |= strokes(arm, (at + reach * 0.7, -reach), (at, 0), (at + reach * 0.7, reach))
    return lines


def emblem(p, kind):
    """The spirit's sign, as a mask of lines about 60 pixels across."""
    if kind == 6:
        return snowflake(p, 34)
    if kind == 2:
        return np.any([p.line(*[(x, y + 5 * (-1) ** i) for i, x in enumerate(range(-27, 28, 11))]) for y in (-15, 0, 15)], 0)
    corners = {1: [(0, -32), (12, -8), (18, -16), (23, 12), (10, 28), (-10, 28), (-23, 12), (-16, -12), (-9, -3)],
               3: [(12, -32), (4, -6), (19, -6), (-12, 32), (-4, 5), (-19, 5)],
               4: [(-28, 18), (-14, -10), (-8, 0), (5, -28), (28, 18)],
               5: [(0, -30), (24, 4), (18, 16), (4, 12), (9, 28), (-9, 28), (-4, 12), (-18, 16), (-24, 4)]}[kind]
    return strokes(p, *corners, corners[0])


def magic_circle(size, centre, kind, turn=0, scale=1):
    (ramp, points, stride), c, veil = DESIGNS[kind], Figure(*size), Figure(*size)
    p, distance = c.at(*centre, turn=turn, scale=scale), np.hypot(c.x - centre[0], c.y - centre[1]) / scale
    lines = emblem(p, kind)
    tips = [(104 * np.sin(a), -104 * np.cos(a)) for a in np.arange(points) * 2 * np.pi / points]
    for i, tip in enumerate(tips):
        lines |= p.line(tip, tips[(i + stride) % points]) & (distance > 42)
        lines = lines & ~p.ellipse(*tip, 6).mask | p.ellipse(*tip, 2).mask
    for radius in (RADIUS, RADIUS - 4, 111, 104, 42, 38):
        lines |= abs(distance - radius) * scale < 0.6
    chance = np.random.RandomState(kind)
    for angle in range(0, 360, 10):
        rune = c.at(*centre, turn=angle - turn, scale=scale).at(0, -119.5)
        lines |= strokes(rune, (0, -5), (0, 5), *chance.randint(-1, 2, (3, 2)) * (4, 5))
    c.fill(grow(lines), ramp, 3)
    c.fill(lines, ramp, 5)
    veil.fill(distance < RADIUS + 5, ramp, 2 + (distance > 111) * 0.2)
    return layered(faded(veil.image(outline=False), 0.25 + 0.4 * (distance > 104)), c.image(outline=False))


@drawing(sheet="spells", atlas="circles", each=range(1, 6))
def circle(kind):
    # The picture hangs from the top of the tower and the strikes fall round its middle: its height aims them.
    yield f"effects/summoneffects/summon_{kind:02}_magic_bg.png", magic_circle((280, 400), (140, 176), kind)
