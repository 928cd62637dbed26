"""The company seen from behind, looking out over the realm, and the blue banner that they follow."""
from functools import lru_cache
from math import sin, tau
from typing import Callable, NamedTuple

import numpy as np

from pictures.bosses.anatomy import locks, trim
from pictures.bosses.figure import Figure
from pictures.inks import KEY
from pictures.pixelkit import METAL, fur, grow, shift
from pictures.story.painting import lit
from pictures.world.soldiers import soldier
from pictures.world.stonework import LARK_CREST

WIND_FRAMES = 4


def _helmet(p, ramp):
    p.canvas.part(ramp, p.ellipse(0, 0, 6, 6.5), p.symmetric((5, 1), (7, 7)), finish=METAL, light=0.3, shadow=1)
    p.canvas.shade(p.line((-5, 3), (0, 4), (5, 3)), -1.5)


def _sword(p, length, width):
    c = p.canvas
    c.part("steel", p.symmetric((0, -length), (width, 5 - length), (width, -4), bevel=2), finish=METAL, light=1, shadow=0)
    c.part("gold", p.curve((-width - 3, -3, 1), (width + 3, -3, 1)), p.curve((0, -3, 1), (0, 5, 1)), light=0.8, shadow=0)


def _commander(p, hand, gust):
    _helmet(p, "steel")
    locks(p.canvas, "bone", p, [[(0, -6, 2), (4, -10, 2.8), (11, -7 + gust, 2.4), (17, -1 - gust, 0.4)]], 1.4)
    p.canvas.pixels(p.x - 1, p.y + 21, LARK_CREST, KEY)
    _sword(hand.at(0, 0, turn=-12), 32, 1.8)


def _kael(p, hand, gust):
    c = p.canvas
    _sword(p.at(-9, 3, turn=205), 46, 3)
    for lag, length in ((1, 22), (-1, 30)):
        c.part("red", p.curve((2, 7, 2), (length * 0.45, 7 + lag * (2 + gust), 2.2), (length * 0.8, 4 - lag * gust, 1.8),
                              (length, 5 + lag * (3 + gust), 0.4)), light=0.3, shadow=0)
    c.part("red", p.ellipse(0, 7, 7, 2.6), light=0.3, shadow=1)
    c.part("steel", p.ellipse(0, 0, 5.6), light=0.6, shadow=1)
    locks(c, "steel", p, [[(x * 0.3, y * 0.3, 2.6), (x + 1, y, 0.3)]
                          for x, y in ((-8, -4), (-5, -9), (0, -10), (5, -9), (8, -4), (7, 3), (-7, 3), (1, 6))], 1)


def _archer(p, hand, gust):
    c = p.canvas
    c.fill(hand.line((3, -19), (3, 21)), "bone", 4)
    c.part("wood", hand.curve((3, -19, 0.5), (-1, -9, 1), (-1, 0, 1.2), (-1, 10, 1), (3, 21, 0.5)), light=1, shadow=0)
    c.part("bone", *(p.curve((7, 10, 0.6), (x, 3, 1)) for x in (8, 11)), light=1.5, shadow=0)
    c.part("wood", p.curve((7, 11, 2.8), (-2, 28, 2.4)), light=0.6)
    c.part("gold", p.ellipse(0, 1, 5.4, 5.8), light=0.4, shadow=1)
    locks(c, "gold", p, [[(0, 2, 2), (3, 9, 2.6), (8 + gust, 17, 0.4)]], 0.7)
    c.part("leaf", p.symmetric((0, -9), (5, -5), (8, 0), (0, -1), bevel=3), light=0.3, shadow=1)
    c.part("red", p.curve((3, -4, 1), (8, -10, 1.5), (12, -11 + gust, 0.3)), light=0.6, shadow=0)


def _mage(p, hand, gust):
    c = p.canvas
    c.part("wood", hand.curve((0, -24, 1.2), (0, 28, 0.9)), light=0.7, shadow=0)
    c.part("fire", hand.ellipse(0, -27, 3), light=1.4, shadow=0)
    c.part("bone", p.ellipse(0, 3, 5.5, 6), light=1, texture=fur)
    c.part("violet", p.ellipse(0, -1, 12, 3.2, 5), light=-0.2)
    hat = c.part("violet", p.curve((0, -4, 5.4), (1, -11, 3.2), (5, -17, 1.8), (10, -16 + gust, 0.4)), shadow=0,
                 within=c.y < p.y)
    c.fill(hat & (c.y > p.y - 3), "gold")


