"""The rabbits who run the casino: croupiers, dancers and waiters, all from one figure that can be posed.

A rabbit's pen rests between its feet; it stands 46 pixels tall, ears included.
"""
from typing import NamedTuple

import numpy as np

from pictures.bosses.figure import Figure
from pictures.catalogue import drawing
from pictures.inks import KEY, shadowed, twinkle
from pictures.pixelkit import METAL, legend, shift

_FACE_KEY = {**KEY, **legend(red="QqrRp"), "w": ("steel", 5), "b": ("blue", 3)}
BRIGHT = """
    ..kk.....kk..
    .kwkk...kwkk.
    .kkkk...kkkk.
    .kbbk...kbbk.
    ..kk.rRr.kk..
    pp....q....pp
    ....qq.qq....
"""
LAUGHING = """
    .
    ..kk.....kk..
    .k..k...k..k.
    .k..k...k..k.
    .....rRr.....
    pp..QQQQQ..pp
    ....QwwwQ....
    .....QRQ.....
"""
WINKING = """
    ..kk.........
    .kwkk.....kk.
    .kkkk...kk...
    .kbbk....kkk.
    ..kk.rRr.....
    pp..QQQQQ..pp
    .....QRQ.....
"""
DOWNCAST = """
    ...kk...kk...
    .kk.......kk.
    .
    .kkkk...kkkk.
    .G...rRr...G.
    .G....q....G.
    .....qqq.....
    ....q...q....
"""


class Pose(NamedTuple):
    """Pairs are (right of the picture, left), each measured outwards from the middle."""
    paws: tuple = ((4, -11), (4, -11))
    feet: tuple = ((4, -2), (4, -2))
    ears: tuple = (2, 2)  # how far each tip flops outwards
    face: str = BRIGHT
    lean: float = 0


class Look(NamedTuple):
    fur: str
    light: float
    cloth: str
    skirt: bool = False


CROUPIER = Look("bone", 1.5, "red")
DANCER = Look("sand", 1.7, "cyan", skirt=True)
WAITER = Look("hide", 1.1, "leaf")
HERALD = Look("stone", 1.4, "blue")


def _head(p, look, pose):
    c = p.canvas
    for q, flop in zip(p.pair(), pose.ears):
        middle, tip = (4.5 + flop * 0.3, -14), (5 + flop, -20 + flop * flop / 14)
        c.part(look.fur, q.curve((3.5, -5, 1.8), (*middle, 3), (*tip, 1.6)), light=look.light - 0.2, shadow=0)
        c.fill(q.curve((3.8, -8, 0.3), (*middle, 1.2), (tip[0] - flop * 0.15, tip[1] + 1.5, 0.3)).mask, "red", 4.6)
    head = c.part(look.fur, p.ellipse(0, -1, 8, 7), p.ellipse(0, 2, 10, 5.4), shadow=1, join=p(0, -9, 7))
    c.fill(head, look.fur, np.where(shift(head, -2, -1), 3.2, 2.2) + look.light)
    c.fill(p.ellipse(0, 4, 4, 2.6).mask, "bone", 5)
    x, y = p(0, 0)
    c.pixels(round(x) - 6, round(y) - 2, pose.face, _FACE_KEY)
    if look.skirt:
        c.part("red", p.ellipse(-8, -6, 2.6), light=0.9, shadow=0)
        p.pixels(-8, -6, "W")


def _skirt(p, look):
    c = p.canvas
    for ramp, width, hem, light in (("bone", 13, -5, 1.8), (look.cloth, 12, -7, 0.3)):
        frill = c.part(ramp, p.symmetric((5, -13), (width - 2, hem - 3), (width, hem), (5, hem + 1), bevel=3),
                       light=light, shadow=0)
        c.shade(frill & (c.x % 3 == 0) & (c.y > p(0, hem - 3)[1]), -1)
    c.fill(p.line((-5, -12), (5, -12)), "gold", 4)


def _waistcoat(p):
    p.canvas.fill(p.symmetric((3, -18), (0, -11)).mask, "steel", 5)
    p.pixels(0, -10, "Y . Y")
    p.pixels(-3, -17, "YY...YY YYyWyYY yo...oy")


