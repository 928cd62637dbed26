"""The emblems on buttons, plates and dialogs."""
import numpy as np

from pictures.interface.frames import KEY, shrink
from pictures.pixelkit import METAL, Canvas, grain, rings, sprite


def power():
    return sprite(".......554 ......5543 .....5543. .Y..5543.. .Yy5543... ..Yy43.... ..rYy..... .Rq.yo.... "
                  "Wy........ yo........", KEY)


def sparkle(large=False):
    c = Canvas(7, 7)
    c.pixels(0, 0, "...Y... ...W... ..YWY.. YWWVWWY ..YWY.. ...W... ...Y..." if large else
             "....... ....... ...W... ..WVW.. ...W...", KEY)
    return c.image(outline=False)


def coin():
    return sprite("""
        ....YWWWYy.... ..YWWyyyyYyo.. .YWyYYYYYYyyo. .WyYYMMMMYYyo. YWYYMMWWMMYYyo WyYMMWYYYWYYyo WyYMMYYYYYYyyo
        WyYMMYMMMMYyyo YyYMMYYWMMyyyo yYYYMMYYMMyyoo .yyYWMMMMWyyo. .oyyYWWWWyyoo. ..ooyyyyyooo.. ....oooooo....
        """, KEY)


def pennant():
    return sprite("""
        W........... YRRRr....... yRPRRrrRRr.. yRRWYrrRRrq. yRRYyrqRrq.. yRRrrqqrrqq. yrrq..qqq.qq y...........
        y........... y........... o...........
        """, KEY)


def plus():
    c = Canvas(20, 20)
    c.part("bone", c.polygon((8, 2), (11, 2), (11, 8), (17, 8), (17, 11), (11, 11), (11, 17), (8, 17), (8, 11),
                             (2, 11), (2, 8), (8, 8), bevel=1), light=1.7)
    return c.image()


def cross(size=20):
    c = Canvas(size, size)
    near, far, thick = size / 4, size * 0.75 - 1, size / 12
    c.part("bone", c.curve((near, near, thick), (far, far, thick)), c.curve((far, near, thick), (near, far, thick)),
           light=1.7)
    return c.image()


def arrow(direction, size=16):
    """A gold arrowhead pointing "left", "right", "up" or "down"."""
    c = Canvas(size + 2, size + 2)
    middle, tip, base = (size + 1) / 2, size * 0.2, size * 0.82
    if direction in ("right", "down"):
        tip, base = size + 1 - tip, size + 1 - base
    corners = [(tip, middle), (base, 1), (base, size)]
    c.part("gold", c.polygon(*(p[::-1] if direction in ("up", "down") else p for p in corners), bevel=3), light=1.2)
    return c.image()


def book():
    return sprite("""
        .UVVVU.....UVVVU. UVVVVVVU.UVVVVVVU UVtttVVVTVVVtttVU UVVVVttVTVttVVVVU UVtttVVVTVVVtttVU UVVVVttVTVttVVVVU
        UVtttVVVTVVVRrVVU UVVVVttVTVVVRrVVU UVVVVVVUTUVVRrVVU rTTTTUUUtUUURrTTr rrqqqTTTtTTTRrqqq .....qqqQqqqR.q..
        """, KEY)


def hourglass():
    return sprite("""
        WWYYYYYyy .5444443. .5YYYYy3. .5WYYyy3. ..5Yyy3.. ...5y3... ...5Y3... ..54Y43.. .544Y443. .54WYy43. .5WYYyy3.
        YYyyyyyoo
    """, KEY)


def camera():
    c = Canvas(20, 18)
    c.part("steel", c.polygon((1, 5), (6, 5), (7, 2), (12, 2), (13, 5), (18, 5), (18, 15), (1, 15)), light=1)
    c.fill(c.ellipse(9.5, 10, 4).mask, "navy", 0)
    c.part("cyan", c.ellipse(9.5, 10, 2.8), finish=METAL, shadow=0, light=0.4)
    c.pixels(15, 6, "Rr", KEY)
    return c.image()


def speaker(on):
    c = Canvas(22, 20)
    c.part("gold" if on else "steel", c.polygon((2, 7), (5, 7), (10, 2), (10, 17), (5, 12), (2, 12)), light=1)
    if on:
        c.fill(c.line((16, 4), (19, 9.5), (16, 15)) | c.line((13, 7), (15, 9.5), (13, 12)), "bone", 5)
    else:
        c.pixels(13, 7, "RR..RR .RRRR. ..RR.. ..rr.. .rrrr. rr..rr", KEY)
    return c.image()


def film():
    """A strip of film with a play mark."""
    c = Canvas(22, 18)
    c.fill(c.box(1, 1, 20, 16), "slate", 2)
    c.fill(c.box(2, 2, 18, 14) & np.isin(c.y, (2, 15)) & (c.x % 4 > 1), "bone", 5)
    c.fill(c.box(2, 4, 18, 10), "cyan", 3.2 - c.y / 9)
    c.fill(c.polygon((8, 5), (14, 8.5), (8, 12)).mask, "bone", 5)
    return c.image()


