"""Pipa's head: an auburn bob under a green beret, round glasses, and a face for every mood.

The pen rests on the bridge of her glasses. The head is always drawn at the same size.
"""
from typing import NamedTuple

import numpy as np

from pictures.pixelkit import METAL, grow, legend, shift

KEY = {**legend(teal="Aabcd", red="QqrRp", skin="xzSsl", hide="HhI", cyan="..gGw"),
       "k": ("hide", 0), "V": ("bone", 5), "U": ("steel", 4)}

# Eyes and brows are those on the right of the picture; the others are their mirror images.
OPEN_EYE = """
    ..kkkkk..
    .kkkkkkkk
    kUAAAAAkk
    .VAAkAAUk
    .VAkkkAV.
    .VakkkaV.
    .VbbabbV.
    ..bcdcb..
    ...ccc...
"""
WIDE_EYE = """
    ..kkkkk..
    .kUUUUUkk
    kVVAAAVVk
    .VAAkAAV.
    .VakkkaV.
    .VbckcbV.
    .VVbcbVV.
    ..VVVVV..
    ...SSS...
"""
LAUGHING_EYE = """
    .
    .
    .
    ...kkk...
    ..kkkkkk.
    .kk...kkk
    .k.....k.
"""
WEEPING_EYE = """
    .
    .
    ......kk.
    ...kkkk..
    .kkkk....
    ..kkkkkk.
    ....GwwGG
    .....GwG.
    .....Gw..
    .....GG..
    .....Gw..
    ......G..
    ......g..
"""
CALM_BROW = ". ..HHHH.. .H....HH"
RAISED_BROW = "..HHHH.. .H....H."
WORRIED_BROW = ".HH..... ..HHH... .....HHH"
SMILE = """
    x.....x
    .xQQQx.
    .QrRRQ.
    ..zRz..
"""
LAUGH = """
    .QQQQQQQ.
    .QVVVVVQ.
    .QqqqqqQ.
    ..QRpRQ..
    ...zzz...
"""
GASP = """
    ..QQQ..
    .QqqqQ.
    .QqqqQ.
    QqRRRqQ
    .zzzzz.
"""
WONDER = ". ..Q.. .QqQ. .QRQ. ..z.."
WAIL = """
    ..QQQQQ..
    .QVVVVVQ.
    QqqqqqqqQ
    QqRRpRRqQ
    .zz...zz.
"""


class Mood(NamedTuple):
    left_eye: str
    right_eye: str
    brow: str
    mouth: str


CHEERFUL = Mood(OPEN_EYE, OPEN_EYE, CALM_BROW, SMILE)
ALARMED = Mood(WIDE_EYE, WIDE_EYE, WORRIED_BROW, GASP)
WINKING = Mood(OPEN_EYE, LAUGHING_EYE, RAISED_BROW, LAUGH)
BLISSFUL = Mood(LAUGHING_EYE, LAUGHING_EYE, RAISED_BROW, LAUGH)
AWED = Mood(OPEN_EYE, OPEN_EYE, RAISED_BROW, WONDER)
WEEPING = Mood(WEEPING_EYE, WEEPING_EYE, WORRIED_BROW, WAIL)

SIDE_LOCKS = (((15, -15, 4), (20, -3, 3.6), (21, 9, 3.6), (18, 17, 2.4), (13, 20, 0.4)),
              ((13, -16, 3), (17, -6, 2.2), (17.5, 5, 1.8), (14, 14, 0.3)))
FRINGE = (((8, -21, 4), (13, -15, 3.4), (16, -6, 0.3)), ((-6, -21, 4), (-13, -15, 3.6), (-17, -5, 0.3)),
          ((5, -22, 4), (7, -16, 3.4), (9, -11, 0.3)), ((-1, -22, 4), (-7, -16, 3.6), (-11, -10, 0.3)),
          ((3, -22, 4), (0, -15, 3.6), (-2, -7, 0.3)))


def _lock(p, joints, tone):
    c, mask = p.canvas, p.curve(*joints).mask
    c.fill(mask, "hide", tone)
    c.fill(mask & ~shift(mask, -2, 0), "hide", tone - 0.8)
    c.fill(mask & ~shift(mask, -1, -1) & (c.y > p.y - 16), "hide", 1)
    return mask


def back_hair(p):
    """Goes behind her neck and shoulders."""
    p.canvas.fill(p.symmetric((8, -22), (19, -14), (23, 2), (22, 14), (16, 20), (6, 20)).mask, "hide", 1)


def _features(p, mood):
    c = p.canvas
    for q, eye in zip(p.pair(), (mood.right_eye, mood.left_eye)):
        c.fill(q.ellipse(11, 9, 2.6, 1).mask, "red", 5)
        q.pixels(9, 9, "R.R.R", KEY)
        ring = abs(np.hypot(c.x - q(8, 0)[0], c.y - p.y) - 6.6) < 0.52
        c.fill(ring, "gold", np.where(c.x - q(8, 0)[0] + c.y - p.y < -3, 3, 2))
        q.pixels(4, -4, eye, KEY)
        if eye == OPEN_EYE:
            p.pixels(8 * q.side - 2, -2, "ww ww . ....w", KEY)
        elif eye == WIDE_EYE:
            p.pixels(8 * q.side - 1, -1, "w", KEY)
    c.fill(p.line((-1, -1), (1, -1)), "gold", 2)
    p.pixels(-1, 6, "l. .z", KEY)
    p.pixels(-(len(mood.mouth.split()[-1]) // 2), 10, mood.mouth, KEY)


def beret(p):
    c = p.canvas
    c.part("leaf", p.curve((3, -31, 1.2), (5, -35, 1)), light=0.3, shadow=0)
    c.part("leaf", p.ellipse(1, -21, 19, 4, 9), light=-1, shadow=2)
    felt = c.part("leaf", p.ellipse(4, -25, 23, 7.5, 11), light=0.1, shadow=0)
    c.shade(felt & (p.line((15, -19), (19, -23)) | p.line((8, -20), (10, -23))), -1)
    c.part("gold", p.ellipse(-9, -25, 3.2), finish=METAL, light=0.8, shadow=1)
    c.fill(p.line((-9, -26), (-9, -24)), "gold", 2)


def head(p, mood):
    c = p.canvas
    face = p.symmetric((8, -16), (16, -10), (16, 5), (14, 10), (9, 15), (3, 18)).mask
    c.fill(grow(face) & (c.y > p.y), "skin", 1)
    c.fill(face, "skin", 4.4)
    c.fill(face & ~shift(face, -2, -1), "skin", 3)
    _features(p, mood)
    hair = np.zeros_like(face)
    for joints in SIDE_LOCKS:
        for q in p.pair():
            hair |= _lock(q, joints, 2.4 if q.side > 0 else 3)
    for joints in FRINGE:
        hair |= _lock(p, joints, 3)
    c.fill(face & ~hair & shift(hair, 0, 2) & (c.level > 4.2) & (c.y < p.y - 4), "skin", 3)
    shine = abs(np.hypot((c.x - p.x) / 1.7, c.y - p.y + 27) - 12.5 - c.x % 2 / 2) < 0.8
    c.shade(hair & shine & (c.level > 2.3), 1.2)
    for q in p.pair():
        q.pixels(4, -11, mood.brow, KEY)
    beret(p)
