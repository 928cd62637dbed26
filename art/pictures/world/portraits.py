"""Head-and-shoulders portraits of the nine jobs, 32 pixels square."""
import numpy as np

from pictures.catalogue import drawing
from pictures.inks import KEY
from pictures.pixelkit import METAL, Canvas, fur, grain, legend, rings, shift
from pictures.world.gear import wing
from pictures.world.items import on_tile

SIZE, X = 32, 15.5
# Brows, eyes, nose and mouth, twelve pixels wide. '67' are the iris.
FACES = {
    "bold": ".mm......mm. ..mmm..mmm.. .kkk....kkk. .V6k....k6V. .V77....77V. ......S..... .....Sz..... . ....zzzz....",
    "gentle": """. ..nn....nn.. kkkk....kkkk .V6k....k6V. .V77....77V. .R........R. ......S..... ....q..q....
                 .....qq.....""",
    "serene": ". ..nn....nn.. . k..k....k..k .kk......kk. .R........R. ......S..... ....q..q.... .....qq.....",
    "fierce": "kk........kk .kkk....kkk. .Vkkk..kkkV. .VV6....6VV. ..zz....zz.. .....sS..... ....zSzz....",
    "wise": "VVVV....VVVU V..UU..UU..T .kkk....kkk. ..6k....k6.. ..SS.sS.SS.. .....sS..... ....zSzz....",
}


def _face(c, expression, eyes="blue"):
    c.part("skin", c.curve((X, 22, 2.5), (X, 26, 2.5)), light=-0.4, shadow=0)
    face = c.part("skin", c.ellipse(X, 17, 7, 7.5), shadow=1)
    c.fill(face, "skin", 4 - ~shift(face, -1, -1))
    c.pixels(10, 14, FACES[expression], {**KEY, **legend(**{eyes: ".67"})})


def _shoulders(c, ramp, pauldrons=None, **style):
    c.part(ramp, c.ellipse(X, 32, 13, 8), **style)
    for side in (-1, 1) if pauldrons else ():
        c.part(pauldrons, c.ellipse(X + side * 10, 28, 5.5, 4.5), finish=METAL)


def _cap(c, ramp, brow=13, **style):
    return c.part(ramp, c.ellipse(X, 14, 9, 9.5), within=c.y <= brow, shadow=1, **style)


def _locks(c, ramp, length, **style):
    for side in (-1, 1):
        c.part(ramp, c.curve((X + side * 7, 12, 2), (X + side * 8.5, 18, 1.8), (X + side * 7.5, length, 1)),
               shadow=0, **style)


def _beard(c, ramp, light):
    c.part(ramp, c.polygon((8, 18), (11, 21), (20, 21), (23, 18), (23, 25), (X, 32), (8, 25), bevel=3), pattern=fur,
           light=light, shadow=1, join=(X, 17, 7))
    for side in (-1, 1):
        c.part(ramp, c.curve((X + side, 21, 1), (X + side * 5, 23, 1)), light=light + 0.6, shadow=0, contour=False)
    c.pixels(14, 23, "QQQQ .qq.", KEY)


def swordsman(c):
    c.part("red", c.curve((16, 6, 2), (22, 4, 2.6), (27, 8, 2.4), (28, 16, 0.5)), texture=grain, light=0.5)
    _shoulders(c, "blue", "steel")
    _face(c, "bold")
    _locks(c, "steel", 23, finish=METAL)
    helmet = _cap(c, "steel", finish=METAL)
    c.fill(helmet & ((c.y > 11) | (abs(c.x - X) < 1)), "gold", c.level.clip(3, 5))


def archer(c):
    c.part("gold", c.curve((23, 14, 2.5), (26, 20, 2.6), (25, 28, 1)), texture=grain, light=0.5)
    _shoulders(c, "leaf")
    c.part("wood", c.curve((8, 26, 1), (18, 32, 1)), light=0.6, shadow=0)
    _face(c, "gentle", "leaf")
    _locks(c, "gold", 23, light=0.7)
    c.part("gold", c.polygon((8, 10), (23, 10), (22, 14), (18, 12), (14, 14), (13, 12), (9, 15)), light=0.9, shadow=0)
    c.part("leaf", c.polygon((4, 12), (10, 6), (18, 3), (23, 7), (27, 12), (X, 10), bevel=4), light=0.3, shadow=1)
    c.part("red", c.curve((11, 9, 0.8), (7, 6, 1.8), (4, 2, 0.6)), light=0.8, shadow=0)


def mage(c):
    _shoulders(c, "violet")
    _face(c, "wise", "cyan")
    _locks(c, "bone", 24, light=1.2)
    _beard(c, "bone", 1.2)
    hat = c.part("violet", c.polygon((9, 11), (13, 3), (20, 1), (26, 4), (20, 5), (23, 11), bevel=4), shadow=0)
    c.fill(hat & (abs(c.y - 8.5) < 1), "gold", c.level + 0.6)
    c.part("violet", c.curve((3, 13, 0.8), (X, 11, 1.6), (28, 13, 0.8)), shadow=1, light=0.2)


