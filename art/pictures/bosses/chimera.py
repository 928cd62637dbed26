"""Boss 7, the Chimera: a lion in front, a goat behind and above, and a serpent for a tail."""
import numpy as np

from pictures.bosses.anatomy import bat_wing, locks, piping, trim
from pictures.bosses.beasts import GLARE, JAWS, coat, paw, ruff
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.catalogue import drawing
from pictures.inks import key_with
from pictures.pixelkit import METAL, fur, mottle, rings, scales

BOSS = Boss(7, (220, 168), shadow=(108, 153, 160, 22), face=(49, 80), backdrop="red")
LION_EYE = GLARE.replace("F", "w").replace("f", "G").replace("E", "g")


def serpent(c, sway, gape):
    tube = c.curve((166, 106, 6), (188, 112, 6), (206, 96, 6.5), (197 + sway / 2, 72, 6.5), (206 + sway / 2, 46, 6.5),
                   (199 + sway, 28, 6), (187 + sway, 28, 6))
    coil = c.part("leaf", tube, pattern=scales, light=0.2)
    c.fill(coil & ((tube.v + abs(tube.u + 3) * 1.2) % 15 < 4), "violet", c.level - 0.2)
    c.part("gold", tube, within=tube.u > 0.55 * tube.height, texture=rings, light=0.8, shadow=0, contour=False)
    p = c.at(186 + sway, 29, side=-1, turn=8)
    jaw = p.at(0, 4, turn=32 + gape)
    c.fill(c.polygon(p(0, 0), p(16, 2), p(10, 7), jaw(15, 0), jaw(0, 1)).mask, "red", 2)
    c.fill(p.line((6, 6), (15, 9), (21, 8), (26, 10)) | p.line((21, 8), (25, 6)), "red", 4)
    c.part("leaf", jaw.curve((-1, 1, 3.6), (17, 1, 1.6)), light=0.5, shadow=0)
    for x in (12, 17):
        c.part("bone", p.curve((x, 1, 1.2), (x - 1, 8, 0.2)), light=1.6, shadow=0, contour=False)
    c.part("leaf", p.polygon((-7, -4), (0, -8), (9, -7), (20, -3), (21, 1), (8, 2), (0, 6), (-6, 4), bevel=4),
           light=0.6,
           shadow=0, join=p(-7, 0, 6))
    p.pixels(4, -6, "kkk.... kfkkkk. kfFkfkk .kkkkk.")
    p.pixels(17, -2, "k")
    c.part("violet", p.curve((3, -7, 1.8), (-4, -13, 0.3)), light=0.8, shadow=0)


def goat_leg(c, p, reach, up, light):
    """The pen is at the hip."""
    hock, hoof = (13 + reach / 2, 28 - up), (8 + reach, 44 - up)
    c.part("bone", p.curve((-2, 14, 9), (*hock, 4.5)), p.curve((*hock, 4.5), (*hoof, 3.2)), light=light, texture=coat)
    foot = p.at(*hoof)
    c.part("wood", foot.polygon((-4, 0), (4, 0), (5, 7), (-8, 7)), finish=METAL, light=light - 0.3)
    c.shade(foot.line((-2, 3), (-3, 7)), -3)
    ruff(foot.at(0, -5), "bone", 1, 7, (45, -45, 0), 2.6, light=light + 0.3, droop=1)
    c.part("bone", p.ellipse(0, 1, 15, 18, turn=15), texture=coat, light=light + 0.1)
    for y in (8, -4):
        locks(c, "bone", p, [[(x, y - abs(x) / 4, 3.6), (x + 2, y + 9 - abs(x) / 4, 3.4),
                              (x + 6, y + 19 - abs(x) / 3, 0.3)]
                             for x in (10, 4, -3, -9)], light=light - y / 30, shadow=2)


