"""Boss 5, Cerberus: the three-headed hound of the citadel's gate, maned with fire."""
from pictures.bosses.anatomy import chain, flame
from pictures.bosses.beasts import GLARE, JAWS, coat, paw, ruff
from pictures.bosses.figure import Figure
from pictures.bosses.frames import Boss
from pictures.catalogue import drawing
from pictures.pixelkit import METAL, clouds

BOSS = Boss(5, (220, 168), shadow=(110, 154, 156, 26), face=(110, 62), backdrop="fire")
PELT = dict(texture=coat)


def mane(c, flicker):
    for p in c.at(110, 0).pair():
        lean = flicker * p.side
        for x, y, height, radius in ((48, 70, 40, 9), (34, 64, 44, 10), (18, 54, 36, 9), (4, 50, 37, 10)):
            lean = -lean
            flame(c, "fire", [p(x, y, radius), p(x + 4 + lean, y - height / 2, radius * 0.7),
                              p(x + 2 - lean, y - height * 0.8, radius * 0.3), p(x + 6 + lean, y - height, 0.4)],
                  seed=x + flicker, heat=-0.3)


def tail(c, wag):
    c.part("fur", c.curve((150, 120, 6), (178, 138, 5), (196, 136 + wag, 4), (201, 127 + wag, 3)), light=-0.2, **PELT)
    flame(c, "fire", [(201, 125 + wag, 6), (206, 116 + wag, 4), (205 + wag, 104 + wag, 0.4)],
          [(199, 125 + wag, 3), (194, 114 + wag, 0.4)], seed=wag + 3)


def hind_leg(c, p, up):
    c.part("fur", p.curve((54, 128 - up, 8), (52, 140 - up, 5.5), (56, 148 - up, 5.5)), light=-0.6, **PELT)
    paw(p.at(58, 153 - up, scale=0.85), "fur", -0.1, splay=2)
    c.part("fur", p.ellipse(43, 118 - up / 2, 17, 21, turn=-35), light=-0.4, shadow=3, **PELT)