def rabbit(p, look, pose):
    """Returns a pen at each paw, for whatever it holds."""
    c, body = p.canvas, p.at(0, 0, turn=pose.lean)
    fur = {"light": look.light, "shadow": 0}
    c.part("bone", body.ellipse(8, -7, 3), light=1.8)
    for q, (x, y) in zip(p.pair(), pose.feet):
        c.part(look.fur, q.curve((3, -8, 3), (x, y, 2)), q.ellipse(x + 1, y, 3.8, 2, turn=(y + 2) * 7), **fur)
    c.part(look.cloth, body.ellipse(0, -12, 6.5, 7), light=0.1, shadow=1)
    _head(body.at(0, -25), look, pose)
    if look.skirt:
        _skirt(body, look)
    else:
        _waistcoat(body)
    for q, paw in zip(body.pair(), pose.paws):
        c.part(look.fur, q.curve((6.5, -15, 1.7), (*paw, 1.9)), q.ellipse(*paw, 2.2), **fur)
    return [q.at(*paw) for q, paw in zip(body.pair(), pose.paws)]


def standing(size, look, pose, hop=0, holding=None):
    """A rabbit over its shadow; `holding(right, left)` draws what is in its paws."""
    c, x, y = Figure(*size), size[0] // 2, size[1] - 3
    paws = rabbit(c.at(x, y - hop), look, pose)
    if holding:
        holding(*paws)
    return shadowed(c, x, y, 10 - hop / 2, 2)


def cheer(side):
    """One paw in the air and the ears flung the other way."""
    return Pose(((13, -25), (11, -12))[::side], ((7, -5), (3, -2))[::side], (-1, 7)[::side], LAUGHING, -5 * side)


def coin(p, radius):
    c = p.canvas
    c.part("gold", p.ellipse(0, 0, radius, depth=0.5), finish=METAL, light=0.8, shadow=1)
    c.fill(p.ellipse(0, 0, radius * 0.75).mask, "gold", 2.6)
    c.fill(p.ellipse(0.4, 0.4, radius * 0.68).mask, "gold", 4)
    g = p.at(0, 0, scale=radius / 10)
    c.part("gold", g.curve((3, -3, 0.8), (0, -4.4, 0.8), (-4, 0, 1.1), (0, 4.4, 0.8), (3.4, 3, 0.8), (3.4, 0.6, 0.8)),
           g.curve((1, 0.6, 0.6), (4, 0.6, 0.6)), light=-1.2, shadow=0, contour=False)


def _pompoms(*paws):
    for paw in paws:
        paw.canvas.part("gold", paw.ellipse(1, -1, 3.6), *(paw.at(1, -1, turn=turn).ellipse(3.6, 0, 1.4)
                                                           for turn in range(0, 360, 60)), light=1, shadow=0)


@drawing(sheet="casino", atlas="casino")
def croupiers():
    yield "casino/bunny_stop.png", standing((38, 54), CROUPIER, Pose(paws=((8, -9), (8, -9)), ears=(7, 1)))
    for frame, side in ((1, 1), (2, -1)):
        yield f"casino/bunny_{frame:02}.png", standing((38, 54), CROUPIER, cheer(side), hop=2 * frame - 1)


@drawing(sheet="casino", atlas="casino")
def dancers():
    kick = Pose(((15, -26), (15, -14)), ((13, -9), (2, -2)), (-1, 8), WINKING, -8)
    steps = (kick, Pose(((15, -27),) * 2, ((6, -3),) * 2, (5, 5), LAUGHING),
             Pose(kick.paws[::-1], kick.feet[::-1], kick.ears[::-1], BRIGHT, 8), Pose(((14, -11),) * 2, ears=(9, 9)))
    for frame, pose in enumerate(steps, 1):
        yield f"casino/dancer_{frame:02}.png", standing((54, 56), DANCER, pose, 4 * (frame == 2), _pompoms)


@drawing(sheet="casino")
def paymaster():
    c = Figure(64, 92)
    coin(c.at(45, 72), 15)
    rabbit(c.at(25, 88, scale=1.3), CROUPIER, cheer(-1)._replace(face=WINKING, lean=0))
    coin(c.at(9, 44), 6)
    for x, y, radius in ((50, 42, 6), (46, 16, 5), (14, 12, 4)):
        coin(c.at(x, y), radius)
    for x, y in ((58, 28), (30, 8), (4, 28), (58, 56)):
        twinkle(c, x, y)
    yield "UI/Movie/bunny_coin.png", shadowed(c, 33, 88, 26, 3)
