"""The panels that slide in over the field, and the shop they open: frames, buttons and titles."""
import numpy as np
from PIL import Image

from pictures.catalogue import drawing
from pictures.interface import icons
from pictures.interface.frames import (KEY, blank, burst, button, button_pair, centred, chamfered, crest, flush_left,
                                       gild, put, rule, slot, well, window)
from pictures.interface.letters import caption, lettered
from pictures.pixelkit import Canvas
from pictures.words import LANGUAGES

JOBS = range(1, 10)
SUMMON_RAMPS = {1: "fire", 2: "blue", 3: "teal", 4: "hide", 5: "red", 6: "cyan"}
LARGE_WINDOW = 290, 230
LARGE_WINDOW_BAND = 66
_JOB_PANEL = 290, 110


def _power_well(c):
    well(c, 132, 7, 151, 15)


def _hired_panel():
    def furnish(c, _):
        _power_well(c)
        well(c, 8, 70, 58, 28)
    # Small, and in the well's left end, to leave the game's three figures room beside it.
    return put(window(*_JOB_PANEL, band=24, curls=False, furnish=furnish), lettered("Lv", size=11), 17, 89)


def _summon_panel():
    def furnish(c, inside):
        _power_well(c)
        reach = np.hypot(c.x - 148, (c.y - 96) * 1.1)
        spokes = (reach > 42) & (reach < 48) & (np.arctan2(c.y - 96, c.x - 148) * 12 / np.pi % 1 < 0.25)
        c.fill(inside & (spokes | np.isin(np.rint(reach), (40, 50))), "blue", 2)
        c.fill(inside & (c.y > 156), "navy", 1)
        rule(c, inside, 156)
    panel = window(290, 210, band=46, band_ramp="violet", curls=False, furnish=furnish)
    return put(panel, icons.tower_shield(), 30, 181)


def _drawer_tab(direction):
    c = Canvas(30, 70)
    for y in (13, 17, 51, 55):
        c.pixels(10, y, "hhhhhhhhhh HHHHHHHHHH", {"h": ("blue", 4), "H": ("blue", 1)})
    tab = button(30, 70, "blue", icons.arrow(direction))
    tab.alpha_composite(c.image(outline=False))
    return tab


@drawing(sheet="panels", atlas="field")
def sliding_panels():
    yield "UI/menu_job_base01.png", put(window(*_JOB_PANEL, band=48), icons.arrow("left", 12), 208, 27)
    for language in LANGUAGES:
        yield language + "UI/menu_job_base02.png", _hired_panel()
    yield "UI/menu_summon.png", _summon_panel()
    yield "UI/btn_open.png", _drawer_tab("left")
    yield "UI/btn_return.png", _drawer_tab("right")
    yield from button_pair("UI/btn_add.png", "UI/btn_add_press.png", 40, 36, "leaf", icons.plus())
    arrows = blank(32, 20)
    for x in (7, 16, 25):
        put(arrows, icons.arrow("right", 14), x, 10)
    yield "UI/summon_levelup.png", arrows


def _mastered_card(language):
    card = put(slot(80, 88, "violet"), burst(66, 60, "red"), 40, 36)
    put(card, lettered("MAX", size=20), 40, 37)
    for x, y in ((12, 12), (68, 14), (66, 60)):
        put(card, icons.sparkle(True), x, y)
    return put(card, caption("summon_max", language, 14, 72, ramp="bone"), 40, 75)


@drawing(sheet="titles", atlas="field", each=LANGUAGES)
def panel_titles(language):
    for job in JOBS:
        yield f"{language}UI/menu_job/ttl_job_{job:02}.png", flush_left(
            caption(f"job{job}", language, 19, 110), 114, 28, margin=3)
    for summon in range(1, 5):  # the altar's own
        yield f"{language}UI/menu_summon/ttl_summon_{summon:02}.png", flush_left(
            caption(f"summon{summon}", language, 18, 140), 140, 28)
    yield language + "UI/ttl_summon_max.png", _mastered_card(language)
    yield from button_pair(language + "UI/btn_base_lv_up.png", language + "UI/btn_base_lv_up_press.png", 76, 24, "red",
                           caption("level_up", language, 14, 66))


@drawing(sheet="titles", atlas="shop", each=LANGUAGES)
def shop_titles(language):
    titles = {f"menu_item/ttl_{job:02}_{item:02}": f"item{job}_{item}" for job in JOBS for item in (1, 2, 3)}
    for path, key in {**titles, "ttl_cure": "repair", "ttl_job_knight": "knight"}.items():
        yield f"{language}UI/{path}.png", flush_left(caption(key, language, 22, 200), 204, 34, margin=3)


@drawing(sheet="panels", atlas="shop")
def shop_window():
    def watermark(c, _):
        wings = put(blank(*LARGE_WINDOW), crest().resize((232, 52), Image.NEAREST), 145, 150)
        c.fill(np.array(wings)[..., :3].sum(2) > 300, "navy", 3)
    yield "UI/menu_popup_window_L.png", window(*LARGE_WINDOW, band=LARGE_WINDOW_BAND, furnish=watermark)


@drawing(sheet="panels", atlas="shop")
def price_plate():
    """As dark as the palette goes: a price that is too dear is written in red."""
    c = Canvas(236, 25)
    c.fill(gild(c, chamfered(c, 0, 0, 236, 25, 3), "navy", ((4, 5),)), "navy", 0)
    yield "UI/price_plate.png", c.image(outline=False)


@drawing(sheet="panels", atlas="shop", each=LANGUAGES)
def shop(language):
    locked = window(*LARGE_WINDOW, LARGE_WINDOW_BAND, "red", furnish=lambda c, _: well(c, 30, 104, 230, 58))
    put(locked, caption("locked", language, 26), 145, 37)
    yield language + "UI/menu_popup_window_warning.png", put(_chained(locked), icons.padlock(), 145, 192)
    for name, key, ramp in (("purchase", "purchase", "red"), ("waiting", "train", "blue")):
        yield from button_pair(f"{language}UI/btn_{name}.png", f"{language}UI/btn_{name}_press.png", 120, 40, ramp,
                               caption(key, language, 22, 100))


def _chained(image):
    """Hangs a chain across the foot of a large window."""
    c = Canvas(*image.size)
    for i, x in enumerate(range(7, image.width - 12, 6)):
        sag = 180 - 8 * ((x - 141) / 134) ** 2
        c.pixels(x, sag - 2, "...... ...... 555544 332222" if i % 2 else ".5544. 5....3 4....2 4....2 .3222.", KEY)
    return centred(image, c.image())
