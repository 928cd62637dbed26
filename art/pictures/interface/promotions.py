"""The frames around advertisements: the break-time dialog and the maker's other games."""
import numpy as np
from PIL import Image

from pictures.catalogue import drawing
from pictures.interface import icons
from pictures.interface.frames import blank, button, padded, put, slot, window
from pictures.interface.letters import caption
from pictures.pixelkit import colour
from pictures.words import LANGUAGES

_GIFT_FRAMES = 18


@drawing(sheet="promotions")
def frames():
    yield "UI/RestAd/dialog_breaktime_ad.png", window(255, 350, band=44)
    yield "Ads/btn_ad_cross_promotion_close.png", button(30, 30, "slate", icons.cross())
    yield "adsIcon.png", slot(52, 54, "violet")
    # Both are stretched over whatever they have to cover.
    yield "Ads/none.png", blank(1, 1)
    yield "Ads/5e696e.png", Image.new("RGBA", (1, 1), colour("stone", 2))


def _gift(language, frame):
    """The lid hops while a glint circles the box."""
    turn = 2 * np.pi * frame / _GIFT_FRAMES
    image = put(blank(48, 48), icons.gift(round(6 * max(0, np.sin(turn)))), 24, 17)
    put(image, icons.sparkle(frame % 2 == 0), 24 + 17 * np.cos(turn), 18 + 12 * np.sin(turn))
    return put(image, caption("more_games", language, 13, 44), 24, 40)


@drawing(sheet="promotions", each=LANGUAGES)
def lettering(language):
    for name, key in (("breaktime_ad", "break_time"), ("new_app", "new_game_out")):
        yield f"{language}UI/RestAd/tx_{name}.png", padded(caption(key, language, 22, 160), 170, 32)
    yield language + "Ads/bg_cross_promotion.png", put(
        window(280, 320, band=44), caption("recommended", language, 22), 140, 26)
    for frame in range(_GIFT_FRAMES):
        yield f"{language}Ads/app_ads{frame:02}.png", _gift(language, frame)