def star(size=18):
    c = Canvas(size, size)
    middle = (size - 1) / 2
    corners = [(middle + reach * np.sin(i * np.pi / 5), middle + 1 - reach * np.cos(i * np.pi / 5))
               for i, reach in enumerate((middle - 0.6, middle * 0.43) * 5)]
    c.part("gold", c.polygon(*corners, bevel=3), light=1.2)
    return c.image()


def crystal(width=16, height=20, ramp="cyan"):
    c = Canvas(width, height)
    top, bottom = (0.5, 0), (0.5, 1)
    girdle = (0, 0.36), (0.3, 0.46), (0.7, 0.46), (1, 0.36)
    for apex, tones in ((top, (4.2, 5, 3.2)), (bottom, (3.2, 4, 2.2))):
        for i, tone in enumerate(tones):
            corners = [(1 + u * (width - 3), 1 + v * (height - 3)) for u, v in (apex, girdle[i], girdle[i + 1])]
            c.fill(c.polygon(*corners).mask, ramp, tone - 0.9 * c.y / height)
    return c.image()


def padlock():
    c = Canvas(34, 40)
    c.part("steel", c.curve((9, 20, 2.4), (9, 10, 2.4), (16.5, 4, 2.4), (24, 10, 2.4), (24, 20, 2.4)),
           finish=METAL, light=0.4)
    c.part("gold", c.polygon((3, 18), (30, 18), (30, 33), (25, 38), (8, 38), (3, 33), bevel=3),
           finish=METAL, light=0.5)
    c.pixels(14, 23, ".kkkk. kkkkkk kkkkkk .kkkk. ..kk.. ..kk.. .kkkk. .WWWW.", KEY)
    for x in (6, 26):
        c.pixels(x, 21, "Wy yo", KEY)
    return c.image()


def trophy(size=36):
    c, k = Canvas(size, size), size / 36
    middle = (size - 1) / 2
    for side in (-1, 1):
        c.part("gold", c.curve((middle + side * 9 * k, 6 * k, 1.2 * k), (middle + side * 15 * k, 8 * k, 1.2 * k),
                               (middle + side * 7 * k, 17 * k, 1.2 * k)), finish=METAL, light=0.4)
    c.part("gold", c.curve((middle, 18 * k, 2 * k), (middle, 28 * k, 2 * k)), c.ellipse(middle, 28 * k, 6 * k, 2 * k),
           finish=METAL, light=0.4)
    c.part("gold", c.ellipse(middle, 7 * k, 10 * k, 14 * k), finish=METAL, light=0.8, within=c.y > 3 * k)
    c.part("gold", c.curve((middle - 10 * k, 3 * k, 1.3 * k), (middle + 10 * k, 3 * k, 1.3 * k)), light=1.2, shadow=1)
    c.part("red", c.ellipse(middle, 11 * k, 2.6 * k), finish=METAL, shadow=0, light=0.4)
    c.part("wood", c.polygon((middle - 8 * k, 30 * k), (middle + 8 * k, 30 * k), (middle + 9 * k, size - 2),
                             (middle - 9 * k, size - 2)), light=0.5)
    return c.image()


def medal():
    c = Canvas(40, 40)
    for side in (-1, 1):
        tail = c.part("red", c.polygon((19.5, 22), (19.5 + side * 9, 18), (19.5 + side * 15, 35), (19.5 + side * 9, 33),
                                       (19.5 + side * 6, 38)), light=0.3)
        c.fill(tail & c.line((19.5 + side * 5, 22), (19.5 + side * 9, 33)), "bone", 4)
    petals = [c.ellipse(19.5 + 11 * np.cos(a), 16 + 11 * np.sin(a), 3) for a in np.arange(12) * np.pi / 6]
    c.part("gold", *petals, c.ellipse(19.5, 16, 11, depth=0.3), finish=METAL, light=0.7)
    c.part("blue", c.ellipse(19.5, 16, 8.5, depth=0.4), shadow=0, light=-0.3)
    image = c.image()
    image.alpha_composite(star(16), (12, 8))
    return image


def hammer():
    c = Canvas(34, 34)
    c.part("wood", c.curve((5, 30, 2), (23, 8, 1.8)), texture=grain, light=1)
    c.part("red", c.curve((5, 30, 2.2), (10, 24, 2.2)), texture=rings, shadow=0)
    c.part("steel", c.polygon((15, 2), (31, 15), (25, 22), (9, 9), bevel=3), finish=METAL, light=0.7)
    c.fill(c.line((20, 6), (14, 13)) | c.line((26, 11), (20, 18)), "gold", 4)
    return c.image()


