"""Pipa the quartermaster: her figure, the things she holds, and her portraits."""
import numpy as np

from pictures.bosses.anatomy import trim
from pictures.bosses.figure import Figure
from pictures.catalogue import drawing
from pictures.inks import KEY, faded, layered, twinkle
from pictures.interface.frames import chamfered, gild
from pictures.pixelkit import METAL, dither
from pictures.story import pipa_face as face

PORTRAIT = (67, 76)
SWEAT = "..G.. ..G.. .GwG. GwwGg GwGGg .Ggg."
LETTER_G = ".ooo. o.... o.ooo o...o .ooo."


def _legs(p):
    c = p.canvas
    for q in p.pair():
        c.part("navy", q.curve((6, 72, 3.6), (6, 88, 3)), light=1.2)
        c.part("wood", q.curve((6, 88, 3.6), (5.5, 99, 2.8)), q.ellipse(7.5, 101, 5.5, 3), light=0.4)
        c.part("wood", q.ellipse(6, 87, 4.6, 2), light=1.3, shadow=1)


def body(p, standing=False):
    """Everything below the head; the pen is the head's."""
    c = p.canvas
    c.part("leaf", p.symmetric((12, 24), (21, 40), (28, 74), (14, 79), (0, 77), bevel=4), light=-1.3)
    face.back_hair(p)
    if standing:
        _legs(p)
    skirt = c.part("teal", p.symmetric((9, 48), (15, 58), (20, 75), (10, 78), (0, 79), bevel=8), light=-0.3)
    for q in p.pair():
        c.shade(skirt & (q.line((3, 56), (4, 78)) | q.line((9, 56), (13, 77))), -1)
    trim(c, skirt, "gold")
    c.part("wood", p.symmetric((11, 24), (12, 36), (9, 48), (11, 55), (3, 57), (0, 53), bevel=6), light=0.3)
    c.part("bone", p.symmetric((6, 22), (4, 34), (0, 41), bevel=3), light=1.6, shadow=0)
    p.pixels(0, 43, "Y . . Y . . Y", KEY)
    c.fill(p.symmetric((3, 16), (3, 22), (0, 25)).mask, "skin", 2.4 + (c.y > p.y + 20))


def capelet(p):
    c = p.canvas
    for q in p.pair():
        cloth = c.part("leaf", q.polygon((1, 26), (6, 21), (14, 23), (20, 29), (23, 38), (15, 39), (7, 35), bevel=5),
                       light=0.1)
        trim(c, cloth, "gold", 0, -1, 1)
        c.part("bone", q.polygon((1, 25), (5, 20), (9, 23), (5, 28)), light=1.6, shadow=0)
    c.part("gold", p.ellipse(0, 27, 2.4), finish=METAL, light=0.9, shadow=1)


def arm(p, elbow, wrist):
    c = p.canvas
    c.part("bone", p.curve((16, 39, 3.2), (*elbow, 3.8)), p.curve((*elbow, 3.8), (*wrist, 3)), light=1.2, shadow=1)
    c.part("leaf", p.ellipse(*wrist, 3), light=0.4, shadow=0)


def hand(p, x, y):
    """A small closed hand."""
    c = p.canvas
    mask = c.part("skin", p.ellipse(x, y, 3.2, 3.4), light=1.1, shadow=0)
    c.fill(mask & (p.line((x - 3, y - 1), (x, y - 1)) | p.line((x - 3, y + 1), (x, y + 1))), "skin", 2.6)


def ledger(p):
    c = p.canvas
    c.part("bone", p.polygon((-7, -12), (10, -12), (10, 10), (-7, 10)), light=1.6)
    cover = c.part("red", p.polygon((-9, -10), (8, -10), (8, 12), (-9, 12)), light=-0.3, shadow=0)
    c.shade(cover & p.line((-6, -10), (-6, 12)), -1)
    c.fill(p.polygon((4, -10), (8, -10), (8, -6)).mask | p.polygon((4, 12), (8, 12), (8, 8)).mask, "gold", 4)
    coin(p.at(1, -1), 4)


def quill(p):
    c = p.canvas
    vane = c.part("steel", p.curve((0, -5, 0.6), (-1, -12, 2.6), (0, -19, 2.6), (4, -26, 0.4)), light=1.5, shadow=0)
    c.fill(p.line((0, 7), (0, -5)) | vane & p.line((0, -5), (-1, -12), (0, -19)), "steel", 3)


