"""Lettering in four languages, fitted to the room that a picture has for it."""
from functools import lru_cache

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from pictures.pixelkit import Canvas, grow, shift
from pictures.words import ENGLISH, JAPANESE, SIMPLIFIED, TRADITIONAL, word

_FACE_INDEX = {JAPANESE: 0, ENGLISH: 0, SIMPLIFIED: 2, TRADITIONAL: 3}
_SMALLEST = 8
_SERIF_IDEOGRAPHS = 22  # below this size the serif face's hairlines drop out
_HEAVY_IDEOGRAPHS = 17  # below this size bold strokes run together
_SERIF_LATIN = 12


@lru_cache(None)
def _font(language, size, latin):
    """A font and the grey level above which its pixels are inked."""
    if size >= (_SERIF_LATIN if latin else _SERIF_IDEOGRAPHS):
        name, threshold = "NotoSerifCJK-Bold.ttc", 84
    elif latin or size >= _HEAVY_IDEOGRAPHS:
        name, threshold = "NotoSansCJK-Bold.ttc", 125
    else:
        name, threshold = "NotoSansCJK-Regular.ttc", 92
    return ImageFont.truetype(name, size, _FACE_INDEX[language]), threshold


def glyphs(text, language=ENGLISH, size=16):
    """The unsmoothed mask of one line of text, cropped to about its ink."""
    font, threshold = _font(language, size, text.isascii())
    sheet = Image.new("L", (size * (len(text) + 3), size * 3))
    draw, x = ImageDraw.Draw(sheet), size
    for char in text:
        draw.text((x, size // 2), char, 255, font)
        x += round(font.getlength(char)) + (char.isascii() or size > 12)
    sheet = sheet.point(lambda grey: grey > threshold)
    left, top, right, bottom = sheet.getbbox()
    # Headroom to offset any descenders, or "Buy" would ride higher on its button than "Yes".
    descent = max(0, bottom - size // 2 - font.getmetrics()[0]) * text.isascii()
    mask = np.array(sheet.crop((left, top - descent * 2 // 3, right, bottom))) > 0
    if text.isascii() and size >= 15:
        mask = np.pad(mask, ((0, 0), (0, 1)))
        mask |= shift(mask, 1, 0) & ~shift(mask, -1, 0)
    return mask


def inked(mask, ramp="gold", rim=None, tones=(5.3, 3.0)):
    """A mask with a top-to-bottom gradient, an outline and a drop shadow; `rim` adds a coloured border."""
    pad = 3 if rim else 1
    mask = np.pad(mask, ((pad, pad + 1), (pad, pad)))
    c = Canvas(*mask.shape[::-1])
    outline = grow(mask | shift(mask, 0, 1))
    if rim:
        border = grow(outline)
        c.fill(grow(border), rim, 0)
        c.fill(border, rim, np.interp(c.y, [0, len(mask)], [4, 2.2]))
    c.fill(outline, ramp, 0)
    c.fill(mask, ramp, np.interp(c.y, [pad, len(mask) - pad - 2], tones))
    return c.image(outline=False)


def lettered(text, language=ENGLISH, size=16, width=None, ramp="gold", rim=None, tones=None, flat=None):
    """One line of text, at `size` or the largest size below it that is no wider than `width`.

    `flat` is a single tone without an outline, for ink on a pale ground.
    """
    for fitted in range(size, _SMALLEST - 1, -1):
        mask = glyphs(text, language, fitted)
        if not width or mask.shape[1] + (6 if rim else 2) <= width:
            break
    if flat is not None:
        c = Canvas(*mask.shape[::-1])
        c.fill(mask, ramp, flat)
        return c.image(outline=False)
    return inked(mask, ramp, rim, tones or ((5.3, 3.0) if fitted > 14 else (5.3, 3.9)))


def caption(key, language, size=16, width=None, **style):
    """A row of the word table, lettered."""
    return lettered(word(key, language), language, size, width, **style)
