"""Boss 6, the Drake: a sea-green dragon with scarlet wings and fire in its throat."""
import numpy as np

from pictures.bosses.anatomy import bat_wing
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.catalogue import drawing
from pictures.pixelkit import mottle, rings, scales, spline

BOSS = Boss(6, (220, 170), shadow=(112, 158, 150, 20), face=(38, 53), backdrop="navy", top=4)


def foot(c, x, y, light=0):
    for dx, dy in ((-10, -2), (-7, 1), (1, 2)):
        c.part("teal", c.curve((x + 2, y - 3, 3.5), (x + dx, y + dy - 1, 2.8)), light=light, join=(x + 2, y - 5, 6),
               shadow=0)
        c.part("bone", c.curve((x + dx - 1, y + dy - 1, 2), (x + dx - 4, y + dy, 1.4), (x + dx - 6, y + dy + 3, 0.3)),
               light=light + 0.4, shadow=0)


def far_side(c, pose):
    flap, reach, up = 5 * pose.swing, 6 * pose.step, 6 * max(0, pose.swing)
    bat_wing(c, (98, 98), (108, 62), (94 - flap / 2, 25 + flap),
             [(150, 19 + flap * 1.6), (146, 46 + flap), (132, 72 + flap)], (116, 100), -0.9)
    c.part("teal", c.curve((84, 112, 10), (68 + reach / 2, 124 - up, 6)),
           c.curve((68 + reach / 2, 124 - up, 6), (58 + reach, 132 - up, 5.5), (56 + reach, 146 - up, 4)),
           light=-0.9, pattern=scales)
    foot(c, 55 + reach, 150 - up, -0.8)
    up = 6 * max(0, -pose.swing)
    c.part("teal", c.curve((128, 122, 11), (118 - reach / 2, 136 - up, 7), (124 - reach, 147 - up, 4.5)),
           light=-1.1, pattern=scales)
    foot(c, 122 - reach, 150 - up, -1)


def body(c, pose, nod):
    wag = round(4 * pose.step)
    tail = [(140, 118, 15), (166, 136, 10), (190, 147 - wag / 2, 7), (206, 140 - wag, 5), (208, 124 - wag, 3),
            (201 + wag, 113 - wag, 1.5)]
    neck = [(92, 110, 20), (73, 94, 14), (75 + nod[0] / 2, 71, 11), (70 + nod[0], 51 + nod[1], 10),
            (54 + nod[0], 45 + nod[1], 9)]
    for spine, side, picks in ((tail, -1, range(8, 34, 6)), (neck, 1, range(16, 44, 5))):
        path = spline(spine)
        for i in picks:
            along = path[i + 1, :2] - path[i, :2]
            along /= np.hypot(*along)
            out = np.array([-along[1], along[0]]) * side
            base = path[i, :2] + out * (path[i, 2] - 1)
            c.part("red", c.curve((*base, 3.6), (*(base + out * (4 + path[i, 2] / 2.5) - along * 3 * side), 0.3)),
                   light=0.6)
    barb = c.at(*tail[-1][:2])
    c.part("red", barb.polygon((2, 3), (10, -4), (0, -6), (-10, -14), (-8, -2), (-8, 8), bevel=4), light=0.4)
    tail_shape, neck_shape = c.curve(*tail), c.curve(*neck, lift=3)
    trunk = c.curve((94, 110, 21), (116, 114, 19), (140, 117, 16))
    c.part("teal", tail_shape, trunk, neck_shape, pattern=scales)
    for shape, belly in ((tail_shape, (tail_shape.u < -0.75 * tail_shape.height) & (c.x > 150)),
                         (trunk, (trunk.u < -11) & (c.x > 88)),
                         (neck_shape, neck_shape.u > 0.1 * neck_shape.height)):
        c.part("gold", shape, within=belly, shadow=0, light=0.2, contour=shape is neck_shape,
               texture=lambda u, v: np.interp((v + u * u / 40) % 6, [0, 1.2, 1.3, 6], [-1.6, -1.6, 0.7, -0.2]))


