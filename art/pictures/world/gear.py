"""The shop's armour, books and charms, each on a canvas 40 pixels square."""
import numpy as np

from pictures.inks import KEY, twinkle
from pictures.pixelkit import METAL, grain, grow, masonry, rings, scales, shift
from pictures.world.stonework import LARK_CREST


def wing(c, x, y, side, size=1.0):
    """Four white feathers that fan out and up from (x, y)."""
    for dx, dy in ((7, 1), (10, -4), (11, -10), (9, -16)):
        c.part("bone", c.curve((x, y, 1.6), (x + side * dx * size * 0.75, y + dy * size * 0.45, 2.4 * size),
                               (x + side * dx * size, y + dy * size, 0.6)), light=1.5, shadow=0, join=(x, y, 4))


def kite_shield(c):
    c.part("steel", c.polygon((7, 6), (20, 2), (33, 6), (32, 19), (27, 29), (20, 38), (13, 29), (8, 19), bevel=3),
           finish=METAL, light=0.4)
    field = c.part("blue", c.polygon((11, 9), (20, 6), (29, 9), (28, 19), (20, 32), (12, 19), bevel=8), shadow=0)
    c.fill(field & (abs(c.y - 19 - abs(c.x - 20) * 0.7) < 2), "gold", c.level + 0.8)
    c.pixels(17, 8, LARK_CREST, KEY)


def eagle_quiver(c):
    c.part("wood", c.curve((21, 14, 0.9), (9, 11, 0.9), (4, 20, 0.9), (10, 29, 0.9)), light=0.4)
    for x, y in ((25, 3), (31, 5), (35, 10)):
        c.fill(c.line((22, 18), (x, y)), "wood", 5)
        feather = c.part("bone", c.ellipse(x - 1, y + 2, 2, 4.4, turn=(x - 20) * 3), light=1.5, shadow=0)
        c.fill(feather & (c.y < y + 1), "red", 3)
    case = c.curve((12, 32, 4.6), (26, 13, 6.4))
    c.part("hide", case, within=case.v < 21, light=-0.2)
    for along in (1, 20):
        c.part("gold", case, within=abs(case.v - along) < 1.4, finish=METAL, shadow=0, light=0.3)
    c.pixels(14, 21, "W..W..y WY.Y.yy .YYWyy. ..Yyy.. ..y.o..", KEY)


def grimoire(c):
    pages = c.part("bone", c.polygon((9, 8), (34, 7), (34, 35), (11, 36)), light=1.2)
    c.shade(pages & ((c.y == 34) | (c.x == 33)), -1.5)
    c.part("red", c.polygon((22, 32), (25, 32), (25, 38), (23.5, 37), (22, 38)), shadow=0)
    cover = c.part("violet", c.polygon((6, 4), (31, 3), (31, 31), (6, 33), bevel=2), shadow=0, light=-0.3)
    c.shade(cover & (c.x == 10), -1.5)
    c.fill(cover & ((abs(c.x - 21) + abs(c.y - 17.5) > 19) & (c.x > 10) | (c.x < 10) & (c.y % 9 < 2)), "gold", 3.8)
    c.fill(abs(np.hypot(c.x - 20, c.y - 17) - 7) < 0.6, "gold", 4)
    c.pixels(15, 14, "...kkkkk... .kkVgGgVkk. kVVgwkGgVVk kVVgkkkgVUk .kkUhghUkk. ...kkkkk...", KEY)
    c.part("gold", c.polygon((29, 15), (35, 15), (35, 19), (29, 19)), finish=METAL, light=0.4, shadow=0)


def star_orb(c):
    c.part("gold", c.ellipse(20, 35, 10, 3), c.curve((20, 27, 4), (20, 34, 2.5)), finish=METAL, light=0.2)
    orb = c.part("blue", c.ellipse(20, 16, 13), light=-0.3)
    c.fill(orb & ~shift(orb, -2, -2), "cyan", 3)
    star = [(20 + (8 - 4.6 * (i % 2)) * np.sin(i * np.pi / 5), 17 - (8 - 4.6 * (i % 2)) * np.cos(i * np.pi / 5))
            for i in range(10)]
    c.part("gold", c.polygon(*star, bevel=3), light=1.5, shadow=0, contour=False)
    c.pixels(11, 7, "..ww .ww. ww.. w...", KEY)
    for side in (-1, 1):
        c.part("gold", c.curve((20 + side * 3, 30, 1.8), (20 + side * 10, 27, 1.5), (20 + side * 12, 21, 0.5)),
               finish=METAL, light=0.4, shadow=0)
    twinkle(c, 35, 5)