def lion_leg(c, p, reach, up, light):
    """The pen is at the shoulder."""
    elbow, wrist = (4 + reach / 3, 22 - up / 2), (-3 + reach, 43 - up)
    ruff(p.at(*elbow), "gold", 4, 14, (95, 65), 4.4, light=light)
    c.part("gold", p.ellipse(0, 2, 13, 17, lift=1), p.curve((*elbow, 8.5), (elbow[0] - 3, elbow[1] + 7, 8.5),
                                                            (*wrist, 6)),
           light=light, texture=mottle, shadow=3, join=p(0, -14, 9))
    paw(p.at(wrist[0] - 2, wrist[1] + 10), "gold", light, splay=-2)
    band = p.at(wrist[0] + 1, wrist[1] - 5)
    c.part("teal", band.curve((0, -10, 7.6), (0, 10, 7.6)), finish=METAL, light=light,
           within=abs(c.y - band.y + (c.x - band.x) ** 2 / 35) < 2.4)


def trunk(c):
    hide = c.part("gold", c.curve((72, 104, 25), (104, 105, 22), (132, 103, 16), (154, 104, 17)), texture=mottle)
    c.fill(hide & (c.x > 134 + abs(c.y % 8 - 4) * 2), "bone", c.level + fur(c.x, c.y) * 0.6)
    for x in (105, 113, 121, 129):
        c.fill(hide & c.curve((x - 1, 88, 2.6), (x + 2, 102, 1.8), (x, 114, 0.3)).mask, "wood", c.level - 0.6)


def wing(c, flap):
    """The far wing, raised behind the two heads."""
    p = c.at(92, 84, turn=5 * flap)
    bat_wing(c, p(0, 0), p(-10, -30), p(-26, -58), [p(16, -62), p(22, -42), p(24, -20)], p(16, 0), 0.9, "teal", "gold",
             0.6)


def goat(c, p):
    """The pen is on the skull; the goat looks over the lion's head."""
    c.part("bone", c.curve((122, 88, 15), (132, 68, 12), p(-6, 6, 9)), texture=coat, light=0.1, shadow=3)
    locks(c, "bone", c.at(0, 0), [[(x, 74, 5), (x * 1.4 - 53, 87, 4.6), (x * 1.5 - 67, 101 - abs(x - 128) * 0.6, 0.3)]
                                  for x in (139, 117, 134, 122, 128)], light=0.3, shadow=2)
    strap = c.part("teal", c.curve((118, 70, 2.4), (129, 74, 2.8), (142, 71, 2.4)), shadow=1)
    trim(c, strap, "gold", 0, -1)
    bell = c.part("gold", c.at(126, 76).symmetric((2, 0), (4, 3), (4, 7), (6, 10), bevel=3), finish=METAL, light=0.5)
    piping(c, bell & (c.y > 84), "gold", -0.6)
    c.part("violet", p.curve((5, -8, 3.5), (5, -19, 3), (-3, -26, 2), (-11, -26, 0.4)), texture=rings, light=-0.6)
    locks(c, "bone", p, [[(13, 14, 3.5), (12, 22, 3), (8, 31, 0.3)]], light=0.2)
    c.part("bone", p.curve((2, 7, 5), (17, 14, 2.6)), light=0.1, shadow=1)
    c.part("bone", p.ellipse(0, 0, 11, 10), p.curve((5, 0, 7), (20, 7, 4.4), lift=1), light=0.9, texture=mottle,
           shadow=1)
    c.fill(p.line((9, 9), (14, 11), (21, 11)), "bone", 0)
    p.pixels(20, 4, "kk. .kk ..k")
    p.pixels(13, 11, "V.V.V")
    p.at(10, -5, side=-1).pixels(0, 0, ".......kkk ....kkkkk. .kkkkffEk. kkFkkkkEk. .kffffEk.. ..kkkkk...")
    c.part("bone", p.curve((-6, 3, 2), (-14, 8, 3.2), (-23, 9, 0.5)), light=0.8)
    c.fill(p.line((-10, 6), (-15, 8), (-19, 9)), "skin", 2)
    c.part("violet", p.curve((0, -8, 5), (-8, -18, 5.4), (-21, -16, 4.8), (-26, -5, 3.8), (-20, 2, 2.8), (-14, -3, 1.8),
                             (-16, -9, 0.4)), texture=rings, light=0.1)


