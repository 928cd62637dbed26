"""Boss 1, the Cyclops: a one-eyed brute with a spiked club."""
import numpy as np

from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.catalogue import drawing
from pictures.inks import KEY, key_with
from pictures.pixelkit import METAL, fur, grain, grow, mottle, rings, shift

BOSS = Boss(1, (160, 152), shadow=(84, 136, 104, 22), face=(82, 40), backdrop="leaf", walk_frames=2)

EYE = """
    kkk...........kkk
    .kkkkk.....kkkkk.
    .kttkkkkkkkkkttk.
    .kTUTthhkhhtTTtk.
    .kUVUhwwkghhUUTk.
    .kUVVhwkkkghVUTk.
    ..kVVhgkkkGhVUk..
    ..kUVVhGkGhVUTk..
    ...kkUUhhhUTkk...
    .....kkkkkkk.....
"""
MOUTH = """
    .V...............U.
    .VU.............UT.
    UVU..kkkkkkkkk..UTt
    UVUkkVUkVUkVUkkkUTt
    UVTkkUkkkkkkTkkkUTt
    kUTkkkkQQQQQkkkkTtk
    kUTkkQQqrrqqQQkkTtk
    .kkkVUkUkqkUkUTkkk.
    ...kkkkkkkkkkkkk...
"""
SKULL = """
    ..UVVVU..
    .UVVVUUT.
    UVVVUUUTt
    UkkkUkkkt
    UkekUkekt
    TUUUkUTTt
    .tUUUTTt.
    ..UkUkT..
    ..TkTkt..
"""


