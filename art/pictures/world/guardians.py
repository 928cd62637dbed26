"""Those who keep the bastion: High Priest Aldous, the crystal shard and the defense knight."""
import numpy as np

from pictures.catalogue import drawing
from pictures.inks import KEY, faded, layered, shadowed, twinkle
from pictures.pixelkit import METAL, Canvas, dither, grain, grow, shift
from pictures.words import LANGUAGES
from pictures.world.items import on_tile
from pictures.world.stonework import LARK_CREST

PRIEST_HEAD = """
    ......WY......
    .....VWYU.....
    ....VVWyUT....
    ...VVVYyUUT...
    ..VVVYWYyUTT..
    ..VVYWGgyoTt..
    ..VVUYghoUTt..
    ..VVVUYyUUTt..
    ..UVUUYyUTTt..
    .YWWYYYyyyyoo.
    .TzzzzzzzzzzT.
    .UVVVssssVVUT.
    .UsskssssksST.
    .UsskssSskSST.
    .UVssszzsSSUT.
    .UVVVVVUVUUTt.
    ..UVVUqqUUTt..
    ..tVVVVUUUTt..
    ...tVVVUUTt...
    ...tVUVVUTt...
    ....tVVUTt....
    .....tVUt.....
    ......tt......
"""
CRYSTAL_FACES = (((16, 2), (7, 14), (13, 17)), ((16, 2), (13, 17), (20, 17)), ((16, 2), (20, 17), (25, 14)),
                 ((7, 14), (13, 17), (16, 31)), ((13, 17), (20, 17), (16, 31)), ((20, 17), (25, 14), (16, 31)))


def priest(calling=False):
    """At rest he leans on his staff; calling, he throws up both arms."""
    c, x, lift = Canvas(48, 48), 23.5, 8 * calling
    c.part("blue", c.polygon((17, 22), (30, 22), (36 + lift / 2, 44), (11 - lift / 2, 44), bevel=4), light=-0.4)
    robe = c.part("bone", c.polygon((19, 22), (28, 22), (32, 45), (15, 45), bevel=6), light=1.2)
    c.fill(robe & ((abs(c.x - x) < 2) | (c.y > 43)), "gold", c.level - 0.5)
    c.shade(c.line((19, 33), (18, 42)) | c.line((28, 33), (29, 42)), -1)
    c.part("gold", c.curve((9, 15 - lift, 0.8), (9, 45 - lift, 0.8)), shadow=0, light=0.4)
    for side in (-1, 1):
        hand = (x + side * 14, 28 - lift * 1.2) if calling or side < 0 else (x + 8, 33)
        sleeve = c.part("bone", c.curve((x + side * 5, 25, 2.5), (hand[0] - side * 3, hand[1] + 1, 3.6)), light=1.2)
        c.fill(sleeve & ~shift(sleeve, -side, 0), "gold", 4)
        c.part("skin", c.ellipse(*hand, 1.8), light=0.9, shadow=0)
    c.part("gold", c.ellipse(9, 13 - lift, 4), finish=METAL)
    c.part("cyan", c.ellipse(9, 13 - lift, 2.4), light=1 + calling, shadow=0, contour=False)
    c.pixels(17, 2, PRIEST_HEAD, KEY)
    if calling:
        c.pixels(20, 14, "ssssssss kkssSskk . . ..QQQQ.. ...qq...", KEY)
        twinkle(c, 41, 10, "cyan")
        twinkle(c, 3, 14, "cyan")
    return shadowed(c, 24, 45, 15, 2.4)


@drawing(sheet="bastion", atlas="field")
def priest_frames():
    for frame in (1, 2):
        yield f"UI/footer_priest_{frame:02}.png", priest(calling=frame == 2)


@drawing(sheet="bastion", atlas="field")
def crystal():
    """The light travels round its faces."""
    for frame in range(4):
        c, glow = Canvas(32, 44), Canvas(32, 44)
        c.part("stone", c.ellipse(16, 39, 11, 3), c.curve((16, 35, 4), (16, 38, 5)), light=0.7)
        c.part("gold", c.ellipse(16, 34, 8, 2.4), finish=METAL, light=0.4)
        rise = (0, 1, 1, 0)[frame]
        for i, (corners, tone) in enumerate(zip(CRYSTAL_FACES, (4, 4.6, 3, 3, 3.8, 2.2))):
            c.fill(c.polygon(*[(x, y - rise) for x, y in corners]).mask, "cyan",
                   tone - c.y / 50 + 1.6 * (i % 3 == frame - 1))
        if frame:
            glow.fill(np.hypot(c.x - 16, (c.y - 17) * 0.9) + 4 * dither(c.x, c.y) < 12 + frame, "cyan", 4)
            twinkle(c, *((5, 7), (27, 9), (26, 26))[frame - 1], "cyan")
        yield f"UI/Crystal/crystal_{frame + 1:02}.png", layered(faded(glow.image(outline=False), 0.45),
                                                                shadowed(c, 17, 40, 14, 3))


