"""General dialogs, the tutorial's balloon, the language choice and the desktop's own windows."""
from PIL import Image

from pictures.catalogue import drawing
from pictures.inks import faded
from pictures.interface import icons
from pictures.interface.frames import (KEY, balloon, blank, button, button_pair, centred, crest, damask, flush_left,
                                       gild, padded, put, side_by_side, window)
from pictures.interface.letters import caption, lettered
from pictures.pixelkit import Canvas, colour, dither
from pictures.words import ENGLISH, JAPANESE, LANGUAGES, SIMPLIFIED, TRADITIONAL

_COVER_SIZE = (450, 720)  # wider than a tablet, taller than a tall phone
_LANGUAGE_BUTTONS = {"jp": JAPANESE, "simple": SIMPLIFIED, "original": TRADITIONAL, "english": ENGLISH}


@drawing(sheet="covers")
def covers():
    yield "UI/bg_blackout.png", faded(Image.new("RGBA", _COVER_SIZE, colour("navy", 0)), 0.7)
    yield "UI/bg_white_out.png", Image.new("RGBA", _COVER_SIZE, colour("steel", 5))
    yield "bg_black.png", Image.new("RGBA", (1, 1), "black")


@drawing(sheet="dialogs", atlas="shop")
def close_button():
    yield "UI/btn_close.png", padded(button(30, 30, "red", icons.cross()), 44, 44)


@drawing(sheet="dialogs")
def frames():
    yield "UI/dlg_common.png", window(290, 114)
    yield "UI/Review/dialog.png", window(280, 200)
    yield "UI/menu_rate_us.png", window(290, 200)
    yield "UI/review_dialog.png", balloon(208, 100)
    yield "popup_frame.png", window(280, 150)
    yield "popup_frame_reset.png", window(280, 190, band=26, band_ramp="red")
    yield "btn_dialog_close.png", button(24, 24, "red", icons.cross(16))


@drawing(sheet="dialogs")
def save_notice():
    """The banner's strip along the foot of the screen, as broad as a phone, with a red band for the headline."""
    yield "UI/save_notice.png", window(320, 27, band=12, band_ramp="red", slim=True)


@drawing(sheet="dialogs", each=LANGUAGES)
def answers(language):
    for key, ramp in (("yes", "leaf"), ("no", "red")):
        yield from button_pair(f"{language}btn_{key}_off.png", f"{language}btn_{key}_on.png", 72, 32, ramp,
                               caption(key, language, 17, 60))
    yield from button_pair(language + "UI/btn_skip.png", language + "UI/btn_skip_press.png", 76, 30, "navy",
                           side_by_side(caption("skip", language, 15, 54), icons.arrow("right", 10), gap=0))


@drawing(sheet="dialogs")
def tutorial():
    yield "UI/assistant/assistant_dialog.png", balloon(258, 76)
    yield "UI/assistant/txtbar.png", Image.new("RGBA", (234, 15), colour("navy", 2))
    c = Canvas(452, 160)
    c.fill(c.y >= 0, "blue", (1.7 - c.y / 90 + dither(c.x, c.y) * 0.6).clip(0) + damask(c.x, c.y))
    gild(c, c.y < 6)
    yield "UI/assistant/bg_assistant.png", c.image(outline=False)


@drawing(sheet="language")
def language_choice():
    """The title sits well below the frame's top, since the frame is centred and must reach the fourth button."""
    frame = put(blank(280, 380), window(280, 342, band=48), 140, 380, (0.5, 1))
    yield "language/frame_language.png", put(put(frame, crest(), 140, 32), icons.globe(), 246, 66)
    yield "language/ttl_language.png", flush_left(lettered("Language", size=22, width=120), 120, 34)
    for name, language in _LANGUAGE_BUTTONS.items():
        yield f"language/btn_{name}.png", button(200, 48, "blue", caption("own_language", language, 24))


def _quiet_strip():
    c = Canvas(320, 50)
    c.fill(gild(c, c.y >= 0, rings=((0, 0), (2, 1))), "navy", 1 + damask(c.x, c.y + 7) * (abs(c.x - 159.5) > 112))
    for x in (8, 305):
        c.pixels(x, 20, "...o... ..oyo.. .oyMyo. oyMhMyo oMhghMo oyMhMyo .oyMyo. ..oyo.. ...o...", KEY)
    return c.image(outline=False)


@drawing(sheet="desktop")
def desktop():
    yield "desktop/panel.png", window(280, 210)
    yield "desktop/card.png", window(150, 125)
    yield "desktop/banner.png", _quiet_strip()
    yield from button_pair("desktop/button.png", "desktop/button_press.png", 240, 36, "blue")
    yield from button_pair("desktop/button_small.png", "desktop/button_small_press.png", 116, 36, "blue")


@drawing(sheet="desktop")
def share_card():
    """The picture that goes with a shared message when there is no screenshot."""
    card = put(window(300, 158, band=104), crest(), 150, 28)
    put(card, side_by_side(*(icons.crystal(size, size * 3 // 2) for size in (12, 16, 24, 16, 12)), gap=8), 150, 129)
    yield "share.png", centred(card, lettered("QUORVANE", size=38, width=270, rim="red"), dy=-10)
