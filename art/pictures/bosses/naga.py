"""Boss 11, Naga the Serpent God: a gilded cobra king on emerald coils, with a court of lesser heads."""
import numpy as np

from pictures.bosses.anatomy import flame, piping
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.bosses.people import fist
from pictures.bosses.regalia import (aimed, belly_bands, crescent, gem, horn, orb, plate, shard, slit_eye, talons,
                                     teeth)
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, mottle, rings, scales

BOSS = Boss(11, (290, 340), shadow=(145, 240, 210, 26), face=(140, 50), backdrop="violet", top=52)

# By stage of the attack: the body's lunge, the glaive's wrist and angle, and how far the lesser heads reach.
GESTURES = {0: (0, (58, 34), -94, 0), 1: (-2, (56, 18), -84, -4), 2: (-4, (52, 4), -58, -8),
            3: (12, (46, 40), -222, 10), 4: (6, (42, 44), -240, 5)}


def coil(c, joints, light=0, belly=1):
    shape = c.curve(*joints)
    mask = c.part("leaf", shape, pattern=scales, light=light, shadow=4)
    lozenge = abs(shape.v % 24 - 12) + abs(shape.u - 3 * belly) * 1.1
    c.fill(mask & (lozenge < 8.5), "gold", c.level + 0.2)
    c.fill(mask & (lozenge < 6.5), "violet", c.level - 0.8)
    c.part("bone", shape, within=shape.u * belly < -0.9 * shape.height, texture=belly_bands, light=light + 1, shadow=0,
           contour=False)


def lesser_head(p, gape):
    """Faces along the pen's x axis."""
    c, jaw = p.canvas, p.at(0, 2, turn=gape)
    c.fill(c.polygon(p(0, 0), p(16, 1), jaw(14, 0)).mask, "red", 0)
    c.fill(jaw.line((4, -2), (14, -4), (19, -2), (24, -5)), "red", 4)
    c.part("bone", jaw.curve((0, 1, 4), (16, 1, 1.6)), light=0.4, shadow=0)
    teeth(p, [(16, 1, 7), (11, 1, 4)], -1)
    shard(p.at(2, -4, turn=-150), "gold", 14, 3, 0, 0.3)
    c.part("red", p.polygon((-6, -3), (2, -8), (11, -7), (20, -2), (19, 2), (7, 2), (-3, 6), bevel=5), light=0.6, shadow=0)
    slit_eye(p.at(8, -3, -1, scale=0.7), "gold", pupil=False)


def court(p, pose, reach):
    for q in p.pair():
        for i, (x, y, turn) in enumerate(((74, -46, -5), (98, -14, 12), (102, 24, 22))):
            x, y = x + reach + round(2 * pose.wave(i * 2 + q.side)), y + round(2 * pose.wave(i * 2 + 1)) + 4 * q.side
            neck = q.curve((10, 76, 8), (x * 0.62, y * 0.4 + 44, 7), (x - 20, y + 14, 6), (x - 12, y + 1, 5.5), (x, y, 5.5))
            mask, band = p.canvas.part("red", neck, pattern=scales, light=-0.2), (neck.v + neck.u ** 2 / 14) % 22
            p.canvas.fill(mask & (band < 9), "gold")
            p.canvas.fill(mask & (abs(band - 4.5) < 3), "navy")
            lesser_head(q.at(x, y, turn=turn, scale=1.15), 36 + reach * 2)


def hood(p):
    c = p.canvas
    shape = p.symmetric((0, -27), (16, -26), (31, -17), (39, -2), (38, 14), (28, 30), (14, 44), bevel=6)
    for q in p.pair():
        for x, y, turn in ((14, -24, -68), (27, -18, -45), (35, -6, -18), (36, 9, 8)):
            shard(q.at(x, y, turn=turn), "gold", 13, 3.4, 0, 0.3)
    mask = c.part("leaf", shape, pattern=scales, shadow=3)
    inner = p.symmetric((0, -21), (15, -20), (27, -13), (33, -1), (32, 13), (23, 27), (10, 40)).mask
    ribs = np.arctan2(c.y - p.y - 4, abs(c.x - p.x)) * 5 % 1
    c.fill(mask & inner, "violet", 0.3 + abs(c.x - p.x) / 15 + ribs * 1.1)
    piping(c, inner, "gold")
    for q in p.pair():
        for size, ramp, tone in ((1, "gold", 4), (0.72, "red", 3), (0.3, "navy", 0)):
            c.fill(q.ellipse(25, 3, 4.6 * size, 8 * size ** 0.6, 8).mask, ramp, tone)


def head(p, gape):
    c = p.canvas
    c.part("bone", p.symmetric((0, 4), (12, 2), (9, 14 + gape), (4, 21 + gape), (0, 22 + gape), bevel=3), light=0.6, shadow=3)
    c.fill(p.symmetric((0, 4), (10, 4), (7, 13 + gape), (3, 18 + gape)).mask, "red", 2)
    c.fill(p.ellipse(0, 10, 5, 3 + gape).mask, "red", 0)
    for q in p.pair():
        c.fill(q.curve((0, 14, 1), (0, 24 + gape, 0.8), (3, 30 + gape, 0.4)).mask, "red", 4)
        teeth(q, [(7, 7, 11)], -1.5)
    c.part("leaf", p.symmetric((0, -14), (9, -13), (16, -5), (15, 3), (9, 7), (4, 11), (0, 10), bevel=8),
           p.ellipse(0, 1, 3, 8, lift=4.5), texture=mottle, light=0.7, shadow=0)
    for q in p.pair():
        slit_eye(q.at(9, -1, turn=-8), "fire")
        q.pixels(2, 5, ".k k.")
        horn(q, "gold", (3, -2, 1), (10, -7, 2), (19, -12, 1.6), (22, -20, 0.3), light=0.8)
    plate(c, "gold", p.symmetric((0, -33), (4, -19), (9, -24), (10, -12), (4, -8), (0, -3), bevel=3), finish=METAL, light=0.6)
    gem(p.at(0, -13), "red", 2.6)


