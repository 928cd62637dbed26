"""What each boss throws at the tower. Every missile falls down the screen, so its trail points up."""
from math import cos, sin, tau

import numpy as np
from PIL import Image

from pictures.bosses.anatomy import feather, flame, piping
from pictures.bosses.cyclops import SKULL
from pictures.bosses.figure import Figure
from pictures.bosses.frames import ground_shadow
from pictures.bosses.succubus import heart
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, clouds, grow, mottle

SIZE = (40, 56)
HEAD = (20, 39)

# Each missile takes a pen at its head and `t`, which runs from 0 to 1 round its loop.


def blaze(p, ramp, t, radius=12, heat=0):
    lick, lag = 3 * sin(t * tau), 3 * cos(t * tau)
    flame(p.canvas, ramp, [p(0, 1, radius), p(lag / 2, -12, radius * 0.72), p(lick, -24, 3.5), p(-lag, -35, 0.5)],
          [p(-8, -2, 4), p(-12, -13, 3), p(-9 + lag / 2, -24 + lick, 0.4)],
          [p(8, -2, 4), p(12, -12, 3), p(10 - lick / 2, -22 - lick, 0.4)], seed=round(t * 12), heat=heat)
    motes(p, ramp, t)


def motes(p, ramp, t, rows="# +"):
    for i, x in enumerate((-14, 12, -6, 15)):
        p.pixels(x, -16 - 20 * ((t + i * 0.29) % 1), rows, {"#": (ramp, 5), "+": (ramp, 3)})


def boulder(p, t):
    """Dipped in pitch, so that it shows against the paving."""
    c, rock = p.canvas, p.at(0, 0, turn=360 * t)
    blaze(p, "fire", t, 12.5, -0.2)
    stone = c.part("stone", rock.polygon((-13, -5), (-6, -13), (5, -12), (14, -4), (12, 8), (3, 14), (-10, 10),
                                         bevel=8),
                   rock.polygon((-7, -4), (1, -8), (8, -1), (2, 7), (-6, 4), lift=6), texture=mottle, light=0.5)
    c.shade(stone & (rock.line((12, 7), (6, 4), (3, 9)) | rock.line((-6, -12), (-4, -6))), -2)
    c.fill(stone & rock.ellipse(-10, 3, 4, 6).mask, "leaf", c.level - 0.5)


def blazing_mask(p, t):
    """The first missile that a player meets, so it has to look like the fireball that Pipa calls it."""
    c = p.canvas
    blaze(p, "fire", t, 14)
    for q in p.pair():
        c.part("bone", q.curve((5, -6, 2), (8, -11, 1.5), (7, -16, 0.3)), light=1, shadow=0)
    c.part("blue", p.symmetric((5, -8), (8, -3), (7, 6), (3, 11), bevel=4), light=0.6, shadow=0)
    for q in p.pair():
        q.pixels(1, -4, "....kk ..kkk. kkFFk. .kFkk.")
    p.pixels(-4, 3, "kkkkkkkkk kVkVVVkVk .VkkkkkV. ..kkkkk.." if t < 0.5 else "k.......k kkkkkkkkk .VVVVVVV. ..kkkkk..")


def ink_bubble(p, t):
    c, squash = p.canvas, 1.5 * sin(t * tau)
    for i, x in enumerate((-9, 8, 0, -4, 11)):
        rise = (t + i / 5) % 1
        c.part("cyan", p.ellipse(x, -15 - 20 * rise, 3.6 - 2.4 * rise), finish=METAL, light=0.9, shadow=0)
    c.part("cyan", p.ellipse(0, 0, 13 + squash, 13 - squash), p.curve((0, -4, 9), (squash * 2, -22, 1)), light=0.7)
    swirl = p.at(0, 1, turn=120 * t)
    c.part("violet", swirl.ellipse(0, 0, 5.5),
           *(swirl.at(0, 0, turn=turn).curve((0, 0, 4), (6, -3, 2.6), (9, 3, 0.5)) for turn in (0, 120, 240)),
           light=-0.7, shadow=0, contour=False)
    p.pixels(-9, -8, "..www .ww.. ww... w....")


