"""The family of gilt frames: windows, buttons, slots, ribbons, and the means of laying them out."""
from functools import lru_cache

import numpy as np
from PIL import Image, ImageOps

from pictures.pixelkit import METAL, Canvas, dither, grow, legend, shift

KEY = legend(steel="12345", gold="MoyYW", red="QqrRP", cyan="HhgGw", bone="utTUV")

_CORNER = """
    kkkkkkkkk.......
    kWWWWWWYYkk.....
    kWYkkkyYyWWk....
    kWkRPrkyooyk....
    kWkRrqkokkk.....
    kWkrqQkok.......
    kWykkkyWk.kk....
    kYYyooWykkYWk...
    kYyokkkkYYkyk...
    .kWok..kYk.k....
    .kWyk.kYk.......
    ..kk..kWyk......
    .......kk.......
"""
_CLASP = "...k... ..kWk.. .kWYyk. kWkRkyk kYRPqok kYrqQok kykQkok .kyook. ..kok.. ...k..."
_STUD = "..k.. .kWk. kWYok .kok. ..k.."


def blank(width, height):
    return Image.new("RGBA", (width, height))


def put(image, art, x, y, anchor=(0.5, 0.5)):
    """Lays `art` on `image` with its anchor at (x, y), and returns `image`."""
    layer = blank(*image.size)
    layer.paste(art, (int(x - art.width * anchor[0] + 0.5), int(y - art.height * anchor[1] + 0.5)))
    image.alpha_composite(layer)
    return image


def plant(image, art, x, y):
    """Stands `art` on `image` with the middle of its foot at (x, y); it may hang over any edge."""
    put(image, art, x, y, anchor=(0.5, 1))


def centred(image, art, dx=0, dy=0):
    return put(image, art, image.width / 2 + dx, image.height / 2 + dy)


def padded(art, width, height):
    return centred(blank(width, height), art)


def flush_left(art, width, height, margin=0):
    return put(blank(width, height), art, margin, height / 2, (0, 0.5))


def side_by_side(*arts, gap=3):
    row, x = blank(sum(art.width + gap for art in arts) - gap, max(art.height for art in arts)), 0
    for art in arts:
        put(row, art, x, row.height / 2, (0, 0.5))
        x += art.width + gap
    return row


def shrink(mask, steps=1):
    mask = np.pad(mask, 1)
    for _ in range(steps):
        mask = ~grow(~mask)
    return mask[1:-1, 1:-1]


def chamfered(c, x, y, width, height, cut=2):
    """Mask of a box with its corners cut off."""
    across, down = np.minimum(c.x - x, x + width - 1 - c.x), np.minimum(c.y - y, y + height - 1 - c.y)
    return (across >= 0) & (down >= 0) & (across + down >= cut)


def gild(c, mask, trim="gold", rings=((0, 0), (5, 3), (3, 2))):
    """Rims a mask, from the outside in, with rings of (lit, shaded) tones. Returns what is left inside."""
    for lit, shaded in rings:
        inner = shrink(mask)
        facing_light = ~shift(mask, 1, 0) | ~shift(mask, 0, 1)
        glint = (abs((c.x + c.y) / sum(c.x.shape) - 0.3) < 0.1) * (lit > 0)
        c.fill(mask & ~inner, trim, np.where(facing_light, lit, shaded) + glint)
        mask = inner
    return mask


def damask(x, y):
    """The woven lozenges of every cloth in the interface."""
    lozenge = abs(x % 16 - 8) + abs(y % 16 - 8)
    return (lozenge == 8) & (x % 2 == 0) | (lozenge == 1)


def _title_band(c, inside, height, ramp):
    glow = 2.45 - 1.5 * abs(c.x / c.x.max() - 0.5) - 0.5 * c.y / height
    c.fill(inside & (c.y < height), ramp, (glow + dither(c.x, c.y) * 0.7).clip(1) + 0.7 * damask(c.x, c.y))
    rule(c, inside, height)


