"""Boss 15, the Last Dark Lord: white-hot armour round the black shard, on wings of blades under an eclipse."""
import numpy as np

from pictures.bosses.anatomy import flame, trim
from pictures.bosses.dark_lord import Armour, cuirass, helm, pauldron, vambrace
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.bosses.regalia import (aimed, along, cloth, crescent, gem, glint, horn, lightning, orb, plate, shard, slit_eye,
                                     talons, veins)
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, clouds

BOSS = Boss(15, (310, 452), shadow=(148, 358, 130, 20), face=(148, 66), backdrop="red", top=104)

PALE_PLATE = Armour("steel", "gold", "fire", 1.5)
# By stage of the attack: the right and the left elbow and wrist from the throat, the wings' angle, the spell's size.
GESTURES = {
    0: (((50, 26), (72, 6)), ((46, 34), (62, 50)), 0, 9),
    1: (((50, 20), (66, -4)), ((50, 28), (72, 22)), -4, 13),
    2: (((48, 2), (58, -22)), ((48, 2), (58, -22)), -8, 17),
    3: (((44, 36), (56, 60)), ((44, 36), (56, 60)), 14, 0),
    4: (((48, 32), (70, 50)), ((48, 32), (70, 50)), 7, 0),
}


def eclipse(p, seed):
    c = p.canvas
    distance, angle = np.hypot(c.x - p.x, c.y - p.y), np.arctan2(c.x - p.x, p.y - c.y)
    reach = 51 + 12 * clouds(angle * 13 + 80, distance / 30, seed) ** 2
    c.fill(distance < reach, "fire", 5.2 - 4.2 * (distance - 46) / (reach - 46))
    c.fill(distance < 46, "navy", 0)
    c.fill((distance < 46) & (distance > 41), "red", 1 + (distance > 44))


def wing(p, ramp):
    """Blades that hang from an arch of gold with an eye at its wrist."""
    c, bone = p.canvas, [(0, 0, 5), (22, -16, 4.5), (44, -36, 5), (66, -44, 3), (84, -42, 0.5)]
    blades = list(along(bone, np.linspace(0.1, 0.76, 9)))
    for reach, colour, light in ((1, ramp, -0.3), (0.46, "navy", 0.2)):
        for i, (x, y, _, _) in enumerate(blades):
            shard(p.at(x, y - 2, turn=92 - i * 13), colour, (58 + 12 * np.sin(i / 2.8)) * reach, 7 * reach ** 0.4, light, 0.6)
    plate(c, "gold", p.curve(*bone), finish=METAL, light=-0.2)
    horn(p, "gold", (42, -38, 3.4), (39, -48, 2.2), (44, -59, 0.3), light=0.6)
    gem(p.at(44, -36), "red", 5)
    c.fill(p.ellipse(44, -36, 0.8, 4).mask, "navy", 0)


def shroud(p, pose):
    """Where his legs were: a torn robe that burns away into the void."""
    c, seed = p.canvas, round(pose.phase * 2)
    flame(c, "fire", *[[p(x * 0.4, 70, 8), p(x * 0.8 + 3 * pose.wave(x), 100 - abs(x) * 0.2, 7),
                        p(x + 6 + 4 * pose.wave(x + 1), 130 - abs(x) * 0.45, 0.5)] for x in range(-45, 46, 15)],
          seed=seed, heat=-0.3)
    ends = [(-46, 94), (-30, 108), (-12, 114), (6, 120), (24, 112), (40, 106), (54, 90)]
    robe = cloth(p, "navy", [(x, 52) for x in np.linspace(-14, 14, 7)],
                 [((x * 0.55, 74), (x + 2 * pose.wave(i), y)) for i, (x, y) in enumerate(ends)], 0.3, 16)
    veins(c, robe, "red", (p.x, p.y), 12, 3, 0.4)
    trim(c, robe, "red", 0, -2)
    for q in p.pair():
        for step in (2, 1, 0):
            PALE_PLATE.piece(q.at(step * 4, step * 7), (6, 56), (16, 50), (31, 66), (14, 67), bevel=4, light=-0.3)
    PALE_PLATE.piece(p, (0, 52), (9, 55), (6, 70), (0, 90), both=True)
    slit_eye(p.at(0, 63, turn=-66, scale=1.1), "fire", pupil=False)


