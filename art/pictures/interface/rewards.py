"""Where the player is given things: the daily bonus, the crystal dialog and the video offers."""
import numpy as np
from PIL import ImageOps

from pictures.catalogue import drawing
from pictures.interface import icons
from pictures.interface.frames import (blank, burst, button, button_pair, centred, put, ribbon, rule, side_by_side,
                                       slot, well, window)
from pictures.interface.letters import caption, lettered
from pictures.pixelkit import Canvas, dither, speckle
from pictures.words import LANGUAGES

_OFFER_SIZE = 64, 96
_OFFER_AREA = 64, 56
# The offer flies in from the left edge, then hovers: (x, y, wing beat).
_OFFER_FLIGHT = ((-26, 30, 1), (-8, 22, -1), (10, 27, 1), (26, 20, -1), (31, 24, 1),
                 (32, 21, -1), (32, 20, 0), (32, 19, 1))
_FIRST_HOVER_FRAME = 6


def _crystal_cluster(scale=1, ramp="cyan"):
    cluster = blank(round(40 * scale), round(32 * scale))
    for x, width, height in ((8, 14, 20), (32, 14, 20), (20, 20, 32)):
        shard = icons.crystal(round(width * scale), round(height * scale), ramp)
        put(cluster, shard, x * scale, cluster.height, (0.5, 1))
    return cluster


def _day_button(large, locked):
    gem = "stone" if locked else "cyan"
    ground = "slate" if locked else "red" if large else "blue"
    face = slot(48, 52, ground, trim="stone" if locked and not large else "gold")
    put(face, _crystal_cluster(ramp=gem) if large else icons.crystal(20, 28, gem), 24, 21)
    return face if locked else put(put(face, icons.sparkle(True), 37, 10), icons.sparkle(), 11, 14)


def _stamp(language):
    c = Canvas(44, 44)
    reach = np.hypot(c.x - 21.5, c.y - 21.5)
    c.fill(reach < 20, "bone", 4.8 - c.y / 40)
    c.fill((abs(reach - 18.6) < 1.5) | (abs(reach - 15.5) < 0.5), "red", 2.9 - 0.8 * (speckle(c.x, c.y) > 0.8))
    seal = centred(c.image(), caption("stamp", language, 21, 30, ramp="red", flat=2))
    # It brings a button of its own, to hide the amount that would show round the seal.
    return slot(48, 52, "navy", seal)


@drawing(sheet="rewards", atlas="rewards")
def day_buttons():
    for size, large in (("", False), ("_up", True)):
        for state, locked in (("", False), ("_notpress", True)):
            yield f"UI/btn_loginbonus{size}{state}.png", _day_button(large, locked)


@drawing(sheet="rewards", atlas="rewards", each=LANGUAGES)
def daily_bonus(language):
    yield language + "UI/loguinbonusTitle.png", put(
        blank(240, 54), ribbon(240, 48, art=caption("login_bonus", language, 24, 186)), 120, 30)
    yield language + "UI/get.png", _stamp(language)


def _crystal_dialog(language):
    def furnish(c, inside):
        rays = np.sin(np.arctan2(c.y - 188, c.x - 140) * 16) > 0.2
        glow = 2.6 - np.hypot(c.x - 140, (c.y - 188) * 2.2) / 90 + dither(c.x, c.y) * 0.7
        c.fill(inside & rays & (glow > 1.2) & (abs(c.y - 188) < 52), "blue", glow)
        well(c, 12, 71, 256, 60)
        well(c, 58, 137, 164, 25)
        well(c, 58, 212, 164, 22)
        rule(c, inside, 240)
    dialog = window(280, 350, band=64, band_ramp="violet", furnish=furnish)
    for x in (29, 251):
        put(dialog, _crystal_cluster(), x, 44)
    put(dialog, caption("crystal_summon", language, 22, 176), 140, 27)
    put(dialog, caption("summon6", language, 14, ramp="cyan", tones=(5.4, 4.4)), 140, 51)
    put(dialog, caption("free_crystals", language, 16, 130, ramp="cyan"), 80, 260)
    put(dialog, _crystal_cluster(1.8), 80, 304)
    for x, y in ((40, 288), (104, 280), (124, 312), (56, 278)):
        put(dialog, icons.sparkle(x % 16 == 8), x, y)
    return dialog  # The room under the video button stays clear for the countdown.


