"""The small effects of battle: explosions, puffs, fires, auras, coins, lock-on marks and the altar's light."""
import numpy as np

from pictures.catalogue import drawing
from pictures.inks import KEY, faded, key_with, layered, twinkle
from pictures.pixelkit import METAL, Canvas, clouds, dither, grow, speckle
from pictures.world.bastion import CIRCLE_RADII, summoning_circle
from pictures.world.grounds import FIELD_WIDTH

HEALING_CROSS = """...bbbb... ...bVdb... ...bVdb... bbbbVdbbbb bVVVVVdddb bddddddccb bbbbdcbbbb ...bdcb... ...bdcb...
                   ...bbbb..."""
CIRCLE_DROP = 6  # the altar's circle lies this far below the point where its glow is placed


def polar(c):
    """Each pixel's distance and direction from the middle of the canvas."""
    dx, dy = c.x - c.x.max() / 2, c.y - c.y.max() / 2
    return np.hypot(dx, dy), np.arctan2(dy, dx)


def starburst(c, radius, points, ramp, seed=0):
    """A flash with spikes of uneven length, white at its heart."""
    distance, angle = polar(c)
    turn = (angle / (2 * np.pi) + 0.5) * points
    spike = (1 - abs(turn % 1 - 0.5) * 2) ** 2 * (0.55 + 0.45 * speckle(turn, 0 * turn, seed))
    reach = radius * (0.4 + 0.6 * spike)
    c.fill(distance < reach, ramp, 6.6 - 4.4 * distance / reach)


def _billows(c, ramp, count, ring, size, light, seed):
    chance, middle = np.random.RandomState(seed), c.x.max() / 2
    for angle in chance.permutation(np.linspace(0, 2 * np.pi, count, endpoint=False) + seed):
        away, r = ring * chance.uniform(0.85, 1.1), size * chance.uniform(0.75, 1.1)
        x, y = middle + away * np.cos(angle), middle + away * np.sin(angle)
        c.part(ramp, c.ellipse(x, y, r), c.ellipse(x + r * 0.6, y - r * 0.5, r * 0.55),
               c.ellipse(x - r * 0.7, y + r * 0.3, r * 0.5), light=light, shadow=1, contour=False)


def _embers(c, radius, count, seed):
    chance, middle = np.random.RandomState(seed), c.x.max() / 2
    for angle in chance.uniform(0, 2 * np.pi, count):
        away = radius * chance.uniform(0.85, 1)
        c.pixels(middle + away * np.cos(angle), middle + away * np.sin(angle), "Ff fE", KEY)


@drawing(sheet="flashes", atlas="field")
def explosions():
    c = Canvas(96, 96)
    starburst(c, 47, 13, "fire", 1)
    for count, ring, size, light in ((9, 20, 10, -0.9), (6, 11, 9, 0.5)):
        _billows(c, "fire", count, ring, size, light, count)
    starburst(c, 22, 8, "gold", 2)
    _embers(c, 43, 14, 1)
    yield "effects/Cannoneffects/explosion01.png", c.image()

    c = Canvas(96, 96)
    for ramp, count, ring, size, light in (("fur", 11, 29, 11, 0), ("fire", 9, 21, 11, -1), ("fire", 6, 11, 10, 0.6),
                                           ("fire", 3, 4, 7, 2.4)):
        _billows(c, ramp, count, ring, size, light, count + 1)
    _embers(c, 44, 18, 2)
    yield "effects/Cannoneffects/explosion02.png", c.image()


@drawing(sheet="flashes", atlas="field")
def soldier_puffs():
    c = Canvas(36, 36)
    _billows(c, "bone", 7, 8, 5, 1.4, 3)
    starburst(c, 15, 7, "gold", 4)
    yield "effects/soldier_explode01.png", c.image()

    c = Canvas(36, 36)
    starburst(c, 17, 9, "fire", 6)
    _billows(c, "bone", 4, 4, 4.5, 1.8, 2)
    for x, y in ((5, 6), (30, 8), (28, 30)):
        twinkle(c, x, y)
    yield "effects/soldier_explode02.png", c.image()


def _aura(width, height, frame):
    """Golden flames that lick upwards and repeat after four frames."""
    c = Canvas(width, height)
    dx, dy = (c.x - c.x.max() / 2) / (width / 2), (c.y - height * 0.6) / (height * 0.38)
    tongues = 0.5 + 0.5 * np.sin(abs(dx) * 13 - frame * np.pi / 2)
    reach = np.hypot(dx / 0.86, np.where(dy < 0, dy / (1.05 + 0.45 * tongues), dy))
    c.fill(reach < 1, "gold", 4.2 + (reach < 0.78))
    sparks = Canvas(width, height)
    for i, across in enumerate((0.1, 0.9, 0.25, 0.78)):
        twinkle(sparks, width * across, 3 + (i - frame) % 4 * height / 6)
    return layered(faded(c.image(outline=False), np.ceil((1.05 - reach) * 9) / 4 * 0.85), sparks.image(outline=False))


@drawing(sheet="flashes", atlas="field")
def auras():
    for frame in range(4):
        yield f"Char/9_ef{frame + 1}.png", _aura(36, 40, frame)
        yield f"jobBase/job_09_ef{frame + 1}.png", _aura(38, 46, frame)


