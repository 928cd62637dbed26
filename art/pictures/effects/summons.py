"""The six spirits as the game shows them: arriving and leaving over the altar, and framed in the menus.

A spirit is a function of its power: 0 gathered, 0.5 rising, 1 unleashed.
"""
from dataclasses import dataclass
from typing import Callable

import numpy as np
from PIL import ImageOps

from pictures.bosses.regalia import glint
from pictures.catalogue import drawing
from pictures.effects.cinder import cinder
from pictures.effects.glacivane import glacivane
from pictures.effects.jack_reaper import jack_reaper
from pictures.effects.maris import maris
from pictures.effects.orogan import orogan
from pictures.effects.zephra import zephra
from pictures.inks import faded, layered
from pictures.interface.frames import centred, slot
from pictures.pixelkit import METAL, Canvas, clouds, grow, speckle


@dataclass(frozen=True)
class Spirit:
    draw: Callable
    light: str       # the ramp of the light it arrives in
    backdrop: str    # the ramp behind it in the menus
    face: tuple


SPIRITS = {
    1: Spirit(cinder, "fire", "red", (160, 54)),
    2: Spirit(maris, "cyan", "blue", (126, 52)),
    3: Spirit(zephra, "teal", "blue", (155, 56)),
    4: Spirit(orogan, "gold", "hide", (132, 96)),
    5: Spirit(jack_reaper, "red", "teal", (134, 77)),
    6: Spirit(glacivane, "cyan", "navy", (150, 62)),
}
REAPER, DRAGON = 5, 6
# For each of the nine frames: the spirit's power, the share of it that is there, how far it has turned to
# light, and the width of the beam that carries it.
FRAMES = ((0, 0, 1, 0.14), (0, 0.5, 1, 0.5), (0, 1, 1, 0.8), (0, 1, 0.5, 0.4), (0.5, 1, 0.15, 0), (1, 1, 0, 0),
          (0.5, 1, 0.5, 0), (0, 0.62, 1, 0.3), (0, 0.24, 1, 0.1))
FULL_FRAME = 6
AURA_WIDTH = 6
# Empty rows over the altar's spirits, which set them below their name and clear of the boss they strike.
HEADROOM = 70
CARD_SIZE, PRIZE_SIZE, TOKEN_SIZE = (80, 88), (172, 88), (44, 44)


def in_one_ramp(figure, ramp, darkest, range_):
    """A canvas with the figure's light and shade in a single colour."""
    c = Canvas(*figure.size)
    c.fill(np.array(figure)[..., 3] > 0, ramp, darkest + range_ * np.array(figure.convert("L")) / 255)
    return c


def beam(size, ramp, width):
    c = Canvas(*size)
    across = abs(c.x / size[0] * 2 - 1) / width
    foot = size[1] - 24 + 22 * np.sqrt((1 - across ** 2).clip(0))
    strength = (1.15 - across) * (c.y / size[1] * 1.9 - 0.35 * speckle(c.x / 2, 0 * c.y)).clip(0, 1)
    c.fill((across < 1) & (c.y < foot), ramp, 5.6 - 2.6 * across)
    return faded(c.image(outline=False), np.floor(strength * 5) / 5 * 0.8)


def with_aura(figure, ramp):
    """The figure in a glow that lifts it off the battlefield."""
    figure = ImageOps.expand(figure, AURA_WIDTH)
    c, reach, strength = Canvas(*figure.size), np.array(figure)[..., 3] > 0, 0
    for _ in range(AURA_WIDTH):
        reach = grow(reach)
        strength = strength + reach / AURA_WIDTH
    c.fill(reach, ramp, 3 + 1.4 * strength)
    return layered(faded(c.image(outline=False), 0.8 * strength ** 1.5), figure)


def frame(figure, ramp, number):
    _, share, radiance, width = FRAMES[number - 1]
    if number == FULL_FRAME:
        return with_aura(figure, ramp)
    figure = ImageOps.expand(figure, AURA_WIDTH)
    ghost, sparks = in_one_ramp(figure, ramp, 3.2, 2.6), Canvas(*figure.size)
    height = ghost.y / figure.height
    order = 0.62 * (height if number > FULL_FRAME else 1 - height) + 0.38 * clouds(ghost.x / 2, ghost.y / 12)
    ghost.erase(order > share)
    for x, y, size in np.random.RandomState(number).uniform((0.1, 0.06, 3), (0.9, 0.92, 9), (6 + round(10 * radiance), 3)):
        glint(sparks, x * figure.width, y * figure.height, size, ramp)
    layers = [beam(figure.size, ramp, width)] if width else []
    layers += [figure] if radiance < 1 else []
    return layered(*layers, faded(ghost.image(outline=False), radiance), sparks.image(outline=False))


def framed(figure, face, size, backdrop, trim="gold"):
    width, height = size[0] - 8, size[1] - 8
    left, top = face[0] - width // 2, face[1] - height * 9 // 20
    return slot(*size, backdrop, figure.crop((left, top, left + width, top + height)), trim)


def sealed(figure, face):
    """The card of a spirit that has not been won yet: its shadow, under lock."""
    shadow = in_one_ramp(figure, "navy", 0.4, 4.2)
    shadow.fill(shadow.solid & grow(~shadow.solid), "navy", 5)
    lock = Canvas(24, 28)
    lock.part("steel", lock.curve((6, 14, 1.7), (7, 5, 1.7), (12, 3, 1.7), (17, 5, 1.7), (18, 14, 1.7)), finish=METAL, light=0.6)
    lock.part("gold", lock.polygon((3, 12), (21, 12), (21, 22), (12, 26), (3, 22), bevel=3), finish=METAL, light=0.7)
    lock.pixels(11, 16, "kkk kkk .k. .k. .k.", {"k": ("gold", 0)})
    return centred(framed(shadow.image(outline=False), face, CARD_SIZE, "slate", "steel"), lock.image(), dy=24)


@drawing(sheet="summons", each=SPIRITS)
def apparition(kind):
    spirit = SPIRITS[kind]
    figures = {power: spirit.draw(power) for power in (0, 0.5, 1)}
    for number, (power, *_) in enumerate(FRAMES, 1):
        picture = frame(figures[power], spirit.light, number)
        yield f"summon/summon_{kind:02}_{number:02}.png", ImageOps.expand(picture, (0, HEADROOM * (kind != DRAGON), 0, 0))


@drawing(sheet="summon_cards", each=range(1, DRAGON))
def cards(kind):
    spirit = SPIRITS[kind]
    figure = spirit.draw(1)
    if kind == REAPER:
        yield "casino/menu_summon_05.png", framed(figure, spirit.face, PRIZE_SIZE, spirit.backdrop)
        return
    yield f"menu_summon/menu_summon_{kind:02}.png", framed(figure, spirit.face, CARD_SIZE, spirit.backdrop)
    if kind > 1:  # the first is never locked
        yield f"menu_summon/menu_summon_rock_{kind:02}.png", sealed(figure, spirit.face)
    yield f"UI/menu_summon/popup_img_{kind:02}.png", framed(figure, spirit.face, TOKEN_SIZE, spirit.backdrop)
