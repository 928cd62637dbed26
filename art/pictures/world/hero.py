"""Kael the Skyblade: his poses, his cut-in and the sparks of his greatsword. He faces left."""
from typing import NamedTuple

import numpy as np

from pictures.catalogue import drawing
from pictures.inks import KEY, faded, layered, twinkle
from pictures.interface.frames import plant
from pictures.interface.letters import caption
from pictures.pixelkit import METAL, Canvas, dither, grain, grow, legend, mottle, shift, speckle
from pictures.words import LANGUAGES
from pictures.world.flashes import polar, starburst
from pictures.world.grounds import FIELD_WIDTH

SIZE = 112
HEAD = """
    ......8...98.....
    ...8.998.9987.87.
    ...9899998887877.
    .8.9999888887776.
    ..99988888877776.
    .8988888878777667
    ..8878878767766..
    .87z87z87z7766...
    ..7kksskkks766...
    ..sVhssVhksS7z6..
    ..sVgssVgsssSz...
    ..sssssssssSS6...
    ...sSsssssSS.....
    ...sszzzsSS......
    ....ssssSz.......
"""
HEAD_KEY = {**KEY, **legend(steel=".6789")}
EYE = """kkkk......... .kkkkkkkk.... ..kkkkkkkkkk. ..kVVhhkkhkkk ..kVVhwkkhVUk ...VVgkkkgVU. ...UVgGGGgU..
         ....UUgggz..."""


class Pose(NamedTuple):
    """Joints are measured from the hips. Angles are in degrees, anticlockwise from the right."""
    hips: tuple
    chest: tuple
    hands: tuple
    sword: float
    feet: tuple = ((-12, 20), (12, 20))
    sweep: float = 0  # how far the sword has just swung


LUNGE, LEAP, FLIGHT = ((-16, 16), (20, 16)), ((-9, 11), (10, 19)), ((13, 12), (22, 6))
READY = Pose((62, 76), (-2, -13), (-12, -5), 125)
CHARGING = Pose((56, 82), (1, -13), (9, -26), 80, LUNGE)
POSES = {
    "appear01": Pose((56, 60), (0, -13), (-9, -8), 270, LEAP),
    "appear02": Pose((60, 86), (-5, -11), (-18, -26), 265, ((-12, 10), (15, 10))),
    "dash01": Pose((48, 72), (-8, -10), (6, -3), 10, ((-15, 15), (19, 10))),
    "dash02": Pose((48, 70), (-8, -10), (6, -4), 16, ((8, 18), (-3, 13))),
    **{f"ready0{i + 1}": READY._replace(chest=(-2, -13 + dip), hands=(-12, -5 + dip), sword=125 + 2 * dip)
       for i, dip in enumerate((0, 1, 2, 1))},
    "attack01": Pose((70, 76), (-6, -12), (-17, -2), 205, LUNGE, 120),
    "attack02": Pose((68, 76), (2, -13), (-11, -22), 115, LUNGE, -110),
    "attack03": Pose((78, 78), (-8, -10), (-23, -9), 180, LUNGE),
    "attack04": Pose((68, 56), (-5, -12), (-13, 0), 240, LEAP, 140),
    "attack05": Pose((54, 72), (4, -12), (13, -8), 20, LUNGE, 150),
    "attack06": Pose((64, 68), (1, -13), (-10, -21), 95, LEAP, -150),
    "attack_dash": Pose((76, 62), (-11, -7), (-24, -3), 183, FLIGHT),
    "explode_start_effect": CHARGING._replace(sword=90),
    "explode_start01": CHARGING,
    "explode_start02": CHARGING._replace(sword=76),
    "explode01": Pose((54, 72), (3, -13), (11, -22), 40, LEAP),
    "explode02": Pose((72, 54), (-9, -9), (-19, 2), 225, FLIGHT, 150),
}


def _towards(angle):
    return np.array([np.cos(np.radians(angle)), -np.sin(np.radians(angle))])


def _greatsword(c, grip, angle, scale=1):
    along, across = _towards(angle) * scale, _towards(angle + 90) * scale

    def at(forward, side=0):
        return tuple(grip + along * forward + across * side)
    blade = c.part("steel", c.polygon(at(5, -3.5), at(36, -4), at(44), at(36, 4), at(5, 3.5)), shadow=0)
    offset = ((c.x - grip[0]) * across[0] + (c.y - grip[1]) * across[1]) / scale ** 2
    c.fill(blade, "steel", np.where(offset > 0, 4.7, 3))
    c.fill(blade & c.curve((*at(6), scale), (*at(31), 0.6 * scale)).mask, "cyan", 3)
    c.part("red", c.curve((*at(-6), 1.3 * scale), (*at(4), 1.3 * scale)), shadow=0)
    c.part("gold", c.curve((*at(7, -7), scale), (*at(4), 2 * scale), (*at(7, 7), scale)),
           c.ellipse(*at(-7), 2 * scale), finish=METAL, light=0.5, shadow=0)


