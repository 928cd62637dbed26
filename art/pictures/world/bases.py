"""The nine buildings that the jobs live in."""
import numpy as np

from pictures.catalogue import drawing
from pictures.inks import KEY, key_with, shadowed
from pictures.pixelkit import METAL, Canvas, fur, masonry, shift, shingles
from pictures.world.stonework import cone_roof, dome, drum

SIZE = 28, 32
DOOR = ".MMM. MnnmM MnmmM MnmYM MnmmM MnmmM"
PENNANT = "Wdccb. Yccbba Ybba.. y..... y..... o....."


def _block(c, ramp, left, top, right, bottom, **style):
    return c.part(ramp, c.polygon((left, top), (right, top), (right, bottom), (left, bottom)), **style)


def tent(c):
    wall = c.part("bone", c.polygon((4, 18), (23, 18), (24, 28), (14, 29), (3, 28), bevel=7), light=0.7)
    c.shade(wall & (c.x % 5 == 2), -0.8)
    c.fill(c.polygon((13.5, 20), (17, 29), (10, 29)).mask, "wood", 0.2 + (c.y > 26))
    roof = c.part("blue", c.polygon((13.5, 7), (18, 13), (26, 18), (20, 21), (7, 21), (1, 18), (9, 13), bevel=6),
                  light=0.2)
    c.fill(roof & (np.floor((c.x - 13.5) / (c.y - 4.5) * 3.2 + 0.5) % 2 == 1), "bone", c.level + 0.8)
    c.fill(roof & ~shift(roof, 0, -1), "gold", 3.6 - c.x / 18)
    c.pixels(13, 1, PENNANT, key_with("red"))


def watch_post(c):
    c.fill(c.line((8, 19), (20, 28)) | c.line((19, 19), (7, 28)), "wood", 3)
    for top, foot in ((8, 5), (19, 22)):
        c.part("wood", c.curve((top, 8, 0.9), (top, 18, 1), (foot, 29, 1.2)), light=0.6, shadow=0)
    c.fill(c.box(9, 8, 10, 6), "wood", 0.6)
    deck = _block(c, "wood", 5, 14, 22, 19, light=1.2)
    c.shade(deck & (c.x % 3 == 1) & (c.y > 14), -1.3)
    c.part("gold", c.polygon((13.5, 1), (25, 9), (2, 9), bevel=4), pattern=fur, light=0.4)
    c.pixels(10, 15, "..VVU.. .VrrrU. VrVVUqT VrVrUqT UrUUUqT .UqqqT. ..TTT..", KEY)


def mage_tower(c):
    drum(c, 13.5, 14, 26, 7, light=0.5)
    cone_roof(c, 13.5, 13, 10.5, 10, "violet")
    c.pixels(11, 23, ".kkk. khghk kgGgk kGwGk kGwGk kgGgk", KEY)
    c.pixels(10, 9, ".WY. WY.. WY.. .YYy", KEY)
    c.pixels(22, 4, ".G. GwG .G.", KEY)


def stable(c):
    wall = _block(c, "wood", 3, 17, 24, 28, light=0.9)
    c.shade(wall & (c.x % 3 == 0), -0.9)
    c.fill(c.box(6, 20, 10, 9), "wood", 0)
    c.pixels(7, 20, "..V.V... .mVVU... mVVkVU.. mVVVVVU. mVUTUUt. NNNNNNNn nmnnnmnm nnmnmnnm nnnmnnnm", KEY)
    c.pixels(18, 24, ".WYYy. WYyYyo YYYyyo YyYyoo yyoyoo", KEY)
    c.part("red", c.polygon((5, 9), (22, 9), (26, 18), (1, 18), bevel=2), pattern=shingles, light=0.3)
    c.pixels(7, 1, "5dddccbb.. 4ccccbbbba 3cbbaa.... n......... n......... n......... n......... m.........",
             key_with("gold"))


def chapel(c):
    _block(c, "bone", 3, 20, 24, 28, light=0.6)
    c.part("teal", c.polygon((5, 14), (22, 14), (26, 20), (1, 20)), pattern=shingles, light=0.2)
    _block(c, "bone", 9, 9, 18, 29, light=1.3)
    c.part("teal", c.polygon((13.5, 1), (20, 10), (7, 10), bevel=4), light=0.4)
    c.pixels(11, 12, ".kkkk. kkWykk kWYyok kYyyok kkkokk", KEY)
    c.pixels(12, 18, ".Gg. GRrh .gh.", KEY)
    c.pixels(11, 23, ".MMMM. MnnmmM MnnmmM MnYymM MnnmmM MnnmmM MnnmmM", KEY)
    for x in (5, 21):
        c.pixels(x, 23, "Gg gh gh", KEY)


