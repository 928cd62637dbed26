"""A painting in the making: flat palette colours, with light and haze laid over them in dithered steps.

A colour is written "ramp tone", as in "blue 3"; "red 4 + violet 4" is an even mixture of two.
"""
import numpy as np
from PIL import Image

from pictures.bosses.figure import Figure
from pictures.interface.frames import gild, shrink
from pictures.pixelkit import clouds, colour, shift, speckle

SCENE = (320, 180)
_BAYER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16


def rgb(name):
    return np.mean([colour(ramp, int(tone))[:3] for ramp, tone in map(str.split, name.split("+"))], axis=0)


def rough(x, y, seed=0):
    """Noise in 0..1 with detail at three sizes."""
    return (clouds(x, y, seed) * 4 + clouds(x * 2.1, y * 2.1, seed + 1) * 2 + clouds(x * 4.3, y * 4.3, seed + 2)) / 7


def lit(art, shade=None, amount=0.5, rim=None, towards=(0, -1)):
    """A figure sunk into the colour `shade`, with a `rim` of light on the edges that face `towards`."""
    pixels = np.array(art).astype(float)
    solid = pixels[..., 3] > 200
    if shade:
        pixels[..., :3] += (rgb(shade) - pixels[..., :3]) * amount
    if rim:
        edge = solid & ~shift(solid, -towards[0], -towards[1])
        inner = shift(edge, -towards[0], -towards[1]) & solid
        pixels[inner, :3] += (rgb(rim) - pixels[inner, :3]) * 0.75
    return Image.fromarray(pixels.astype(np.uint8))


def distant(art, scale):
    """A smaller copy with hard edges, for a figure that stands far off."""
    small = art.resize((round(art.width * scale), round(art.height * scale)), Image.BOX)
    small.putalpha(small.getchannel("A").point(lambda alpha: 255 * (alpha > 110)))
    return small.crop(small.getbbox())


class Painting:
    def __init__(self, size=SCENE):
        self.size = size
        self.shapes = Figure(*size)
        self.x, self.y = self.shapes.x, self.shapes.y
        self.pixels = np.zeros((*self.x.shape, 3))
        self.threshold = _BAYER[self.y.astype(int) % 4, self.x.astype(int) % 4]

    def layer(self):
        """A clear canvas of the painting's size, for things modelled with light and outlines."""
        return Figure(*self.size)

    def polygon(self, *corners):
        return self.shapes.polygon(*corners).mask

    def oval(self, x, y, rx, ry=None, turn=0):
        return self.shapes.ellipse(x, y, rx, ry, turn).mask

    def distance(self, x, y, squash=1):
        return np.hypot(self.x - x, (self.y - y) * squash)

    def stepped(self, value, softness=0.5):
        """Rounds to whole numbers, dithering across `softness` of each step."""
        return np.floor(value + 0.5 + (self.threshold - 0.5) * softness)

    def paint(self, mask, name, opacity=1):
        self.pixels[mask] += (rgb(name) - self.pixels[mask]) * opacity

    def gradient(self, share, names, mask=True, softness=0.6, steps=2):
        """Runs through the colours `names` ("blue 1, blue 2") as `share` goes from 0 to 1, in `steps` bands each."""
        colours = np.array([rgb(name) for name in names.split(",")])
        place = self.stepped(np.clip(share, 0, 1) * (len(colours) - 1) * steps, softness) / steps
        bands = np.stack([np.interp(place, range(len(colours)), channel) for channel in colours.T], -1)
        self.pixels = np.where(np.broadcast_to(mask, self.x.shape)[..., None], bands, self.pixels)

    def haze(self, amount, name, steps=7):
        share = self.stepped(np.clip(amount, 0, 1) * steps)[..., None] / steps
        self.pixels += (rgb(name) - self.pixels) * share

    def light(self, amount, name, steps=8):
        share = self.stepped(np.clip(amount, 0, 1) * steps)[..., None] / steps
        self.pixels += (255 - self.pixels) * rgb(name) / 255 * share

    def glow(self, x, y, radius, name, strength=1, squash=1):
        self.light(strength * (1 - self.distance(x, y, squash) / radius).clip(0) ** 1.8, name)

    def rays(self, x, y, radius, name, strength=0.4, count=14, turn=0):
        angle = np.arctan2(self.y - y, self.x - x) + turn
        beam = np.sin(angle * count) + 0.6 * np.sin(angle * (count // 2 + 2) + 1) > 0.35
        self.light(strength * beam * (1 - self.distance(x, y) / radius).clip(0), name, 14)

    def vignette(self, name="navy 0", strength=0.6):
        away = np.hypot(self.x / self.size[0] - 0.5, self.y / self.size[1] - 0.5)
        self.haze((away - 0.36) * 3 * strength, name)

    def glint(self, x, y, size, name="cyan 5"):
        self.paint(np.sqrt(abs(self.x - round(x))) + np.sqrt(abs(self.y - round(y))) <= np.sqrt(size), name)

    def motes(self, density, name, seed=0, opacity=1):
        """Single pixels (stars, sparks, petals); `density` may differ from place to place."""
        self.paint(speckle(self.x, self.y, seed) < density, name, opacity)

    def put(self, art, x=0, y=0, anchor=(0, 0)):
        sheet = Image.new("RGBA", self.size)
        sheet.paste(art, (round(x - art.width * anchor[0]), round(y - art.height * anchor[1])))
        over = np.array(sheet)
        self.pixels += (over[..., :3] - self.pixels) * (over[..., 3:] / 255)

    def stand(self, art, x, y):
        """Puts the middle of the foot of `art` at (x, y)."""
        self.put(art, x, y, (0.5, 1))

    def image(self):
        return Image.fromarray(np.rint(self.pixels).clip(0, 255).astype(np.uint8)).convert("RGBA")

    def framed(self):
        """The picture as a page of the story, in a thin gilt frame."""
        frame = self.layer()
        inside = frame.box(3, 3, self.size[0] - 6, self.size[1] - 6)
        gild(frame, frame.x >= 0)
        frame.erase(inside)
        self.paint(~shrink(inside), "navy 0", 0.7)
        self.put(frame.image(outline=False))
        return self.image()
