"""The maker's mark on the splash screen: a lark rising over the moor at dawn."""
import numpy as np

from pictures.catalogue import drawing
from pictures.interface.frames import blank, put
from pictures.interface.letters import lettered
from pictures.pixelkit import METAL, Canvas, dither, mottle, speckle

_SIZE, _MIDDLE, _RADIUS = 132, 65.5, 58


def _dawn(c, disc):
    c.fill(disc, "blue", np.interp(c.y, [8, 92], [1, 4.2]) + dither(c.x, c.y))
    c.fill(disc & (c.y < 44) & (speckle(c.x, c.y, 7) > 0.988), "cyan", 4)
    from_sun = np.hypot(c.x - 84, c.y - 98)
    c.fill(disc & (from_sun + 8 * dither(c.x, c.y) < 25), "blue", 5)
    c.fill(disc & (from_sun < 15), "fire", 5.2 - from_sun / 12)


def _moor(c, disc):
    for ramp, base, swing, phase, tone in (("violet", 96, 3, 0.4, 3), ("violet", 104, 4, 2.6, 2), ("teal", 113, 3, 5, 1)):
        below = c.y - base - swing * np.sin(c.x / 15 + phase)
        c.fill(disc & (below > 0), ramp, tone + (below < 1.3) + mottle(c.x, c.y))


def _wing(c, root, wrist, tips, light):
    for tip in tips:
        middle = (wrist[0] + tip[0]) / 2, (wrist[1] + tip[1]) / 2
        c.part("hide", c.curve((*wrist, 3), (*middle, 3.4), (*tip, 1.2)), shadow=0, light=light)
    c.part("gold", c.curve((*root, 6.5), (*wrist, 5.5), (wrist[0] - 5, wrist[1] - 9, 2)), light=light + 0.3, shadow=1)


def _lark(c):
    _wing(c, (70, 52), (68, 40), ((52, 30), (55, 22), (61, 17), (68, 15)), light=-0.6)
    for tip in ((27, 79), (30, 85), (35, 88)):
        c.part("hide", c.curve((54, 69, 3), (*tip, 1.8)), shadow=0)
    for tip in ((73, 36), (76, 33)):
        c.part("hide", c.curve((85, 42, 2.5), (*tip, 0.6)), shadow=0, light=0.5)
    c.part("fire", c.polygon((90, 43), (100, 40), (92, 46), bevel=1), c.polygon((91, 47), (99, 47), (90, 50), bevel=1),
           shadow=0, light=0.8)
    body = c.part("gold", c.curve((48, 74, 3), (68, 62, 10.5), (84, 47, 7.5)), light=0.5, shadow=1)
    c.fill(body & (0.72 * c.x + c.y > 113), "bone", 4.4 - (0.72 * c.x + c.y > 119))
    c.pixels(85, 43, "wk kk", {"k": ("navy", 0), "w": ("bone", 5)})
    _wing(c, (66, 58), (55, 47), ((43, 64), (35, 58), (28, 50), (25, 40), (28, 30), (37, 24)), light=0.4)


def _medal():
    c = Canvas(_SIZE, _SIZE)
    distance = np.hypot(c.x - _MIDDLE, c.y - _MIDDLE)
    _dawn(c, distance < _RADIUS)
    _moor(c, distance < _RADIUS)
    turn = np.radians(np.arange(0, 361, 15))
    c.part("gold", c.curve(*((_MIDDLE + _RADIUS * np.cos(a), _MIDDLE + _RADIUS * np.sin(a), 3.2) for a in turn)),
           finish=METAL, light=0.5)
    _lark(c)
    return c.image()


@drawing(sheet="maker")
def maker_mark():
    mark = put(blank(200, 176), _medal(), 100, 0, (0.5, 0))
    yield "UI/maker_mark.png", put(mark, lettered("LARKMOOR", size=24, width=200, ramp="bone"), 100, 157)
