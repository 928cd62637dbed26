"""The record book (statistics, bestiary, achievements) and the victory window."""
import numpy as np

from pictures.catalogue import drawing
from pictures.interface import icons
from pictures.interface.frames import (KEY, blank, burst, button, button_pair, centred, chamfered, damask, gild,
                                       padded, put, ribbon, side_by_side, well, window)
from pictures.interface.letters import caption, lettered
from pictures.pixelkit import METAL, Canvas, clouds, dither
from pictures.words import LANGUAGES

_PAGE_WIDTH, _PAGE_HEIGHT = 297, 430
_SHADOW_WING = ((30, 120), (70, 74), (84, 30), (94, 48), (120, 62), (138, 104), (122, 96), (118, 132), (102, 116),
                (90, 146), (72, 130))
_TABS = ("record", "monster", "achievement")
_BURST_BODY = 44  # the breadth of a 60-pixel starburst between its spikes, along the line of its word
# file suffix: (word, face ramp, rim, pressed). The faces are pale because the amount is set on them in black.
_CLAIM_STATES = {"off": ("receive", "gold", "gold", False), "on": ("receive", "gold", "gold", True),
                 "notpress": ("not_achieved", "stone", "stone", False),
                 "completion": ("received", "teal", "steel", False)}


def _heading(height, ramp, art):
    c = Canvas(_PAGE_WIDTH, height)
    cloth = gild(c, c.y >= 0)
    c.fill(cloth, ramp, 2.7 - abs(c.x - 148) / 100 + dither(c.x, c.y) * 0.6 + 0.7 * damask(c.x, c.y))
    clear = abs(c.x - 148) - art.width / 2 - 8
    c.fill((c.y == height // 2) & (clear > 0) & (clear < 50) & cloth, "gold", 4.6 - clear / 18)
    c.fill(abs(clear - 2) + abs(c.y - height // 2) < 3, "gold", 4.6 - (c.y > height // 2))
    return centred(c.image(outline=False), art)


def _tab(art, chosen):
    c = Canvas(84, 32)
    top = 0 if chosen else 4
    face = gild(c, chamfered(c, 0, top, 84, 44, 5), "gold" if chosen else "steel", ((0, 0), (4, 3), (3, 2)))
    c.fill(face, "red" if chosen else "navy", 3.4 - c.y / 18 + dither(c.x, c.y) * 0.6)
    return centred(c.image(outline=False), art, dy=top // 2 + 1)


def _unknown_boss():
    """Mist with something waiting in it, over the bestiary's picture window."""
    c = Canvas(290, 210)
    mist = clouds(c.x / 40, c.y / 12, 4) * 0.9 + 2.9 - np.hypot(c.x - 145, (c.y - 120) * 1.3) / 105
    c.fill(c.y >= 0, "slate", (mist + dither(c.x, c.y) * 0.8).clip(0))
    shape = c.ellipse(145, 150, 50, 62).mask | c.ellipse(145, 88, 28, 24).mask
    for side in (-1, 1):
        def at(x, *rest):
            return (145 + side * x, *rest)
        shape |= c.polygon(*[at(*corner) for corner in _SHADOW_WING]).mask
        shape |= c.curve(at(18, 78, 9), at(40, 66, 8), at(46, 44, 5), at(32, 26, 0.5)).mask
        shape |= c.curve(at(38, 116, 17), at(64, 146, 13), at(58, 190, 15)).mask
        shape |= c.curve(at(44, 108, 6), at(58, 88, 0.5)).mask
    c.fill(shape & (c.y + 26 * clouds(c.x / 14, c.y / 5) + 16 * dither(c.x, c.y) < 200), "slate", 0)
    for x, y, turn in ((133, 86, 20), (157, 86, -20), (145, 74, 90)):
        c.fill(c.ellipse(x, y, 5, 2, turn).mask, "fire", 5 - np.hypot(c.x - x, c.y - y) / 2)
    for x in range(133, 156, 5):
        c.pixels(x, 102 - abs(x - 143) // 4, "ttt ttt .t. .t.", KEY)
    return put(c.image(outline=False), lettered("?", size=56, ramp="violet"), 145, 144)


def _vacant_portrait():
    c = Canvas(49, 36)
    well(c, 0, 0, 49, 36)
    return centred(c.image(outline=False), lettered("?", size=22, ramp="slate"))


@drawing(sheet="records", atlas="records")
def pages():
    yield "UI/menu_base.png", window(_PAGE_WIDTH, _PAGE_HEIGHT, slim=True)
    c = Canvas(_PAGE_WIDTH, 4)
    c.fill(c.y >= 0, "gold", np.array([0, 4.6, 2.8, 0])[c.y.astype(int)])
    yield "UI/Record/menu_play_record_footer.png", c.image(outline=False)
    yield "UI/Record/portrait_vacant.png", _vacant_portrait()
    yield "UI/menu_monster_info_no_record.png", _unknown_boss()
    # The bestiary shows this one as it is on the right, and mirrored on the left.
    yield "UI/slide_left.png", padded(icons.arrow("right", 26), 24, 32)
    yield "UI/frame.png", window(280, 50, fill="slate", slim=True, furnish=lambda c, _: well(c, 5, 5, 41, 40, "slate"))
    yield "UI/achievement.png", icons.medal()
    yield "UI/crystal_s.png", icons.crystal()


def _claim_button(language, key, ramp, trim, pressed):
    face = button(88, 46, ramp, pressed=pressed, trim=trim, light=1.1)
    c = Canvas(88, 46)
    c.fill(chamfered(c, 4, 27, 80, 15, 1), "red" if ramp == "gold" else ramp, 2 - pressed)
    face.alpha_composite(c.image(outline=False))
    return put(face, caption(key, language, 13, 78, ramp="bone", tones=(5.4, 4.4)), 44, 35)


@drawing(sheet="records", atlas="records", each=LANGUAGES)
def page_lettering(language):
    ui = language + "UI/"
    yield ui + "Record/menu_play_record_title.png", _heading(30, "red", caption("record_title", language, 18))
    yield ui + "Record/menu_play_record_mid-title.png", _heading(22, "blue", caption("bosses_defeated", language, 14))
    yield ui + "menu_achievement.png", _heading(30, "red", caption("achievements", language, 18))
    for name in _TABS:
        for state, ramp in (("on", "gold"), ("off", "steel")):
            label = caption(f"tab_{name}", language, 17, 74, ramp=ramp)
            yield f"{ui}btn_tab_{name}_{state}.png", _tab(label, state == "on")
    for suffix, state in _CLAIM_STATES.items():
        yield f"{ui}btn_receive_{suffix}.png", _claim_button(language, *state)
    yield from button_pair(ui + "btn_share_result.png", ui + "btn_share_result_press.png", 140, 32, "blue",
                           side_by_side(icons.camera(), caption("share", language, 17, 100)))


def _victory_cup(wave):
    c = Canvas(56, 48)
    for side in (-1, 1):
        def across(distance):
            return 27.5 + side * distance
        c.part("wood", c.curve((across(5), 44, 0.8), (across(15), 4, 0.8)), light=1)
        c.part("blue", c.polygon((across(15), 5), (across(21), 5 + 2 * wave), (across(26), 8 - 2 * wave),
                                 (across(22), 13), (across(25), 20 - wave), (across(18), 18 + wave),
                                 (across(12), 18), bevel=3), light=0.5)
        c.part("gold", c.ellipse(across(15), 3, 1.4), finish=METAL, light=1)
    image = put(c.image(), icons.trophy(), 28, 29 - (wave > 0))
    for i, (x, y) in enumerate(((5, 32), (50, 38), (28, 5), (9, 43), (50, 27))):
        put(image, icons.sparkle(i % 2 == (wave > 0)), x, y)
    return image


@drawing(sheet="victory")
def victory_cups():
    for number, wave in enumerate((-1, 1), 1):
        yield f"UI/victry_{number:02}.png", _victory_cup(wave)


@drawing(sheet="victory", each=LANGUAGES)
def victory(language):
    ui = language + "UI/"
    yield ui + "ttl_victry.png", ribbon(204, 46, art=caption("victory", language, 27, 156))
    yield from button_pair(ui + "btn_share_win.png", ui + "btn_share_win_press.png", 160, 40, "blue",
                           side_by_side(icons.camera(), caption("share", language, 20, 84)))
    badge = put(put(blank(60, 40), burst(60, 40, "red"), 30, 20), icons.coin(), 30, 11)
    # No broader than the burst's body between its spikes, where the word would spill over the Share button.
    word = caption("bonus", language, 12, _BURST_BODY, tones=(5.4, 4.4))
    yield ui + "btn_crear_bonus_jp.png", put(badge, word, 30, 25)