def _berserker(p, hand, gust):
    c = p.canvas
    c.part("wood", hand.curve((0, -26, 1.2), (0, 22, 1.2)), light=0.5, shadow=0)
    for q in hand.pair():
        c.part("steel", q.polygon((1, -22), (8, -28), (10, -20), (8, -12), (1, -17), bevel=3), finish=METAL, light=0.6)
    c.part("wood", p.ellipse(0, 12, 14, 7), pattern=fur, light=0.6)
    locks(c, "fire", p, [[(x, 1, 2.6), (x * 1.3 + 1 + gust / 2, 12, 0.6)] for x in (-3, 3, 0)], -0.6)
    for q in p.pair():
        c.part("bone", q.curve((4, -2, 2), (10, -5, 1.6), (10, -12, 0.3)), light=1, shadow=0)
    c.part("steel", p.ellipse(0, 0, 6), finish=METAL, within=c.y < p.y + 3, shadow=1)


def _paladin(p, hand, gust):
    c = p.canvas
    c.part("gold", hand.curve((0, -34, 0.8), (0, 28, 0.8)), light=0.6, shadow=0)
    c.part("steel", hand.symmetric((0, -45), (2.5, -36), (0, -32)), light=1.4, shadow=0)
    for q in p.pair():
        c.part("bone", q.polygon((5, 1), (7, -6), (12, -11), (11, -2)), light=1.5, shadow=0)
    _helmet(p, "gold")
    c.part("gold", p.ellipse(2, 25, 3.4), light=0.8, shadow=0, contour=False)


def _aldous(p, hand, gust):
    c = p.canvas
    c.part("gold", hand.curve((0, -24, 0.8), (0, 28, 0.8)), hand.ellipse(0, -27, 4), finish=METAL, light=0.6, shadow=0)
    c.part("cyan", hand.ellipse(0, -27, 2.4), light=1.5, shadow=0)
    locks(c, "bone", p, [[(x, 0, 2.8), (x * 1.2 + 1, 10, 1)] for x in (-3, 3, 0)], 1.4)
    mitre = c.part("bone", p.symmetric((0, -17), (6, -9), (5.5, 0), bevel=4), light=1.3, shadow=1)
    c.fill(mitre & ((abs(c.x - p.x) < 1) | (c.y > p.y - 2)), "gold", 3.8)
    for x in (-2, 2):
        c.part("gold", p.curve((x, 1, 0.9), (x + 2, 10, 1), (x + 6 + gust, 19, 1.2)), light=0.6, shadow=1)


def _pipa(p, hand, gust):
    c = p.canvas
    c.part("red", hand.polygon((-4, -5), (3, -6), (4, 5), (-3, 6)), shadow=0)
    c.fill(hand.line((-4, -5), (3, -6)), "bone", 5)
    bob = c.part("hide", p.ellipse(0, 1, 7, 7), p.ellipse(1 + gust / 2, 5, 8, 3.6), shadow=1)
    c.shade(bob & ((c.x - p.x) % 3 < 1) & (c.y > p.y + 2), -0.9)
    c.part("leaf", p.ellipse(-1, -4, 9.5, 4, -12), p.curve((-2, -7, 0.7), (-3, -10, 0.6)), light=0.4, shadow=1)


class Hero(NamedTuple):
    dress: Callable  # draws the head at its first pen and what is carried at its second
    cape: str
    sleeves: str
    hem: int         # how far the cape hangs below the shoulders; at 40 it sweeps the ground
    build: float = 1
    hand: tuple = (-15, 16)


COMPANY = {
    "commander": Hero(_commander, "blue", "steel", 33, 1.05, (-18, -7)),
    "kael": Hero(_kael, "blue", "blue", 22, hand=(-12, 20)),
    "archer": Hero(_archer, "leaf", "wood", 24, 0.88),
    "mage": Hero(_mage, "violet", "violet", 40, 0.92),
    "berserker": Hero(_berserker, "fur", "skin", 24, 1.3, (-19, 16)),
    "paladin": Hero(_paladin, "bone", "gold", 35, 1.1),
    "aldous": Hero(_aldous, "blue", "bone", 41, 0.95),
    "pipa": Hero(_pipa, "leaf", "bone", 27, 0.8, (-12, 15)),
}


def _cape(p, hero, phase):
    c, half, blown = p.canvas, 9 * hero.build, hero.hem / 4
    edge = [(across * (half + 4) + blown * (0.8 + across * 0.6) + 1.6 * sin(phase - across * 2),
             hero.hem - 2 * across * across - across + 1.3 * sin(phase + across * 5)) for across in np.linspace(1, -1, 9)]
    cloth = p.polygon((-half, 2), (-4, -2), (4, -2), (half, 2), (half + blown / 2 + 1, hero.hem / 2), *edge, bevel=5)
    down = (c.y - p.y).clip(0) / p.scale
    folds = np.sin((c.x - p.x - down ** 2 / 150) / p.scale / (half + down * 0.2) * 9 + np.sin(phase - down / 9) * 0.9)
    mask = c.part(hero.cape, cloth, light=0.9 if hero.cape == "bone" else 0, shadow=1)
    c.shade(mask, folds * (down / 14).clip(0, 1) * 0.9)
    if hero.hem > 25:
        trim(c, mask & (c.y > p.y - 9), "gold", 0, -1)


