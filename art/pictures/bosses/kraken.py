"""Boss 3, the Kraken: it brings its own whirlpool, and what is left of the last ship it met."""
import numpy as np

from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, clouds, grain, grow, mottle, shift, spline

BOSS = Boss(3, (220, 172), shadow=(110, 153, 208, 36), face=(99, 97), backdrop="cyan", walk_frames=3)
WATERLINE = 151

EYE = """
    ...........kkkkk.
    ........kkkkeEEk.
    .....kkkkEffffEEk
    ..kkkkEfFFFFfffEk
    kkkeEfFVVFffffEEk
    keEffFFVFfkkkkEEk
    keEkkkkkkkkkkkEek
    keEkkkkkkffffEEek
    .keEEfffffffEEek.
    .kkeEEEffffEEekk.
    ..kkeeEEEEEeekk..
    ....kkkkkkkkk....
"""
BARNACLE = ".VUU. VUkUT UkkTt TUTtt"

# Joints of the right-hand arms from the middle of the body, far ones first.
RAISED_ARM = [(22, 126, 11), (48, 116, 10), (60, 92, 8), (56, 64, 6), (54, 40, 5), (65, 25, 4), (78, 28, 3.2),
              (79, 40, 2.4)]
SIDE_ARM = [(20, 120, 11), (48, 138, 10), (78, 136, 8), (93, 124, 5.5), (94, 109, 3.8), (86, 105, 2.4),
            (84, 114, 0.8)]
FRONT_ARM = [(21, 112, 8), (31, 128, 9.5), (38, 148, 8), (56, 157, 6), (71, 150, 4), (68, 139, 2.5), (60, 142, 0.8)]
FEELER = [(14, 113, 5), (15, 127, 6), (11, 142, 5), (14, 157, 3.6), (24, 161, 2.3), (27, 154, 0.8)]


def tentacle(p, joints, pose, lag, light=0, underside=1):
    """A ripple runs from root to tip; suckers line the paler side. Returns the bent joints on the canvas."""
    c = p.canvas
    bent = [p(x + 0.7 * i * pose.wave(lag + i * 0.7), y + 0.5 * i * pose.wave(lag + i * 0.7 + 1.5), radius)
            for i, (x, y, radius) in enumerate(joints)]
    tube, facing = c.curve(*bent), underside * p.side
    mask = c.part("violet", tube, light=light, texture=mottle, shadow=3, join=(*bent[0][:2], bent[0][2] + 2))
    c.fill(mask & (tube.u * facing > 0.35 * tube.height) & (tube.v > 16), "skin", (c.level + 0.4).clip(2, 4))
    path = spline(bent, 24)
    along, distance = np.cumsum(np.hypot(*np.gradient(path[:, :2], axis=0).T)), 20
    while distance < along[-1] - 6:
        i = np.searchsorted(along, distance)
        (x, y, radius), (tx, ty) = path[i], path[i + 1, :2] - path[i, :2]
        out = facing * radius * 0.78 / np.hypot(tx, ty)
        x, y, size = round(x + ty * out), round(y - tx * out), max(1, radius * 0.34)
        c.part("skin", c.ellipse(x, y, size), light=1.2 + light, shadow=0, contour=size > 1.4)
        if size > 1.4:
            c.fill(c.ellipse(x, y, size - 1.4 or 0.1).mask, "red", 2)
        distance += size * 2 + 2.4
    return bent


def whirlpool(c, pose):
    pool = c.ellipse(110, WATERLINE, 100, 16)
    reach, angle = np.hypot(pool.u / 100, pool.v / 16), np.arctan2(pool.v / 16, pool.u / 100)
    swirl = np.sin(reach * 17 + angle * 3 - pose.phase) + clouds(c.x / 6, c.y / 2, 1)
    c.fill(pool.mask, "cyan", 0.7 + 1.5 * reach + 1.1 * (swirl > 1.1))
    foam = reach + 0.16 * clouds(c.x / 4 + pose.wave(), c.y / 2, 3)
    c.fill(pool.mask & (foam > 0.99), "cyan", 4 + (foam > 1.05))


def anchor(c, p):
    iron = dict(finish=METAL, light=0.1)
    c.part("steel", p.ellipse(0, -16, 5), within=~p.ellipse(0, -16, 2).mask, **iron)
    c.part("steel", p.curve((0, -11, 2.4), (0, 30, 3)), p.curve((-17, 17, 1.8), (-11, 27, 2.6), (0, 32, 3.2),
                                                                (11, 27, 2.6), (17, 17, 1.8)), **iron)
    for q in p.pair():
        c.part("steel", q.polygon((19, 9), (21, 21), (11, 18)), shadow=0, **iron)
    c.part("wood", p.curve((-11, -2, 2), (11, -2, 2)), light=0.6)
    c.part("leaf", p.curve((-8, 28, 1.6), (-9, 35, 1.5), (-6, 42, 0.4)), shadow=0)


