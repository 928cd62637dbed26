"""Boss 9, the Tyrant Dragon: a crowned crimson colossus with molten ribs and smouldering black wings."""
import numpy as np

from pictures.bosses.anatomy import bat_wing, chain, flame
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.bosses.regalia import (along, belly_bands, gem, horn, plate, scutes, shard, slit_eye, talons, teeth,
                                     veins)
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, RAMP_NAMES, clouds, grow, mottle

BOSS = Boss(9, (280, 310), shadow=(142, 296, 220, 26), face=(72, 64), backdrop="navy", top=104, walk_frames=3)


def wings(c, flap):
    bat_wing(c, (124, 100), (104, 50), (70, 15 + flap), [(4, 20 + 2 * flap), (3, 64 + flap), (6, 100 + flap), (40, 116)],
             (112, 128), 0, "slate", "red", 1.3)
    bat_wing(c, (160, 100), (186, 58), (192, 14 + flap),
             [(266, 12 + 2 * flap), (268, 54 + flap), (256, 94 + flap), (222, 114)], (178, 124), 0.2, "slate", "red", 1.4)
    skin, rim = c.ramp == RAMP_NAMES.index("slate"), ~c.solid
    depth = np.zeros(skin.shape)
    for _ in range(12):
        rim = grow(rim)
        depth += ~rim
    heat = 4.4 - depth * 0.42 + 2.4 * (clouds(c.x / 4, c.y / 4, 2) - 0.5)
    trailing = skin & (abs(c.x - 134) + c.y * 0.55 > 118)
    trailing &= ~c.ellipse(62, 96, 40, 36).mask  # no glow behind the jaws
    veins(c, skin, "red", size=13, cover=0.42)
    c.fill(trailing & (heat > 0.7) & (depth < 9), "fire", heat.clip(1, 4))


def tail(c, wag):
    spine = [(176, 156, 20), (212, 174, 14), (243, 170, 10), (254, 148, 7), (244 + wag, 130, 4.5), (232 + wag, 127, 3)]
    for x, y, angle, radius in along(spine, np.linspace(0.2, 0.85, 8), -1):
        shard(c.at(x, y, turn=angle + 20), "slate", 6 + radius * 0.7, 3.2, 0.6, 0.3)
    shape = c.curve(*spine)
    c.part("red", shape, texture=scutes, light=-0.2)
    c.part("gold", shape, within=shape.u < -0.9 * shape.height, texture=belly_bands, shadow=0, contour=False)
    for turn, length in ((140, 15), (250, 15), (195, 24)):
        shard(c.at(234 + wag, 127, turn=turn), "fire", length, 4.5, -0.2, 0.35)


def foot(p, light):
    c = p.canvas
    c.part("red", p.ellipse(0, -7, 13, 7), light=light, texture=mottle, join=p(0, -16, 12))
    for x in (11, -12, -1):
        c.part("red", p.curve((x * 0.5, -10, 4), (x, -6, 4.4)), light=light + 0.2, shadow=1, join=p(x * 0.4, -13, 6))
        horn(p, "bone", (x * 1.05, -5, 3), (x * 1.35 - 1, -2, 2.2), (x * 1.5 - 2, 4, 0.3), light=light + 0.8)


def leg(c, hip, knee, ground, lift, light):
    knee, ankle = (knee[0], knee[1] - lift, 12), (ground[0], ground[1] - 12 - lift, 8)
    c.part("red", c.curve(knee, ankle), texture=scutes, light=light - 0.4)
    foot(c.at(ground[0], ground[1] - lift), light)
    c.part("red", c.curve((*hip, 21), ((hip[0] + knee[0]) / 2, (hip[1] + knee[1]) / 2, 19), knee), texture=scutes,
           light=light, shadow=3)
    cap = c.at(*knee[:2], 1 if knee[0] > hip[0] else -1)
    horn(cap, "bone", (3, -3, 5), (13, -8, 3), (18, -19, 0.3), light=0.6 + light)
    plate(c, "slate", cap.polygon((-9, -4), (0, -10), (8, -3), (8, 4), (0, 12), bevel=6), edge="gold", light=0.7 + light)


def trunk(c, p, nod):
    neck = [p(0, 8, 27), p(6, -22, 19), p(0, -48, 16), (118, 50 + nod, 15), (96, 56 + nod, 14)]
    for x, y, angle, _ in along(neck, np.linspace(0.22, 0.8, 7)):
        shard(c.at(x, y, turn=angle + 22), "slate", 21, 5, 0.9, 0.25)
    spine = c.curve(p(12, 50, 20), p(6, 30, 27), *neck)
    c.part("red", spine, p.ellipse(0, 2, 37, 26), texture=scutes, shadow=4)
    chest = c.part("fire", spine, within=(spine.u > -0.3 * spine.height) & (spine.u < 2.2 * spine.height), shadow=0)
    band = (spine.v + (spine.u - 8) ** 2 / 34) % 9
    glow = 1.9 - np.hypot(c.x - p.x + 6, (c.y - p.y) * 0.6) / 17
    c.fill(chest, "gold", (c.level - 0.9 + band / 7 - (c.y - p.y - 20).clip(0) / 30).clip(1, 4.4))
    c.fill(chest & (band < 1.6 + glow.clip(0) / 2), "fire", (0.8 + glow * 1.3).clip(0, 3))


