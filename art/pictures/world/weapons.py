"""The shop's weapons, each on a canvas 40 pixels square. Most lie on its rising diagonal."""
import numpy as np

from pictures.inks import KEY, twinkle
from pictures.pixelkit import METAL, grain, leaves, rings, scales, shift


def at(along, across=0):
    """A point on the diagonal: `along` runs from 0 at the butt to 34 at the tip, `across` towards the lower right."""
    return 3 + along + across, 37 - along + across


def _rod(c, *joints):
    return c.curve(*[(*at(along), radius) for along, radius in joints])


def _plate(c, *corners, bevel=2):
    return c.polygon(*[at(*corner) for corner in corners], bevel=bevel)


def _blade(c, ramp, start, tip, half_width):
    """A two-edged blade: lit above its ridge, dark below. Returns the mask of the ridge."""
    blade = c.part(ramp, _plate(c, (start, -half_width), (tip - 4, -half_width), (tip, 0), (tip - 4, half_width),
                                (start, half_width)), shadow=0)
    c.fill(blade, ramp, np.where(c.x + c.y < 40, 4.2, 2.8) + 2 * (c.x + c.y == 40))
    return blade & (abs(c.x + c.y - 40) < 1.5) & (c.x < at(tip - 7)[0])


def _hilt(c, grip, guard, reach, sweep=0, gem=None):
    c.part(grip, _rod(c, (2, 1.6), (9, 1.6)), texture=rings, light=0.3)
    c.part(guard, c.curve((*at(9 + sweep, -reach), 1.2), (*at(9), 2.1), (*at(9 + sweep, reach), 1.2)),
           c.ellipse(*at(1.5), 2.3), finish=METAL, light=0.5)
    if gem:
        c.part(gem, c.ellipse(*at(9), 2), finish=METAL, light=0.6, shadow=0)


def iron_sword(c):
    _blade(c, "steel", 9, 32, 2)
    _hilt(c, "wood", "stone", 5)


def heros_blade(c):
    c.fill(_blade(c, "steel", 9, 35, 3), "cyan", 3)
    _hilt(c, "blue", "gold", 7, 3, "red")
    twinkle(c, 24, 6, "cyan")
    twinkle(c, 34, 20, "cyan")


def dawn_sword(c):
    rays = [(23 + (15 - 6 * (i % 2)) * np.cos(i * np.pi / 12), 17 + (15 - 6 * (i % 2)) * np.sin(i * np.pi / 12))
            for i in range(24)]
    c.fill(c.polygon(*rays).mask, "fire", (5.4 - np.hypot(c.x - 23, c.y - 17) / 4).clip(2))
    c.fill(_blade(c, "steel", 9, 35, 2.5), "gold", 4)
    _hilt(c, "bone", "gold", 8, 4, "cyan")


def _bow(c, ramp, stave, arrowhead):
    c.fill(c.line(at(*stave[0][:2]), at(*stave[-1][:2])), "bone", 4)
    c.part(ramp, c.curve(*[(*at(along, across), r) for along, across, r in stave]), light=0.7, shadow=0)
    c.part("red", c.curve((*at(15, -6), 2), (*at(19, -6), 2)), texture=rings, shadow=0)
    c.fill(c.line(at(17, -10), at(17, 11)), "wood", 5)
    c.part(arrowhead, _plate(c, (17, -15), (19, -10), (15, -10)), light=1.2, shadow=0)
    c.part("bone", _plate(c, (17, 7), (19, 10), (19, 13), (17, 11), (15, 13), (15, 10)), light=1.4, shadow=0)


def longbow(c):
    _bow(c, "wood", ((1, 1, 0.7), (8, -4, 1.5), (17, -6, 1.8), (26, -4, 1.5), (33, 1, 0.7)), "steel")