def winged_helm(c):
    for side in (-1, 1):
        wing(c, 20 + side * 8, 21, side, 0.95)
    helm = c.part("steel", c.ellipse(20, 20, 9.5, 11), c.polygon((11, 21), (29, 21), (28, 33), (20, 36), (12, 33),
                                                                 bevel=7), finish=METAL)
    c.fill(helm & (((abs(c.x - 20) < 1.5) & (c.y < 21)) | (abs(c.y - 19.5) < 1)), "gold", c.level.clip(2, 4) + 0.6)
    c.fill(helm & (((abs(c.y - 23) < 1.5) & (abs(c.x - 20) < 8)) | ((abs(c.x - 20) < 1.5) & (c.y > 23))), "navy", 0)
    c.part("red", c.ellipse(20, 18, 1.8), light=1, shadow=0)


def holy_water(c):
    flask = c.part("cyan", c.ellipse(20, 26, 11), c.curve((20, 10, 3.2), (20, 18, 3.2)), finish=METAL, light=0.6)
    c.fill(~grow(~flask) & (c.y > 21 + np.sin(c.x / 2)), "blue", c.level + 0.2)
    c.part("gold", c.polygon((20, 1), (24, 5), (22, 9), (18, 9), (16, 5), bevel=3),
           c.curve((16, 10, 1.4), (24, 10, 1.4)), finish=METAL, light=0.5)
    c.pixels(17, 24, "...W... ...W... ..WVY.. WWVVVYy ..YVy.. ...Y... ...y...", KEY)
    twinkle(c, 6, 11, "cyan")
    twinkle(c, 34, 14, "cyan")


def angels_halo(c):
    for side in (-1, 1):
        wing(c, 20 + side * 4, 33, side, 1.15)
    loop = [(20 + 12 * np.cos(a), 10 + 5 * np.sin(a), 1.7) for a in np.linspace(0, 2 * np.pi, 13)]
    c.part("gold", c.curve(*loop), light=1.4, shadow=0)
    c.part("cyan", c.polygon((20, 26), (24, 32), (20, 38), (16, 32), bevel=3), light=0.8, shadow=0)
    twinkle(c, 20, 21)


def smoke_bomb(c):
    for x, y, r in ((31, 14, 6), (26, 7, 5), (33, 6, 4), (34, 24, 4), (7, 31, 5), (29, 33, 5)):
        c.part("steel", c.ellipse(x, y, r), light=1, shadow=0, contour=False)
    ball = c.part("slate", c.ellipse(17, 23, 11.5), light=0.3)
    c.fill(ball & (abs(c.x - 17 + (c.y - 23) * 0.5 + (c.y - 23) ** 2 / 40 - 2) < 2.4), "red", c.level)
    c.part("gold", c.ellipse(13, 12, 3.4, 2, turn=-25), finish=METAL, shadow=0)
    c.fill(c.line((12, 10), (11, 6), (7, 6)), "sand", 5)
    twinkle(c, 5, 6, "fire")


def shadow_scroll(c):
    c.part("bone", c.polygon((8, 8), (32, 8), (32, 31), (8, 31), bevel=4), light=0.9)
    c.fill(c.box(8, 8, 25, 24) & (abs(c.y - 19.5) > 9), "red", 3)
    c.fill(c.ellipse(20, 19.5, 7).mask & ~c.ellipse(23, 17.5, 5.4).mask, "navy", 1)
    c.pixels(22, 15, "..r.. .rRr. rRFRr .rRr. ..r..", KEY)
    for x in (7, 33):
        c.part("gold", c.curve((x, 4, 1.6), (x, 35, 1.6)), finish=METAL, light=0.4, shadow=0)
        c.part("navy", c.curve((x, 0, 3.2), (x, 40, 3.2)), within=abs(c.y - 19.5) < 13, light=0.8)


