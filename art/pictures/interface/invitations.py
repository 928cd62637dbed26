"""The illustrations of the dialogs that ask for something: a review, a video, a look at another game."""
import numpy as np

from pictures.bosses.figure import Figure
from pictures.casino import rabbits
from pictures.catalogue import drawing
from pictures.interface import icons
from pictures.interface.frames import centred, chamfered, gild, plant, put, side_by_side
from pictures.interface.letters import caption
from pictures.pixelkit import Canvas, dither, grain, speckle
from pictures.story import pipa, pipa_face
from pictures.words import LANGUAGES
from pictures.world import nature
from pictures.world.bases import base
from pictures.world.soldiers import soldier

_PANEL = 260, 130
_STRIP = 234, 66


def _rays(size, x, y, ramp):
    c = Canvas(*size)
    rays = np.sin(np.arctan2(c.y - y, c.x - x) * 14) > 0
    c.fill(c.y >= 0, ramp, (2.7 - np.hypot(c.x - x, c.y - y) / 110 + dither(c.x, c.y) * 0.5).clip(0.6) + 0.7 * rays)
    return c


def _framed(image):
    c = Canvas(*image.size)
    gild(c, c.y >= 0, rings=((0, 0), (4, 3), (0, 0)))
    return centred(image, c.image(outline=False))


@drawing(sheet="invitations")
def review():
    scene = _rays(_PANEL, 44, 70, "blue").image(outline=False)
    put(scene, pipa.pipa((80, 150), (40, 38), pipa_face.BLISSFUL, pipa.taking_stock, standing=True), 46, 8, (0.5, 0))
    for i in range(5):
        put(scene, icons.star(30), 108 + 31 * i, 60 + 2 * (i - 2) ** 2)
    for language in LANGUAGES:
        panel = put(scene.copy(), caption("enjoying", language, 20, 166), 170, 25)
        put(panel, caption("tell_us", language, 16, 160, ramp="bone", tones=(5.4, 4.4)), 170, 104)
        yield language + "UI/Review/review_img.png", _framed(panel)


@drawing(sheet="invitations")
def video():
    """A frame of film, dark on the left where the offer is written, with a pale ticket for its green sum."""
    c = _rays(_PANEL, 230, 56, "violet")
    c.fill(c.x + 24 * dither(c.x, c.y) < 190, "navy", 1)
    c.fill(gild(c, chamfered(c, 14, 41, 150, 19), rings=((4, 3),)), "bone", 5)
    edge = np.minimum(c.y, _PANEL[1] - 1 - c.y)
    c.fill(edge < 8, "slate", 2 + (edge == 7))
    c.fill((abs(edge - 3.5) < 2) & (c.x % 10 > 3), "bone", 4)
    film = c.image(outline=False)
    for y, count in ((102, 2), (107, 5), (112, 9), (116, 14)):
        put(film, side_by_side(*[icons.coin()] * count, gap=-4), 260 - y % 2 * 4, y, (1, 0.5))
    yield "UI/Review/video_img.png", film


def _camp_at_night():
    c = Figure(*_STRIP)
    c.fill(c.y >= 0, "blue", 0.7 + c.y / 30 + dither(c.x, c.y) * 0.7)
    c.fill(speckle(c.x, c.y, 9) > 0.985, "cyan", 5)
    c.fill(c.ellipse(150, 14, 7).mask & ~c.ellipse(154, 11, 6).mask, "gold", 5)
    c.fill(c.y > 30 + 3 * np.sin(c.x / 17), "teal", 1)
    c.fill(c.y > 38, "grass", (5.2 - np.hypot(c.x - 117, (c.y - 54) * 3) / 24 + dither(c.x, c.y)).clip(1.4))
    for q in c.at(117, 56).pair():
        c.part("wood", q.curve((-9, 3, 2), (8, -1, 2)), texture=grain, light=1)
    camp = c.image(outline=False)
    for art, x, y in ((nature.pine(42), 14, 52), (nature.pine(42), 220, 54), (base(1), 46, 50), (base(7), 190, 50),
                      (soldier(5, "right"), 94, 52), (soldier(3, "left"), 140, 52), (icons.flame(), 117, 56),
                      (soldier(1, "right"), 72, 62), (soldier(2, "left"), 162, 62)):
        plant(camp, art, x, y)
    return camp


def _unveiling():
    c = _rays(_STRIP, 117, 36, "red")
    for seed, ramp in enumerate(("gold", "cyan", "leaf")):
        c.fill(speckle(c.x / 2, c.y / 2, seed) > 0.992, ramp, 4)
    party = put(c.image(outline=False), icons.gift(6), 117, 44)
    put(party, icons.star(22), 117, 16)
    for side, looks in ((1, (rabbits.DANCER, rabbits.WAITER)), (-1, (rabbits.DANCER, rabbits.HERALD))):
        for distance, look in zip((42, 86), looks):
            plant(party, rabbits.standing((38, 54), look, rabbits.cheer(side)), 117 - side * distance, 62)
    return party


@drawing(sheet="invitations")
def house_ad_headings():
    yield "UI/RestAd/img_breaktime_ad.png", _framed(_camp_at_night())
    yield "UI/RestAd/img_new_app.png", _framed(_unveiling())
