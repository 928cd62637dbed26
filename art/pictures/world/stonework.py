"""Battlements, turrets, arches, banners and braziers: the parts that every fortress is built from."""
import numpy as np

from pictures.inks import KEY, key_with
from pictures.pixelkit import METAL, clouds, grow, masonry, mottle, shift, shingles

MERLON = "ddddddcA dcccccbA bbbbbbaA bbabbaaA bbbbaaaA abaaaaAA"
FLAME = """....b.... ...ab.... ...bb..a. ..abcb... ..bccb.a. .abcdcba. .bccdcbb.
           abcdddcba bccdddccb bcdddddcb abcdddcba .abcccba."""
LARK_CREST = "...W... Y..Y..y Y.YWy.y YYYGyyo .Yyyyo. ...y... ...o..."
HORNED_CREST = "V.....T V.....T UV...Ut .UVUUt. .UkUkt. ..UUT.. ..U.T.."


def battlement(c, x, y, width, height, ramp="stone", walk=7, tone=2.9, moss=True, block=(12, 6)):
    """A wall seen from the front and above: far merlons, the walk, near merlons, the face. Returns the face."""
    top = y + walk + 6
    c.fill(c.box(x, y + 3, width, walk + 3), ramp, tone + 0.3 + 0.6 * masonry(c.x, c.y, 9, 4, 1))
    face = c.box(x, top, width, y + height - top)
    c.fill(face, ramp, (tone + masonry(c.x, c.y - top, *block) - 1.1 * ((c.y - top) / (y + height - top)) ** 2).clip(1))
    if moss:
        c.fill(face & (clouds(c.x / 7, c.y / 4, 8) + (c.y - y - height) / 22 > 0.42), "grass")
    c.fill(c.box(x, top, width, 1), ramp, tone + 1.1)
    c.shade(c.box(x, top + 2, width, 2), -1)
    for left in range(x, x + width - 7, 13):
        c.shade(c.box(left + 2, y + 6, 8, 2), -1)
        for row in (y, top - 6):
            c.pixels(left, row, MERLON, key_with(ramp))
    return face


def drum(c, x, top, bottom, radius, ramp="stone", light=0):
    """The round body of a tower."""
    across = ((c.x - x) / (radius + 0.5)).clip(-1, 1)
    sag = 3 * np.sqrt(1 - across ** 2)
    return c.part(ramp, c.curve((x, top - 20, radius), (x, bottom + 20, radius)), light=light, shadow=5,
                  within=(c.y > top) & (c.y - sag < bottom),
                  texture=lambda u, v: 0.8 * masonry(np.rint(np.arcsin(across) * radius), np.rint(c.y - sag), 9, 6))


def cone_roof(c, x, eaves, radius, rise, ramp):
    cone = c.polygon((x, eaves - rise), (x + radius, eaves + 3), (x + radius / 2, eaves + 5),
                     (x - radius / 2, eaves + 5), (x - radius, eaves + 3))
    cone.height = np.sqrt((((c.y - eaves + rise) * radius / (rise + 2)) ** 2 - (c.x - x) ** 2).clip(0)) * 0.8
    c.part(ramp, cone, pattern=shingles, shadow=3, light=-0.1)
    c.pixels(x - 1, eaves - rise - 2, ".W. WYo .o.", KEY)


def dome(c, x, base, radius, ramp):
    c.part(ramp, c.ellipse(x, base, radius, radius * 0.95), finish=METAL, within=c.y <= base, light=0.2)
    c.part("gold", c.curve((x - radius, base, 1), (x, base + 2, 1), (x + radius, base, 1)), light=0.4)
    c.pixels(x - 1, base - radius - 2, ".W. WYo .o.", KEY)


def crown_of_merlons(c, x, y, radius, ramp, light=0):
    """The open top of a round tower."""
    rim = drum(c, x, y, y + 4, radius, ramp, light + 0.3)
    c.fill(c.ellipse(x, y, radius, 3.5).mask, ramp, 4 + light / 2)
    c.fill(c.ellipse(x, y, radius - 2.5, 2).mask, ramp, 1)
    c.fill(rim & ((c.x - x + 3) % 6 < 2) & (c.y < y + 5) & (c.y > y + 1), ramp, 1)


def lit_window(c, x, y):
    c.pixels(x - 2, y, ".kkk. kkEkk kEfEk kfFfk kfFfk 44332", KEY)


def banner(c, x, y, length, ramp, crest=LARK_CREST, half_width=6):
    left, right = x - half_width, x + half_width
    cloth = c.part(ramp, c.polygon((left, y), (right, y), (right, y + length - 5), (x, y + length),
                                   (left, y + length - 5)),
                   texture=lambda u, v: 0.5 * np.sin(u * 1.1), shadow=3, light=-0.2)
    c.fill(cloth & grow(~cloth), "gold", 3.4 - (c.x > x))
    c.pixels(x - 3, y + length / 2 - 4, crest, KEY)


def arch(c, x, top, bottom, radius, squash=1):
    """The mask of a round-headed opening; `squash` above 1 flattens its head."""
    return (np.hypot(c.x - x, np.minimum((c.y - top) * squash - radius, 0)) < radius) & (c.y < bottom)


def arch_stones(c, opening, x, spring, thickness, ramp, tone=3.3):
    """Dresses an opening with wedge stones that fan out from (x, spring)."""
    outer = opening
    for step in range(thickness):
        outer = grow(outer) | (step % 2 == 1) & (shift(outer, 1, -1) | shift(outer, -1, -1))
    above_ground = c.y <= c.y[opening].max()
    ring = outer & ~opening & above_ground
    rise = c.y - spring
    along = np.where(rise < 0, np.arctan2(rise, abs(c.x - x)) * (c.x[ring].max() - x), rise)
    c.fill(grow(ring) & above_ground, ramp, 0)
    face = np.where(along % 8 < 1.2, 1.4, tone + mottle(c.x, c.y) * 2)
    c.fill(ring, ramp, (face + ~shift(ring, 1, 1) - 1.0 * ~shift(ring, -1, -1)).clip(1))


def brazier(c, x, y, ramp="fire", glow=True):
    if glow:
        c.shade(c.solid, np.where(c.level > 0.5, (1.3 - np.hypot(c.x - x, (c.y - y) * 1.2) / 18).clip(0), 0))
    c.shade(c.ellipse(x + 3, y + 16, 7, 2.5).mask, -1.5)
    c.part("stone", c.curve((x, y + 4, 2.5), (x, y + 13, 2.5)), c.ellipse(x, y + 15, 5, 2.2))
    c.part("gold", c.ellipse(x, y, 6, 5), within=c.y >= y, finish=METAL)
    c.pixels(x - 4, y - 12, FLAME, key_with(ramp))


def paved_oval(c, x, y, rx, ry, paving, ramp="stone"):
    """A court with a raised kerb; `paving` is the light level of its stones. Returns the paved mask."""
    court, kerb = c.ellipse(x, y, rx, ry).mask, c.ellipse(x, y, rx + 6, ry + 5).mask
    around = np.arctan2((c.y - y) / ry, (c.x - x) / rx) * 17
    c.fill(grow(kerb) | shift(kerb, 0, 3), ramp, 1.4 * shift(kerb, 0, 2))
    c.fill(kerb, ramp, np.where(around % 1.5 < 0.14, 1, 3.1 + 2 * mottle(c.x, c.y)) + ~shift(kerb, 0, -1))
    c.fill(grow(court), ramp, 1)
    c.fill(court, ramp, paving)
    return court