def rule(c, inside, y):
    """A gold divider across a window, with a stud in the middle."""
    middle = c.x.max() / 2
    for row, (ramp, tone) in enumerate((("gold", 4.6), ("gold", 2.8), ("navy", 0))):
        c.fill(inside & (c.y == y + row), ramp, (tone - 1.3 * abs(c.x / middle - 1)).clip(0))
    c.pixels(middle - 2, y - 1, _STUD, KEY)


def well(c, x, y, width, height, ramp="navy"):
    """A dark recess for a number or a line of text."""
    mask = chamfered(c, x, y, width, height)
    c.fill(gild(c, mask, ramp, ((0, 4),)), ramp, 1)


@lru_cache(None)
def _corner(curls):
    c = Canvas(16, 16)
    c.pixels(0, 0, _CORNER, KEY)
    c.erase((np.minimum(c.x, c.y) > 5) & (np.maximum(c.x, c.y) > 8) & (not curls))
    return c.image(outline=False)


def window(width, height, band=0, band_ramp="blue", fill="navy", slim=False, curls=True, furnish=None):
    """A framed panel. `band` is the height of a title strip; `furnish(canvas, inside)` adds rules and wells.

    A `slim` frame has no jewels; one without `curls` leaves its inner corners free for text.
    """
    c = Canvas(width, height)
    inside = gild(c, c.y >= 0, rings=((0, 0), (5, 2), (3, 3)) if slim else ((0, 0), (5, 2), (3, 3), (2, 4)))
    inside = gild(c, inside, fill, ((0, 0),) if slim else ((0, 0), (1, 3), (4, 4)))
    sheen = 3.1 - 1.5 * c.y / height - 1.6 * (c.x / width - 0.5) ** 2
    c.fill(inside, fill, np.rint(sheen + dither(c.x, c.y) * 0.5) + (damask(c.x, c.y) & (sheen < 2.5)))
    if band:
        _title_band(c, inside, band, band_ramp)
    if furnish:
        furnish(c, inside)
    image = c.image(outline=False)
    if not slim:
        piece = _corner(curls)
        for x, y, art in ((0, 0, piece), (1, 0, ImageOps.mirror(piece)), (0, 1, ImageOps.flip(piece)),
                          (1, 1, piece.rotate(180))):
            put(image, art, x * width, y * height, (x, y))
    return image