def mane(c, p, sway):
    """Three layers of wavy locks, parted at the crown and heaviest on the chest."""
    c.part("red", p.ellipse(3, 6, 32, 36), light=-1.2, shadow=4)
    for reach, width, light in ((40, 7, -0.6), (32, 6, 0.1), (24, 4.5, 0.7)):
        for angle in np.radians(np.arange(reach % 9, 180, 17)):
            out, down = np.sin(angle), np.cos(angle)
            for q in p.at(reach / 12, 0).pair():
                lock = [(out * 12, down * 14 - 3, width), (out * reach * 0.68, down * reach * 0.7 - 4, width),
                        (out * reach * 0.92, down * reach * 0.92 + 2, width * 0.6),
                        (out * (reach + 1) + 2 + sway * q.side, down * reach + 4 + 7 * max(out, down), 0.3)]
                locks(c, "red", q, [lock], light=light, shadow=2)


def lion_head(c, p):
    for q in p.pair():
        c.part("gold", q.ellipse(16, -16, 5, 5.5), light=0.3)
        c.fill(q.ellipse(16, -15, 2, 2.6).mask, "wood", 1)
    c.part("gold", p.symmetric((0, -14), (9, -17), (16, -10), (18, 1), (14, 12), (9, 18), bevel=8), light=0.5,
           texture=mottle)
    ruff(p.at(-1, 19), "bone", 3, 12, (-35, 35, 0), 4, light=0.7, droop=1)
    c.part("bone", p.ellipse(-1, 16, 10.5, 9.5), light=0.7, shadow=0, join=p(-1, 27, 7))
    p.pixels(-10, 9, JAWS)
    c.part("gold", p.symmetric((2, -7), (4, 3), bevel=2), light=1.1, contour=False, shadow=2)
    c.part("bone", *(p.ellipse(x - 1, 7, 6.4, 3.8, turn=2 * x) for x in (-5.5, 5.5)), light=1.2, shadow=0)
    p.pixels(-5, 2, "kkkkkkkkk kabbaaaAk .kAaaaAk. ...kAk... ....k.... ....k.... ..kkkkk..", key_with("wood"))
    for q in p.pair():
        q.pixels(4, -8, LION_EYE)
        c.shade(q.line((4, -2), (7, 1), (12, 3), (13, 9)) | q.line((2, -7), (3, -12)), -1.6)
        q.at(-q.side, 0).pixels(5, 6, "t.t .t.")
    locks(c, "red", p, [[(0, -21, 4.5), (-2, -16, 3), (0, -11, 0.3)]], light=0.6)


def chimera(pose):
    c, reach, swing = Figure(220, 168), 7 * pose.step, round(pose.swing)
    ahead, behind = 6 * max(0, swing), 6 * max(0, -swing)
    serpent(c, 3 * swing, 8 * pose.step)
    goat_leg(c, c.at(140, 101), -reach, behind, -1.1)
    lion_leg(c, c.at(58, 100), reach - 8, ahead, -0.8)
    wing(c, swing)
    trunk(c)
    goat_leg(c, c.at(158, 106), reach, ahead, 0.1)
    goat(c, c.at(126 + swing, 44 - round(2 * pose.step), side=-1))
    lion_leg(c, c.at(88, 104), -reach, behind, 0.1)
    lion = c.at(50, 74 + round(2 * pose.step))
    mane(c, lion, 2 * swing)
    lion_head(c, lion)
    c.backlight("fur", 4)
    return c.image()


@drawing(sheet="bosses", atlas="boss07")
def pictures():
    yield from BOSS.pictures(chimera)
