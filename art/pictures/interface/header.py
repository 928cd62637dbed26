"""The header of the main scene, the buttons that hang from it, and the gauges."""
import numpy as np

from pictures.catalogue import drawing
from pictures.interface import icons
from pictures.interface.frames import (KEY, blank, burst, button_pair, centred, chamfered, crest, gild, put,
                                       side_by_side, window)
from pictures.interface.letters import caption, lettered
from pictures.pixelkit import METAL, Canvas, grain, shift
from pictures.words import ENGLISH, LANGUAGES

_SKULL = "..UVVVU.. .UVVVUUT. UVVVUUUTt UkkkUkkkt UkRkUkRkt TUUUkUTTt .tUUUTTt. ..UkUkT.. ..TkTkt.."
_TASSEL = "..Y.. ..y.. ..Y.. ..y.. ..Y.. ..y.. .WYy. .Yyo. ..o.. .YYo. YYyyo YoYoo YoYoo y.y.o"
_BAND_SIZE, _SURROUND_SIZE = (320, 70), (450, 150)
_BAND_LEFT, _BAND_TOP = (_SURROUND_SIZE[0] - _BAND_SIZE[0]) // 2, _SURROUND_SIZE[1] - _BAND_SIZE[1]
_GAUGE_SIZE = 200, 24
_GAUGE_BAR_SIZE = 168, 10
_RIM_MARGIN = 4  # from a plate's edge to its lettering, which would otherwise touch the rim
_MORALE_WIDTH = 62
_MORALE_ROOM = _MORALE_WIDTH - 2 * _RIM_MARGIN
_UNDER_POWERED_WIDTH = 62  # as wide as the corner beside the header allows
_MORALE_GAP = 2  # between the word or pennant and the factor, whose outlines would otherwise meet


def _rail(c, top):
    c.fill(c.box(0, top, _SURROUND_SIZE[0], 6), "gold",
           np.array([0, 5, 4, 3, 2, 0])[(c.y.astype(int) - top).clip(0, 5)])
    for x in range(_BAND_LEFT % 22 + 4, _SURROUND_SIZE[0], 22):
        c.pixels(x, top + 1, ".kk. kRqk kqQk .kk.", KEY)


def _valance():
    """The band with all that a wider or taller screen shows around it."""
    c = Canvas(*_SURROUND_SIZE)
    middle, y = _SURROUND_SIZE[0] // 2, c.y - _BAND_TOP
    c.fill(y >= 0, "wood", np.where(y % 14 == 8, 0, 1.9 + 0.7 * grain(c.y, c.x) + (y % 14 == 9)))
    for step in sorted(range(-5, 6), key=abs):
        drape = c.part("red", c.ellipse(middle + 46 * step, _BAND_TOP - 6, 30, 28, depth=0.25), shadow=4, light=-0.4,
                       texture=lambda u, v: 0.9 * np.sin(v + u * u / 60))
        c.fill(drape & ~shift(drape, 0, -2), "gold", 3.6 - c.x % 2)
    for x in (-207, -115, 115, 207):
        c.pixels(middle + x - 2, _BAND_TOP + 8, _TASSEL, KEY)
    pleats = 0.8 * np.cos((c.x - middle) * 2 * np.pi / 11.5)
    c.fill(y < 0, "red", (1.9 + pleats + y / 45).clip(0.4))
    _rail(c, _BAND_TOP - 6)
    _rail(c, _SURROUND_SIZE[1] - 6)
    return c.image(outline=False)


@drawing(sheet="header", atlas="field")
def header():
    surround = _valance()
    band = surround.crop((_BAND_LEFT, _BAND_TOP, _BAND_LEFT + _BAND_SIZE[0], _SURROUND_SIZE[1]))
    yield "UI/menu_top.png", put(put(band, window(194, 47), 160, 39), crest(), 160, 10)
    yield "UI/menu_top_surround.png", surround


def _new_badge():
    """Low enough to pass under the sign that hangs above the record button."""
    c = Canvas(25, 13)
    c.fill(gild(c, chamfered(c, 0, 0, 25, 13, 3), rings=((0, 0), (5, 3))), "red", 3.3 - c.y / 9)
    c.pixels(4, 4, "V..V.VVVV.V...V.V VV.V.V....V...V.V VVVV.VVV..V.V.V.V V.VV.V....VVVVV.. V..V.VVVV..V.V..V", KEY)
    return c.image(outline=False)


@drawing(sheet="header", atlas="field")
def header_buttons():
    for name, ramp, art in (("play_record", "blue", icons.book()), ("screenshot", "blue", icons.camera()),
                            ("sound_on", "blue", icons.speaker(True)), ("sound_off", "slate", icons.speaker(False))):
        yield from button_pair(f"UI/btn_{name}.png", f"UI/btn_{name}_press.png", 32, 32, ramp, art)
    for name, direction in (("top", "up"), ("footer", "down")):
        chevrons = blank(20, 22)
        for y in (14, 8) if direction == "down" else (8, 14):
            put(chevrons, icons.arrow(direction, 14), 10, y)
        yield from button_pair(f"UI/back_{name}.png", f"UI/back_{name}_press.png", 48, 30, "blue", chevrons)
    yield "UI/new.png", _new_badge()
    yield "UI/btn_screenshot_bonus.png", centred(burst(24, 24, "red", 8), icons.coin())
    yield "UI/tap_finger.png", icons.finger()


