"""The places of the story: the Dawn Crystal and its spire, villages, the Commander's tower and the black citadel."""
from functools import lru_cache

import numpy as np

from pictures.bosses.figure import Figure
from pictures.pixelkit import METAL, grow, legend, masonry, shift

# Corners (across, down) of each face from -1 to 1, and its tone.
CRYSTAL_FACES = (
    (((0, -1), (-1, -0.3), (-0.42, -0.18)), 4.2), (((0, -1), (-0.42, -0.18), (0.42, -0.18)), 4.8),
    (((0, -1), (0.42, -0.18), (1, -0.3)), 3), (((-1, -0.3), (-0.42, -0.18), (-0.36, 0.4), (-0.82, 0.3)), 3.2),
    (((-0.42, -0.18), (0.42, -0.18), (0.36, 0.4), (-0.36, 0.4)), 3.9),
    (((0.42, -0.18), (1, -0.3), (0.82, 0.3), (0.36, 0.4)), 2), (((-0.82, 0.3), (-0.36, 0.4), (0, 1)), 2.4),
    (((-0.36, 0.4), (0.36, 0.4), (0, 1)), 3), (((0.36, 0.4), (0.82, 0.3), (0, 1)), 1.3),
)
MISSING_FACE = 5
COTTAGE = """
    ......2...
    ...pRRRRr.
    ..pRRRRrrq
    .pRRRRrrqTq
    .qqqqqqqTTT
    ..VVVVVUTuT
    ..VwVmVUTTT
    ..UUUmUUTTT
"""


@lru_cache(None)
def dawn_crystal(height, ramp="cyan", whole=True, spread=0):
    """Unless it is `whole` it lacks one face; `spread` pushes the faces apart."""
    half_width, half_height = height * 0.27, height / 2
    c = Figure(2 * round(half_width * (1 + spread)) + 5, round(height * (1 + spread)) + 5)
    p = c.at(c.x.max() / 2, c.y.max() / 2)
    for i, (corners, tone) in enumerate(CRYSTAL_FACES):
        points = np.array(corners) * (half_width, half_height)
        mask = p.polygon(*(points + points.mean(0) * spread)).mask
        if not whole and i == MISSING_FACE:
            c.fill(mask, "navy", 0)
            continue
        sheen = ((c.x + c.y * 0.8) / height * 5 + i * 0.37) % 1 < 0.2
        c.fill(mask, ramp, tone + 0.7 * sheen - (c.y - c.y[mask].mean()) / height * 3)
        if height > 24:
            c.fill(mask & ~shift(mask, 1, 1), ramp, min(5, tone + 1.2))
    c.level = c.level.clip(1) * (c.level > 0)
    return c.image()


def turret(p, half, height, wall, roof=None, window=("gold", 4), pitch=2.6):
    """A round tower that stands at the pen, under a pointed roof or merlons."""
    c = p.canvas
    x, top, radius = p(0, -height, half)
    across = (c.x - x) / (radius + 0.4)
    body = (abs(across) <= 1) & (c.y >= top) & (c.y <= p.y)
    shading = np.interp(across, [-1, -0.55, 0.1, 0.75, 1], [3.9, 4.7, 3.6, 2, 2.4])
    c.shade(grow(body) & c.solid & ~body, -1.5)
    c.fill(body, wall, shading + 0.3 * masonry(c.x, c.y, 6, 4) * (radius > 4))
    c.shade(body & (c.y < top + 3), -1)
    for y in np.arange(top + 5, p.y - 4, 11):
        c.fill(c.box(round(x) - (radius > 5), round(y), 1 + (radius > 5), 2 + (radius > 3) + (radius > 6)), *window)
    if roof:
        rise = (top + 1 - c.y) / (radius * pitch + 2)
        reach = (radius + 1.8) * (1 - rise).clip(0) ** 1.25
        c.fill((rise >= 0) & (rise < 1) & (abs(c.x - x) <= reach + 0.3), roof,
               np.interp((c.x - x) / (reach + 0.1), [-1, -0.4, 0.3, 1], [3.4, 4, 2.6, 1.4]))
    else:
        crown = (abs(c.x - x) <= radius + 1.4) & (c.y >= top - 3) & (c.y < top + 1)
        c.fill(crown & ((c.y >= top - 1) | ((c.x - round(x)) % 3 != 1)), wall, shading + 0.4)


def curtain_wall(p, half, height, ramp, tone=3.4):
    c = p.canvas
    x, top, reach = p(0, -height, half)
    wall = (abs(c.x - x) <= reach) & (c.y <= p.y) & (c.y >= top - 2 * (c.x % 4 < 2))
    c.fill(wall, ramp, tone + 0.35 * masonry(c.x, c.y, 6, 3) + (c.y < top + 1) - (c.y - top) / (p.y - top) * 0.8)