def button(width, height, ramp, art=None, pressed=False, trim="gold", light=0):
    """A glossy key in a metal rim; pressed, it darkens and its art sinks."""
    c = Canvas(width, height)
    face = gild(c, gild(c, chamfered(c, 0, 0, width, height, 3), trim), ramp, ((0, 0),))
    down = c.y / height
    if pressed:
        c.fill(face, ramp, 1.5 + light + down + dither(c.x, c.y) * 0.5)
        c.fill(face & ~shift(face, 1, 2), ramp, 1 + light / 2)
    else:
        c.fill(face, ramp, np.interp(down, [0.1, 0.45, 0.6, 0.9], [3.5, 2.9, 2.2, 2]) + light + dither(c.x, c.y) * 0.6)
        c.fill(face & ~shift(face, 1, 1), ramp, 4 + light)
        c.fill(face & ~shift(face, 0, -2), ramp, 1 + light)
        c.fill(c.box(6, 6, 2, 1) | c.box(9, 6, 1, 1) | c.box(6, 7, 1, 1), ramp, 5)
    if width >= 110 and trim == "gold":
        for x in (0, width - 7):
            c.pixels(x, height // 2 - 5, _CLASP, KEY)
    image = c.image(outline=False)
    return centred(image, art, dy=int(pressed)) if art else image


def button_pair(normal, pressed, width, height, ramp, art=None):
    """(path, picture) of a button at rest and held down."""
    yield normal, button(width, height, ramp, art)
    yield pressed, button(width, height, ramp, art, pressed=True)


def slot(width, height, ramp, art=None, trim="gold"):
    """A recess that glows behind the thing it holds."""
    c = Canvas(width, height)
    face = gild(c, gild(c, chamfered(c, 0, 0, width, height, 3), trim), ramp, ((0, 0),))
    c.fill(face, ramp, (3.6 - np.hypot(c.x / width - 0.5, c.y / height - 0.5) * 4.4 + dither(c.x, c.y)).clip(1))
    image = c.image(outline=False)
    return centred(image, art) if art else image


def ribbon(width, height, ramp="red", art=None):
    """A cloth banner with folded, swallow-tailed ends."""
    c = Canvas(width, height)
    tail, low = height * 0.7, height - 2
    for edge, side in ((1, 1), (width - 2, -1)):
        end = c.polygon((edge, 7), (edge + side * tail, 7), (edge + side * tail, low), (edge, low),
                        (edge + side * tail * 0.35, (low + 7) / 2)).mask
        c.fill(gild(c, end, rings=((3, 2),)), ramp, 1.9 + 0.5 * np.sin(c.x / 2))
    inset = round(tail * 0.65)
    cloth = gild(c, c.box(inset, 1, width - 2 * inset, height - 7), rings=((0, 0), (5, 3)))
    drape = 3.1 - 1.2 * c.y / height - 3 * (c.x / width - 0.5) ** 2
    c.fill(gild(c, cloth, ramp, ((1, 1),)), ramp, drape + dither(c.x, c.y) * 0.6)
    image = c.image()
    return centred(image, art, dy=-2) if art else image


@lru_cache(None)
def crest(ramp="cyan"):
    """The realm's badge: a jewel between gold wings."""
    c = Canvas(116, 26)
    for side in (-1, 1):
        for i in range(5):
            c.part("gold", c.curve((57.5 + side * 6, 16, 2.5), (57.5 + side * (26 - 2 * i), 16 - i, 2.6),
                                   (57.5 + side * (55 - 8 * i), 15 - 2.8 * i, 0.5)), finish=METAL, shadow=0, light=0.5)
    c.part("gold", c.polygon((57.5, 1), (68, 12), (57.5, 24), (47, 12), bevel=3), finish=METAL, light=0.5)
    gem = c.part(ramp, c.polygon((57.5, 5), (63, 12), (57.5, 20), (52, 12)), shadow=0)
    c.fill(gem, ramp, 2 + 1.4 * (c.x < 58) + 1.4 * (c.y < 12))
    return c.image()


def streak(width, height, ramp):
    """A band of light with gold edges that frays away at both ends, for words that flash over the field."""
    c = Canvas(width, height)
    out, off_middle = abs(2 * c.x / (width - 1) - 1), abs(2 * c.y / (height - 1) - 1)
    reach = 0.84 + 0.14 * np.sin(c.y * 2.3) * np.sin(c.y * 0.9)
    band = out + dither(c.x, c.y) * 0.16 < reach
    c.fill(band, ramp, (2.7 - 1.4 * out - off_middle + dither(c.x, c.y) * 0.6).clip(0.6))
    c.fill((np.minimum(c.y, height - 1 - c.y) == 1) & (out < 0.97), "gold", 5.2 - 3 * out)
    c.fill((np.minimum(c.y, height - 1 - c.y) == 0) & (out < 0.9), "gold", 1)
    return c.image(outline=False)


def burst(width, height, ramp, points=12):
    """A spiked flash."""
    c = Canvas(width, height)
    angles = np.arange(2 * points) * np.pi / points
    x, y = (width - 1) / 2, (height - 1) / 2
    star = c.polygon(*[(x + (x - 1.5) * reach * np.cos(a), y + (y - 1.5) * reach * np.sin(a))
                       for a, reach in zip(angles, (1, 0.74) * points)]).mask
    across, down = c.x / x - 1, c.y / y - 1
    facets = np.sin(np.arctan2(down, across) * points) > 0
    c.fill(star, ramp, 3.5 - 1.9 * np.hypot(across, down) + 0.7 * facets + dither(c.x, c.y) * 0.5)
    c.fill(star & ~shrink(star), "gold", 5 - 2 * c.y / height)
    return c.image()


def balloon(width, height, tail=8):
    """A dark speech balloon, flat inside, whose tail points right."""
    c = Canvas(width, height)
    root, middle = width - tail - 6, height / 2
    point = c.polygon((root, middle - 4), (width - 1, middle + 9), (root, middle + 12))
    body = chamfered(c, 0, 0, width - tail, height, 4) | point.mask
    c.fill(gild(c, gild(c, body), "navy", ((0, 0),)), "navy", 2)
    return c.image(outline=False)