def gale_bow(c):
    for along, side in ((9, -1), (25, 1)):
        for i in range(3):
            c.part("bone", c.curve((*at(along - 2 * i * side, -5), 1.8),
                                   (*at(along + (3 - 3 * i) * side, -7.5 - i * 1.4), 0.5)), light=1.4, shadow=0)
    _bow(c, "teal", ((0, -1, 0.7), (3, 1, 1.4), (9, -5, 2), (17, -6, 2), (25, -5, 2), (31, 1, 1.4), (34, -1, 0.7)),
         "cyan")
    c.fill(c.line((13, 36), (20, 33), (24, 35), (21, 37)) | c.line((36, 13), (33, 20), (35, 24), (37, 21)), "cyan", 4)


def oak_staff(c):
    c.part("wood", c.curve((*at(1), 1.2), (*at(10, 0.6), 1.7), (*at(19, -0.6), 2), (24, 14, 2.4), (24, 7, 2.4),
                           (31, 4, 2.2), (36, 10, 1.8), (33, 16, 1)), texture=grain, light=0.7)
    c.part("leaf", c.ellipse(30, 11, 3), finish=METAL, light=0.8, shadow=0)
    c.part("leaf", c.ellipse(17, 14, 4, 2, turn=40), c.ellipse(27, 22, 4, 2, turn=30), pattern=leaves, light=0.6)
    c.part("gold", _rod(c, (13, 2), (14, 2)), finish=METAL, shadow=0)


def _lance(c, ramp, guard):
    c.part("wood", _rod(c, (0, 1.3), (10, 1.3)), light=0.6)
    point = c.part(ramp, _rod(c, (9, 4.2), (20, 2.4), (34, 0.3)), finish=METAL, light=0.3, within=c.x - c.y > -16)
    c.part(guard, c.ellipse(*at(9), 7, 2.2, turn=45), finish=METAL, light=0.4, shadow=0)
    return point


def steel_lance(c):
    c.part("red", c.polygon(at(26), at(19), (35, 30), (32, 22), (38, 22)), light=0.4)
    _lance(c, "steel", "stone")


def dragon_lance(c):
    for side in (-1, 1):
        wing = [(9, 0), (8, 8), (14, 13), (14, 9), (18, 9), (16, 5), (19, 2)]
        c.part("red", _plate(c, *[(along, across * side) for along, across in wing], bevel=3), light=0.3)
    point = _lance(c, "teal", "gold")
    c.shade(point, scales(c.x, c.y) * 0.6)
    c.fill(point & (c.x - c.y > 17), "gold", c.level + 0.8)
    c.part("fire", c.ellipse(*at(10), 2), light=1.2, shadow=0)


def silver_mace(c):
    c.part("steel", _rod(c, (1, 1.3), (22, 1.5)), c.ellipse(*at(1.5), 2.3), finish=METAL, light=0.3)
    c.part("teal", _rod(c, (4, 1.8), (10, 1.8)), texture=rings, light=0.5, shadow=0)
    x, y = at(24)
    for angle in np.arange(0, 6.2, np.pi / 4):
        c.part("steel", c.curve((x, y, 5), (x + 11 * np.cos(angle), y + 11 * np.sin(angle), 0.5)), finish=METAL,
               shadow=0, contour=False)
    c.part("steel", c.ellipse(x, y, 6), finish=METAL, light=0.5)
    c.pixels(x - 2, y - 2, "..W.. .WYy. WYGyo .yyo. ..o..", KEY)


def shuriken(c):
    for turn in range(4):
        def turned(x, y):
            cos, sin = np.cos(turn * np.pi / 2 + 0.3), np.sin(turn * np.pi / 2 + 0.3)
            return 19.5 + x * cos - y * sin, 19.5 + x * sin + y * cos
        for side in (-1, 1):
            c.fill(c.polygon(turned(0, 0), turned(18, 0), turned(5, 5 * side)).mask, "steel",
                   ((4.6, 2.6), (2, 3.4), (3, 4.6), (5, 3))[turn][side > 0])
    c.part("slate", c.ellipse(19.5, 19.5, 4.5, depth=0.4), light=0.8, shadow=0)
    c.erase(c.ellipse(19.5, 19.5, 2).mask)


