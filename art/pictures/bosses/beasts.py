"""Paws, jaws and shaggy coats for the four-legged bosses."""
import numpy as np

from pictures.pixelkit import clouds

GLARE = """
    .......kkk
    ....kkkkk.
    .kkkkffEk.
    kkFFkFfEk.
    kfFFkfEk..
    .kkkkkk...
"""
JAWS = """
    kkkkkkkkkkkkkkkkkkk
    kVVUkVUkVUkVUkkVVUk
    kVVUkUkkUkkUkkkVUTk
    kVVTkkkkkkkkkkkVUTk
    .kVTkkQQQQQQQkkkUk.
    .kVkkQQQkQkQQQkkUk.
    .kkkQQqqqQqqqQQkkk.
    .kkkQqrrrqrrrqQkkk.
    .kkVkqrRrqrrrqkUkk.
    .kkVkqrRrqrrqqkUkk.
    ..kVUkrrrrrrqkUTk..
    ..kVUkkkkkkkkkUTk..
    ..kUTkVkVkUkUkTtk..
    ...kkkkkkkkkkkkk...
"""


def coat(u, v):
    """Short hair that lies along a limb."""
    return (clouds(u / 1.4, v / 5, 6) - 0.5) * 0.9


def paw(p, ramp, light=0, splay=0):
    """The pen is on the ground; `splay` points the toes sideways."""
    c = p.canvas
    c.part(ramp, p.ellipse(0, -6, 10, 6), light=light, texture=coat, join=p(0, -13, 10))
    for x, y in ((9, -5), (-9, -5), (3, -3), (-3, -3)):
        x += splay
        c.part(ramp, p.ellipse(x, y, 3.4, 3.8), light=light + 0.2, shadow=0, join=p(x - splay, y - 4, 3))
        c.part("bone", p.curve((x + splay / 3, y + 1, 1.5), (x * 1.15 + splay * 0.8, y + 5.5, 0.3)), light=light + 1.2,
               shadow=0, contour=False)


def ruff(p, ramp, inner, outer, angles, width, light=0, droop=3):
    """Pointed locks that spring from radius `inner` to `outer`, at `angles` degrees from straight down."""
    c = p.canvas
    for i, angle in enumerate(angles):
        dx, dy = np.sin(np.radians(angle)), np.cos(np.radians(angle))
        tip = outer + 2 * np.sin(i * 2.4)
        middle = (inner + tip) / 2
        lock = p.curve((dx * inner, dy * inner, width), (dx * middle, dy * middle - droop / 3, width * 0.8),
                       (dx * tip, dy * tip + droop, 0.3))
        c.part(ramp, lock, light=light, texture=coat, shadow=1, join=p(0, 0, inner + 3))
