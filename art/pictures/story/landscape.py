"""Skies, mountains, fields and woods for the story's paintings. Colours are given from dark to light."""
import numpy as np

from pictures.pixelkit import clouds, legend, shift, speckle, spline
from pictures.story.painting import rough


def stars(s, horizon, seed=0, brightness=1):
    high = (1 - s.y / horizon).clip(0)
    s.motes(0.012 * high, "blue 4", seed, 0.6 * brightness)
    s.motes(0.004 * high, "cyan 5", seed + 1, brightness)


def cloud(s, x, y, width, height, colours, sun, seed=0):
    """A heap of puffs on a flat foot at `y`, each lit on the side that faces the point `sun`."""
    shade, body, bright = colours.split(",")
    chance = np.random.RandomState(seed)
    towards = np.array([sun[0] - x, sun[1] - y]) / np.hypot(sun[0] - x, sun[1] - y)
    s.paint(s.oval(x, y - 1, width * 0.6, 1.4), body)
    for rise, spread in ((0.7, 0.3), (0.4, 0.65), (0.1, 1)):
        for across in chance.permutation(np.linspace(-1, 1, round(spread * width / height * 1.7) + 1)) * spread:
            radius = height * chance.uniform(0.28, 0.44) * (1.1 - 0.6 * abs(across))
            centre = np.array([x + across * width / 2, y - height * rise * chance.uniform(0.7, 1.1)])
            puff = s.oval(*centre, radius * 1.3, radius) & (s.y <= y)
            for name, sunk in ((bright, 0), (body, 0.22), (shade, 0.85)):
                dx, dy = (towards + (0, -0.7)) * radius * sunk * 0.8
                s.paint(puff & s.oval(centre[0] - dx, centre[1] - dy, radius * 1.3, radius), name)


def streaks(s, top, bottom, colours, seed=0, cover=0.58):
    """Long thin clouds, lit from below."""
    body, bright = colours.split(",")
    fade = np.sin(np.pi * ((s.y - top) / (bottom - top)).clip(0, 1)) ** 0.4
    mask = rough(s.x / 70, s.y / 7, seed) * fade > cover
    s.paint(mask, body)
    s.paint(mask & ~shift(mask, 0, -1), bright)


def storm(s, x, y, colours, seed=0, twist=2.2):
    """A sky wound round (x, y) like a whirlpool, brightest at its eye."""
    distance = s.distance(x, y, 1.7) + 1
    angle = np.arctan2((s.y - y) * 1.7, s.x - x) + twist * np.log(distance)
    coils = rough(np.cos(angle) * 1.6 + 9 + s.x / 40, np.sin(angle) * 1.6 + 9 + s.y / 22, seed)
    s.gradient(0.98 - distance / 270 + (coils - 0.55) * 0.75, colours, softness=0.35, steps=1)


def mountains(s, foot, peaks, colours, sun_x, snow=None, seed=0):
    """`peaks` are (x, height), back to front. The faces towards `sun_x` are lit; the feet sink into mist."""
    shade, bright, mist = colours.split(",")
    whole = np.zeros(s.x.shape, bool)
    for i, (x, height) in enumerate(peaks):
        down = s.y - foot + height
        mask = down > abs(s.x - x) * 0.72 + 7 * (rough(s.x / 11, 0 * s.y, seed + i) - 0.5)
        gullies = rough((s.x - x) / (down.clip(0) + 9) * 4 + 20, down / 16, seed + i)
        sunny = ((s.x - x) * np.sign(sun_x - x) / (down.clip(0) + 3) + 2.4 * (gullies - 0.5)) > 0
        s.paint(mask, shade)
        s.paint(mask & sunny, bright)
        if snow:
            cap = mask & (s.y + 26 * (gullies - 0.5) < foot - max(h for _, h in peaks) * 0.6)
            s.paint(cap, snow, 0.35)
            s.paint(cap & sunny, snow)
        whole |= mask
    s.haze(whole * (1 - (foot - s.y) / 22).clip(0, 0.86), mist)


def crag(s, x, top, half, foot, colours, mist):
    """A flat-topped rock to build on."""
    down, across = s.y - top, s.x - x
    clefts = rough(across / (down.clip(0) + half) * 7 + 20, down / 18, 2)
    rock = (down >= 0) & (s.y < foot) & (abs(across) < half + down * 0.7 + 9 * (rough(s.y / 4, s.x / 60) - 0.5))
    s.gradient(0.45 - across / (half + down.clip(0)) * 0.35 + (clefts - 0.5) * 1.6, colours, rock, 0, 1)
    s.haze(rock * (1 - (foot - s.y) / 18).clip(0, 0.86), mist)


