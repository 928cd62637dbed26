"""Armour, horns, claws and sorcery for the great bosses and the summoned spirits."""
import numpy as np

from pictures.bosses.anatomy import piping
from pictures.pixelkit import METAL, clouds, grow, rings, shift, speckle, spline

# Dark plate that keeps its shadows and flashes only where it faces the light.
BURNISHED = ([-0.8, -0.35, 0.05, 0.4, 0.62, 0.8, 0.92, 1], [2.4, 1.9, 1.0, 1.3, 2.2, 3.0, 3.9, 5.4])


def scutes(u, v, size=7):
    """Big overlapping scales, each lit towards its rounded end."""
    row = np.floor(v / (size * 0.7))
    across, down = (u / size + row / 2) % 1 - 0.5, v / (size * 0.7) % 1
    reach = np.hypot(across * 1.9, down * 0.95)
    return np.where(reach > 0.93, -0.95, 0.9 * down - 0.25 - 0.5 * across)


def belly_bands(u, v):
    return np.interp((v + u * u / 45) % 7, [0, 1.2, 1.3, 7], [-1.7, -1.7, 0.8, -0.3])


def plate(c, ramp, *shapes, edge=None, light=0, finish=BURNISHED, **style):
    """A piece of armour, rimmed in the ramp `edge`. Returns its mask."""
    mask = c.part(ramp, *shapes, finish=finish, light=light, **style)
    if finish is BURNISHED and ramp in ("slate", "navy"):
        c.fill(mask & (c.level > 4.6), "steel", 4)
    if edge:
        piping(c, mask, edge, 0.9)
    return mask


def horn(p, ramp, *joints, light=0.3, ridged=False):
    return p.canvas.part(ramp, p.curve(*joints), light=light, shadow=1, texture=rings if ridged else None)


def shard(p, ramp, length, width, light=0, shoulder=0.68):
    """A faceted crystal or blade along the pen's x axis. Returns its mask."""
    c, bend = p.canvas, length * shoulder
    mask = c.part(ramp, p.polygon((0, -width * 0.6), (bend, -width), (length, 0), (bend, width), (0, width * 0.6)),
                  shadow=1)
    lit = -1 if sum(p(0, -1)) < sum(p(0, 1)) else 1
    c.fill(mask, ramp, 2.2 + light)
    for tone, corners in ((3.1, ((bend, 0), (length, 0), (bend, -lit * width))),
                          (3.7, ((0, 0), (bend, 0), (bend, lit * width), (0, lit * width * 0.6))),
                          (4.7, ((bend, 0), (length, 0), (bend, lit * width)))):
        c.fill(mask & p.polygon(*corners).mask, ramp, tone + light)
    if width * p.scale > 3:
        c.fill(mask & p.line((length * 0.2, 0), (length - 1, 0)), ramp, 5 + light)
    return mask


def gem(p, ramp, radius):
    """A cabochon in a gold setting."""
    c = p.canvas
    c.part("gold", p.ellipse(0, 0, radius + 1.6), finish=METAL, shadow=1, light=0.4)
    c.part(ramp, p.ellipse(0, 0, radius), light=0.5, shadow=0)
    c.pixels(p.x - radius * 0.4, p.y - radius * 0.4, "w", {"w": ("steel", 5)})


def rivets(p, points, ramp="gold"):
    for x, y in points:
        p.canvas.pixels(*p(x, y), "ab bc", {"a": (ramp, 5), "b": (ramp, 3), "c": (ramp, 0)})


def teeth(p, row, lean=0, ramp="bone"):
    """Fangs from (x, y, length); a length below 0 points up."""
    for x, y, length in row:
        tooth = p.curve((x, y, 1 + abs(length) / 9), (x + lean / 3, y + length * 0.55, 0.7 + abs(length) / 16),
                        (x + lean, y + length, 0.2))
        p.canvas.part(ramp, tooth, light=1.3, shadow=0)