@lru_cache(None)
def from_behind(name, frame=0, scale=1):
    hero, phase = COMPANY[name], tau * frame / WIND_FRAMES + len(name)
    c = Figure(round(72 * scale), round(100 * scale))
    p = c.at(36 * scale, 54 * scale, scale=scale)
    for q, hand in zip(p.pair(), ((11 * hero.build + 2, 19), (-hero.hand[0], hero.hand[1]))):
        c.part("navy", q.curve((4 * hero.build, 20, 3.4), (5.5 * hero.build, 33, 2.6)), light=1)
        c.part("wood", q.curve((5.5 * hero.build, 33, 2.8), (6 * hero.build, 41, 2.3)), q.ellipse(7 * hero.build, 42, 3.4, 2))
        c.part(hero.sleeves, q.curve((8 * hero.build, 4, 3), (hand[0] - 1, hand[1] / 2 + 3, 2.5), (*hand, 2)), light=0.3)
    _cape(p, hero, phase)
    if hero.sleeves in ("steel", "gold"):
        for q in p.pair():
            c.part(hero.sleeves, q.ellipse(9 * hero.build, 2, 4.6, 3.2, 25), finish=METAL, light=0.4, shadow=1)
    hero.dress(p.at(0, -8), p.at(*hero.hand), 1.5 * sin(phase))
    c.part("skin", p.ellipse(*hero.hand, 1.8), light=0.3, shadow=0)
    return c.image()


@lru_cache(None)
def banner(width, pole, frame=0):
    """The lark on blue, flying to the right of a pole at the picture's left edge."""
    c, height = Figure(width + 8, pole), width * 0.55
    along = (c.x - 4) / width
    swell = along * 8 - tau * frame / WIND_FRAMES
    down = (c.y - 9 - np.sin(swell) * along.clip(0) ** 0.7 * width / 16 - along * 4) / height
    cloth = (along >= 0) & (down >= 0) & (down <= 1) & (along < 0.76 + abs(down - 0.5) * 0.5)
    folds = 0.9 * np.cos(swell)
    c.fill(cloth, "blue", 2.6 + folds)
    c.fill(cloth & grow(~cloth), "gold", 3.6 + folds)
    u, v = abs(along - 0.36) * width / height, down - 0.5
    wings = (u < 0.42) & (v > 0.02 - u * 0.85) & (v < 0.2 - u * u * 2.2 - 0.05 * (u * 11 % 1))
    lark = wings | (np.hypot(u, v + 0.12) < 0.085) | (u < 0.05 + (v - 0.2).clip(0) * 0.5) & (v > -0.2) & (v < 0.36)
    c.fill(cloth & shift(lark, 1, 1), "blue", 1)
    c.fill(cloth & lark, "gold", 4 + folds * 0.7)
    c.part("wood", c.curve((3, 6, 1), (3, pole, 1)), light=0.8, shadow=0)
    c.part("gold", c.polygon((3, 1), (5, 5), (3, 8), (1, 5)), light=1.2, shadow=0)
    return c.image()


def stranger():
    """The Commander on the night of the arrival, hooded and facing us."""
    c = Figure(60, 86)
    p = c.at(28, 26)
    for q in p.pair():
        c.part("steel", q.curve((4, 30, 3.4), (6, 55, 2.6)), q.ellipse(7, 56, 4, 2), finish=METAL, light=-0.5)
    c.part("steel", p.symmetric((8, 0), (8, 34), bevel=6), finish=METAL, light=-0.4)
    c.part("wood", p.symmetric((8, 21), (8, 24)), shadow=1)
    for q in p.pair():
        cloak = q.polygon((0, -2), (11, 0), (15, 20), (19 + 5 * q.side, 47), (8 + q.side, 50), (5, 16), bevel=5)
        trim(c, c.part("blue", cloak, light=-0.3), "gold", q.side, 0)
    c.part("blue", p.symmetric((0, -21), (7, -16), (9, -5), (6, 1), (0, 3), bevel=5))
    c.fill(p.symmetric((0, -15), (5, -10), (4, -3), (0, 0)).mask, "navy", 0)
    p.pixels(-3, -6, "zSSSSSz .zSSSz. ..zzz..", KEY)
    c.part("gold", p.ellipse(0, 4, 2.2), light=1, shadow=0)
    return c.image()


def army(s, ranks):
    """Soldiers marching away from us; each rank is (y, left, right)."""
    for rank, (y, left, right) in enumerate(ranks):
        for file, x in enumerate(range(left, right + 1, 19)):
            art = soldier((rank * 4 + file * 2) % 9 + 1, "back", file % 3)
            s.stand(lit(art, "navy 2", 0.2), x, y + file % 2 * 2)