def torso(p):
    c = p.canvas
    c.part("leaf", p.symmetric((0, -14), (9, -14), (12, -2), (26, 4), (22, 24), (14, 42), (16, 54), bevel=12), pattern=scales)
    c.part("bone", p.curve((0, -14, 6), (0, 12, 10), (0, 54, 9)), texture=belly_bands, light=0.6, shadow=0)
    for q in p.pair():
        plate(c, "gold", q.polygon((1, 12), (22, 7), (20, 19), (3, 27), bevel=4), finish=METAL, light=0.2)
    for radius, ramp in ((1, "gold"), (0.8, "blue"), (0.58, "gold")):
        collar = p.ellipse(0, 0, 22 * radius, 15 * radius)
        c.part(ramp, collar, within=~p.ellipse(0, -4, 9, 7).mask & (c.y > p.y - 2), light=0.9, shadow=1,
               texture=lambda u, v: -1.2 * (np.arctan2(v + 6, u) * 5 % 1 < 0.25))
    gem(p.at(0, 14), "red", 3.4)
    for x in (-14, 14, -7, 7, 0):
        shard(p.at(x, 48, turn=90 - x * 1.6), "gold", 22 - abs(x) / 2, 4, -0.2)
    plate(c, "red", p.symmetric((0, 46), (16, 42), (18, 48), (0, 53)), edge="gold", light=1)
    gem(p.at(0, 49), "cyan", 3)


def arm(p, elbow, wrist):
    c = p.canvas
    c.part("leaf", p.curve((25, 8, 8), (elbow[0] * 0.6 + 10, elbow[1] * 0.6 + 3, 7.5), (*elbow, 5)),
           p.curve((*elbow, 6), (*wrist, 4)), texture=mottle, light=0.7, shadow=3)
    forearm, length = aimed(p, elbow, wrist)
    plate(c, "gold", forearm.polygon((length - 12, -7), (length - 2, -5), (length - 2, 5), (length - 12, 7), bevel=4),
          finish=METAL, light=0.4)
    plate(c, "gold", p.polygon((17, 1), (27, -4), (42, -6), (35, 9), (25, 11), bevel=6), finish=METAL, light=0.4)
    return forearm.at(length, 0)


def glaive(p):
    c = p.canvas
    c.part("red", p.curve((-62, 0, 1.8), (46, 0, 1.8)), texture=rings, light=0.3)
    plate(c, "steel", p.polygon((42, -4), (52, -8), (60, -5), (70, -8), (88, 3), (72, 3), (62, 7), (53, 4), (42, 5), bevel=4),
          finish=METAL, light=1)
    for side in (-1, 1):
        horn(p, "gold", (40, 0, 3), (41, 9 * side, 2.2), (51, 13 * side, 0.3), light=0.7)
    gem(p.at(41, 0), "cyan", 2.4)


def naga(pose):
    c, (lunge, wrist, angle, reach) = Figure(290, 214), GESTURES[pose.strike]
    sway = 0 if pose.strike else round(2 * pose.wave())
    throat = c.at(140 + sway, 77 + lunge)
    court(throat, pose, reach)
    wag = round(4 * pose.wave(1))
    coil(c, [(190, 176, 13), (236, 178, 11), (262, 160, 8), (256 + wag, 138, 5), (266 + wag, 124, 2.5)], -0.4)
    shard(c.at(265 + wag, 126, turn=-55), "gold", 20, 4.5, 0, 0.3)
    coil(c, [(90, 166, 14), (110, 148, 14), (170, 146, 14), (204, 162, 14)], -1)
    coil(c, [(76, 160, 13), (58, 174, 14), (92, 184, 15), (160, 185, 15), (212, 176, 14), (206, 158, 13)], -0.1)
    coil(c, [throat(0, 46, 15), (146, 142 + lunge / 2, 16), (132, 160, 15), (100, 158, 14), (88, 144, 11)], 0.2, -1)
    skull = throat.at(0, -27 + lunge / 3, scale=1.1)
    hood(skull.at(0, 3, scale=1.12))
    torso(throat)
    right, left = throat.pair()
    palm = arm(right, (42, 30), (58, 40 + sway))
    talons(palm.at(0, 0, turn=-25, scale=0.85), "leaf", "bone", 0.9)
    x, y, size = palm.x + 14, palm.y - 15, 8 + 2 * (pose.strike % 3)
    flame(c, "cyan", [(x, y, size + 2), (x + 2, y - 10, 6), (x - sway, y - 24, 0.4)], seed=round(pose.phase * 2), heat=0.6)
    orb(c, "cyan", x, y, size - 2)
    grip = arm(left, (38, 28 if wrist[1] > 10 else 18), wrist)
    weapon = c.at(grip.x - 2, grip.y, turn=angle)
    if pose.strike > 2:
        crescent(c.at(140, 172), "violet", 70 + 50 * (pose.strike - 3), 40 - 6 * pose.strike, 10, 200, 0.33)
    glaive(weapon)
    fist(weapon.at(0, 0, scale=0.85), "leaf", 0.5)
    head(skull, 5 if pose.strike > 1 else 1)
    return c.image()


@drawing(sheet="great_bosses", atlas="boss11")
def pictures():
    yield from BOSS.pictures(naga)
