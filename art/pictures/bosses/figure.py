"""A canvas for big creatures, and a pen that draws a limb in the limb's own coordinates."""
from dataclasses import dataclass, replace
from math import dist

import numpy as np

from pictures.inks import KEY
from pictures.pixelkit import Canvas, Shape


class Figure(Canvas):
    """Paints what a Canvas does, but works only on the pixels near each part: a boss has hundreds."""

    def at(self, x, y, side=1, turn=0, scale=1):
        return Pen(self, x, y, side, turn, scale)

    def curve(self, *joints, lift=0):
        if len(joints) == 2 and dist(joints[0][:2], joints[1][:2]) > 30:
            joints = np.linspace(*joints, 6)  # a long thin pole would otherwise break into beads
        margin = max(radius for *_, radius in joints) + 4 + np.ptp(np.array(joints)[:, :2], axis=0).max() / 6
        return self._shape_near(joints, margin, lambda window: window.curve(*joints, lift=lift), lift)

    def polygon(self, *corners, bevel=2, lift=0):
        rim = bevel * 0.8 * np.sqrt(min(0.5 / bevel, 1) * (2 - min(0.5 / bevel, 1))) + lift
        return self._shape_near(corners, 3, lambda window: window.polygon(*corners, bevel=bevel, lift=lift), rim)

    def part(self, ramp, *shapes, within=None, **style):
        mask = np.zeros(self.x.shape, bool)
        rows, columns = np.nonzero(np.any([shape.mask for shape in shapes], axis=0))
        if len(rows):
            area, window = self._window([(columns.min(), rows.min()), (columns.max(), rows.max())], 6)
            cut = [Shape(s.mask[area], s.height[area], s.u[area], s.v[area]) for s in shapes]
            mask[area] = window.part(ramp, *cut, within=None if within is None else within[area], **style)
        return mask

    def _window(self, points, margin):
        """A plain Canvas that shares this one's pixels around `points`."""
        points = np.array(points)[:, 1::-1]
        area = tuple(slice(max(0, int(low - margin)), max(0, int(high + margin) + 1))
                     for low, high in zip(points.min(0), points.max(0)))
        window = Canvas(0, 0)
        window.x, window.y, window.ramp, window.level = self.x[area], self.y[area], self.ramp[area], self.level[area]
        return area, window

    def _shape_near(self, points, margin, make, height_outside):
        area, window = self._window(points, margin)
        small, size = make(window), self.x.shape
        shape = Shape(np.zeros(size, bool), np.full(size, float(height_outside)), np.zeros(size), np.zeros(size))
        shape.mask[area], shape.height[area], shape.u[area], shape.v[area] = small.mask, small.height, small.u, small.v
        return shape


@dataclass(frozen=True)
class Pen:
    """Makes shapes around (x, y): scaled, turned clockwise by `turn` degrees, then mirrored if `side` is -1.

    The light is applied afterwards, so a mirrored limb is still lit from the top left.
    """
    canvas: Figure
    x: float
    y: float
    side: int = 1
    turn: float = 0
    scale: float = 1

    def __call__(self, x, y, *radius):
        """A point, or a joint, on the canvas."""
        cos, sin = np.cos(np.radians(self.turn)) * self.scale, np.sin(np.radians(self.turn)) * self.scale
        return (self.x + self.side * (x * cos - y * sin), self.y + x * sin + y * cos, *(r * self.scale for r in radius))

    def at(self, x, y, side=1, turn=0, scale=1):
        x, y = self(x, y)
        return replace(self, x=x, y=y, side=self.side * side, turn=self.turn * side + turn, scale=self.scale * scale)

    def pair(self):
        """This pen and its mirror image, the shaded right-hand one first."""
        return self, self.at(0, 0, side=-1)

    def ellipse(self, x, y, rx, ry=None, turn=0, **solid):
        return self.canvas.ellipse(*self(x, y, rx, ry or rx), turn=(turn + self.turn) * self.side, **solid)

    def curve(self, *joints, **solid):
        return self.canvas.curve(*(self(*joint) for joint in joints), **solid)

    def polygon(self, *corners, **solid):
        return self.canvas.polygon(*(self(*corner) for corner in corners), **solid)

    def symmetric(self, *corners, **solid):
        """A polygon from its right half."""
        return self.polygon(*corners, *((-x, y) for x, y in corners[::-1]), **solid)

    def line(self, *points):
        return self.canvas.line(*(self(*point) for point in points))

    def pixels(self, x, y, rows, key=None):
        """Hand-placed pixels, mirrored with the pen but never turned or scaled."""
        lines, (x, y) = rows.split(), self(x, y)
        if self.side < 0:
            width = max(map(len, lines))
            lines, x = [line.ljust(width, ".")[::-1] for line in lines], x - width + 1
        self.canvas.pixels(np.floor(x + 0.5), np.floor(y + 0.5), " ".join(lines), key or KEY)