def battle_axe(c):
    c.part("wood", _rod(c, (1, 1.6), (30, 1.6)), texture=grain, light=0.6)
    for side in (-1, 1):
        bit = [(21, 1), (19, 4), (15, 6), (18, 9.5), (23, 10.5), (27, 9), (29.5, 5.5), (26, 4), (25, 1)]
        head = c.part("steel", _plate(c, *[(along, across * side) for along, across in bit], bevel=3), light=-0.2)
        c.fill(head & ~shift(head, -2 * side, -2 * side), "steel", 5)
    c.part("gold", _rod(c, (21, 2.4), (25, 2.4)), finish=METAL, shadow=0)
    c.part("red", _rod(c, (3, 1.9), (9, 1.9)), texture=rings, shadow=0)


def titan_hammer(c):
    c.part("slate", _rod(c, (1, 1.8), (31, 1.8)), texture=rings, light=1)
    c.part("gold", c.ellipse(*at(1.5), 2.6), finish=METAL, light=0.4)
    c.part("steel", c.curve((*at(22, -20), 7.5), (*at(22, 20), 7.5)), finish=METAL, light=-0.3,
           within=abs(c.x + c.y - 40) < 16)
    for side in (-1, 1):
        c.part("gold", _plate(c, (16.5, 6 * side), (27.5, 6 * side), (27, 9 * side), (17, 9 * side)), finish=METAL,
               light=0.3, shadow=0)
    c.pixels(22, 10, "...FF.. ..FfE.. .FfE... FffffF. ..EfFE. ..fFE.. .fE....", KEY)


def flintlock(c):
    c.part("wood", c.curve((7, 32, 3.6), (9, 24, 2.8), (15, 19, 3), (29, 14, 1.8)), texture=grain, light=0.6)
    c.fill(c.line((15, 23), (17, 27), (21, 25), (21, 20)), "gold", 4)
    c.part("steel", c.curve((15, 16, 2.2), (34, 9, 1.9)), finish=METAL, light=0.2, shadow=1)
    c.part("gold", c.ellipse(35, 8.5, 1.4, 3.2, turn=-20), c.ellipse(7, 33, 4, 2.4, turn=15),
           c.curve((26, 10, 0.8), (27.5, 15, 0.8)), finish=METAL, light=0.5, shadow=0)
    c.pixels(10, 10, "54... .43.5 ..354 .43.3 43... Yyy.. Yyyo.", KEY)


def thunder_cannon(c):
    barrel = c.curve((11, 25, 7.5), (36, 8, 4.6))
    c.part("blue", barrel, c.ellipse(3, 30, 2), finish=METAL, within=barrel.v < 24, light=-0.2)
    for along in (5, 15):
        c.part("gold", barrel, finish=METAL, within=abs(barrel.v - along) < 1.2, shadow=0, contour=False)
    c.part("gold", c.ellipse(30, 12, 3, 6.6, turn=-35), finish=METAL, shadow=0, light=0.4)
    c.fill(c.ellipse(30.5, 11.5, 1.4, 4, turn=-35).mask, "cyan", 4)
    c.fill(c.polygon((31, 10), (33, 3), (35, 6), (39, 1), (36, 11), (34, 8)).mask, "fire", 4.6)
    wheel = c.part("wood", c.ellipse(18, 30, 7.5, depth=0.5), light=0.8)
    spokes = (c.x == 18) | (c.y == 30) | (abs(c.x - 18) == abs(c.y - 30))
    c.fill(wheel & (np.hypot(c.x - 18, c.y - 30) < 5.6) & ~spokes, "wood", 0)
    c.pixels(17, 29, "WYy Yyo yoo", KEY)
    c.pixels(6, 6, "...FF ..Ff. .FfF. ..fF. .fF.. .f...", KEY)