def slit_eye(p, ramp, pupil=True):
    """A glaring eye that rises along the pen's x axis, about ten pixels long."""
    c = p.canvas
    eye = p.polygon((-4.5, 1.5), (5.5, -3), (4, 1), (0, 2.4)).mask
    c.fill(grow(eye) | shift(grow(eye), 0, -1), "navy", 0)
    c.fill(eye, ramp, np.where(shift(eye, 0, -1), 4.2, 3.2))
    if pupil:
        c.fill(eye & p.line((0.6, -2), (0.6, 1.4)), "navy", 0)


def talons(p, ramp, claws, light=0, spread=1, **style):
    """A grasping hand along the pen's x axis with its wrist at the pen; the thumb is on the -y side."""
    c = p.canvas
    c.part(ramp, p.ellipse(5, 0, 7, 6), light=light, **style)
    for turn, length in ((42, 13), (16, 15), (-12, 15), (-72, 11)):
        f, curl = p.at(5, 0, turn=turn * spread), 1 if turn < -40 else -1
        c.part(claws, f.curve((length - 1, curl * 0.6, 1.7), (length + 3, curl * 2, 1.2), (length + 6, curl * 6, 0.2)),
               light=light + 0.7, shadow=0)
        c.part(ramp, f.curve((3, 0, 2.4), (length * 0.62, -curl, 2.3), (length - 1, curl * 0.5, 1.8)), light=light,
               shadow=1, join=p(5, 0, 6), **style)


def veins(c, mask, ramp, origin=(0, 0), size=11, seed=0, cover=0.5):
    """Glowing cracks across `mask`; they move with `origin`."""
    x, y = (c.x - round(origin[0])) / size, (c.y - round(origin[1])) / size
    nearest, cell = np.full(x.shape, 9.0), np.zeros(x.shape)
    for i, j in np.ndindex(3, 3):
        cx, cy = np.floor(x) + i - 1, np.floor(y) + j - 1
        distance = np.hypot(cx + speckle(cx, cy, seed) - x, cy + speckle(cx, cy, seed + 1) - y)
        cell, nearest = np.where(distance < nearest, cx * 99 + cy, cell), np.minimum(nearest, distance)
    heat = clouds(x / 1.3, y / 1.3, seed + 2) - (1 - cover)
    crack = mask & ~grow(~mask) & ((cell != shift(cell, 1, 0)) | (cell != shift(cell, 0, 1))) & (heat > 0)
    c.shade(mask & shift(crack, 0, -1), -1)
    c.fill(crack, ramp, 2.4 + heat * 7)


def orb(c, ramp, x, y, radius):
    """A ball of light with a white heart."""
    distance = np.hypot(c.x - x, c.y - y)
    c.fill(distance <= radius, ramp, 6.2 - 3.4 * distance / radius)


def glint(c, x, y, size, ramp):
    dx, dy = abs(c.x - round(x)), abs(c.y - round(y))
    c.fill(np.sqrt(dx) + np.sqrt(dy) <= np.sqrt(size), ramp, 5.4 - 1.8 * (dx + dy) / size)