def _scarf(c, neck, flutter, scale=1):
    for droop, length in ((7, 24), (-3, 32)):
        c.part("red", c.curve(*[(neck[0] + t * length * scale,
                                 neck[1] + scale * t * (droop + 4 * np.sin(t * 7 + flutter * np.pi / 2)),
                                 scale * (2.8 - 1.8 * t * t)) for t in np.linspace(0, 1, 6)]),
               light=-droop / 12, shadow=0, texture=mottle)


def _leg(c, hips, foot, light):
    knee = (hips + foot) / 2 + (-4, -1)
    c.part("navy", c.curve((*hips, 4), (*knee, 3.2)), light=1.2 + light)
    c.part("wood", c.curve((*knee, 3), (*foot, 2.4)), c.ellipse(*(foot + (-2, 1)), 4.4, 2.2), light=0.4 + light)
    c.part("steel", c.ellipse(*knee, 2.6), finish=METAL, light=light, shadow=0)


def _arm(c, shoulder, hand, light):
    elbow = (shoulder + hand) / 2 + (1, 3)
    c.part("blue", c.curve((*shoulder, 3), (*elbow, 2.4), (*hand, 2)), light=light)
    c.part("wood", c.ellipse(*hand, 2.6), light=1 + light, shadow=0)


def _sword_trail(pose, hands):
    c = Canvas(SIZE, SIZE)
    if pose.sweep:
        angle = np.degrees(np.arctan2(hands[1] - c.y, c.x - hands[0]))
        age = (pose.sword - angle) * np.sign(pose.sweep) % 360 / abs(pose.sweep)
        distance = np.hypot(c.x - hands[0], c.y - hands[1])
        c.fill((age < 1) & (distance < 44) & (distance > 22 + 22 * age), "cyan", 2.6 + (distance - 24) / 8 - age)
    return faded(c.image(outline=False), 0.85)


def kael(pose, flutter=0):
    c, hips = Canvas(SIZE, SIZE), np.array(pose.hips, float)
    chest, hands = hips + pose.chest, hips + pose.hands
    _scarf(c, chest + (2, -5), flutter)
    _arm(c, chest + (-4, -1), hands, -0.6)
    for foot, light in zip(pose.feet, (-0.5, 0)):
        _leg(c, hips, hips + foot, light)
    c.part("blue", c.curve((*chest, 6.5), (*hips, 5)), c.polygon(*[tuple(hips + p) for p in (
        (-5, -2), (5, -2), (12, 7), (3, 8), (-6, 5))], bevel=3))
    c.part("gold", c.curve((*(hips + (-5, -2)), 1), (*(hips + (5, -2)), 1)), shadow=0, light=0.5)
    c.part("steel", c.ellipse(*(chest + (-2, 1)), 5, 4.5), finish=METAL, shadow=1)
    c.part("red", c.ellipse(*(chest + (-1, -5)), 6, 2.6), shadow=1, light=0.3)
    c.pixels(*(chest + (-9, -21)), HEAD, HEAD_KEY)
    _greatsword(c, hands, pose.sword)
    _arm(c, chest + (4, -1), hands, 0.2)
    c.part("gold", c.ellipse(*(chest + (5, -1)), 3.8, 3), finish=METAL, light=0.3, shadow=1)
    return layered(_sword_trail(pose, hands), c.image())


def _flash(size, points, ramp, seed):
    c = Canvas(size, size)
    starburst(c, size / 2 - 1, points, ramp, seed)
    return c


@drawing(sheet="hero", atlas="hero")
def poses():
    for number, (name, pose) in enumerate(POSES.items()):
        image = kael(pose, number)
        if name.startswith("explode_start"):
            image = layered(faded(_flash(SIZE, number - 4, "cyan", number).image(outline=False), 0.6), image)
        yield f"Super Hero/SH_{name}.png", image


@drawing(sheet="hero", atlas="hero")
def hits():
    for name, size, points, ramp, cuts in (("hit_effect01", 96, 12, "cyan", (35,)),
                                           ("hit_effect02", 96, 8, "gold", (50, 130)),
                                           ("explode_hit_effect", 220, 22, "cyan", (20, 90, 160))):
        c, middle = _flash(size, points, ramp, size), np.full(2, size / 2 - 0.5)
        c.fill(abs(polar(c)[0] - size * 0.38) < size / 110, ramp, 4)
        for angle in cuts:
            reach = _towards(angle) * size * 0.48
            cut = c.curve((*(middle - reach), 0.3), (*middle, size / 26), (*(middle + reach), 0.3)).mask
            c.fill(grow(cut), ramp, 2)
            c.fill(cut, ramp, 5)
        yield f"Super Hero/SH_{name}.png", c.image(outline=False)