def _morale_plate(tenths, language):
    """Its colour changes where the power digits' does, and a pip lights for each tenth."""
    ramp = "slate" if tenths < 10 else "blue" if tenths < 14 else "red"
    c = Canvas(_MORALE_WIDTH, 30)
    c.fill(gild(c, chamfered(c, 0, 0, _MORALE_WIDTH, 30, 3)), ramp, 2.9 - c.y / 18)
    c.fill(c.box(3, 21, 56, 6), "navy", 0)
    for pip in range(11):
        lit = pip <= tenths - 5
        c.fill(c.box(4 + 5 * pip, 22, 4, 4), "fire" if lit else "navy", 2.6 + pip / 7 + (c.y == 22) if lit else 4)
    plate = c.image(outline=False)
    label = icons.pennant() if language == ENGLISH else caption("morale", language, 10, ramp="bone")
    factor = lettered(f"x {tenths / 10:.1f}", size=14, width=_MORALE_ROOM - label.width - _MORALE_GAP)
    return centred(plate, side_by_side(label, factor, gap=_MORALE_GAP), dy=-2)


@drawing(sheet="header", atlas="field")
def signs():
    for language in LANGUAGES:
        for tenths in range(5, 16):
            yield f"{language}UI/morale_{tenths:02}x.png", _morale_plate(tenths, language)
        c = Canvas(_UNDER_POWERED_WIDTH, 16)
        c.fill(gild(c, chamfered(c, 0, 0, _UNDER_POWERED_WIDTH, 16), "fire", ((0, 0), (3, 2))), "red", 1.6)
        yield language + "UI/under_powered.png", centred(c.image(outline=False), caption(
            "under_powered", language, 12, _UNDER_POWERED_WIDTH - 2 * _RIM_MARGIN, ramp="fire"), dy=1)


def _gauge_fill(size, ramp, rows, light=0):
    """A glassy bar that occupies `rows` (first, count) of its picture."""
    c, (top, count) = Canvas(*size), rows
    shine = np.interp((c.y - top) / (count - 1), [0, 0.15, 0.5, 1], [4.2, 3.1, 2.3, 1.6])
    c.fill(c.box(0, top, size[0], count), ramp, shine + light + 0.35 * ((c.x + c.y) % 8 < 3))
    return c.image(outline=False)


def _hp_frame():
    c = Canvas(160, 24)
    for side in (-1, 1):
        c.part("bone", c.curve((79.5 + side * 4, 7, 2.4), (79.5 + side * 13, 7, 2), (79.5 + side * 20, 2, 0.4)))
    body = c.polygon((0, 16.5), (5, 9), (154, 9), (159, 16.5), (154, 23), (5, 23)).mask
    c.fill(gild(c, body), "gold", 3)
    c.fill(c.box(6, 12, 148, 10), "navy", 0.4 + (c.y > 13))
    c.pixels(75, 1, _SKULL, KEY)
    return c.image()


@drawing(sheet="header", atlas="field")
def boss_gauge():
    yield "UI/monster_hp_frame.png", _hp_frame()
    # Dark enough for the pale figures that are written across it.
    yield "UI/monster_hp_bar.png", _gauge_fill((148, 14), "red", (3, 8), -0.7)
    c = Canvas(160, 24)
    face = gild(c, c.polygon((0, 11.5), (7, 0), (152, 0), (159, 11.5), (152, 23), (7, 23)).mask)
    c.fill(face, "red", 2.9 - c.y / 20 - abs(c.x - 80) / 90 + 0.5 * ((abs(c.x - 79.5) + abs(c.y - 11.5)) % 10 < 4))
    for language in LANGUAGES:
        yield language + "UI/monster_kill_chance_frame.png", centred(
            c.image(outline=False), caption("kill_chance", language, 14, 146, tones=(5.4, 4.2)), dy=1)


def _summon_gauge_frame():
    c = Canvas(*_GAUGE_SIZE)
    gild(c, c.polygon((14, 3), (194, 3), (199, 11.5), (194, 20), (14, 20)).mask, rings=((0, 0), (5, 3), (3, 2), (2, 2)))
    c.fill(c.box(25, 6, 170, 12), "navy", 0.4 + (c.y > 7) + 2 * (((c.x - 26) % 42 == 0) & (c.y > 7)))
    c.part("gold", c.ellipse(11.5, 11.5, 10.5, depth=0.4), finish=METAL, light=0.6)
    c.fill(c.ellipse(11.5, 11.5, 8).mask, "navy", 2)
    return put(c.image(), icons.crystal(14, 20), 12, 12)


@drawing(sheet="header", atlas="field")
def summon_gauge():
    yield "UI/summon_power_frame.png", _summon_gauge_frame()
    yield "UI/summon_power_bar.png", _gauge_fill(_GAUGE_BAR_SIZE, "cyan", (0, 10), 0.7)
    full = centred(blank(*_GAUGE_SIZE), _gauge_fill(_GAUGE_BAR_SIZE, "fire", (0, 10), 1), dx=10)
    for i, x in enumerate(range(36, 196, 19)):
        put(full, icons.sparkle(i % 2 == 0), x, (7, 15, 13, 8)[i % 4])
    yield "UI/summon_power_bar_full.png", full