def arm(p, elbow, wrist, turn, light):
    c = p.canvas
    horn(p, "bone", (*elbow, 4), (elbow[0] + 11, elbow[1] - 1, 2.5), (elbow[0] + 19, elbow[1] - 8, 0.3))
    c.part("red", p.curve((0, 0, 13), (elbow[0] * 0.6, elbow[1] * 0.55, 12), (*elbow, 8)), texture=scutes, light=light,
           shadow=3)
    c.part("red", p.curve((*elbow, 9.5), (*wrist, 6.5)), texture=scutes, light=light + 0.2, shadow=3)
    hand = p.at(*wrist, turn=turn, scale=1.25)
    talons(hand, "red", "bone", light + 0.3)
    plate(c, "gold", hand.polygon((-5, -7), (0, -7), (0, 7), (-5, 7)), finish=METAL, light=0.5)
    chain(c, [hand(-2, 6), (hand(-2, 6)[0] + 1, hand(-2, 6)[1] + 12), (hand(-2, 6)[0] + 5, hand(-2, 6)[1] + 22)], "gold")
    for step in (2, 1, 0):
        q = p.at(step * 3, step * 6 - 5, scale=1 - step * 0.1)
        plate(c, "slate", q.polygon((-13, -2), (-5, -11), (9, -11), (28, -17), (17, 2), (3, 9), bevel=9), edge="gold", light=0.7)
    gem(p.at(3, -6), "cyan", 2.4)


def head(p, gape):
    c, jaw = p.canvas, p.at(16, 14, turn=-gape)
    horn(p, "bone", (4, -12, 5), (10, -28, 4), (24, -39, 2.4), (38, -41, 0.3), light=-0.6, ridged=True)
    for y, turn, length in ((18, 55, 22), (11, 28, 28), (3, 4, 30)):
        shard(p.at(18, y, turn=turn), "slate", length, 5, 1, 0.3)
    c.fill(c.polygon(p(-36, 10), p(18, 6), jaw(0, 4), jaw(-48, 2), jaw(-40, -16)).mask, "red", 0)
    flame(c, "fire", [jaw(-12, -4, 4), jaw(-24, -9, 7), jaw(-40, -17, 0.5)], heat=-0.2)
    c.part("red", jaw.curve((-16, 0, 3), (-32, -3, 2.6), (-42, -10, 2), (-54, -12, 0.4)), light=1, shadow=0)
    teeth(jaw, [(-51, -1, -10), (-43, 1, -5), (-35, 1, -5), (-27, 2, -4)], 1)
    for x in (-44, -32, -20, -8):
        horn(jaw, "bone", (x, 9, 3), (x + 9, 19 + x / 12, 0.3), light=0)
    c.part("red", jaw.polygon((8, -6), (12, 6), (2, 15), (-22, 12), (-46, 10), (-54, 5), (-55, -2), (-44, 1), (-20, 2),
                              (-8, -2), bevel=6), texture=mottle, light=0.3, shadow=3)
    teeth(p, [(-42, 12, 7), (-35, 12, 13), (-27, 13, 5), (-20, 13, 6), (-13, 12, 5), (-6, 11, 4)], 1)
    c.part("red", p.polygon((-46, 16), (-48, 6), (-41, -1), (-31, 1), (-16, -4), (-6, -13), (12, -15), (26, -6), (27, 10),
                            (18, 19), (6, 14), (-8, 11), (-22, 14), (-36, 12), bevel=9),
           p.ellipse(15, 8, 11, 9, lift=3), p.ellipse(-38, 4, 6, 4, lift=6), texture=mottle, light=0.6, shadow=0)
    c.shade(p.ellipse(17, 8, 9, 8).mask, scutes(c.x, c.y, 5))
    for crease in ([(-26, 2), (-22, 5), (-23, 9)], [(-20, 0), (-16, 4), (-17, 8)], [(-10, 6), (0, 6), (9, 1)]):
        c.shade(p.line(*crease), -1.8)
    p.pixels(-42, 3, "..kkk kkkEk .kk..")
    slit_eye(p.at(-2, -1, scale=1.5), "fire")
    for x, y in ((-26, 0), (-19, -3)):
        horn(p, "bone", (x, y, 2.2), (x + 4, y - 7, 0.3))
    horn(p, "red", (-12, 0, 1), (-3, -6.5, 2.6), (12, -11, 2), light=1.2)
    horn(p, "bone", (-35, 0, 4), (-37, -8, 2.6), (-33, -17, 0.3), light=0.6)
    horn(p, "bone", (18, -7, 6.5), (36, -14, 5.4), (50, -12, 3.8), (62, -22, 2), (63, -33, 0.3), light=0.7, ridged=True)
    crown = p.at(3, -14, turn=-10)
    plate(c, "gold", crown.symmetric((0, -23), (4, -8), (9, -18), (10, -6), (18, -14), (13, 2), (0, 3), bevel=3),
          finish=METAL, light=0.7)
    gem(crown.at(0, -3), "cyan", 2.4)


def tyrant_dragon(pose):
    c, nod = Figure(280, 204), round(2 * pose.step)
    chest = c.at(138, 112 + nod // 2)
    wings(c, round(3 * pose.swing))
    tail(c, round(4 * pose.step))
    leg(c, (126, 152), (100, 160), (100, 193), round(7 * max(0, pose.step)), -0.6)
    arm(chest.at(-28, 2, -1), (20, 20), (46, 22 - 2 * nod), 5, -0.4)
    trunk(c, chest, nod)
    leg(c, (170, 152), (192, 164), (188, 197), round(7 * max(0, -pose.step)), 0)
    arm(chest.at(30, -2), (24, 22), (4, 30 + 2 * nod), 160, 0.1)
    head(c.at(80, 58 + nod, turn=-8), 35 + 4 * pose.swing)
    c.backlight("fire", 2)
    return c.image()


@drawing(sheet="great_bosses", atlas="boss09")
def pictures():
    yield from BOSS.pictures(tyrant_dragon)