def feather_darts(p, t):
    c, flutter = p.canvas, 5 - 20 * t
    for x in (-15, -6, 7, 15):
        c.fill(p.line((x, -33 + abs(x) - flutter * np.sign(x) / 2), (x, -18 + abs(x) / 2)), "cyan", 5)
    for side, ramp in ((-1, "leaf"), (1, "leaf"), (0, "gold")):
        quill = p.at(side * 5, 6 - 3 * abs(side), turn=-90 + side * (15 + flutter) + flutter / 2)
        feather(quill, ramp, 38 - 8 * abs(side), 5, "red", 0.9)
        c.part("steel", quill.curve((3, 0, 2), (-8, 0, 0.3)), light=1.2, shadow=0)


def burning_skull(p, t):
    c = p.canvas
    blaze(p, "fire", t, 13, -0.5)
    c.part("bone", p.symmetric((3, 8), (4, 12 + 3 * t)), light=0.2, shadow=0)
    c.part("bone", p.ellipse(0, -3, 8.5, 7), p.curve((0, 0, 5), (0, 7, 3.4)),
           *(q.curve((6, -6, 2.5), (9, -13, 0.4)) for q in p.pair()), light=1, shadow=0)
    for q in p.pair():
        q.pixels(2, -4, "...kk .kkkk kkfkk kkkk.")
    p.pixels(-3, 5, "..kkk.. ...k... ....... k.k.k.k VkkkkkV")


def fireball(p, t):
    blaze(p, "fire", t)
    core = p.ellipse(0, 3, 8, 9 + sin(t * tau))
    p.canvas.shade(core.mask, core.height / 6)


def ball_lightning(p, t):
    c = p.canvas
    for i in range(7):
        bolt = p.at(0, 0, turn=i * 360 / 7 + 50 * t)
        c.part("gold", bolt.polygon((6, -2), (13, -4), (12, -1), (15.5, -2), (10, 4), (11, 1), (6, 2), bevel=1),
               light=1.4,
               shadow=0)
    trail = p.at(0, 0, side=1 if t < 0.5 else -1, turn=12 * t)
    c.part("gold", trail.polygon((-4, -8), (1, -18), (-5, -20), (3, -36), (1, -24), (7, -21), (3, -8), bevel=1),
           light=1.4)
    orb = p.ellipse(0, 0, 9)
    c.fill(orb.mask, "violet", 2 + orb.height / 3 + clouds(c.x / 2, c.y / 2, round(t * 3)) - 0.5)
    c.fill(p.ellipse(0, 0, 3.5).mask, "gold", 5)


def winged_heart(p, t):
    for i, x in enumerate((-7, 7, 0)):
        rise = (t + i / 3) % 1
        heart(p.at(x, -14 - 19 * rise, scale=0.8 - 0.45 * rise), "violet", 1.4)
    for q in p.pair():
        wing = q.at(6, -2, turn=-12 + 22 * sin(t * tau))
        p.canvas.part("violet", wing.polygon((0, 0), (4, -11), (11, -8), (9, -4), (11, 1), (7, 1), (5, 6)), light=0.3)
    heart(p.at(0, 1, scale=1.9 + 0.2 * cos(t * tau)))
    p.pixels(-7, -5, ".VV V.. V..")


def meteor(p, t):
    c = p.canvas
    blaze(p, "fire", t, 14.5, 0.3)
    rock = p.ellipse(0, 1, 11, turn=360 * t)
    crust = c.part("wood", rock, light=-0.9, shadow=0)
    vein = abs(clouds(rock.u / 5 + 9, rock.v / 5 + 9, 3) - 0.5)
    c.fill(crust & (vein < 0.08), "fire", 4.2 - vein * 30)


def evil_eye(p, t):
    c = p.canvas
    blaze(p, "violet", t, 14, 0.3)
    c.part("navy", p.ellipse(0, 1, 10.5), shadow=0)
    white = p.ellipse(0, -3, 10, 8).mask & p.ellipse(0, 5, 10, 8).mask
    c.fill(white, "fire", 4.6 - abs(c.x - p.x) / 2.6)
    c.fill(white & p.ellipse(round(2 * sin(t * tau)), 1, 1, 5).mask, "navy", 0)


def venom_serpent(p, t):
    c = p.canvas
    motes(p, "leaf", t, ".#. #++ .+.")
    body = c.curve(*(p(7 * sin(t * tau + i * 1.3) * min(1, i / 1.5), -6 * i, 5.2 - 0.75 * i) for i in range(7)))
    coil = c.part("leaf", body, light=0.8)
    c.fill(coil & (body.v % 8 < 2.5), "gold")
    c.fill(p.line((0, 10), (0, 13), (-2, 15)) | p.line((0, 13), (2, 15)), "red", 4)
    c.part("leaf", p.symmetric((4, -6), (9, -1), (7, 6), (3, 11), bevel=5), light=1)
    for q in p.pair():
        q.pixels(2, 0, "..kkk kkRrk krrk. .kk..")
        q.pixels(4, 10, "V V U")