def _fire(tongues, frame):
    """Tongues of (x, height, half width) on one bed of embers. They sway, and repeat after three frames."""
    c = Canvas(24, 30)
    heat = np.zeros(c.x.shape)
    for i, (x, height, half_width) in enumerate(tongues):
        phase = 2 * np.pi * frame / 3 + 2.2 * i
        up = (28 - c.y) / (height * (1 + 0.13 * np.sin(phase)))
        width = half_width * 2.4 * np.sqrt(up.clip(0, 1) + 0.06) * (1 - up.clip(0, 1)) ** 0.9
        aside = abs(c.x - x - 2.2 * up * np.sin(5 * up - phase))
        heat = np.maximum(heat, (1 - aside / (width + 0.01)) * (1.1 - 0.7 * up) * (up >= 0) * (up < 1))
    c.fill(heat > 0, "fire", 2.2 + 3.6 * heat)
    c.pixels((4, 18, 7)[frame], (9, 6, 2)[frame], "f", KEY)
    return c.image()


@drawing(sheet="flashes", atlas="field")
def fires():
    kinds = ([(11.5, 18, 5)], [(9, 22, 5), (16, 14, 4)], [(12, 23, 6), (6, 14, 4), (18, 16, 4)])
    for kind, tongues in enumerate(kinds, 1):
        for frame in range(3):
            yield f"effects/Fireballs/fire{kind}_{frame + 1:02}.png", _fire(tongues, frame)


@drawing(sheet="flashes", atlas="field")
def regeneration():
    for frame in range(2):
        veil, c = Canvas(180, 180), Canvas(180, 180)
        away = abs(c.x - 89.5)
        column = speckle(c.x / 3, 0 * c.y, frame)
        floor = 150 + 22 * np.sqrt((1 - (away / 80) ** 2).clip(0))
        strength = (1 - (floor - c.y) / (70 + 90 * column)).clip(0) * (c.y < floor) * (away < 80)
        veil.fill(strength > 0, "teal", 4 + (column > 0.6))
        for y, radius in ((150, 80), (112 - 24 * frame, 70)):
            ring = np.hypot((c.x - 89.5) / radius, (c.y - y) / (radius * 0.28))
            c.fill((abs(ring - 1) < 0.05 * (c.y - y + 8) / 26), "teal", 5)
        chance = np.random.RandomState(8)
        for x, y in zip(range(16, 170, 13), chance.randint(30, 150, 12)):
            c.pixels(x, y - 18 * frame, HEALING_CROSS, key_with("teal"))
        yield f"effects/regen{frame + 1:02}.png", layered(faded(veil.image(outline=False), np.ceil(strength * 4) / 7),
                                                          c.image(outline=False))


@drawing(sheet="flashes", atlas="field")
def lock_on():
    """Three marks that close in one after the other and together make the sight."""
    blank = Canvas(64, 64)
    distance, _ = polar(blank)
    dx, dy = abs(blank.x - 31.5), abs(blank.y - 31.5)
    near, far = np.minimum(dx, dy), np.maximum(dx, dy)
    marks = (("gold", (far > 27) & (far < 30) & (near > 18)),
             ("cyan", (abs(distance - 22) < 1.2) & (near > 4)),
             ("steel", ((near < 1) & (far > 6) & (far < 17)) | ((far > 19) & (far < 28) & (near < (far - 19) / 2))))
    for number, (ramp, mask) in enumerate(marks, 1):
        c = Canvas(64, 64)
        c.fill(mask, ramp, 4.6 - c.y / 80)
        yield f"effects/lock_on_{number:02}.png", c.image()


@drawing(sheet="flashes", atlas="field")
def income():
    c = Canvas(18, 18)
    c.part("gold", c.ellipse(8.5, 8.5, 7, depth=0.5), finish=METAL, light=0.8)
    c.pixels(5, 5, "..oooo.. .ooWWoo. ooW..WW. oo..ooo. oo..Woo. Woo..oo. .WooooW. ..WWWW..", KEY)
    yield "effects/g_effect.png", c.image()

    c = Canvas(FIELD_WIDTH, 40)
    strength = (1 - c.y / (26 + 14 * clouds(c.x / 5, 0 * c.y))).clip(0)
    c.fill(strength > 0, "gold", 3.8 + 1.4 * strength)
    glow = faded(c.image(outline=False), np.rint(strength * 5 + dither(c.x, c.y)) / 6.5)
    yield "effects/pts_get_screen_glow.png", glow


@drawing(sheet="flashes", atlas="field")
def altar_glow():
    rx, ry = CIRCLE_RADII
    c = Canvas(96, 64)
    x, y = 49, 32 + CIRCLE_DROP + 0.5
    disc = np.hypot((c.x - x) / rx, (c.y - y) / ry) < 1.06
    summoning_circle(c, x, y, 3)
    c.shade(c.solid, 1)
    c.fill(disc & grow(grow(~disc)), "cyan", 5)
    priest = (abs(c.x - x) < 10 + (c.y - y + 14).clip(0) / 5) & (c.y < y + 7)
    yield "effects/summon_base.png", faded(c.image(outline=False), ~priest)

    c = Canvas(96, 260)
    y = 130 + CIRCLE_DROP
    away = abs(c.x - x) / rx
    floor = y + ry * np.sqrt((1 - away ** 2).clip(0))
    streak = speckle(c.x / 2, 0 * c.y, 3)
    strength = (1 - (floor - c.y) / (95 + 50 * streak)).clip(0) * (c.y < floor) * (away < 1)
    c.fill(strength > 0, "cyan", 3.4 + streak + away)
    sparks = Canvas(96, 260)
    for i in range(9):
        twinkle(sparks, 14 + i * 9, 30 + i * i * 37 % 100, "cyan")
    beam = faded(c.image(outline=False), np.ceil(strength * 5) / 5 * (0.35 + 0.5 * away ** 2))
    yield "effects/summon_light.png", layered(beam, sparks.image(outline=False))