def hill(s, outline, colours, depth=30, seed=0):
    """Ground below a smooth line through `outline`, bright along its brow. Returns its mask."""
    path = spline(outline)
    below = s.y - np.interp(s.x, *path.T)
    tufts = (clouds(s.x / 9, s.y / 2, seed) - 0.5) * 0.3
    s.gradient(0.9 - below / depth + tufts + (below < 1) * 0.3, colours, below >= 0, 0.3, 1)
    return below >= 0


def fields(s, horizon, crops, hedge, seed=0):
    """A patchwork of the colours `crops` that runs away to the horizon."""
    depth = (s.y - horizon + 7 + 2.5 * np.sin(s.x / 37) * (s.y - horizon) / 30).clip(1)
    across, away = (s.x - 160) / depth, 130 / depth ** 0.8
    row = np.floor(away / 2.2 + across * 0.22)
    plot = speckle(across * 0.75 + row * 0.4, row, seed)
    land, crops = s.y >= horizon, crops.split(",")
    for i, crop in enumerate(crops):
        s.paint(land & (np.floor(plot * len(crops)) == i), crop)
    s.paint(land & (depth > 26) & ((across * 12 + away * plot * 3) % 1 < 0.3), hedge, 0.16)
    border = land & ((plot != shift(plot, 0, 1)) | (plot != shift(plot, 1, 0))) & (s.x > 0)
    s.paint(border, hedge, 0.45)
    bushes = border & (clouds(s.x / 5, s.y / 3, seed) > 0.55) & (depth > 14)
    s.paint(bushes | shift(bushes, 0, -1), hedge)


def ribbon(s, course):
    """The mask of a road or river through (x, y, half width) points, from far to near."""
    x, y, half = spline(course).T
    return (abs(s.x - np.interp(s.y, y, x)) < np.interp(s.y, y, half)) & (s.y >= y[0])


def pines(s, line, height, colours, seed=0):
    """A wood along the points `line`."""
    shade, bright = colours.split(",")
    chance, (xs, ys) = np.random.RandomState(seed), np.array(line).T
    for x in chance.permutation(np.arange(xs[0], xs[-1], height * 0.26)).round():
        tall = height * chance.uniform(0.65, 1.15)
        down = s.y - round(np.interp(x, xs, ys) + chance.uniform(0, height / 4) - tall)
        tree = (down >= 0) & (down < tall) & (abs(s.x - x) <= down * 0.24 + down % max(3, height // 6) * 0.45)
        s.paint(tree, shade)
        s.paint(tree & (s.x < x - 2 * speckle(s.x, s.y) + 1), bright)


def meadow_grass(s, ground, height, colours, seed=0):
    """Blades that stand along the brow of the mask `ground`."""
    for i, name in enumerate(colours.split(",")):
        brow = ground.argmax(0) + 3 * i + 2
        blade = speckle(s.x + (s.y - brow) // 3, 0 * s.y, seed + i) ** 3 * height
        s.paint(ground.any(0) & (s.y > brow - blade) & (s.y <= brow), name)


def birds(s, places, name):
    for x, y in places:
        s.paint(s.shapes.line((x - 3, y - 1), (x - 1, y - 1), (x, y)) | s.shapes.line((x, y), (x + 2, y - 2), (x + 3, y - 2)),
                name)


def blaze(s, x, y, size, seed=0):
    """A distant fire under a leaning column of smoke."""
    up = (y - s.y).clip(0)
    plume = abs(s.x - x - up ** 1.4 / 9) / (size * 0.5 + up * 0.22) + 1.5 * rough(s.x / 8, s.y / 7, seed)
    s.haze((up > 0) * (plume < 1.6) * (0.75 - up / 110), "slate 0")
    s.glow(x, y - 2, size * 4, "fire 2", 0.9, 1.4)
    heat = 1 - abs(s.x - x) / size - up / size / 1.7 + (clouds(s.x / 1.5, s.y / 5, seed) - 0.5) * 0.9
    s.gradient(heat, "fire 1, fire 2, fire 3, fire 4", (heat > 0.1) & (s.y <= y), 0, 1)


def wheat(s, outline):
    """Ripe ears along a bank in the foreground."""
    hill(s, outline, "gold 0, gold 1, gold 2")
    chance, c = np.random.RandomState(1), s.layer()
    for row in range(3):
        for x in np.arange(row * 2, s.size[0], 6) + chance.uniform(-2, 2):
            y = np.interp(x, *np.array(outline).T) - 14 + row * 10 + chance.uniform(-4, 4)
            c.fill(c.line((x + 1, y + 8), (x, y + 14), (x, y + 24)), "gold", 2)
            c.pixels(x, y, "...d ..d. .dcd .cdb dcb. cdb. dcb. .b..", legend(gold=".bcd"))
    s.put(c.image(outline=False))
