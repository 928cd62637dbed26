"""Limbs and trimmings that several bosses share."""
import numpy as np

from pictures.pixelkit import METAL, clouds, grow, shift, spline


def bat_wing(c, root, elbow, wrist, tips, flank, light=0, skin="red", bones="teal", girth=1):
    """Scalloped skin stretched between fingers; the last panel closes on the body at `flank`."""
    wrist = np.array(wrist, float)
    side = 1 if tips[0][0] > wrist[0] else -1

    def bow(tip):
        return (wrist + tip) / 2 + np.array([tip[1] - wrist[1], wrist[0] - tip[0]]) * 0.07 * side

    angle, reach = np.arctan2(c.y - wrist[1], side * (c.x - wrist[0])), np.hypot(c.x - wrist[0], c.y - wrist[1])
    folds = (clouds(angle * 22, reach / 30) - 0.5) * 0.8
    for near, far in zip(tips, tips[1:] + [flank]):
        dip = (np.array(near) + far) / 2 * 0.8 + wrist * 0.2
        edge = map(tuple, spline([near, dip, far], 5))
        panel = c.polygon(tuple(wrist), tuple(bow(near)), *edge, *[root, elbow] * (far == flank)).mask
        start, end = (np.arctan2(p[1] - wrist[1], side * (p[0] - wrist[0])) for p in (near, far))
        across = ((angle - start) / (end - start)).clip(0, 1)
        c.fill(panel, skin, (0.6 + 2.0 * across + reach / 50 + folds + light - 1.4 * (far == flank)).clip(1, 5))
        c.shade(panel & ~shift(panel, -side, -1), 0.8)
    for tip in tips:
        c.part(bones, c.curve((*wrist, 2.4 * girth), (*bow(tip), 1.6 * girth), (*tip, 0.7)), light=light, contour=False)
    c.part(bones, c.curve((*root, 7 * girth), (*elbow, 4 * girth)), c.curve((*elbow, 4 * girth), (*wrist, 3 * girth)),
           c.ellipse(*wrist, 4 * girth), light=light)
    thumb = c.at(*wrist, side, scale=girth ** 0.5)
    c.part("bone", thumb.curve((-1, -2, 2.4), (-4, -7, 1.6), (-10, -8, 0.3)), light=light)


def feather(pen, ramp, length, width, tip=None, light=0):
    """A feather along the pen's x axis, its end dipped in the ramp `tip`."""
    c = pen.canvas
    vane = pen.curve((0, 0, width * 0.6), (length * 0.65, 0, width), (length, -length / 14, 0.5))
    mask = c.part(ramp, vane, light=light, shadow=1, finish=([-1, 0.3, 0.9], [1.8, 2.6, 3.8]))
    if tip:
        c.fill(mask & (vane.v + abs(vane.u) * 1.5 > length * pen.scale * 0.76), tip, c.level + 0.3)
    if length > 20:
        c.shade(mask & pen.line((0, 0), (length * 0.7, 0)), 0.9)


def plumed_wing(c, bone, angles, rows, light=0):
    """Rows of feathers fanned along `bone`, a list of pens' points from shoulder to tip.

    `bone` is (pen, joints); `angles` are the first and last feather's; each row is
    (ramp, tip ramp, count, first length, last length, width), longest row first.
    """
    pen, joints = bone
    path = spline(joints, 16)
    for ramp, tip, count, first, last, width in rows:
        for t in np.linspace(0, 1, count):
            x, y, _ = path[round(min(1, t * 1.15) * (len(path) - 1))]
            turn = angles[0] + (angles[1] - angles[0]) * t ** 1.5
            feather(pen.at(x, y, turn=turn), ramp, first + (last - first) * t, width, tip, light)


def flame(c, ramp, *tongues, seed=0, heat=0):
    """Fire with a bright heart, from tubes that are each (x, y, radius) joints on the canvas."""
    depth = np.max([c.curve(*tongue).height / max(r for *_, r in tongue) ** 0.8 for tongue in tongues], axis=0)
    level = 0.9 + heat + 2.5 * depth + 1.7 * (clouds(c.x / 2.5, c.y / 6, seed) - 0.5)
    mask = (depth > 0) & (level > 1.3)
    c.fill(mask, ramp, level)
    return mask


def locks(c, ramp, pen, strands, light=0, shadow=1):
    """Hair or a mane, one glossy lock for each list of joints."""
    for joints in strands:
        c.part(ramp, pen.curve(*joints), light=light, shadow=shadow, contour=False,
               texture=lambda u, v: (clouds(u / 1.1, v / 14, 1) - 0.5) * 1.3)


def trim(c, mask, ramp, dx=0, dy=-2, light=0.6):
    """Edges a garment or a plate on the side opposite (dx, dy)."""
    c.fill(mask & ~shift(mask, dx, dy), ramp, c.level.clip(2, 3.6) + light)


def piping(c, mask, ramp, light=0.6):
    """Edges a garment or a plate all round."""
    c.fill(mask & grow(~mask), ramp, c.level.clip(2, 3.6) + light)


def chain(c, points, ramp="steel", light=0):
    """Links along a curve, alternately flat and edge-on."""
    path = spline(points, 30)
    along = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(path, axis=0).T))])
    for i, distance in enumerate(np.arange(0, along[-1], 4.2)):
        j = min(np.searchsorted(along, distance), len(path) - 2)
        turn = np.degrees(np.arctan2(*(path[j + 1] - path[j])[::-1]))
        hole = c.ellipse(*path[j], 1.3, 0.3, turn).mask & (i % 2 == 0)
        c.part(ramp, c.ellipse(*path[j], 3, 0.9 if i % 2 else 2.2, turn), finish=METAL, light=light, shadow=1,
               within=~hole)
