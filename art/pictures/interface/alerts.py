"""What flashes over the battlefield: warnings, damage, the summons' calls and the hit count."""
import numpy as np
from PIL import ImageOps

from pictures.catalogue import drawing
from pictures.interface import icons
from pictures.interface.frames import KEY, blank, burst, centred, chamfered, gild, put, side_by_side, streak
from pictures.interface.letters import caption, lettered
from pictures.interface.panels import SUMMON_RAMPS
from pictures.pixelkit import Canvas, clouds, grain
from pictures.words import ENGLISH, LANGUAGES, word

_CALL_SIZE = 320, 60
# How far the cry's balloon has opened, how many exclamation marks it holds, and its jolt.
_CRY_WIDTH, _CRY_MARGIN = 72, 5  # the bubble's, and the least room between its sides and the words
_CRY_FRAMES = ((0.3, None, 0), (0.65, None, 0), (1, 0, 0), (1, 1, -1), (1, 2, 1), (1, 2, -1),
               (1, 1, 1), (1, 2, 0), (1, 1, 0))


def _hazard(c, mask):
    c.fill(mask, "gold", 4)
    c.fill(mask & ((c.x + c.y) % 12 < 6), "slate", 1)


def _alarm_plate(art):
    c = Canvas(220, 38)
    inside = gild(c, chamfered(c, 0, 0, 220, 38, 4), "fire", ((0, 0), (3, 2)))
    c.fill(inside, "red", 2.4 - abs(c.x - 110) / 90)
    _hazard(c, inside & (abs(c.y - 18.5) > 13))
    return centred(c.image(outline=False), art)


@drawing(sheet="alerts", atlas="field")
def warning_strips():
    """One tile of the border that runs down each side of the screen while a fireball falls."""
    c = Canvas(14, 24)
    c.fill(c.x < 12, "red", np.where((c.y - abs(c.x - 5.5)) % 12 < 6, 3.2, 1))
    c.fill(c.x == 11, "gold", 4)
    c.fill(c.x == 12, "red", 0)
    c.fill((c.x == 13) & (c.y % 2 == 0), "red", 3)
    yield "effects/warning_loop_right.png", c.image(outline=False)
    yield "effects/warning_loop_left.png", ImageOps.mirror(c.image(outline=False))


def _scorched_sign(language):
    c = Canvas(200, 60)
    for i, (left, right) in enumerate(((6, 190), (2, 197), (8, 192))):
        top = 2 + 19 * i
        c.part("wood", c.polygon((left, top), (right, top), (right - 5, top + 6), (right + 1, top + 10),
                                 (right - 3, top + 17), (left + 2, top + 17), (left + 5, top + 9)),
               pattern=lambda x, y: grain(y + 7 * i, x), light=-0.3, shadow=1)
        for x in (left + 9, right - 11):
            c.pixels(x, top + 7, "43 21", KEY)
    soot = clouds(c.x / 9, c.y / 6, 2) + abs(c.x - 100) / 170 + abs(c.y - 30) / 90
    c.shade(c.solid & (soot > 1.05), -1.4)
    c.fill(c.solid & (abs(soot - 1.3) < 0.025), "fire", 3)
    sign = put(c.image(), icons.hammer(), 34, 31)
    put(sign, caption("damaged", language, 22, 134, ramp="fire"), 118, 20)
    return put(sign, caption("tap_to_repair", language, 16, 134, ramp="bone", tones=(5.4, 4.4)), 118, 45)


def _cry(language, opened, marks, jolt):
    middle = _CRY_WIDTH // 2 + 2
    c = Canvas(2 * middle, 30)
    width, height = round(_CRY_WIDTH * opened), round(20 * opened)
    body = chamfered(c, middle - width // 2, 23 - height + jolt, width, height, 3)
    tail = c.polygon((middle - 4, 21), (middle + 3, 21), (middle - 3, 28)).mask
    c.fill(body | tail, "bone", 5 - (c.y > 20 + jolt))
    image = c.image()
    if marks is None:
        return image
    text = word("help_cry", language) + ("!" if language == ENGLISH else "！") * marks
    return put(image, lettered(text, language, 13, _CRY_WIDTH - 2 * _CRY_MARGIN, ramp="red", flat=2),
               middle, 13 + jolt)


@drawing(sheet="alerts", atlas="field", each=LANGUAGES)
def warnings(language):
    sign, flame = icons.warning_sign(), icons.flame()
    yield language + "UI/txt_emergency_02.png", _alarm_plate(
        side_by_side(sign, caption("emergency", language, 20, 156), sign))
    yield language + "UI/txt_emergency_01.png", _alarm_plate(
        side_by_side(flame, caption("incoming", language, 17, 188, ramp="bone", tones=(5.4, 4.4))))
    yield language + "UI/bg_dameged.png", _scorched_sign(language)
    for number, frame in enumerate(_CRY_FRAMES, 1):
        yield f"{language}UI/txt_dameged/txt_dameged_{number:02}.png", _cry(language, *frame)


def _starred(image, seed):
    for i in range(6):
        x = 160 + (-1) ** i * (96 + 8 * i)
        put(image, icons.sparkle(i % 3 == 0), x, 30 + 20 * np.sin(seed + 2.4 * i))
    return image


@drawing(sheet="calls", each=LANGUAGES)
def summon_calls(language):
    call = _starred(streak(*_CALL_SIZE, "violet"), 0)
    yield language + "effects/ready_summom_main.png", centred(call, caption("summon", language, 36, rim="red"))
    for summon, ramp in SUMMON_RAMPS.items():
        call = _starred(streak(*_CALL_SIZE, ramp), summon)
        put(call, caption(f"summon{summon}", language, 15, ramp="bone", tones=(5.4, 4.4)), 160, 13)
        yield f"{language}effects/ready_summon_{summon:02}.png", put(
            call, caption(f"strike{summon}", language, 26, 250, rim=ramp), 160, 39)


@drawing(sheet="calls", each=LANGUAGES)
def hit_count(language):
    """The count is set right-aligned against the picture's 75th column."""
    frame = centred(blank(146, 100), burst(146, 100, "red", 14))
    yield language + "UI/SH_hit_count_frame.png", put(frame, caption("hits", language, 22, 64, rim="blue"), 106, 60)