def lightning(c, ramp, points, seed=0, width=1, jag=5):
    """A jagged bolt along `points`."""
    path = spline(points, 3)
    ahead = np.gradient(path, axis=0)
    ahead /= np.hypot(*ahead.T)[:, None]
    swerve = np.random.RandomState(seed).uniform(0.3, 1.3, len(path)) * jag * (-1) ** np.arange(len(path))
    path[1:-1] += ((ahead[:, ::-1] * (1, -1) + ahead * 0.6) * swerve[:, None])[1:-1]
    radii = 0.3 + width * np.sin(np.linspace(0.7, np.pi, len(path)))
    joints = np.column_stack([path, radii])
    core = np.any([c.curve(a, b).mask | c.line(a[:2], b[:2]) for a, b in zip(joints, joints[1:])], axis=0)
    c.fill(grow(core), ramp, 3.6)
    for i in range(2, len(path) - 2, 2 if width >= 1 else len(path)):
        fork = c.at(*path[i], turn=np.degrees(np.arctan2(*ahead[i, ::-1])) + 50 * (-1) ** (i // 2), scale=jag / 5)
        c.fill(fork.line((0, 0), (8, -2)) | fork.line((8, -2), (10, 3)) | fork.line((10, 3), (19, 1)), ramp, 4)
    c.fill(core, "steel", 5)


def starburst(p, ramp, radius):
    """The flash of a heavy blow: long and short rays round a white heart."""
    for share, tone in ((1, 3), (0.8, 4), (0.52, 5)):
        reaches = [(1, 0.24, 0.55, 0.26, 0.78, 0.22, 0.5, 0.26)[i % 8] * radius * share for i in range(32)]
        p.canvas.fill(p.canvas.polygon(*(p.at(0, 0, turn=i * 11.25)(r, 0) for i, r in enumerate(reaches))).mask, ramp, tone)


def crescent(p, ramp, radius, width, start, end, squash=1, tones=(2.8, 4, 5)):
    """The trail of a blow: an arc round the pen, clockwise from `start` to `end` degrees and pointed at both."""
    c, t = p.canvas, np.linspace(0, 1, 20)
    angles = np.radians(start + (end - start) * t)
    for share, tone in zip((1, 0.68, 0.3), tones):
        inner = radius - width * share * np.sin(np.pi * t ** 1.5)
        outline = [*zip(radius * np.cos(angles), radius * squash * np.sin(angles)),
                   *zip((inner * np.cos(angles))[::-1], (inner * squash * np.sin(angles))[::-1])]
        c.fill(p.polygon(*outline).mask, ramp, tone)


def cloth(p, ramp, top, hem, light=0, notch=9):
    """Hanging or flying cloth: a fold from each point of `top` through its (middle, end) in `hem`."""
    c, whole = p.canvas, False
    seams = [spline([start, *rest], 6) for start, rest in zip(top, hem)]
    for left, right in zip(seams, seams[1:]):
        inward = (left[-3] + right[-3] - left[-1] - right[-1]) / 2
        bite = (left[-1] + right[-1]) / 2 + inward / np.hypot(*inward) * notch
        panel = p.polygon(*map(tuple, left), tuple(bite), *map(tuple, right[::-1])).mask
        c.fill(panel, ramp, 1.3 + light)
        for low, high, tone in ((0, 0.72, 2.1), (0.04, 0.42, 3), (0.1, 0.17, 3.7)):
            near, far = (left + (right - left) * share for share in (low, high))
            start = 5 * (tone > 3)
            c.fill(panel & p.polygon(*map(tuple, near[start:]), *map(tuple, far[:start:-1])).mask, ramp, tone + light)
        whole = whole | panel
    return whole


def billows(c, ramp, puffs, light=0):
    """Cloud or smoke from (x, y, radius) puffs, back to front."""
    for x, y, r in puffs:
        c.part(ramp, c.ellipse(x, y, r, r * 0.8), c.ellipse(x - r * 0.85, y + r * 0.3, r * 0.65, r * 0.48),
               c.ellipse(x + r * 0.85, y + r * 0.25, r * 0.7, r * 0.52), light=light, shadow=2, contour=False,
               finish=([-0.6, 0.2, 0.7, 1], [1.7, 2.4, 3.3, 4.2]))


def along(joints, picks, side=1):
    """Pens' places on the flank of a tube: yields (x, y, outward angle in degrees, the tube's radius)."""
    path = spline(joints, 24)
    for share in picks:
        i = min(int(share * len(path)), len(path) - 2)
        dx, dy = path[i + 1, :2] - path[i, :2]
        angle, radius = np.arctan2(dy, dx) + side * np.pi / 2, path[i, 2]
        yield path[i, 0] + np.cos(angle) * (radius - 2), path[i, 1] + np.sin(angle) * (radius - 2), np.degrees(angle), radius


def aimed(p, start, end):
    """A pen at `start` whose x axis runs to `end`, and the distance between them."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    return p.at(*start[:2], turn=np.degrees(np.arctan2(dy, dx))), np.hypot(dx, dy)
