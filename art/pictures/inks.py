"""The legend that hand-placed pixels share, and small tools for finished images."""
import numpy as np
from PIL import Image

from pictures.pixelkit import Canvas, legend

KEY = legend(steel="12345", gold=".oyYW", skin=".zSs", wood="MmnN", red="QqrR", cyan=".hgGw",
             bone="utTUV", fire=".eEfF", leaf=".jlL")
TWINKLE = "..c.. ..d.. cdddc ..d.. ..c.."


def key_with(ramp):
    """The common legend, with 'Aabcd' as the five tones of a livery colour."""
    return {**KEY, **legend(**{ramp: "Aabcd"})}


def twinkle(c, x, y, ramp="gold"):
    c.pixels(x - 2, y - 2, TWINKLE, key_with(ramp))


def faded(image, opacity):
    """A copy seen through; `opacity` is a number or an array of them, from 0 to 1."""
    pixels = np.array(image)
    pixels[..., 3] = pixels[..., 3] * np.clip(opacity, 0, 1)
    return Image.fromarray(pixels)


def layered(*images):
    """Images of one size laid over each other, the first at the back."""
    result = images[0].copy()
    for image in images[1:]:
        result.alpha_composite(image)
    return result


def shadowed(c, x, y, rx, ry):
    """The finished canvas standing on a soft oval shadow."""
    ground = Canvas(*c.x.shape[::-1])
    ground.fill(ground.ellipse(x, y, rx, ry).mask, "navy", 0)
    return layered(faded(ground.image(outline=False), 0.38), c.image())