def legs(c, x, y, step):
    for side in (-1, 1):
        up = 10 * (side == step)
        foot_x, foot_y = 84 + side * (21 - 3 * (side == -step)), 132 - up
        knee_x, knee_y = foot_x + side * (1 + up // 2), 112 - up
        c.part("hide", c.curve((knee_x, knee_y, 8), (foot_x + side, knee_y + 8, 9), (foot_x, foot_y - 3, 6)),
               c.ellipse(foot_x + 2 * side, foot_y, 11, 5, lift=2), light=-0.3 - up / 20, texture=mottle)
        for toe in (-7, 0, 7):
            toe_x = foot_x + 3 * side + toe
            c.part("hide", c.ellipse(toe_x, foot_y + 2, 3.4, 3), shadow=0, join=(toe_x, foot_y - 3, 3.5))
            c.pixels(toe_x - 1, foot_y + 3, "VUT UTt", KEY)
        c.part("steel", c.curve((foot_x, foot_y - 20, 8.5), (foot_x, foot_y + 5, 8.5)), finish=METAL, light=-0.3,
               within=abs(c.y - foot_y + 6 + (c.x - foot_x) ** 2 / 40) < 2.6)
        c.pixels(foot_x - 1, foot_y - 7, "Wy yo", KEY)
        c.part("hide", c.curve((x + side * 10, 94 + y, 12), (knee_x - side * 4, knee_y - 8 + up * 0.8, 11.5 - up / 5),
                               (knee_x, knee_y, 8)),
               c.ellipse(knee_x, knee_y + 1, 6, 5, lift=5), texture=mottle)


def torso(c, x, y, tilt):
    trunk = c.part(
        "hide", c.polygon((x - 31, 50 + y), (x + 31, 50 + y), (x + 26, 72 + y), (x + 19, 94 + y),
                          (x - 19, 94 + y), (x - 26, 72 + y), bevel=12),
        c.curve((x - 28, 47 + y - tilt, 6), (x, 42 + y, 13), (x + 28, 47 + y + tilt, 6)),
        c.ellipse(x - 1, 84 + y, 21, 15, lift=3), texture=mottle)
    for row in (88, 82, 76):
        for side in (-1, 1):
            c.part("hide", c.ellipse(x - 1 + side * 6, row + y, 6, 4, depth=0.7), contour=False, shadow=1,
                   light=-0.25 * side)
    for side in (1, -1):
        c.part("hide", c.ellipse(x - 1 + side * 14, 61 + y + side * tilt / 2, 14, 11, turn=-14 * side, depth=0.8),
               join=(x + side * 17, 50 + y, 14), shadow=3, light=-0.15 * side, texture=mottle)
    c.shade(c.line((x - 23, 56 + y), (x - 15, 66 + y)) | c.line((x - 22, 62 + y), (x - 18, 59 + y)), -1.6)
    c.part("wood", c.polygon((x + 19, 42 + y), (x + 26, 47 + y), (x + 6, 76 + y), (x - 15, 93 + y),
                             (x - 20, 88 + y), (x + 1, 71 + y), bevel=1.5), within=grow(trunk), light=-0.9)
    for dx, dy in ((14, 56), (8, 64), (2, 73), (-6, 80)):
        c.pixels(x + dx, dy + y, "54 32", KEY)


def loincloth(c, x, y, tilt, step):
    hem = [(x + 27 - 4.5 * i + step, 101 + y + 5 * (i % 2) + 5 * np.sin(i * np.pi / 12) + tilt * (i - 6) / 4)
           for i in range(13)]
    c.part("sand", c.polygon((x - 22, 92 + y), (x + 22, 92 + y), *hem, bevel=7), pattern=fur, shadow=3, light=0.3)
    flap = c.part("blue", c.polygon((x - 9, 97 + y), (x + 7, 97 + y), (x + 8 + tilt, 120 + y), (x + 3 + tilt, 117 + y),
                                    (x - 1 + tilt, 125 + y), (x - 5 + tilt, 118 + y), (x - 9 + tilt, 122 + y)),
                                    light=-0.4)
    c.shade(flap & (c.line((x - 4, 100 + y), (x - 5 + tilt, 118 + y)) | c.line((x + 3, 100 + y),
                                                                               (x + 3 + tilt, 117 + y))), -1)
    c.part("wood", c.curve((x - 21, 92 + y, 3), (x, 97 + y, 3.5), (x + 21, 92 + y, 3)))
    c.part("gold", c.ellipse(x - 1, 97 + y, 7.5, 7), finish=METAL)
    c.pixels(x - 5, 93 + y, SKULL, KEY)


def shackled_arm(c, x, y, tilt, step):
    sx, sy, wx, wy = x + 32, 53 + y + tilt, x + 47 + 3 * step, 93 + y - 3 * step
    c.part("hide", c.curve((sx, sy, 11), (sx + 12, sy + 20, 8)), c.ellipse(sx + 5, sy + 13, 9, 12, turn=-25, lift=3),
           c.curve((sx + 13, sy + 21, 8), (wx + 2, wy - 12, 11), (wx, wy, 7), lift=3), shadow=4, texture=mottle)
    c.part("hide", c.ellipse(wx - 1, wy + 9, 11, 9), texture=mottle)
    for i in range(4):
        fx, fy = wx + 7 - 5 * i, wy + 11 + (0, 2, 2, 1)[i]
        c.part("hide", c.curve((fx, fy, 2.8), (fx - 1, fy + 5, 2.5)), shadow=0, join=(fx, fy - 3, 4))
    c.part("hide", c.curve((wx - 8, wy + 5, 3.5), (wx - 13, wy + 10, 3), (wx - 12, wy + 14, 2.3)),
           join=(wx - 6, wy + 4, 5))
    c.part("steel", c.curve((wx, wy - 14, 10), (wx, wy + 14, 10)), finish=METAL, light=-0.3,
           within=abs(c.y - wy + 1 + (c.x - wx) ** 2 / 45) < 4)
    for dx, dy in ((-7, -3), (-1, -2), (5, -3)):
        c.pixels(wx + dx, wy + dy, "Wy yo", KEY)
    for dx, dy, rx, ry in ((7, 7, 11, 7), (4, 2, 13, 8), (0, -4, 14, 10)):
        plate = c.part("steel", c.ellipse(sx + dx, sy + dy, rx, ry, turn=28), finish=METAL, light=-0.1, shadow=3)
        c.fill(plate & ~shift(plate, 1, -2), "gold", c.level.clip(2, 3) + 0.6)
    for dx, dy, tip_x, tip_y in ((1, -12, 3, -25), (10, -7, 21, -17)):
        c.part("bone", c.curve((sx + dx, sy + dy, 3.5), (sx + (dx + tip_x) / 2 + 1.5, sy + (dy + tip_y) / 2, 2.4),
                               (sx + tip_x, sy + tip_y, 0.4)), light=0.6, shadow=0)


def club_arm(c, x, y, tilt, step):
    sx, sy, hx, hy = x - 33, 53 + y - tilt, x - 56 + 2 * step, 85 + y + 6 * step
    c.part("hide", c.ellipse(sx - 4, sy + 15, 10, 14, turn=20), texture=mottle)
    c.part("hide", c.curve((sx - 5, sy + 27, 7), (hx + 11, hy - 2, 9), (hx + 3, hy, 7)), join=(sx - 1, sy + 26, 8),
           texture=mottle)
    shoulder = c.part("hide", c.ellipse(sx, sy, 14, 11, turn=-40), join=(sx + 9, sy - 8, 8), texture=mottle)
    for i in range(2):
        zigzag = abs(c.y - sy + 1 - 5 * i + 0.2 * (c.x - sx) - abs((c.x - sx) % 8 - 4) * 0.8) < 1.1
        c.fill(shoulder & zigzag, "blue", c.level - 1)
    lean = 0.13 + 0.04 * step

    def on_club(up, across=0):
        return hx - up * lean + across, hy - up - across * lean

    for up, side in ((56, -1), (56, 1), (43, -1), (43, 1), (30, -1), (30, 1)):
        c.part("steel", c.curve((*on_club(up, side * up / 8), 3), (*on_club(up + 3, side * (up / 8 + 8)), 0.3)),
               finish=METAL)
    trunk = c.curve((*on_club(-17), 3.5), (*on_club(8), 3.5), (*on_club(32), 7.5), (*on_club(56), 10))
    c.part("wood", trunk, texture=grain, shadow=3)
    for along in (41, 66):
        c.part("steel", trunk, finish=METAL, within=abs(trunk.v - along + trunk.u ** 2 / 40) < 2.2, light=-0.3)
    for up, across in ((57, -2), (39, 0), (32, -2)):
        c.pixels(*on_club(up, across - 1), ".5. 543 .2k", KEY)
    for i in range(4):
        c.part("hide", c.curve((hx - 5, hy + 8 - 4.6 * i, 2.7), (hx + 4, hy + 7 - 4.6 * i, 2.9)), shadow=0,
               join=(hx + 8, hy + 7 - 4.6 * i, 4))
    c.part("hide", c.curve((hx + 9, hy - 4, 3.5), (hx + 5, hy - 9, 3.2), (hx - 1, hy - 10, 2.4)),
           join=(hx + 11, hy - 2, 5))


def head(c, x, y):
    mane = [(x + (19 + 5 * (i % 2)) * np.cos(a), 39 + y - (19 + 5 * (i % 2)) * np.sin(a))
            for i, a in enumerate(np.linspace(-0.6, 3.74, 19))]
    c.part("fur", c.polygon(*mane, bevel=8), pattern=fur, light=-0.6)
    beard = [(19, 42), (20, 54), (16, 53), (15, 62), (10, 60), (7, 68), (4, 65), (0, 73)]
    c.part("fur", c.polygon(*[(x + dx, y + dy) for dx, dy in beard], *[(x - dx, y + dy) for dx, dy in beard[-2::-1]],
                            bevel=6),
           pattern=fur, light=-0.5, join=(x, 38 + y, 16))
    for side in (-1, 1):
        c.part("hide", c.polygon((x + side * 12, 34 + y), (x + side * 23, 29 + y), (x + side * 19, 39 + y),
                                 (x + side * 12, 43 + y)))
    c.part("hide", c.ellipse(x, 35 + y, 14, 13), c.ellipse(x, 49 + y, 14, 8, lift=5),
           *[c.ellipse(x + side * 9, 42 + y, 5, 4, lift=8) for side in (-1, 1)], shadow=2, light=0.55)
    c.pixels(x - 8, 31 + y, EYE, KEY)
    c.part("hide", c.curve((x - 11, 28 + y, 2), (x - 5, 29.5 + y, 2.3), (x, 31 + y, 2), (x + 5, 29.5 + y, 2.3),
                           (x + 11, 28 + y, 2)),
           contour=False, shadow=0, light=0.4)
    c.pixels(x - 3, 42 + y, ".cddcb. cAbbbAa", key_with("hide"))
    c.pixels(x - 9, 44 + y, MOUTH, KEY)
    c.shade(c.line((x - 6, 54 + y), (x + 5, 54 + y)), 1.3)
    c.part("bone", c.curve((x, 23 + y, 4), (x + 1, 17 + y, 2.8), (x + 5, 12 + y, 0.5)), texture=rings, light=0.6)


def cyclops(pose):
    c, step = Figure(160, 152), round(pose.step)
    x, y, tilt = 84 - 2 * step, -abs(step), 3 * step
    legs(c, x, y, step)
    torso(c, x, y, tilt)
    loincloth(c, x, y, tilt, step)
    shackled_arm(c, x, y, tilt, step)
    club_arm(c, x, y, tilt, step)
    head(c, x - 2, y + abs(step) * 2)
    c.backlight("fur", 4)
    return c.image()


@drawing(sheet="bosses", atlas="boss01")
def pictures():
    yield from BOSS.pictures(cyclops)