def _tower_shield(c, x, y, half_width, height):
    outline = ((x - half_width, y + 3), (x, y), (x + half_width, y + 3), (x + half_width, y + height - 4),
               (x, y + height), (x - half_width, y + height - 4))
    shield = c.part("gold", c.polygon(*outline), finish=METAL, light=0.5, shadow=3)
    c.part("blue", c.polygon(*outline, bevel=8), within=~grow(grow(~shield)), shadow=0, contour=False)
    c.pixels(x - 3, y + height / 2 - 3, LARK_CREST, KEY)


def shield_badge():
    c = Canvas(17, 22)
    _tower_shield(c, 8, 1, 7, 19)
    return c.image()


def _great_helm(c, x, y):
    c.part("blue", c.curve((x, y - 8, 2), (x - 5, y - 11, 3), (x - 11, y - 7, 2.8), (x - 12, y + 3, 0.5)),
           texture=grain, light=0.8)
    helm = c.part("steel", c.ellipse(x, y, 7.5, 8), c.ellipse(x, y + 4, 7, 5), finish=METAL)
    c.fill(helm & ((abs(c.x - x) < 1) | (abs(c.y - y) < 2.5)), "gold", c.level.clip(3, 5))
    c.pixels(x - 6, y - 1, "kkkkkk.kkkkkk kkkGwk.kwGkkk . . . ..k.k...k.k.. ..k.k...k.k..", KEY)


@drawing(sheet="bastion", atlas="field")
def leaping_knight():
    """He flies head first up the picture, sword high and shield before him."""
    c, trail = Canvas(52, 80), Canvas(52, 80)
    for x, length in ((14, 14), (21, 22), (27, 26), (33, 19), (39, 12)):
        trail.fill(trail.curve((x, 50, 2.4), (x, 53 + length, 0.3)).mask, "cyan", 5.4 - (trail.y - 52) / 10)
    cape = c.part("blue", c.polygon((17, 32), (34, 32), (42, 60), (35, 56), (30, 64), (23, 58), (16, 63), (9, 57),
                                    bevel=5), light=-0.5)
    c.shade(cape, 0.6 * np.sin((c.x - 26) / (c.y - 10).clip(1) * 40))
    for hip, knee, foot in (((22, 47), (19, 53), (22, 58)), ((28, 47), (29, 56), (28, 65))):
        c.part("steel", c.curve((*hip, 3.6), (*knee, 3), (*foot, 2.4)), c.ellipse(*foot, 3, 3.6), finish=METAL)
    c.part("steel", c.ellipse(25, 39, 8.5, 10), finish=METAL)
    c.part("wood", c.curve((18, 45, 1.4), (32, 45, 1.4)), light=0.4)
    blade = c.part("steel", c.polygon((38, 20), (38, 6), (40, 1), (42, 6), (42, 20)))
    c.fill(blade, "steel", np.where(c.x <= 40, 5, 3))
    c.part("steel", c.curve((32, 34, 4), (39, 31, 2.8), (40, 24, 2.8)), finish=METAL)
    c.part("gold", c.curve((35, 21, 1.2), (45, 21, 1.2)), finish=METAL, light=0.5)
    _great_helm(c, 25, 24)
    _tower_shield(c, 13, 28, 9, 26)
    yield "effects/Fireballs/knight.png", layered(faded(trail.image(outline=False), 0.8), c.image())


@drawing(sheet="items", atlas="field")
def knight_portrait():
    c = Canvas(40, 40)
    c.part("blue", c.ellipse(19, 37, 14, 11))
    for y, r in ((35, 4.5), (31, 6)):
        plate = c.part("steel", c.ellipse(9, y, r, r * 0.7, turn=-25), finish=METAL, shadow=1)
        c.fill(plate & ~shift(plate, 0, -1), "gold", 3)
    _great_helm(c, 18, 17)
    _tower_shield(c, 30, 19, 7, 22)
    c.erase(c.y > 36)
    for folder in LANGUAGES:
        yield f"{folder}UI/job_img_knight.png", on_tile(c, 44, "red")