def broken_mast(c, p, flutter):
    sail = c.part("bone", p.polygon((-16, -17), (16, -17), (18 + flutter, 1), (12, -3), (9 + flutter, 6), (3, -1),
                                    (-5 + flutter, 3), (-9, -4), (-15 + flutter, 2), bevel=5), light=0.7)
    c.fill(sail & ((c.x - p.x + (c.y - p.y) * 0.25) % 10 < 4), "red", c.level - 0.8)
    c.part("wood", p.polygon((-2, -27), (2, -27), (3, 31), (1, 27), (0, 34), (-3, 28)), texture=grain, light=0.5)
    c.part("wood", p.curve((-18, -18, 1.4), (18, -18, 1.4)), light=0.7)


def mantle(c, p, pose):
    """The pen is between the eyes."""
    swell = pose.wave(1)
    for q in p.pair():
        edge = [(0, -77), (12, -72), (26, -63 + swell), (40, -56 + 3 * swell), (32, -47), (25, -39), (16, -30)]
        fin = c.part("red", q.polygon(*map(tuple, spline(edge, 3)), (0, -40), bevel=4), light=0.3)
        c.shade(fin & grow(grow(~fin)), 1)
        for x, y in edge[2:-1]:
            c.shade(fin & q.line((8, y + 3), (x - 2, y)), -1)
    hood = c.part("violet", p.curve((0, -24, 27 + swell), (0, -44, 21 + swell), (0, -62, 11), (0, -76, 2)),
                  texture=mottle, light=0.2)
    c.shade(hood & (clouds(c.x / 2.5, (c.y - p.y) / 2, 7) > 0.74), -0.8)
    for y in range(-62, -20, 9):
        c.shade(hood & (abs(c.y - p.y - y + abs(c.x - p.x) * 0.55) < 1.3) & (abs(c.x - p.x) < (y + 76) / 4), -1.1)
    for q in p.pair():
        for x, y, size in ((19, -26, 2.4), (17, -36, 2), (14, -45, 1.6), (10, -54, 1.2), (23, -33, 0.8), (12, -30, 1)):
            c.part("cyan", q.ellipse(x, y, size), light=1.2, shadow=0, contour=False)
    c.part("wood", p.curve((20, -34, 1), (41, -38, 1)), light=0.8)
    c.part("steel", p.curve((19, -34, 1.6), (25, -35, 1.4)), finish=METAL, shadow=0)


def head(c, p):
    c.part("violet", p.ellipse(0, 4, 27, 20), *(p.ellipse(x, -1, 13, 12, lift=10) for x in (-18, 18)),
           texture=mottle, light=0.4, join=p(0, -16, 14))
    for q in p.pair():
        q.pixels(10, -6, EYE)
        c.part("violet", q.curve((5, -2, 1.6), (14, -8, 2.6), (25, -11, 2.8), (36, -18, 0.5)), light=0.8, shadow=1,
               join=q(4, 0, 6))
        c.shade(q.line((11, 8), (18, 9), (25, 7)) | q.line((3, -4), (4, -11)), -1.2)
    for x, y in ((-20, -22), (-15, -19), (-24, -18), (23, 9)):
        p.pixels(x, y, BARNACLE)


def beak(c, p, gape):
    maw = c.part("red", p.ellipse(0, 19, 11, 10 + gape), light=0.2, shadow=1)
    c.fill(~grow(grow(~maw)), "red", 0.4)
    for turn in range(30, 331, 33):
        c.part("bone", p.at(0, 19 + gape / 2, turn=turn).curve((0, -9, 1.3), (0, -5.5, 0.2)), light=1.2, shadow=0,
               contour=False)
    c.part("gold", p.symmetric((6, 7), (6, 12), (3, 17), (0, 22), bevel=4), light=0.4, shadow=1)


def kraken(pose):
    c = Figure(220, 172)
    middle, eyes = c.at(110, 0), c.at(110, 91 + round(2 * pose.step))
    whirlpool(c, pose)
    water = c.solid
    for p in middle.pair():
        x, y, _ = tentacle(p, RAISED_ARM, pose, p.side, -0.3, underside=-1)[-1]
        cargo = c.at(x + p.side, y + 13, turn=6 * pose.step - 4)
        if p.side < 0:
            anchor(c, cargo)
        else:
            broken_mast(c, cargo.at(0, 14), 2 * pose.step)
        for turn in (-14, -9):
            c.part("violet", cargo.curve((-4, turn + 1, 1.8), (0, turn + 1, 2.3), (4, turn - 1, 1.8)), light=0.3,
                   shadow=1)
    for p in middle.pair():
        tentacle(p, SIDE_ARM, pose, 2 + p.side, -0.3, underside=-1)
    c.part("violet", middle.ellipse(0, 126, 26, 22), light=-1.8)
    mantle(c, eyes, pose)
    head(c, eyes)
    for joints, lag in ((FRONT_ARM, 4), (FEELER, 1)):
        for p in middle.pair():
            tentacle(p, joints, pose, lag + p.side, 0.2, underside=-1)
    beak(c, eyes, abs(round(pose.step)))
    flesh = c.solid & (c.ramp != c.ramp[WATERLINE, 11])
    c.fill(water & ~flesh & shift(flesh, 0, 2) & (clouds(c.x / 3, c.y / 3, 2) > 0.35), "cyan", 4.6)
    c.backlight("cyan", 2)
    return c.image()


@drawing(sheet="bosses", atlas="boss03")
def pictures():
    yield from BOSS.pictures(kraken)
