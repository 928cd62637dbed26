"""Faces and hands for the bosses that have a woman's shape. A head's pen rests between the eyes."""
import numpy as np

from pictures.pixelkit import legend, shift

# The right-hand eye with its brow: 'H' brow, 'S' eye shadow, 'abcd' the iris from dark to light.
FIERCE_EYE = """
    ......HH.
    ...HHH...
    HHH..SS.k
    ..SSkkkkk
    .kkkkkkk.
    .kwakaVk.
    .VakkaVk.
    .VbccbV..
    ..UddU...
"""
SLY_EYE = """
    .....HH..
    .HHHH..H.
    ...SSSS.k
    .Skkkkkkk
    .kkkkkkk.
    .VwakaVk.
    .VbkkbVk.
    ..cddcU..
    ...zzz...
"""
GRIN = """
    Q.......Q
    .QQQQQQQ.
    .QVUVUVQ.
    ..VQqQV..
    ...qqq...
"""
SMIRK = """
    ......Q
    .QqQQQ.
    ..rRqV.
"""
SHRIEK = """
    .QQQQQ.
    QVVVVVQ
    .QkkkQ.
    ..qrq..
"""


def face(p, skin, tone, eye, iris, brow, mouth, lids=None):
    """A softly lit face with pointed ears. Returns its mask."""
    c = p.canvas
    for q in p.pair():
        c.part(skin, q.polygon((10, -2), (21, -8), (17, 1), (10, 6)), light=tone - 3.4, shadow=0)
        c.shade(q.line((12, 2), (17, -4)), -1.5)
    mask = c.part(skin, p.symmetric((4, -13), (10, -10), (12, -2), (11, 4), (7, 10), (1, 14)), shadow=3)
    c.fill(mask, skin, tone)
    c.fill(mask & ~shift(mask, -2, -1), skin, tone - 1)
    key = {**legend(**{iris: ".abcd"}), **legend(bone="...UV", red="QqrR"), "w": ("steel", 5), "H": brow,
           "z": (skin, tone - 1), "l": (skin, min(5, tone + 1)), "S": lids or (skin, tone - 1)}
    for q in p.pair():
        q.pixels(2, -6, eye, key)
    p.pixels(-9, 4, "lll .ll", key)
    p.pixels(-1, 2, ".l. .lz .z.", key)
    p.pixels(-(len(mouth.split()[0]) // 2), 7, mouth, key)
    return mask


def fringe(p, ramp, points, light=0, brow_line=-6):
    """A cap of hair whose lower edge zigzags through `points`, left to right, with a band of shine."""
    c = p.canvas
    crown = [(15, -6), (14, -13), (8, -18), (0, -19), (-8, -18), (-14, -13), (-15, -6)]
    mask = c.part(ramp, p.polygon(*points, *crown, bevel=6), light=light, shadow=1, contour=False)
    for x, y in points:
        if y < brow_line:
            c.shade(mask & p.line((x, y), (x * 0.8, y - 4), (x * 0.4, -18)), -1.2)
    shine = abs(np.hypot((c.x - p.x) / 1.5, c.y - p.y + 22) - 9 - c.x % 2 / 2) < 0.9
    c.shade(mask & shine & (c.x < p.x + 9), 1.2)


def open_hand(p, ramp, claws, light=0):
    """Spread fingers along the pen's x axis, the wrist at the pen."""
    c = p.canvas
    fingers = [p.at(3, 0, turn=turn) for turn in (-75, -28, 2, 32)]
    c.part(ramp, p.ellipse(3, 0, 4, 3.2), *(f.curve((1, 0, 1.4), (7, 0, 0.9)) for f in fingers), light=light, shadow=1)
    for finger in fingers:
        c.fill(finger.line((7.5, 0), (9.5, -0.6)), claws, 4)


def fist(p, ramp, light=0):
    """Four fingers closed round a shaft that runs along the pen's x axis."""
    c = p.canvas
    c.part(ramp, p.ellipse(0, 1, 7, 5.5), light=light)
    for x in (-5, -1.7, 1.7, 5):
        c.part(ramp, p.curve((x, -4, 1.8), (x, 2, 1.8)), light=light, shadow=0, join=p(x, 5, 3))