def lancer(c):
    for side in (-1, 1):
        wing(c, X + side * 7, 15, side, 0.66)
    _shoulders(c, "red", "steel")
    _face(c, "gentle", "violet")
    _locks(c, "red", 26, light=0.2)
    helmet = c.part("steel", c.ellipse(X, 14, 8.5, 9), within=c.y < 15 - abs(c.x - X) * 0.45, finish=METAL, shadow=1)
    c.fill(helmet & (abs(c.x - X) < 1), "gold", 4.4)
    c.pixels(15, 10, "Rr rq", KEY)


def cleric(c):
    _shoulders(c, "teal")
    c.part("bone", c.ellipse(X, 15, 10.5, 11), c.polygon((6, 16), (25, 16), (27, 27), (X, 29), (4, 27), bevel=4),
           light=1.2)
    _face(c, "serene")
    c.part("wood", c.polygon((9, 10), (22, 10), (23, 15), (17, 12), (X, 11), (14, 12), (8, 15)), light=0.9, shadow=0)
    c.part("teal", c.curve((8, 12, 1), (X, 9, 1.2), (23, 12, 1)), light=0.6, shadow=0)
    c.pixels(14, 5, ".WY. WYYy .Yy.", KEY)


def ninja(c):
    c.part("steel", c.curve((4, 6, 1), (10, 26, 1)), texture=rings, light=0.4)
    _shoulders(c, "navy", light=1)
    _face(c, "bold", "violet")
    c.part("navy", c.ellipse(X, 15, 9, 11), within=(abs(c.y - 16) > 3.5) | (abs(c.x - X) > 7), light=1.3, shadow=0,
           contour=False)
    c.part("red", c.curve((7, 10, 1.4), (24, 10, 1.4)), c.curve((24, 10, 1), (28, 7, 1)),
           c.curve((24, 10, 1), (28, 15, 1)), shadow=0, light=0.3)
    c.pixels(12, 9, "55544443 54k44k32 43333322", KEY)
    c.part("red", c.curve((8, 25, 1.6), (X, 27, 2), (23, 25, 1.6)), shadow=1)


def berserker(c):
    _shoulders(c, "wood", pattern=fur, light=0.5)
    _face(c, "fierce")
    _locks(c, "fire", 24, light=-0.5)
    _beard(c, "fire", -0.4)
    for side in (-1, 1):
        c.part("bone", c.curve((X + side * 7, 10, 2.2), (X + side * 11, 7, 1.7), (X + side * 10, 2, 0.4)), light=1.1)
    helmet = _cap(c, "steel", 12, finish=METAL, light=-0.3)
    c.fill(helmet & (c.y > 10), "wood", np.where(c.x % 3 == 0, 5, 3))


def musketeer(c):
    _shoulders(c, "cyan", light=-0.3)
    c.part("bone", c.polygon((8, 25), (23, 25), (22, 29), (X, 27), (9, 29)), light=1.8, shadow=0)
    _face(c, "bold", "wood")
    _locks(c, "wood", 24, light=0.2)
    c.pixels(10, 19, "m..........m mm.mmm.mmm.m .mmm....mmm. . .....mm..... .....mM.....", KEY)
    crown = c.part("cyan", c.ellipse(X, 10, 7, 6), within=c.y < 12, light=-0.4, shadow=0)
    c.fill(crown & (c.y > 8), "gold", 4)
    c.part("cyan", c.curve((3, 7, 1), (8, 11, 1.6), (19, 12, 1.4), (28, 13, 0.8)), light=-0.2, shadow=1)
    c.part("bone", c.curve((14, 8, 1), (20, 4, 2.2), (26, 5, 2), (28, 10, 0.6)), texture=grain, light=1.6, shadow=0)


def paladin(c):
    _shoulders(c, "bone", "gold", light=1.2)
    _face(c, "bold", "cyan")
    _locks(c, "gold", 22, light=0.8)
    _cap(c, "bone", 12, light=1.6)
    c.part("gold", c.polygon((7, 12), (6, 5), (11, 9), (X, 2), (20, 9), (25, 5), (24, 12), bevel=2), finish=METAL,
           light=0.6, shadow=0)
    c.pixels(14, 8, ".Gg. Gwgh .gh.", KEY)
    c.pixels(14, 27, ".WY. WGgy .yo.", KEY)


SITTERS = ((swordsman, "teal"), (archer, "blue"), (mage, "teal"), (lancer, "blue"), (cleric, "violet"),
           (ninja, "gold"), (berserker, "teal"), (musketeer, "red"), (paladin, "blue"))


@drawing(sheet="items", atlas="field")
def portraits():
    for job, (draw, backdrop) in enumerate(SITTERS, 1):
        c = Canvas(SIZE, SIZE)
        draw(c)
        c.erase((c.y > SIZE - 5) | (c.y > 20) & (abs(c.x - X) > 12))
        yield f"UI/menu_job/job_img_{job:02}.png", on_tile(c, SIZE, backdrop)