def _close_up(flutter):
    """Head and shoulders, the greatsword raised."""
    c = Canvas(230, 150)
    _greatsword(c, np.array([44.0, 128]), 102, 2.9)
    _scarf(c, (112, 100), flutter, 3.4)
    c.part("blue", c.ellipse(100, 150, 50, 44), texture=mottle)
    plate = c.part("steel", c.ellipse(78, 140, 18, 21), c.ellipse(101, 139, 22, 22), finish=METAL, light=-0.3)
    c.fill(plate & (grow(grow(~plate)) | (abs(c.x - 88) + abs(c.y - 138) < 8)), "gold", c.level.clip(2, 4))
    c.fill(abs(c.x - 88) + abs(c.y - 138) < 5, "cyan", 4 - (c.x > 88))
    for x, y, r in ((146, 138, 15), (138, 124, 19)):
        c.part("gold", c.ellipse(x, y, r, r * 0.72, turn=28), finish=METAL, light=0.2, shadow=3)
    sway = 2 * np.sin(flutter * np.pi / 2)
    for x, y in ((140, 74), (146, 52), (140, 30), (124, 14), (102, 8), (80, 14), (64, 32)):
        c.part("steel", c.curve((102, 56, 20), ((102 + x) / 2 - 2, (56 + y) / 2 - 3, 12), (x + sway, y, 0.5)),
               texture=grain, light=0.3, shadow=1, join=(102, 56, 24))
    face = c.part("skin", c.polygon((76, 50), (122, 50), (121, 76), (112, 91), (94, 100), (83, 91), (76, 76)))
    c.fill(face, "skin", 4 - ~shift(face, -5, -2))
    c.part("skin", c.ellipse(123, 72, 3, 6, turn=15), light=0.3, shadow=0)
    c.pixels(101, 65, " ".join(row[::-1] for row in EYE.split()), KEY)
    c.pixels(78, 65, " ".join(row[::-1] for row in EYE.split()), KEY)
    c.fill(c.line((78, 60), (90, 64)) | c.line((100, 64), (115, 59)), "steel", 1)
    c.fill(c.line((94, 74), (91, 81), (94, 82)), "skin", 2)
    c.pixels(88, 86, "..............k kkk.......kkkk. .kVkkkkkkkVVk.. ..kVVVVVVVUk... ...kkkkkkkk....", KEY)
    for root, x, y in ((118, 120, 68), (80, 70, 66), (108, 106, 58), (88, 80, 57), (98, 95, 66)):
        c.part("steel", c.curve((root + 3, 38, 7), ((root + x) / 2, 49, 5.5), (x + sway / 2, y, 0.4)), texture=grain,
               light=0.9, shadow=3, join=(root + 3, 36, 10))
    for y, radius in ((110, 7), (102, 6)):
        c.part("red", c.curve((74, y - 4, radius - 2), (96, y + 5, radius), (124, y - 7, radius - 1)), light=0.2,
               texture=mottle)
    c.part("wood", c.ellipse(47, 130, 8, 9), c.curve((48, 134, 7), (56, 154, 8)), light=0.6)
    for i in range(4):
        c.part("wood", c.curve((38 - i, 138 - 4.5 * i, 2.6), (47 - i, 137 - 4.5 * i, 2.6)), light=1, shadow=0)
    return c.image()


@drawing(sheet="hero", atlas="hero", each=range(4))
def cut_in(frame):
    c = Canvas(FIELD_WIDTH, 160)
    streaks = speckle((c.x - frame * 37) / 90 + speckle(c.y / 2, 0 * c.y) * 9, c.y / 2)
    c.fill(c.x >= 0, "blue", 3.2 - abs(c.y - 80) / 36 + dither(c.x, c.y))
    c.fill(streaks > 0.84, "cyan", 3 + (streaks > 0.95) * 2)
    c.fill(abs(c.y - 79.5) > 75, "gold", np.where(abs(abs(c.y - 79.5) - 77.5) > 1.4, 1, 4))
    image = c.image(outline=False)
    plant(image, _close_up(frame), FIELD_WIDTH / 2 + 22 - 2 * frame, 155)
    yield f"Super Hero/SH_cutin{frame + 1:02}.png", image


@drawing(sheet="hero", atlas="hero")
def entrance():
    c = _flash(300, 26, "gold", 5)
    c.fill(polar(c)[0] < 92, "gold", 4)
    window = polar(c)[0] < 88
    c.fill(window, "blue", 4.4 - polar(c)[0] / 34 + dither(c.x, c.y))
    for x, y in ((40, 60), (250, 50), (270, 220), (46, 240)):
        twinkle(c, x, y)
    image, bust = c.image(outline=False), Canvas(300, 300).image()
    plant(bust, _close_up(1), 166, 238)
    yield "Super Hero/SH_cutin05.png", layered(image, faded(bust, window | (c.y < 200)))


@drawing(sheet="hero", atlas="hero")
def tap_sign():
    for language in LANGUAGES:
        yield language + "Super Hero/tap_to_attack.png", caption("tap_to_attack", language, 22, 200, rim="red")
