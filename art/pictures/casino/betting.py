"""The casino's buttons, its calls of red and black, and the windows of a bet."""
import numpy as np

from pictures.casino import furniture, rabbits
from pictures.catalogue import drawing
from pictures.interface import icons
from pictures.interface.frames import burst, button_pair, centred, put, ribbon, rule, side_by_side, well, window
from pictures.interface.letters import caption
from pictures.pixelkit import Canvas, dither
from pictures.words import LANGUAGES

_WIDTH, _BET_HEIGHT, _RESULT_HEIGHT = 290, 200, 256
_COUNTER = _RESULT_HEIGHT - 30  # the result's portrait stands on it
_COLOURS = {"red": "red", "black": "slate"}


def _chip(ramp):
    c = Canvas(22, 22)
    reach, angle = np.hypot(c.x - 10.5, c.y - 10.5), np.arctan2(c.y - 10.5, c.x - 10.5)
    c.fill(reach < 9.6, ramp, 3.6 - (c.x + c.y) / 20)
    c.fill((reach < 9.6) & (reach > 6.6) & (np.cos(angle * 6) > 0.3) | (abs(reach - 4.6) < 0.5), "bone", 5.2 - c.y / 14)
    return c.image()


def _winnings(c, y, stacks):
    """Chips heaped towards both sides of a window."""
    for side in (-1, 1):
        for i, (count, ramp) in enumerate(stacks):
            furniture.chips(c, _WIDTH // 2 + side * (122 - 10 * i), y + i % 2, count, ramp)


def _bet_window(language):
    def furnish(c, inside):
        well(c, 9, 54, _WIDTH - 18, 38)
        c.fill(inside & (c.y > 116), "leaf", 2.7 - np.hypot(c.x - 145, (c.y - 130) * 2) / 130 + dither(c.x, c.y) * 0.5)
        rule(c, inside, 116)
        _winnings(c, 132, ((6, "red"), (9, "gold"), (4, "slate"), (7, "blue"), (3, "red"), (1, "gold")))
    frame = window(_WIDTH, _BET_HEIGHT, band=46, band_ramp="violet", furnish=furnish)
    put(frame, furniture.wheel(66, 44, 1), _WIDTH / 2, 117)
    return put(frame, side_by_side(_chip("red"), caption("place_your_bet", language, 22, 180), _chip("slate"), gap=6),
               _WIDTH / 2, 26)


def _result_window(language, won):
    def furnish(c, inside):
        stage = inside & (c.y > 134) & (c.y < _COUNTER)
        rays = np.sin(np.arctan2(c.y - 190, c.x - 145) * 14) > 0 if won else (c.x + c.y // 3) % 9 == 0
        glow = 3.4 - np.hypot(c.x - 145, (c.y - 190) * 1.6) / 60 + dither(c.x, c.y) * 0.7
        c.fill(stage & rays & (glow > 1), "gold" if won else "blue", glow)
        well(c, 7, 82, _WIDTH - 14, 53)
        c.fill(inside & (c.y > _COUNTER), "leaf", 2.4 - abs(c.x - 145) / 120 + dither(c.x, c.y) * 0.5)
        rule(c, inside, _COUNTER)
        _winnings(c, 243, ((14, "gold"), (18, "gold"), (11, "red"), (13, "gold"), (7, "blue"), (4, "gold"))
                  if won else ((1, "slate"),))
    frame = window(_WIDTH, _RESULT_HEIGHT, band=74, band_ramp="red" if won else "slate", furnish=furnish)
    title = caption("bet_won" if won else "bet_lost", language, 26, 140, ramp="gold" if won else "steel")
    put(frame, ribbon(200, 48, "violet" if won else "blue", title), _WIDTH / 2, 43)
    for side in (-1, 1):
        pose = rabbits.cheer(side) if won else rabbits.Pose(ears=(11, 11), face=rabbits.DOWNCAST)
        put(frame, rabbits.standing((38, 54), rabbits.CROUPIER, pose), _WIDTH / 2 - side * 118, 47)
    return frame


def _call(language, colour):
    name = caption(colour, language, 36, 116, ramp="bone", tones=(5.4, 4))
    call = centred(burst(170, 84, _COLOURS[colour], 16), name)
    return put(put(call, icons.sparkle(True), 30, 30), icons.sparkle(True), 138, 56)


@drawing(sheet="betting", each=LANGUAGES)
def betting(language):
    folder = language + "casino/"
    for name, ramp, chip, width in (("play", "violet", "gold", 132), ("red", "red", "red", 108),
                                    ("black", "slate", "slate", 108)):
        yield from button_pair(f"{folder}btn_{name}.png", f"{folder}btn_{name}_press.png", width, 40, ramp,
                               side_by_side(_chip(chip), caption(name, language, 20, width - 44)))
    for colour in _COLOURS:
        yield f"{folder}txt_{colour}.png", _call(language, colour)
    yield folder + "menu_popup_casino_01.png", _bet_window(language)
    yield folder + "menu_popup_casino_02.png", _result_window(language, won=True)
    yield folder + "menu_popup_casino_03.png", _result_window(language, won=False)