def gateway(p, half, height, ramp, tone):
    mask = p.symmetric((0, -height), (half * 0.7, -height * 0.8), (half, -height * 0.5), (half, 0)).mask
    p.canvas.shade(grow(mask) & p.canvas.solid, 1)
    p.canvas.fill(mask, ramp, tone)


@lru_cache(None)
def spire(scale=1):
    """The white castle whose tallest tower ends in a golden cradle, at the top of the picture."""
    c = Figure(2 * round(46 * scale) + 1, round(96 * scale))
    p = c.at(c.x.max() / 2, c.y.max(), scale=scale)
    for half, foot, height in ((4, 58, 22), (6, 36, 26), (9, 0, 40)):
        turret(p.at(0, -foot), half, height, "bone", window=("blue", 2))
    for q in p.pair():
        c.part("gold", q.curve((2, -81, 1.8), (8, -85, 1.5), (10, -93, 0.4)), finish=METAL, light=0.9, shadow=0)
        for x, half, height in ((12, 3, 44), (20, 4.5, 29)):
            turret(q.at(x, 0), half, height, "bone", "blue", ("blue", 1))
    curtain_wall(p, 38, 11, "bone", 3.8)
    for q in p.pair():
        turret(q.at(37, 0), 4.5, 16, "bone", "blue", ("blue", 1))
        turret(q.at(9, 0), 3, 15, "bone", window=("blue", 1))
    gateway(p, 4, 10, "wood", 1)
    return c.image()


@lru_cache(None)
def citadel(scale=1):
    c = Figure(2 * round(56 * scale) + 1, round(112 * scale))
    p, embers = c.at(c.x.max() / 2, c.y.max(), scale=scale), ("fire", 3)
    for q in p.pair():
        c.part("slate", q.curve((5, -80, 3.4), (14, -88, 2.8), (15, -99, 1.6), (9, -110, 0.3)), light=0.6)
        for x, half, height in ((17, 4, 56), (40, 3.5, 40), (28, 5, 38)):
            turret(q.at(x, 0), half, height, "slate", "slate", embers, 4.5)
    turret(p.at(0, -46), 7, 36, "slate", window=embers)
    turret(p, 12, 50, "slate", window=embers)
    curtain_wall(p, 48, 18, "slate")
    for q in p.pair():
        turret(q.at(48, 0), 4.5, 22, "slate", "slate", embers, 4)
        turret(q.at(13, 0), 3.5, 25, "slate", "slate", embers, 4)
    c.shade(c.ramp == c.ramp[-1, round(p.x)], -1.7)
    gateway(p, 7, 20, "violet", 5 - (p.y - c.y) / scale / 8)
    c.part("violet", p.ellipse(0, -94, 4.5), light=1.6, contour=False, shadow=0)
    return c.image()


@lru_cache(None)
def tower(scale=1):
    """The ten floors, each a wall between two turrets in the colour of those who hold it."""
    roofs = ("blue", "gold", "cyan", "fur", "navy", "teal", "red", "violet", "leaf", "blue")
    c = Figure(2 * round(46 * scale) + 1, round(118 * scale))
    for i, roof in enumerate(roofs):
        half = 9 + i * 1.9 + i * i * 0.14
        p = c.at(c.x.max() / 2, c.y.max() - (9 - i) * 10.4 * scale, scale=scale)
        curtain_wall(p, half, 10, "bone", 3.6)
        gateway(p, 1.5 + i * 0.25, 7, "wood", 1)
        for q in p.pair():
            turret(q.at(half, 0), 2 + i * 0.25, 12, "bone", roof, ("wood", 1), 2)
    return c.image()


@lru_cache(None)
def cottage(roof="red"):
    c = Figure(13, 10)
    c.pixels(1, 1, COTTAGE, {**legend(bone="utTUV", stone=".2", wood=".m", blue=".w"), **legend(**{roof: "qqrRp"})})
    return c.image(outline=False)


def village(s, x, y, shade=lambda art: art):
    for dx, dy, roof in ((-12, -3, "red"), (9, -4, "gold"), (-2, 0, "hide"), (17, 2, "red"), (-18, 4, "gold"),
                         (4, 6, "red")):
        s.stand(shade(cottage(roof)), x + dx, y + dy)


def bastion():
    c = Figure(61, 46)
    p = c.at(30, 45)
    turret(p, 6, 26, "stone", "blue")
    curtain_wall(p, 22, 12, "stone")
    for q in p.pair():
        turret(q.at(22, 0), 4.5, 17, "stone", "blue")
    gateway(p, 4, 9, "gold", 4)
    return c.image()


def shining_crystal(s, x, y, height, whole=True):
    s.glow(x, y, height * 1.7, "cyan 3")
    s.put(dawn_crystal(height, whole=whole), x, y, (0.5, 0.5))
    for dx, dy, size in ((-0.14, -0.22, 0.13), (0.5, -0.36, 0.1), (-0.52, 0.22, 0.09)):
        s.glint(x + dx * height, y + dy * height, size * height + 1)