def foreleg(c, p, up):
    elbow, ankle = (36 + up / 2, 122 - up * 0.7), (30, 148 - up)
    c.part("fur", p.curve((elbow[0] + 5, elbow[1] - 3, 4), (elbow[0] + 15, elbow[1] + 3, 0.3)), light=0.2)
    shin = p.curve((*elbow, 8.5), (elbow[0] - 2, elbow[1] + 9, 9), (*ankle, 6.5))
    limb = c.part("fur", p.ellipse(32, 103, 14, 18, turn=-12, lift=1), shin, light=0.7, shadow=4, **PELT)
    embers = p.line((30, 98), (35, 105), (32, 111), (37, 118), (33, 127 - up))
    embers |= p.line((35, 105), (41, 107)) | p.line((32, 111), (27, 114))
    c.fill(limb & embers, "fire", 2.4 + 1.6 * clouds(c.x / 3, c.y / 3))
    paw(p.at(30, 160 - up, scale=1.1), "fur", 0.7)
    cuff = p.at(ankle[0] + 0.5, ankle[1] - 5)
    c.part("steel", cuff.curve((0, -12, 9), (0, 12, 9)), finish=METAL,
           within=abs(c.y - cuff.y + (c.x - cuff.x) ** 2 / 40) < 3)
    for x in (-5, 0, 5):
        cuff.pixels(x, -1 - abs(x) // 5, "Wy yo")
    chain(c, [cuff(10, 0), cuff(16, 11), p(54, 161), p(68, 159)])


def collar(c, p, half_width):
    """The pen's y axis points along the neck, towards the body."""
    c.part("gold", p.curve((-half_width, -5, 3.4), (0, 0, 4), (half_width, -5, 3.4)), finish=METAL, light=0.1)
    for t in (-1, -0.5, 0, 0.5, 1):
        spike = p.at(t * half_width, -5 * t * t, turn=-65 * t)
        c.part("steel", spike.curve((0, 0, 2.2), (0, 4 + 4 * abs(t), 0.3)), light=1, shadow=1)


def side_head(c, p, gape):
    """In profile, looking along the pen's x axis."""
    c.part("fur", p.polygon((-2, -8), (0, -27), (8, -8), bevel=3), light=-0.5)
    ruff(p, "red", 7, 24, (-160, -130, -100, -70, -40, -10), 5, light=0.2)
    jaw = p.at(2, 7, turn=27 + gape)
    c.fill(c.polygon(p(2, 2), p(24, 5), p(17, 11), jaw(22, 0), jaw(0, 2)).mask, "red", 0)
    c.fill(p.ellipse(9, 9, 3, 2).mask, "fire", 3)
    c.part("red", jaw.curve((6, -1, 2), (18, -1, 2), (26, -1, 1.8), (31, -4, 0.6)), light=-0.1, shadow=0)
    for x, height in ((16, 2), (22, 5)):
        c.part("bone", jaw.curve((x, 1, 1.4), (x, -height, 0.3)), light=1.6, shadow=0, contour=False)
    chin = c.part("fur", jaw.polygon((-4, -2), (8, 1), (24, 1), (24, 5), (10, 8), (-3, 7), bevel=3), light=0.5)
    c.fill(chin & jaw.ellipse(20, 2, 12, 3).mask, "bone", 3)
    for x, height in ((16, 2.5), (22, 6), (27, 3)):
        c.part("bone", p.curve((x, 6, 1.5), (x - 0.5, 7 + height, 0.3)), light=1.6, shadow=0, contour=False)
    skull = c.part("fur", p.ellipse(0, -1, 13, 11), p.polygon((4, -8), (16, -4), (28, -4), (31, 1), (29, 6), (16, 6),
                                                              (7, 4), bevel=5, lift=3), light=0.7, shadow=0, **PELT)
    c.fill(skull & p.ellipse(21, 5, 15, 5).mask, "bone", c.level.clip(2, 3) + 0.3)
    c.shade(p.line((16, -4), (18, -1)) | p.line((20, -4), (22, -1)), -2)
    c.part("slate", p.ellipse(29, -2, 3, 2.6), finish=METAL, light=-1.2, shadow=0)
    p.at(13, -8, side=-1).pixels(0, 0, GLARE)
    ear = c.part("fur", p.polygon((-11, -4), (-14, -16), (-13, -28), (-4, -17), (-1, -8), bevel=3), light=0.7,
                 join=p(-5, -4, 6))
    c.fill(ear & p.polygon((-9, -8), (-11, -21), (-5, -11)).mask, "red", 2)


def middle_head(c, p, gape):
    ruff(p, "red", 9, 29, (-135, 135, -110, 110, -85, 85, -60, 60, -35, 35), 5.5, light=0)
    for q in p.pair():
        ear = c.part("fur", q.polygon((5, -11), (12, -24), (19, -31), (20, -17), (15, -4), bevel=3), light=0.6)
        c.fill(ear & q.polygon((11, -11), (17, -24), (16, -10)).mask, "red", 2)
    c.part("fur", p.symmetric((8, -15), (15, -9), (17, 2), (11, 14), bevel=8), light=1.1, **PELT)
    c.part("bone", p.ellipse(0, 20 + gape, 9.5, 9.5), light=-0.3)
    p.pixels(-9, 12 + gape, JAWS)
    muzzle = c.part("fur", p.symmetric((3, -5), (6, 3), (10, 9), (9, 13), (0, 11), bevel=5), light=1, shadow=2,
                    join=p(0, -5, 7))
    c.fill(muzzle & (c.y > p.y + 6), "bone", c.level.clip(2, 3.4))
    c.shade(p.line((-4, 2), (0, 1), (4, 2)), -2)
    p.pixels(-4, 5, ".kkkkkkk. kk332kkkk kkkkkkkkk ..kkkkk.. ....k.... ....k.... ...kkk...")
    for q in p.pair():
        q.pixels(4, -7, GLARE)
        c.part("fur", q.curve((3, -5, 1.2), (8, -8, 1.6), (15, -11, 0.6)), light=1.3, shadow=0, contour=False)
    c.shade(p.line((-3, -1), (0, -2), (3, -1)), -2)
    p.pixels(-1, -14, ".f. EFE .f. .E. .e.")


def cerberus(pose):
    c, step, swing = Figure(220, 168), round(pose.step), round(pose.swing)
    ground, body = c.at(110, 0), c.at(110 - 2 * step, abs(swing))
    tail(c, 3 * swing)
    mane(c, 2 * step + swing or 1)
    for p in ground.pair():
        hind_leg(c, p, 5 * (p.side == -step))
    c.part("fur", body.ellipse(0, 108, 34, 27), light=-0.5, **PELT)
    for p in ground.pair():
        foreleg(c, p, 10 * (p.side == step) + 2 * (p.side == swing))
    for p in body.pair():
        nod = 2 * (step + swing) * p.side
        c.part("fur", p.curve((18, 94, 16), (38, 82, 14), (52, 70 + nod, 12)), light=0.3, shadow=3, **PELT)
        collar(c, p.at(35, 85, turn=50), 14)
        side_head(c, p.at(61, 66 + nod, turn=4 + 2 * nod, scale=1.12), 4 - 2 * nod)
    c.part("fur", body.curve((0, 68, 17), (0, 98, 21)), light=-0.6, shadow=3, **PELT)
    ruff(body.at(0, 98), "red", 12, 36, (-26, 26, -12, 12, 0), 6, light=-0.4, droop=0)
    ruff(body.at(0, 90), "red", 10, 28, (-42, 42, -22, 22, 0), 5.5, light=0.5, droop=0)
    collar(c, body.at(0, 91), 20)
    c.part("gold", body.ellipse(0, 101, 6), finish=METAL, light=0.5)
    body.pixels(-1, 98, "kkk kkk .k. .k. kkk")
    middle_head(c, body.at(0, 56 + swing), -abs(swing))
    c.backlight("fire", 2)
    return c.image()


@drawing(sheet="bosses", atlas="boss05")
def pictures():
    yield from BOSS.pictures(cerberus)