def dream_bubble(p, t):
    c = p.canvas
    for i, x in enumerate((-11, 6, -3)):
        p.pixels(x, -19 - 17 * ((t + i / 3) % 1), "wwwww ...G. ..G.. .G... GGGGG")
    bubble = p.ellipse(0, 0, 13.5 + sin(t * tau), 13.5 - sin(t * tau))
    c.fill(bubble.mask, "violet", 5.4 - bubble.height / 3.6)
    moon = p.at(0, 0, turn=25 * cos(t * tau))
    c.part("gold", moon.ellipse(0, 1, 8), within=~moon.ellipse(4, -2, 6.5).mask, light=1.3, shadow=0)
    p.pixels(3, -4, ".W. WWW .W.")
    p.pixels(-10, -9, "..ww .w.. w...")


def black_heart(p, t):
    c = p.canvas
    blaze(p, "cyan", t, 14, 0.2)
    piping(c, grow(heart(p.at(0, 0, scale=1.7 + 0.15 * sin(t * tau)), "navy", 0.2)), "violet", 1.2)
    c.fill(p.line((0, -3), (-2, 0), (2, 3), (0, 7)), "cyan", 4)
    c.part("gold", p.symmetric((0, -16), (2, -11), (6, -14), (5, -8), bevel=1), light=0.9, shadow=0)


def spiked_ball(p, t):
    c = p.canvas
    for i in range(5):
        link = p.at(sin(t * tau + i) * i * 0.8, -14 - 4.6 * i)
        c.part("steel", link.ellipse(0, 0, 1 if i % 2 else 2.8, 3.4), finish=METAL, light=0.4, shadow=0,
               within=~link.ellipse(0, 0, 0.3, 1.2).mask | bool(i % 2))
    for turn in range(0, 360, 45):
        c.part("steel", p.at(0, -1, turn=turn + 45 * t).curve((9, 0, 3), (16, 0, 0.3)), light=1, shadow=0)
    c.part("red", p.ellipse(0, -1, 11), finish=METAL, light=-0.4)
    p.pixels(-4, -6, SKULL)


def black_shard(p, t):
    c = p.canvas
    blaze(p, "red", t, 13, 0.6)
    ridge = 4 * sin(t * tau + 0.6)
    outline = np.zeros(c.x.shape, bool)
    for corners, tone in ((((0, -22), (-8, -4), (ridge, -1)), 4), (((0, -22), (8, -4), (ridge, -1)), 2),
                          (((0, 14), (-8, -4), (ridge, -1)), 2), (((0, 14), (8, -4), (ridge, -1)), 0)):
        facet = p.polygon(*corners).mask
        c.fill(facet, "navy", tone)
        outline |= facet
    c.fill(grow(outline) & ~outline, "violet", 5)
    p.pixels(ridge - 1, -3, ".r. rRr rRr .r.")


# By boss: the missile, its frames and whether it casts a shadow.
MISSILES = {
    1: (boulder, 4, True),
    2: (blazing_mask, 4, True),
    3: (ink_bubble, 3, True),
    4: (feather_darts, 2, True),
    5: (burning_skull, 3, False),
    6: (fireball, 6, False),
    7: (ball_lightning, 3, False),
    8: (winged_heart, 4, True),
    9: (meteor, 6, False),
    10: (evil_eye, 3, True),
    11: (venom_serpent, 4, False),
    12: (dream_bubble, 4, False),
    13: (black_heart, 4, False),
    14: (spiked_ball, 4, False),
    15: (black_shard, 4, False),
}


@drawing(sheet="missiles", atlas="field")
def pictures():
    for boss, (missile, frames, casts_shadow) in MISSILES.items():
        for frame in range(frames):
            c = Figure(*SIZE)
            missile(c.at(*HEAD), frame / frames)
            yield f"effects/Fireballs/{boss:02}_attack{frame + 1:02}.png", c.image()
        if casts_shadow:
            shadow = Image.new("RGBA", SIZE)
            shadow.paste(ground_shadow(24, 8), (8, SIZE[1] - 12))
            yield f"effects/Fireballs/{boss:02}_attack_shadow.png", shadow