def tower_shield():
    c = Canvas(32, 38)
    c.part("steel", c.curve((3, 35, 1), (28, 3, 1.4)), c.curve((28, 35, 1), (3, 3, 1.4)), finish=METAL, light=0.8)
    c.part("gold", c.polygon((6, 6), (15.5, 3), (25, 6), (25, 27), (15.5, 35), (6, 27), bevel=2),
           finish=METAL, light=0.7)
    field = c.part("blue", c.polygon((9, 8), (15.5, 6), (22, 8), (22, 26), (15.5, 31), (9, 26), bevel=6), shadow=0)
    c.fill(field & ((abs(c.x - 15.5) < 1) | (abs(c.y - 14.5) < 1)), "steel", c.level + 2)
    return c.image()


def warning_sign(size=24):
    c = Canvas(size, size)
    middle = (size - 1) / 2
    plate = c.polygon((middle, 1), (size - 2, size - 3), (1, size - 3)).mask
    c.fill(plate, "fire", 2.6)
    c.fill(shrink(plate), "gold", 5 - 1.5 * c.y / size)
    stroke = (c.y > size * 0.3) & (c.y < size * 0.62) | (abs(c.y - size * 0.74) < 1)
    c.fill(stroke & (abs(c.x - middle) < 1), "navy", 0)
    return c.image()


def flame():
    c = Canvas(20, 26)
    body = c.polygon((10, 1), (13, 8), (16, 5), (18, 15), (16, 22), (10, 24), (4, 22), (1, 15), (4, 7), (7, 10)).mask
    c.fill(body, "fire", (5.6 - np.hypot(c.x - 9.5, (c.y - 18) * 0.7) / 2.4).clip(1.6))
    return c.image()


def globe():
    c = Canvas(30, 30)
    ball = c.part("cyan", c.ellipse(14.5, 14.5, 12.5), light=-0.3)
    for land in (((5, 7), (13, 4), (15, 9), (10, 13), (13, 17), (11, 24), (7, 16)),
                 ((19, 8), (26, 10), (25, 20), (20, 22), (17, 14))):
        c.fill(ball & c.polygon(*land).mask, "leaf", c.level + 0.6)
    return c.image()


def roulette():
    c = Canvas(52, 52)
    c.part("wood", c.ellipse(25.5, 25.5, 24, depth=0.4), light=0.6)
    reach, pocket = np.hypot(c.x - 25.5, c.y - 25.5), np.floor(np.arctan2(c.y - 25.5, c.x - 25.5) * 8 / np.pi)
    c.fill(reach < 21, "gold", 4.8 - c.y / 22)
    for parity, ramp, tone in ((0, "red", 3.2), (1, "slate", 2)):
        c.fill((reach < 19.5) & (pocket % 2 == parity), ramp, tone - (reach < 14))
    c.part("gold", c.ellipse(25.5, 25.5, 9, depth=0.5), finish=METAL, light=0.3, shadow=0)
    c.part("gold", c.curve((19, 19, 1), (32, 32, 1)), c.curve((32, 19, 1), (19, 32, 1)), c.ellipse(25.5, 25.5, 3),
           light=1.4)
    c.part("bone", c.ellipse(35, 12, 2), light=2, shadow=1)
    return c.image()


def gift(lid_lift=0):
    c = Canvas(32, 32)
    box = c.part("red", c.polygon((6, 18), (25, 18), (25, 30), (6, 30)), light=0.2)
    top = 14 - lid_lift
    lid = c.part("red", c.polygon((4, top), (27, top), (27, top + 4), (4, top + 4), bevel=1), light=1)
    c.fill((box | lid) & (abs(c.x - 15.5) < 2), "gold", c.level + 0.9)
    for side in (-1, 1):
        c.part("gold", c.ellipse(15.5 + side * 5, top - 3, 4.5, 2.4, turn=-25 * side), light=1, shadow=0)
    return c.image()


def finger():
    """The tip is on the middle column, 24 pixels above the centre."""
    c = Canvas(72, 52)
    c.part("bone", c.ellipse(42, 31, 11, 10), light=1.2)
    for i in (2, 1, 0):
        c.part("bone", c.curve((43 + 4.5 * i, 19 + 2 * i, 2.9), (43 + 4 * i, 27 + i, 2.9)), light=1.2, shadow=0,
               join=(43 + 4 * i, 31, 5))
    c.part("bone", c.curve((36, 5, 3.3), (36, 27, 4)), light=1.4, shadow=0, join=(38, 31, 7))
    c.part("bone", c.curve((27, 25, 2.6), (31, 32, 3.4), (37, 36, 4)), light=1.2, shadow=0, join=(39, 35, 7))
    cuff = c.part("blue", c.polygon((34, 41), (51, 40), (52, 48), (34, 49), bevel=3))
    c.fill(cuff & (c.y < 43 - (c.x - 34) / 17), "gold", 4)
    return c.image()