def near_side(c, pose):
    flap, reach, up = 5 * pose.swing, 6 * pose.step, 6 * max(0, pose.swing)
    tips = [(212, 22 + 2 * flap), (208 - flap, 57 + 2 * flap), (194 - flap, 84 + flap), (166 - flap, 94 + flap)]
    bat_wing(c, (112, 100), (142, 74), (130 + flap, 31 + flap), tips, (136, 104))
    c.part("teal", c.curve((140, 134, 7), (154 + reach / 2, 143 - up, 5), (148 + reach, 153 - up, 4.5)),
           pattern=scales, light=-0.3)
    c.part("teal", c.ellipse(143, 123 - up / 3, 14, 18, turn=25 - reach * 2), pattern=scales, shadow=3,
           join=(146, 104, 9))
    foot(c, 146 + reach, 156 - up)
    up = 6 * max(0, -pose.swing)
    elbow = (107 - reach / 2, 132 - up, 6)
    c.part("teal", c.ellipse(101, 112, 11, 14, turn=-15, lift=1), c.curve((103, 118, 8), elbow),
           c.curve(elbow, (99 - reach, 141 - up, 6.5), (93 - reach, 152 - up, 4.5)), pattern=scales, shadow=3,
           join=(100, 97, 9))
    foot(c, 91 - reach, 156 - up)


def head(c, p):
    c.part("bone", p.curve((48, 36, 3.5), (54, 24, 2.6), (66, 15, 0.4)), texture=rings, light=-0.4)
    c.part("red", p.polygon((56, 42), (78, 45), (69, 50), (77, 59), (66, 58), (66, 69), (54, 56), bevel=3))
    for tip in ((77, 45), (76, 58), (66, 68)):
        c.fill(p.line((58, 50), tip), "red", 4)
    c.fill(p.polygon((24, 52), (50, 46), (50, 58), (30, 69), (33, 59)).mask, "red", 1)
    c.fill(p.ellipse(40, 57, 8, 5, turn=-25).mask, "fire", 5.4 - np.hypot(c.x - p.x - 41, c.y - p.y - 57) / 2)
    c.part("red", p.curve((42, 61, 2), (31, 65, 2), (23, 62, 1.4), (16, 65, 0.5)), light=0.8, shadow=0)
    for tx, ty in ((23, 71), (28, 69), (33, 67)):
        p.pixels(tx, ty - 4, "V. VU VU UT")
    for tx, ty in ((30, 73), (38, 70), (45, 65)):
        c.part("red", p.curve((tx, ty, 2.6), (tx + 8, ty + 4, 0.3)), light=0.4, shadow=0)
    c.part("teal", p.polygon((52, 50), (59, 55), (48, 66), (34, 73), (22, 76), (21, 71), (35, 68), (45, 60), bevel=4),
           shadow=3, light=0.2)
    for tx, ty in ((16, 53), (21, 53), (26, 53), (31, 52), (36, 52)):
        p.pixels(tx, ty, "VU VU VT VT V." if tx == 21 else "VU VT V.")
    c.part("teal", p.polygon((11, 54), (12, 46), (18, 42), (24, 44), (34, 40), (42, 33), (55, 33), (62, 42), (59, 53),
                             (49, 55), (43, 50), (32, 52), (17, 52), bevel=7),
           p.ellipse(53, 48, 7, 6, lift=2), texture=mottle, light=0.4, shadow=0)
    for tx in (26, 30):
        c.shade(p.line((tx, 44), (tx + 2, 46), (tx + 1, 48)), -1.3)
    c.part("teal", p.curve((33, 40, 1), (41, 35.5, 2.2), (51, 31, 2)), light=0.9, contour=False, shadow=0)
    p.pixels(35, 37, "..........kkk .......kkkkk. ....kkkkffEk. ..kkFFFkffk.. "
                     "kkfFFFfkfEk.. .kEfffEkEk... ..kkkkkkk....")
    p.pixels(16, 46, ".kkk kke.")
    c.part("bone", p.curve((55, 37, 4), (66, 33, 3.3), (76, 34, 2.2), (87, 30, 0.4)), texture=rings, light=0.6)
    c.part("bone", p.curve((21, 42, 2.4), (20, 37, 1.5), (22, 32, 0.3)), light=0.6, shadow=0)


def drake(pose):
    c, nod = Figure(220, 166), (round(-2 * pose.swing), round(2 * pose.step))
    far_side(c, pose)
    body(c, pose, nod)
    near_side(c, pose)
    head(c, c.at(*nod))
    c.backlight("cyan", 2)
    return c.image()


@drawing(sheet="bosses", atlas="boss06")
def pictures():
    yield from BOSS.pictures(drake)
