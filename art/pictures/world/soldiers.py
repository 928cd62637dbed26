"""The militia and the nine jobs: born in a shaft of light, then walking in four directions."""
from dataclasses import dataclass
from typing import Optional

import numpy as np
from PIL import ImageOps

from pictures.catalogue import drawing
from pictures.inks import faded, key_with, layered, shadowed, twinkle
from pictures.pixelkit import Canvas, grow, legend
from pictures.world import soldier_parts as parts

SIZE = 28, 30
BODY_X, HEAD_Y, BODY_Y, LEGS_Y = 8, 9, 17, 24
WEAPON_HAND = {"front": (5, 20), "side": (20, 20), "back": (21, 20)}
ARMS = {"front": (0, "sscb SSa."), "side": (-5, "cbbbss .aaaSS"), "back": (-2, "bbss .aSS")}
SHIELD_CORNER = {"front": (17, 18), "side": (8, 18), "back": (4, 17)}


@dataclass(frozen=True)
class Outfit:
    livery: str
    hair: str
    hat: str
    body: str
    weapon: str
    boots: str = "wood"
    shield: Optional[str] = None
    cape: Optional[str] = None
    face: Optional[dict] = None
    pack: Optional[dict] = None


OUTFITS = (
    Outfit("blue", "wood", "kettle", "tunic", "spear", shield="buckler"),
    Outfit("blue", "steel", "plumed", "plate", "sword", "steel", shield="heater", cape="blue"),
    Outfit("leaf", "gold", "feathered", "tunic", "bow", face=parts.PONYTAIL, pack=parts.QUIVER),
    Outfit("violet", "bone", "pointed", "robe", "staff", face=parts.BEARD),
    Outfit("red", "steel", "winged", "plate", "lance", "steel", cape="red"),
    Outfit("teal", "bone", "wimple", "robe", "mace", shield="book"),
    Outfit("navy", "navy", "headband", "tunic", "blade", "slate", face=parts.MASK),
    Outfit("fur", "fire", "horned", "bare", "axe", "fur", face=parts.BEARD),
    Outfit("cyan", "wood", "cavalier", "tunic", "musket", face=parts.MOUSTACHE),
    Outfit("gold", "gold", "crowned", "plate", "sunblade", "gold", shield="sun", cape="bone"),
)
# These ramps are used a tone lighter: white hair must look white, and black cloth must show its folds.
_LIGHT_RAMPS = ("bone", "navy", "steel", "slate")


def _key(livery, material):
    return {**key_with(livery), **legend(**{material: ".6789" if material in _LIGHT_RAMPS else "6789"})}


def _hold_weapon(c, outfit, view, bob, swing):
    rows, grip_x, grip_y = parts.WEAPONS[outfit.weapon]
    x, y = WEAPON_HAND[view]
    x, y = (x + swing, y + bob) if view == "side" else (x, y + bob + swing)
    if outfit.weapon == "bow" and view != "front":
        rows, grip_x = " ".join(row[::-1] for row in rows.split()), 3
    key = key_with(outfit.livery)
    c.pixels(x - grip_x, y - grip_y, rows, key)
    dx, arm = ARMS[view]
    c.pixels(x + dx, y, arm, key)


def _hold_shield(c, outfit, view, bob, swing):
    x, y = SHIELD_CORNER[view]
    if outfit.shield:
        c.pixels(x, y + bob - swing * (view != "side"), parts.SHIELDS[outfit.shield], key_with(outfit.livery))
        if view == "back":
            c.fill(~grow(~c.solid) & (c.x < BODY_X + 2), "wood", 2 + c.x % 2)
    elif view != "side":
        c.pixels(18 if view == "front" else 8, 20 + bob - swing, "sS Sz", key_with(outfit.livery))


def _dress(c, outfit, view, bob, swing):
    key = _key(outfit.livery, outfit.hair)

    def cape():
        if outfit.cape:
            c.pixels(BODY_X - (view == "side") * abs(swing), BODY_Y + bob, parts.CAPES[view], key_with(outfit.cape))

    if view != "back":
        cape()
    c.pixels(BODY_X, BODY_Y + bob, parts.BODIES[outfit.body][view], key)
    if view == "back":
        cape()
    c.pixels(BODY_X + 1, HEAD_Y + bob, parts.HEADS[view], key)
    for extra, x, y in ((outfit.pack, BODY_X, BODY_Y - 2), (outfit.face, BODY_X + 1, HEAD_Y)):
        if extra and view in extra:
            c.pixels(x, y + bob, extra[view], key)
    hat = parts.HATS[outfit.hat].split()
    if view == "side":
        hat = [row[::-1] for row in hat]
    c.pixels(BODY_X - 2, HEAD_Y + 4 - len(hat) + bob - (outfit.hat != "headband"), " ".join(hat), key)


def figure(job, view, step=0):
    """A canvas with the soldier on it. `view` is front, side or back; `step` 0 stands, 1 and 2 stride."""
    outfit, c = OUTFITS[job], Canvas(*SIZE)
    bob, swing = int(step == 0), (0, 1, -1)[step]
    c.pixels(BODY_X, LEGS_Y + 1, parts.LEGS["side" if view == "side" else "front"][step], _key("wood", outfit.boots))
    c.pixels(BODY_X + 3, LEGS_Y, "aaAAaA", key_with(outfit.livery))
    if view == "back":
        _hold_shield(c, outfit, view, bob, swing)
    _dress(c, outfit, view, bob, swing)
    _hold_weapon(c, outfit, view, bob, swing)
    if view != "back":
        _hold_shield(c, outfit, view, bob, swing)
    return c


def soldier(job, direction="front", step=0):
    image = shadowed(figure(job, direction if direction in ("front", "back") else "side", step), 13.5, 27, 8, 2)
    return ImageOps.mirror(image) if direction == "left" else image


def _birth(job, frame):
    """A ring opens, a shaft of light rises from it, and the soldier's shape cools into colour."""
    c, body = Canvas(*SIZE), figure(job, "front")
    ring = c.ellipse(13.5, 26, (4, 8, 10, 11, 12)[frame - 1], (1.5, 2.4, 3, 3, 3)[frame - 1]).mask
    c.fill(ring & grow(~ring), "cyan", 4)
    if frame <= 3:
        half_width, top = ((1, 18), (3, 6), (6, 0))[frame - 1]
        c.fill((abs(c.x - 13.5) < half_width) & (c.y >= top) & (c.y < 27), "cyan",
               5.4 - 2.4 * abs(c.x - 13.5) / half_width)
    if frame >= 3:
        glowing = body.solid & (c.y < (99, 21, 0)[frame - 3])
        body.fill(glowing, "cyan", np.maximum(body.level, 3) + 1)
    sparks = Canvas(*SIZE)
    for x, y in ((3, 30), (24, 25)):
        twinkle(sparks, x, y - 4 * frame, "cyan")
    layers = [faded(c.image(outline=False), 0.85)] + [body.image()] * (frame >= 3) + [sparks.image(outline=False)]
    return layered(*layers)


@drawing(sheet="soldiers", atlas="field", each=range(len(OUTFITS)))
def soldiers(job):
    for frame in range(1, 6):
        yield f"Char/{job}_birth_{frame:02}.png", _birth(job, frame)
    yield f"Char/{job}_birth_06.png", soldier(job)
    for direction in ("front", "back", "left", "right"):
        for step, name in enumerate(("stop", "01", "02")):
            yield f"Char/{job}_{direction}_{name}.png", soldier(job, direction, step)
