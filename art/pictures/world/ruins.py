"""What a fireball leaves of a floor's buildings, on either side of the road."""
from math import sin, tau

import numpy as np

from pictures.bosses.anatomy import flame
from pictures.catalogue import drawing
from pictures.pixelkit import Canvas, clouds, dither, mottle, speckle

SIZE = 320, 100
FRAMES = 3
# The foot of each heap, the way that it leans and the height of its fire. The repair plate hides the middle.
HEAPS = ((32, 30, 1, 20), (76, 22, -1, 14), (22, 62, -1, 0), (46, 58, 1, 15), (34, 88, 1, 18), (88, 92, -1, 0),
         (244, 22, 1, 0), (290, 28, -1, 17), (274, 58, -1, 0), (298, 64, 1, 21), (232, 92, 1, 0), (282, 90, -1, 15))


def _scorch(c, x, y):
    reach = np.hypot((c.x - x) / 21, (c.y - y + 2) / 11) + clouds(c.x / 5, c.y / 3, 3) * 0.5 + dither(c.x, c.y) * 0.3
    c.fill(reach < 1.15, "wood", 0.2 + reach * 0.9)
    c.fill((reach < 0.9) & (speckle(c.x, c.y, 5) > 0.96), "fire", 3)


def _heap(c, x, y, lean):
    for foot, tip, rise in ((-11, 3, 17), (10, -2, 12), (13, 15, 11)):
        c.part("wood", c.curve((x + lean * foot, y - 1, 1.6), (x + lean * tip, y - rise, 1.1)), light=-0.2, shadow=1)
    for across, up, radius in ((-5, 2, 4), (4, 1, 3.2), (-13, -2, 2.4), (10, -3, 2)):
        c.part("stone", c.ellipse(x + lean * across, y - up, radius * 1.25, radius), texture=mottle, light=-0.3)


def _ruins(t):
    ground, c = Canvas(*SIZE), Canvas(*SIZE)
    for index, (x, y, lean, fire) in enumerate(HEAPS):
        _scorch(ground, x, y)
        if fire:
            lick = 2 * sin((t + index / 5) * tau)
            flame(c, "fire", [(x, y - 8, 5), (x - lick / 2, y - 6 - fire / 2, 3.4), (x + lick, y - 8 - fire, 0.4)],
                  seed=round(t * FRAMES) + index)
        _heap(c, x, y, lean)
    image = ground.image(outline=False)
    image.alpha_composite(c.image())
    return image


@drawing(sheet="ruins", atlas="field")
def ruins():
    for frame in range(FRAMES):
        yield f"BG/ruins_{frame + 1:02}.png", _ruins(frame / FRAMES)