def black_shard(p, flare):
    c = p.canvas
    for turn in range(0, 360, 45):
        shard(p.at(0, 0, turn=turn), "red", (24 if turn % 90 == 0 else 15) + flare, 3, -0.4, 0.4)
    orb(c, "fire", p.x, p.y, 12)
    shard(p.at(0, 13, turn=-90), "navy", 27, 6, -0.7, 0.5)
    glint(c, p.x - 2, p.y - 4, 4, "violet")


def arm(p, elbow, wrist, spell, seed):
    c = p.canvas
    veins(c, plate(c, "navy", p.curve((28, 12, 9), (*elbow, 7)), light=0.6), "fire", p(*elbow), 7, 2, 0.8)
    forearm, length = aimed(p, elbow, wrist)
    vambrace(forearm.at(0, 0, scale=1.15), PALE_PLATE, length / 1.15)
    hand = forearm.at(length, 0, scale=1.2)
    talons(hand, "steel", "red", 0.8)
    if spell:
        x, y = hand(27, -3)
        flame(c, "fire", [(x, y, spell + 3), (x + 2, y - spell, spell * 0.6), (x - 2, y - spell * 2.3, 0.5)], seed=seed, heat=1)
        c.part("navy", c.ellipse(x, y, spell * 0.75), light=-1.4, contour=False, shadow=0)


def judgement(c, stage):
    """The blast that sweeps the soldiers away."""
    crescent(c.at(148, 250), "violet", 80 if stage == 3 else 134, 24 if stage == 3 else 14, -30, 210, 0.22)
    for i, x in enumerate((-70, 70, -24, 30) if stage == 3 else (-120, 120)):
        lightning(c, "fire", [(148 + np.sign(x) * 76, 176), (148 + x * 0.9, 214), (148 + x, 256)], i + stage, 5 - stage)
        glint(c, 148 + x, 256, 16, "fire")


def last_dark_lord(pose):
    c, seed = Figure(310, 284), round(pose.phase * 2) + pose.strike
    *arms, spread, spell = GESTURES[pose.strike]
    beat = 0 if pose.strike else pose.wave()
    throat = c.at(148, 86 - round(2 * beat) + (0, -1, -3, 5, 2)[pose.strike], scale=1.12)
    for p in throat.pair():
        wing(p.at(8, 44, turn=42 + spread - 2 * beat, scale=0.84), "violet")
        wing(p.at(30, 10, turn=spread + 2 * beat - 2 * p.side - 6, scale=0.86), "red")
    eclipse(throat.at(0, -17), seed)
    shroud(throat, pose)
    before = c.ramp.copy()
    cuirass(throat, PALE_PLATE)
    veins(c, c.ramp != before, "fire", (throat.x, throat.y), 13, 1, 0.42)
    for p, (elbow, wrist) in zip(throat.pair(), arms):
        arm(p, elbow, wrist, spell * (p.side > 0 or pose.strike > 0), seed)
        pauldron(p.at(31, 6), PALE_PLATE)
    black_shard(throat.at(0, 24), 2 * beat + 4 * (pose.strike == 2))
    skull = throat.at(0, -15, scale=1.05)
    for p in skull.pair():
        horn(p, "gold", (6, -10, 3.4), (14, -22, 2.8), (12, -35, 1.8), (7, -44, 0.3))
    helm(skull, PALE_PLATE)
    if pose.strike > 2:
        judgement(c, pose.strike)
    return c.image()


@drawing(sheet="great_bosses", atlas="boss15")
def pictures():
    yield from BOSS.pictures(last_dark_lord)