def pagoda(c):
    for half, top, bottom in ((8, 19, 28), (5, 8, 16)):
        wall = _block(c, "bone", 13.5 - half, top, 13.5 + half, bottom, light=1.2, shadow=0)
        c.fill(wall & (abs(c.x - 13.5) > half - 2), "red", 3 - (c.x > 13))
        reach = half + 4.5
        c.part("navy", c.polygon((13.5 - half + 3, top - 4), (13.5 + half - 3, top - 4), (13.5 + half + 1, top - 1),
                                 (13.5 + reach, top - 3), (12.5 + reach, top + 1), (14.5 - reach, top + 1),
                                 (13.5 - reach, top - 3), (12.5 - half, top - 1)),
               pattern=lambda x, y: 0.7 - 1.2 * (x % 2), light=1.4)
    c.pixels(13, 1, "Wy Yo yo", KEY)
    c.pixels(12, 11, "kkkk kfEk", KEY)
    c.pixels(10, 23, "kkkkkkkk kFfkkfEk kffkkEEk kkkkkkkk kffkkEEk kkkkkkkk", KEY)


def yurt(c):
    for side in (-1, 1):
        c.part("bone", c.curve((13.5 + side * 4, 13, 2.2), (13.5 + side * 10, 9, 1.8), (13.5 + side * 9, 2, 0.3)),
               light=1)
    hide = c.part("hide", c.ellipse(13.5, 25, 12, 15), within=c.y < 29, light=0.1)
    c.fill(hide & (abs(c.y - 22 - abs(c.x % 6 - 3)) < 1), "bone", c.level + 0.6)
    c.part("fur", c.polygon((9, 10), (18, 10), (24, 18), (20, 17), (17, 19), (13.5, 17), (10, 19), (7, 17), (3, 18),
                            bevel=4), pattern=fur, light=1)
    c.fill(c.ellipse(13.5, 28, 3, 6).mask & (c.y < 29), "wood", 0)
    c.pixels(11, 13, ".VVUU. VVVUUT VkVUkT .VUUT. .U.T..", KEY)


def forge(c):
    def bricks(x, y):
        return 0.7 * masonry(x, y, 5, 3)
    _block(c, "hide", 3, 17, 24, 28, pattern=bricks, light=-0.3)
    c.part("steel", c.polygon((6, 11), (22, 11), (26, 18), (1, 18)), pattern=shingles, light=-0.4)
    _block(c, "hide", 17, 7, 22, 15, pattern=bricks)
    _block(c, "stone", 16, 6, 23, 7, light=1.2, shadow=1)
    c.pixels(12, 1, ".VVU..... VVUUT.VU. .UTT.VUUT ......UT.", KEY)
    c.pixels(5, 21, "..4433.. .4kkkk2. 4keEEek2 4kEffEk2 3kfFFfk2 3kfFFfk2 33333222 22222211", KEY)
    c.pixels(15, 24, "55444443 ..3332.. ...32... ..4332.. .nnnmmm.", KEY)


def shrine(c):
    c.fill(c.box(6, 14, 16, 12), "blue", 2)
    c.pixels(11, 17, "..Yy.. .YWYy. YWVVYy YWVVYy .YYYy. ..yy..", KEY)
    for x in (5, 9, 18, 22):
        _block(c, "bone", x - 0.5, 14, x + 0.5, 25, light=1.6, shadow=0)
    _block(c, "bone", 3, 25, 24, 26, light=1.4, shadow=0)
    _block(c, "bone", 1, 28, 26, 29, light=1, shadow=0)
    dome(c, 13.5, 11, 8, "gold")
    c.part("bone", c.polygon((2, 12), (25, 12), (24, 14), (3, 14), bevel=1), light=1.6)
    c.part("cyan", c.ellipse(13.5, 12, 1.6), finish=METAL, shadow=0, light=1)


BUILDERS = (tent, watch_post, mage_tower, stable, chapel, pagoda, yurt, forge, shrine)


def base(job):
    c = Canvas(*SIZE)
    BUILDERS[job - 1](c)
    return shadowed(c, 14, 28, 13, 3)


@drawing(sheet="soldiers", atlas="field")
def bases():
    for job in range(1, len(BUILDERS) + 1):
        yield f"jobBase/job_base_{job:02}.png", base(job)