@drawing(sheet="crystal", atlas="crystal", each=LANGUAGES)
def crystal_dialog(language):
    folder = language + "UI/Crystal/"
    yield folder + "popup_summon_06.png", _crystal_dialog(language)
    yield from button_pair(folder + "btn_summon_off.png", folder + "btn_summon_on.png", 160, 44, "violet",
                           side_by_side(icons.crystal(), caption("summon", language, 22, 116)))
    reward = side_by_side(icons.crystal(), lettered("x 8", size=16, ramp="cyan"))
    for state, pressed in (("off", False), ("on", True)):
        label = side_by_side(icons.film(), caption("watch", language, 16, 76), gap=2)
        yield f"{folder}btn_crystal_ad_movie_{state}.png", put(
            put(button(116, 48, "leaf", pressed=pressed), label, 58, 15 + pressed), reward, 58, 33 + pressed)


def _wing(beat):
    c = Canvas(20, 30)
    for i in range(4):
        feather = c.curve((18, 16 + i, 2), (10 + i, 13 + 2 * i + 3 * beat, 2.4), (2 + 2 * i, 9 + 4 * i + 6 * beat, 0.7))
        c.part("bone", feather, light=1.4, shadow=0)
    return c.image()


def _offer(language, number):
    x, y, beat = _OFFER_FLIGHT[number - 1]
    image = put(put(blank(*_OFFER_SIZE), _wing(beat), x - 22, y - 3), ImageOps.mirror(_wing(beat)), x + 22, y - 3)
    put(image, button(34, 30, "leaf", icons.film()), x, y)
    if number >= _FIRST_HOVER_FRAME:
        label = side_by_side(icons.coin(), caption("free_coins", language, 14, 44, rim="red"), gap=0)
        put(put(image, label, 32, 45), icons.sparkle(True), 10 + 21 * (number - _FIRST_HOVER_FRAME), 4 + number % 2)
    return image


@drawing(sheet="rewards", atlas="field", each=LANGUAGES)
def video_button(language):
    for number in range(1, len(_OFFER_FLIGHT) + 1):
        yield f"{language}UI/Movie/btn_ad_movie_{number:02}.png", _offer(language, number)


@drawing(sheet="rewards")
def video_button_area():
    yield "UI/Movie/btn_ad_movie_area.png", blank(*_OFFER_AREA)


@drawing(sheet="rewards", atlas="rewards", each=LANGUAGES)
def offer_buttons(language):
    ui = language + "UI/"
    yield from button_pair(ui + "btn_moviewatch_off.png", ui + "btn_moviewatch_on.png", 160, 40, "leaf",
                           side_by_side(icons.film(), caption("watch", language, 20, 114)))
    yield from button_pair(ui + "btn_receive_off1.png", ui + "btn_receive_on1.png", 140, 40, "red",
                           side_by_side(icons.coin(), caption("receive", language, 20, 100)))
    review = side_by_side(icons.star(), caption("write_review", language, 18, 140))
    yield from button_pair(ui + "Review/btn_review_off.png", ui + "Review/btn_review_on.png", 184, 40, "red", review)
    yield from button_pair(ui + "btn_review.png", ui + "btn_review_press.png", 184, 40, "leaf", review)


def _ranking_plate():
    """The game writes the rank on the dark strip, up to the star."""
    strip = Canvas(44, 14)
    strip.fill(strip.y >= 0, "navy", 1 - (strip.y < 1))
    plate = put(put(slot(52, 64, "blue"), strip.image(outline=False), 26, 53), icons.star(11), 40, 53)
    return put(plate, icons.trophy(28), 26, 19)


@drawing(sheet="rewards", atlas="field", each=LANGUAGES)
def field_shortcuts(language):
    ui = language + "UI/"
    casino = put(put(blank(68, 68), burst(64, 62, "violet"), 34, 31), icons.roulette(), 34, 30)
    yield ui + "btn_cosino.png", put(casino, caption("casino_sign", language, 17, 68, rim="red"), 34, 56)
    yield ui + "btn_field.png", button(
        88, 34, "blue", side_by_side(icons.arrow("left", 12), caption("back_to_field", language, 16, 60), gap=1))
    yield ui + "ranking.png", put(_ranking_plate(), caption("ranking", language, 12, 44, ramp="bone"), 26, 38)
