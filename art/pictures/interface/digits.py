"""Digit strips: one row of equal cells, in character order from the comma (or the slash) to the nine."""
import numpy as np

from pictures.catalogue import drawing
from pictures.interface import icons
from pictures.interface.frames import blank, padded, put
from pictures.interface.letters import caption, glyphs, inked
from pictures.words import LANGUAGES

CHARACTERS = ",-./0123456789"

_SMALL = {
    ",": "...... ...... ...... ...... ...... ..##.. ..##.. .##...",
    "-": "...... ...... ...... .####. .####. ...... ...... ......",
    ".": "...... ...... ...... ...... ...... ...... ..##.. ..##..",
    "/": "....## ....## ...##. ..##.. ..##.. .##... ##.... ##....",
    "+": "...... ..##.. ..##.. ###### ###### ..##.. ..##.. ......",
    "x": "...... ...... ##..## .####. ..##.. ..##.. .####. ##..##",
    "0": ".####. ##..## ##..## ##..## ##..## ##..## ##..## .####.",
    "1": "..##.. .###.. ####.. ..##.. ..##.. ..##.. ..##.. ######",
    "2": ".####. ##..## ....## ...##. ..##.. .##... ##.... ######",
    "3": ".####. ##..## ....## ..###. ....## ....## ##..## .####.",
    "4": "...##. ..###. .####. ##.##. ##.##. ###### ...##. ...##.",
    "5": "###### ##.... ##.... #####. ....## ....## ##..## .####.",
    "6": "..###. .##... ##.... #####. ##..## ##..## ##..## .####.",
    "7": "###### ##..## ....## ...##. ...##. ..##.. ..##.. ..##..",
    "8": ".####. ##..## ##..## .####. ##..## ##..## ##..## .####.",
    "9": ".####. ##..## ##..## ##..## .##### ....## ...##. .###..",
}
_LARGE_COMMA = "### ### .## .## ##."

# name: (ramp, tones from top to bottom)
_POWER_COLOURS = {"white": ("steel", (5.4, 4)), "gray": ("stone", (4.3, 3)), "green": ("leaf", (5.3, 4))}
_LOGIN_COLOURS = {"": ("cyan", (5.4, 4.2)), "_up": ("gold", (5.4, 4)), "_notpress": ("stone", (4.3, 3)),
                  "_up_notpress": ("sand", (4.6, 3))}


def _mask(rows):
    return np.array([[char == "#" for char in row] for row in rows.split()])


def _small(char):
    return _mask(_SMALL[char])


def _medium(char):
    """The small figure with its stems and waist drawn out."""
    return _small(char)[[0, 1, 2, 2, 3, 4, 5, 5, 6, 7]][:, [0, 1, 1, 2, 3, 4, 4, 5]]


def _large(char, size=18):
    if char == ",":
        return np.kron(_mask(_LARGE_COMMA), np.ones((size // 18,) * 2)) > 0
    return glyphs(char, size=size if char != "/" else size * 2 // 3)


def strip(characters, cell, glyph):
    """`glyph(char)` in each cell; commas and points sit on the cell's floor."""
    width, height = cell
    image = blank(width * len(characters), height)
    for i, char in enumerate(characters):
        low = char in ",."
        image.paste(put(blank(*cell), glyph(char), width / 2, height if low else height / 2, (0.5, 1 if low else 0.5)),
                    (width * i, 0))
    return image


@drawing(sheet="digits", atlas="field")
def power_digits():
    yield "UI/numbers/num_text_power.png", icons.power()
    for name, (ramp, tones) in _POWER_COLOURS.items():
        yield f"UI/numbers/num_text_{name}.png", strip(
            CHARACTERS, (9, 11), lambda char: inked(_small(char), ramp, tones=tones))
    for language in LANGUAGES:
        for name, (ramp, tones) in {**_POWER_COLOURS, "": _POWER_COLOURS["white"]}.items():
            unit = caption("per_second", language, 11, ramp=ramp, tones=tones)
            path = f"{language}UI/numbers/num_text_{name}{'_' if name else ''}second.png"
            yield path, put(blank(26, 18), unit, 0, 8, (0, 0.5))


@drawing(sheet="digits", atlas="field")
def coin_digits():
    yield "UI/numbers/num_text_g_orange.png", padded(icons.coin(), 16, 16)
    for name, ramp, tones in (("orange", "gold", (5.3, 3)), ("orange_light", "fire", (5.3, 3.4))):
        yield f"UI/numbers/num_text_{name}.png", strip(
            CHARACTERS, (14, 16), lambda char: inked(_large(char), ramp, tones=tones))


@drawing(sheet="digits", atlas="field")
def hit_point_digits():
    """The slash's cell holds a plus sign."""
    for name, ramp, tones in (("red", "red", (5.4, 3.5)), ("yellow", "gold", (5.3, 3.6))):
        yield f"UI/numbers/num_text_{name}.png", strip(
            CHARACTERS.replace("/", "+"), (10, 13), lambda char: inked(_medium(char), ramp, tones=tones))


@drawing(sheet="digits")
def hit_count_digits():
    yield "UI/numbers/num_text_white_l.png", strip(
        CHARACTERS, (44, 69), lambda char: inked(_large(char, 66), "steel", "blue", (5.6, 3.6)))


@drawing(sheet="digits")
def login_digits():
    """These start at the slash, whose cell holds a times sign."""
    for suffix, (ramp, tones) in _LOGIN_COLOURS.items():
        yield f"UI/num_loginbonus{suffix}.png", strip(
            "x0123456789", (11, 15), lambda char: inked(_medium(char), ramp, tones=tones))