def coin(p, radius):
    c = p.canvas
    c.part("gold", p.ellipse(0, 0, radius), light=0.9, shadow=0)
    if radius >= 4:
        c.fill(p.ellipse(0, 0, radius - 1.2).mask, "gold", 4.3)
        p.pixels(-2, -2, LETTER_G, KEY)


def purse(p, full=True):
    c = p.canvas
    c.part("sand", p.ellipse(0, 9, 8 if full else 5, 7), p.polygon((-4, -3), (4, -3), (1, 4), (-1, 4)), light=0.6)
    c.fill(p.line((-3, 2), (3, 2)), "red", 3)
    if full:
        p.pixels(-2, 7, LETTER_G, {"o": ("wood", 1)})


def candle(p, height):
    c = p.canvas
    c.part("bone", p.symmetric((1.6, -height), (1.6, 0)), light=1.6, shadow=0)
    c.part("gold", p.ellipse(0, 0, 4.5, 1.2), light=0.6, shadow=0)
    p.pixels(-1, -height - 6, ".E. .f. EfE fFf fFf .m.", KEY)


def ledger_arm(p):
    arm(p, (22, 48), (18, 48))
    ledger(p.at(15, 41, turn=10))
    hand(p, 22, 45)


def taking_stock(p):
    left = p.at(0, 0, side=-1)
    arm(left, (22, 47), (24, 37))
    quill(p.at(-26, 32, turn=-6))
    hand(left, 25, 33)
    ledger_arm(p)


def panicking(p):
    for q in p.pair():
        arm(q, (18, 45), (13, 29))
        hand(q, 12, 24)
    p.pixels(21, -12, SWEAT, KEY)
    p.pixels(-29, -6, SWEAT, KEY)
    for line in (((-24, -24), (-27, -29)), ((-26, -18), (-31, -20))):
        p.canvas.fill(p.line(*line), "gold", 4)


def cashing_in(p):
    right, left = p.pair()
    arm(left, (23, 42), (25, 29))
    coin(p.at(-26, 17), 5.4)
    hand(left, 25, 24)
    arm(right, (23, 47), (22, 40))
    purse(p.at(13, 33, turn=10))
    hand(right, 20, 39)
    for x, y in ((-28, 4), (-27, -22), (29, -6)):
        twinkle(p.canvas, *p(x, y))


def penniless(p):
    right, left = p.pair()
    arm(left, (26, 40), (34, 27))
    purse(p.at(-40, 33, turn=172), full=False)
    hand(left, 36, 22)
    coin(p.at(-40, 42), 2)
    arm(right, (19, 45), (14, 27))
    hand(right, 13, 21)


def holding_a_candle(p):
    left = p.at(0, 0, side=-1)
    arm(left, (23, 47), (28, 39))
    candle(p.at(-30, 31), 9)
    hand(left, 29, 35)
    ledger_arm(p)


def closing_the_ledger(p):
    ledger(p.at(0, 44, turn=-6, scale=1.15))
    for q in p.pair():
        arm(q, (21, 49), (14, 48))
        hand(q, 10, 46)


def pipa(size, centre, mood, gesture, standing=False):
    """`centre` is where her glasses go; `gesture(pen)` draws her arms and what they hold."""
    c = Figure(*size)
    p = c.at(*centre)
    body(p, standing)
    capelet(p)
    face.head(p, mood)
    gesture(p)
    return c.image()


def in_a_frame(bust):
    """She leans out of a gilt frame whose sill hides where the bust ends."""
    c = Figure(*bust.size)
    inside = gild(c, chamfered(c, 1, 12, bust.width - 2, bust.height - 12, 4))
    c.fill(inside, "blue", 4.2 - np.hypot(c.x - bust.width / 2, c.y - 40) / 22 + dither(c.x, c.y))
    frame = c.image(outline=False)
    return layered(frame, faded(bust, (c.y < 60) | inside))


@drawing(sheet="pipa")
def portraits():
    for number, look in enumerate(((face.CHEERFUL, taking_stock), (face.ALARMED, panicking),
                                   (face.WINKING, cashing_in)), 1):
        yield f"UI/assistant/assistant{number:02}.png", in_a_frame(pipa(PORTRAIT, (33, 36), *look))
    yield "UI/assistant_review.png", pipa((76, 146), (38, 38), face.WINKING, taking_stock, standing=True)
    yield "casino/assistant02.png", pipa((100, 88), (50, 38), face.WEEPING, penniless)