def war_horn(c):
    c.part("red", c.curve((8, 22, 0.8), (12, 35, 1), (25, 36, 1), (30, 22, 0.8)), shadow=0)
    horn = c.curve((4, 11, 1.2), (8, 22, 2.8), (19, 26, 4.6), (28, 19, 6.2), (32, 8, 7.6))
    c.part("bone", horn, within=horn.v < 42, light=0.8)
    for along in (2, 17, 32):
        c.part("gold", horn, within=abs(horn.v - along) < 1.6, finish=METAL, shadow=0, light=0.3)
    c.part("gold", c.ellipse(30.5, 11, 8, 4, turn=18), finish=METAL, light=0.5, shadow=0)
    c.fill(c.ellipse(30.5, 10.6, 5.6, 2, turn=18).mask, "wood", 1)


def powder_keg(c):
    keg = c.part("wood", c.ellipse(19, 24, 13, 21), within=abs(c.y - 23 + (c.x - 19) ** 2 / 60) < 13.5,
                 texture=grain, light=0.6)
    for y in (17, 33):
        c.fill(keg & (abs(c.y - y + (c.x - 19) ** 2 / 60) < 1.2), "steel", c.level)
    c.part("wood", c.ellipse(19, 10, 10, 3.6, depth=0.3), light=1.2, shadow=0)
    c.fill(c.ellipse(19, 9.6, 7, 2).mask, "slate", 2)
    c.pixels(15, 20, "....e... ...eE... ..eEEe.e .eEffEee .eEfFfEe .eEFFfEe ..eEfEe.", KEY)
    c.fill(c.line((19, 9), (22, 3), (28, 5), (32, 4)), "sand", 5)
    twinkle(c, 34, 4, "fire")


def radiant_mail(c):
    c.part("steel", c.polygon((12, 26), (28, 26), (31, 36), (20, 38), (9, 36), bevel=4), pattern=scales, light=0.4)
    chest = c.part("steel", c.polygon((10, 7), (16, 6), (20, 10), (24, 6), (30, 7), (30, 19), (27, 28), (13, 28),
                                      (10, 19), bevel=8), finish=METAL, light=0.8)
    c.fill(chest & (~shift(chest, 0, 2) | (c.y > 26)), "gold", c.level.clip(2, 4) + 0.4)
    for side in (-1, 1):
        for dx, y, r in ((14, 15, 3.6), (12, 10, 5.4)):
            c.part("gold", c.ellipse(20 + side * dx, y, r, r * 0.75, turn=30 * side), finish=METAL, light=0.5)
    c.pixels(16, 14, "....y.... .y.YWY.y. ..YWGYy.. yYWGwgYyo ..YYgyo.. .y.yyo.o. ....o....", KEY)
    twinkle(c, 35, 27)
    twinkle(c, 4, 26)


def sun_crown(c):
    c.part("red", c.ellipse(20, 22, 12, 9), light=-0.2)
    c.part("gold", c.polygon((3, 14), (9, 22), (11, 12), (16, 21), (20, 12), (24, 21), (29, 12), (31, 22), (37, 14),
                             (33, 32), (20, 34), (7, 32), bevel=3), finish=METAL, light=0.6)
    c.part("bone", c.curve((7, 32, 2), (20, 35, 2.2), (33, 32, 2)), light=1.4, shadow=0)
    for x, ramp in ((12, "cyan"), (20, "red"), (28, "cyan")):
        c.part(ramp, c.ellipse(x, 27 + (x == 20), 2), finish=METAL, light=0.6, shadow=0)
    for angle in np.arange(0, 6.2, np.pi / 4):
        c.fill(c.line((20, 9), (20 + 7 * np.cos(angle), 9 + 7 * np.sin(angle))), "gold", 5)
    c.part("fire", c.ellipse(20, 9, 4), light=1.2, shadow=0, contour=False)
    for x, y in ((3, 13), (11, 11), (29, 11), (37, 13)):
        c.part("bone", c.ellipse(x, y, 1.3), light=2, shadow=0)


def masons_work(c):
    """A hammer over a half-mended wall, for the repair offer."""
    wall = c.box(3, 22, 34, 15) | c.box(3, 12, 12, 10) | c.box(3, 17, 19, 5)
    c.fill(wall, "stone", (3.3 + masonry(c.x, c.y - 2, 10, 5)).clip(1))
    c.part("wood", c.curve((35, 30, 1.8), (24, 11, 1.5)), texture=rings, light=1)
    c.part("steel", c.polygon((14, 10), (28, 2), (32, 9), (18, 17), bevel=3), finish=METAL, light=0.3)
    twinkle(c, 10, 7)
