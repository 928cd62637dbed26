"""High Priest Aldous and the Berserkers from close by, at Pipa's size. The pen rests between the eyes."""
import numpy as np

from pictures.bosses.anatomy import locks, trim
from pictures.bosses.figure import Figure
from pictures.bosses.regalia import gem, horn
from pictures.pixelkit import METAL, fur, grain, scales, shift
from pictures.story.pipa import hand
from pictures.story.pipa_face import KEY

SIZE, CENTRE = (120, 170), (60, 52)
WONDERING_EYE = ".kkkk. kVwAAk .VAkA. .VbcV. ..zz.."
MERRY_EYE = ". ..kk.. .kkkk. k....k"


def _bearded_head(p, hair, light, length, merry):
    c = p.canvas
    for q in p.pair():
        locks(c, hair, q, [[(12, -8, 3), (16, 4, 3.6), (16, 18, 1)]], light - 0.5)
    face = p.symmetric((12, -11), (13, 5), (9, 14)).mask
    c.fill(face, "skin", np.where(shift(face, -3, 0), 4.2, 3))
    for q in p.pair():
        c.fill(q.ellipse(9, 5, 2.2, 1).mask, "red", 5)
        q.pixels(4, -2, MERRY_EYE if merry else WONDERING_EYE, KEY)
        c.part(hair, q.curve((3, -6, 1.2), (8, -6.5, 1.7), (14, -3, 0.5)), light=light + 0.4, shadow=0, contour=False)
    beard = c.part(hair, p.curve((0, 17, 9), (0, length * 0.7, 7), (1, length, 0.6)),
                   *(q.curve((11, 9, 2.4), (8, 18, 5), (4, length * 0.8, 1.5)) for q in p.pair()), light=light)
    c.shade(beard, 0.55 * fur(c.x, c.y))
    c.fill(p.ellipse(0, 13, *((4, 4.5) if merry else (2, 2.5))).mask, "red", 1)
    c.fill(p.ellipse(0, 16, 2.2, 1).mask & merry, "red", 4)
    for q in p.pair():
        c.part(hair, q.curve((1, 8, 1.8), (6, 9.5, 2.2), (12, 13 - 4 * merry, 0.4)), light=light + 0.3, shadow=1,
               contour=False)
    c.part("skin", p.ellipse(0, 4, 2.6, 2.8), light=0.7, shadow=0, contour=False)


def _sleeve(p, elbow, wrist):
    c = p.canvas
    c.part("bone", p.curve((18, 26, 5.5), (*elbow, 6.5), (*wrist, 6)), light=1)
    c.part("gold", p.ellipse(*wrist, 6, 2.4), light=0.5, shadow=0)
    hand(p, wrist[0], wrist[1] - 4)
    c.part("skin", p.curve((wrist[0] - 2, wrist[1] - 4, 1.3), (wrist[0] - 5, wrist[1] - 7, 1)), light=1, shadow=0, contour=False)


def aldous(dancing=False):
    """He holds out his hands for the shard, unless he is dancing."""
    c = Figure(*SIZE)
    p = c.at(*CENTRE, turn=-7 * dancing)
    c.part("blue", p.symmetric((17, 17), (27, 32), (36, 110), bevel=8), light=-0.6)
    robe = c.part("bone", p.symmetric((12, 18), (17, 50), (24, 112), bevel=12), light=1)
    for q in p.pair():
        c.shade(robe & q.line((12, 58), (16, 110)), -1)
        c.part("gold", q.polygon((5, 20), (10, 20), (11, 92), (8, 96), (5, 92)), light=0.5, shadow=1)
        _sleeve(q, *(((33, 24), (39, 7 + 5 * q.side)) if dancing else ((27, 52), (18, 62))))
        trim(c, c.part("blue", q.polygon((4, 16), (17, 17), (27, 28), (20, 35), (7, 31), bevel=5)), "gold", 0, -1, 1)
    head = c.at(*CENTRE)
    _bearded_head(head, "bone", 1.2, 38, dancing)
    hat = head.at(0, -10, turn=9 * dancing)
    mitre = c.part("bone", hat.symmetric((0, -35), (11, -24), (16, -12), (14, 0), bevel=9), light=1.2)
    c.fill(mitre & (hat.symmetric((2, -36), (2, 0)).mask | hat.symmetric((17, -4), (17, 1)).mask), "gold", c.level - 0.5)
    c.part("gold", hat.symmetric((0, -24), (7, -16), (0, -8)), finish=METAL, light=0.7, shadow=1)
    gem(hat.at(0, -16), "cyan", 2.4)
    return c.image()


def tankard(p):
    c = p.canvas
    mug = c.part("wood", p.symmetric((5.5, -7), (6, 7), bevel=5), texture=grain, light=1, shadow=0)
    c.fill(mug & (p.line((-7, -3), (7, -3)) | p.line((-7, 5), (7, 5))), "steel", 4)
    c.part("bone", *(p.ellipse(x, y, 3) for x, y in ((-4, -8), (0, -10), (4, -8))), p.ellipse(5, -4, 1.4, 3), light=1.7,
           shadow=0)


def singing_berserker(hair, side):
    """He lifts his tankard on the given side."""
    c = Figure(*SIZE)
    p = c.at(*CENTRE, side=side)
    c.part("wood", p.ellipse(0, 36, 23, 20), p.ellipse(0, 66, 25, 30), pattern=scales, light=0.3)
    c.part("skin", p.curve((-22, 26, 7), (-31, 44, 6.5), (-22, 60, 5)), light=0.3)
    c.part("skin", p.curve((22, 26, 7), (36, 20, 6.5)), p.curve((36, 20, 6), (39, 0, 4.4)), light=0.4)
    c.part("steel", p.ellipse(38.5, 4, 5.4, 3), finish=METAL, shadow=1)
    c.part("wood", p.curve((-20, 50, 2.5), (18, 24, 2.5)), light=-1)
    for q in p.pair():
        c.part("fur", q.ellipse(15, 21, 13, 9, 20), pattern=fur, light=1)
    tankard(p.at(35, -11, turn=-10))
    hand(p, 41, -6)
    _bearded_head(p, hair, -0.3, 33, True)
    for q in p.pair():
        horn(q, "bone", (12, -15, 4), (21, -20, 3.2), (22, -34, 0.3), light=0.9)
    c.part("steel", p.ellipse(0, -10, 14.5, 14), finish=METAL, within=c.y < p.y - 9, light=0.3)
    c.part("gold", p.symmetric((15, -12), (15, -9)), light=0.3, shadow=1)
    return c.image()
