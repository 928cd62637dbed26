"""Glacivane's spell: a circle spins up, ice walls the boss in, and thunder shatters it."""
import numpy as np

from pictures.bosses.figure import Figure
from pictures.bosses.regalia import billows, crescent, glint, lightning, shard, starburst
from pictures.catalogue import drawing
from pictures.effects.circles import magic_circle, snowflake
from pictures.inks import faded, layered
from pictures.pixelkit import clouds, dither, grow, speckle

SIZE, CENTRE, GROUND = (300, 440), (150, 160), 236
FIRST_SPIKE, THUNDER, SHATTER, FRAME_COUNT = 12, 27, 30, 36
# The frames on which a hailstone is heard to land, and where.
HAIL = {1: (-60, -30), 3: (64, 10), 6: (-40, 50), 9: (36, -56)}
# In the order in which they erupt: distance from the middle, depth, length and width.
SPIKES = ((-92, 6, 56, 10), (94, 4, 60, 10), (-58, 20, 52, 10), (60, 20, 48, 10), (-76, -8, 104, 15), (78, -8, 110, 15),
          (-20, 26, 46, 10), (24, 26, 56, 11), (-46, -4, 146, 19), (48, -4, 154, 19), (-22, 8, 110, 16), (24, 10, 98, 15),
          (0, -2, 196, 26))


def hail(c, number):
    for frame, (x, y) in HAIL.items():
        p, age = c.at(CENTRE[0] + x, CENTRE[1] + y), number - frame
        if age == -1:
            shard(p.at(40, -100, turn=112), "cyan", 60, 6, 0.4, 0.75)
        elif age in (0, 1):
            for turn in range(0, 360, 45):
                shard(p.at(0, 0, turn=turn + 10).at(age * 30, 0), "cyan", (36 - turn % 90 / 4) / (1 + age), 5 - age * 2, 0.3, 0.4)
            glint(c, p.x, p.y, 26 - age * 16, "cyan")


def glacier(c, number):
    for i, (x, depth, length, width) in sorted(enumerate(SPIKES), key=lambda spike: spike[1][1]):
        age = number - FIRST_SPIKE - i
        if age >= 0:
            p, grown = c.at(150 + x * 0.86, GROUND + depth, turn=-90 + x * 0.36), (0.6, 1.05, 1)[min(age, 2)]
            shard(p, "cyan" if i % 3 != 1 else "blue", length * grown, width, 0.2 + 0.9 * (number >= THUNDER))
            if age < 2 or (number + i) % 5 == 0:
                glint(c, *p(length * grown * 0.9, 0), 13, "cyan")
            billows(c, "cyan", [(p.x, p.y, 8 + width / 4)], 1.6)


def thunder(c, number):
    for i, x in enumerate((-96, 90, 0)):
        lightning(c, "gold", [(150 + x, 4), (150 + x * 0.8, 70), (150 + x * 0.3, 130), (150 + x * 0.6, GROUND)],
                  number * 3 + i, 3 if x == 0 else 1.5, 11)
    starburst(c.at(150, 150, turn=number * 17), "gold", 50 + 28 * (number - THUNDER))


def splinters(c, number):
    t = ((number - SHATTER + 1) / (FRAME_COUNT - SHATTER + 1)) ** 0.55
    crescent(c.at(150, GROUND), "cyan", 60 + 84 * t, 30 * (1.05 - t), -80, 260, 0.3)
    for turn, reach, size in np.random.RandomState(6).uniform((0, 30, 0.5), (360, 126, 1.2), (44, 3)):
        p = c.at(150, 150 + 30 * t * t, turn=turn).at(reach * t, 0, scale=size * (1.35 - t))
        shard(p, "cyan", 40, 8, 0.4, 0.5)
        if size > 1:
            glint(c, *p(-8, 8), 7, "cyan")


@drawing(sheet="ice_storm", atlas="ice_storm", each=range(0, FRAME_COUNT, 9))
def spell(first):
    for number in range(first + 1, first + 10):
        # The spell waits on frame 11 before it runs from frame 1, so the circle looks alike on both.
        circle = magic_circle(SIZE, CENTRE, 6, (number - 11) * 3)
        c = Figure(*SIZE)
        hail(c, number)
        if number < SHATTER:
            glacier(c, number)
        else:
            splinters(c, number)
        if THUNDER <= number <= SHATTER:
            thunder(c, number)
        yield (f"effects/summoneffects/summon_06_magic_{number:02}.png",
               layered(faded(circle, np.interp(number, [12, 26, 36], [0.7, 0.45, 0.1])), faded(c.image(), 0.92)))


@drawing(sheet="ice_storm")
def polar_night():
    c = Figure(456, 700)
    c.fill(c.x >= 0, "navy", 0.8 + c.y / 190 + dither(c.x, c.y))
    c.fill(speckle(c.x, c.y, 2) > 0.997, "cyan", 4)
    for i, (ramp, level) in enumerate((("violet", 190), ("teal", 280), ("blue", 400))):
        above = level + 34 * np.sin(c.x / 52 + i * 2) + 12 * np.sin(c.x / 19 + i) - c.y
        glow = np.where(above > 0, 4.2 - above / (14 + 26 * clouds(c.x / 4, 0 * c.y, i)), 4.2 + above / 2) + dither(c.x, c.y)
        c.fill(glow > 1, ramp, glow)
    for x, y, radius in np.random.RandomState(3).uniform((20, 40, 9), (436, 560, 17), (14, 3)):
        flake = snowflake(c.at(x, y, turn=x), radius)
        c.fill(grow(flake), "blue", 2)
        c.fill(flake, "cyan", 4)
    for row, (ramp, light) in enumerate((("navy", 0.6), ("blue", -0.9))):
        for x in sorted(range(row * 14, 470, 30), key=lambda x: -abs(x - 228)):
            length = 110 + abs(x - 228) * (1.1 - row * 0.4) + x * 7 % 40 - row * 30
            shard(c.at(x, 704, turn=-90 + (x - 228) / 22), ramp, length, 20, light, 0.78)
    yield "BG/summon_06_magic_BG.png", c.image(outline=False)
