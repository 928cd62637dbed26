"""The tutorial's ten help pictures, staged with the game's own sprites and buttons."""
from functools import lru_cache

from PIL import Image

from pictures.bosses import cyclops, missiles, oni
from pictures.bosses.frames import Pose
from pictures.casino import furniture
from pictures.catalogue import drawing
from pictures.effects import summons
from pictures.inks import faded
from pictures.interface import alerts, header, icons, panels, rewards
from pictures.interface.frames import blank, burst, button, centred, plant, put, side_by_side, window
from pictures.interface.letters import caption, lettered
from pictures.pixelkit import Canvas, colour
from pictures.words import LANGUAGES
from pictures.world import bastion, citadel, flashes, grounds, guardians, items, walls
from pictures.world.bases import base
from pictures.world.soldiers import soldier

_SIZE, _BAND = 280, 34
_VIEW = 268, 237
_MIDDLE = _VIEW[0] // 2
_WHITE = {"ramp": "bone", "tones": (5.4, 4.4)}


@lru_cache(None)
def _drawn(source, *arguments):
    return dict(source(*arguments))


def _picture(name, source, *arguments):
    """The picture of the drawing `source` whose path ends with `name`."""
    return next(image for path, image in _drawn(source, *arguments).items() if path.endswith(name + ".png"))


def _ground(art, x, top):
    """A view of `art` with its column `x` in the middle, over the meadow."""
    view = put(blank(*_VIEW), _picture("ground_loop", grounds.meadow), _MIDDLE - grounds.TILE_ROAD, 0, (0, 0))
    return put(view, art, _MIDDLE - x, -top, (0, 0))


def _court(boss, x=_MIDDLE, foot=190):
    view = _ground(_picture("ground_top", citadel.citadel), bastion.MIDDLE, 28)
    plant(view, boss, x, foot)
    return view


def _altar(top, calling=False):
    """The yard from its row `top` down."""
    view = _ground(_picture("bg_bottom", bastion.yard), bastion.MIDDLE, top)
    plant(view, _picture("ground_loop_glass", bastion.yard), _MIDDLE + 1, -top)
    put(view, _picture("bg_footer", bastion.altar), _MIDDLE - bastion.ALTAR_X, 65 - top, (0, 0))
    plant(view, guardians.priest(calling), _MIDDLE, 127 - top)
    return view


def _camp(rows, job=1, top=10):
    """A floor: its wall, and `rows` rows of bases."""
    view = _ground(blank(1, 1), 0, 0)
    for side, name in ((-1, "left"), (1, "right")):
        put(view, _picture(name, walls.wall, job), _MIDDLE + side * 117, top + 20)
        for row in range(rows):
            for column in range(3):
                plant(view, base(job), _MIDDLE + side * (54 + 28 * column + 8 * (row % 2)), top + 68 + 30 * row)
    return view


def _dimmed(view):
    return centred(view, faded(Image.new("RGBA", view.size, colour("navy", 0)), 0.45))


def _troop(view, *places):
    for job, facing, x, y in places:
        plant(view, soldier(job, facing, 1), x, y)


def _tap(view, x, y):
    """The finger, with a ripple round its tip."""
    c = Canvas(21, 21)
    c.fill(c.ellipse(10, 10, 7).mask & ~c.ellipse(10, 10, 5.4).mask, "gold", 5)
    return put(put(view, c.image(outline=False), x, y + 3), icons.finger(), x, y + 24)


def _plate(*arts):
    row = side_by_side(*arts)
    return centred(window(row.width + 16, max(row.height + 8, 26), slim=True), row)


def _step(number):
    return centred(burst(28, 28, "red", 10), lettered(str(number), size=15, **_WHITE))


def _hp_gauge(share):
    bar = _picture("hp_bar", header.boss_gauge)
    return put(_picture("hp_frame", header.boss_gauge).copy(), bar.crop((0, 0, round(bar.width * share), bar.height)),
               6, 17, (0, 0.5))


def _kill_chance(language):
    view = _court(cyclops.cyclops(Pose()), foot=192)
    _troop(view, (0, "right", 62, 184), (0, "back", 92, 200), (0, "back", 176, 202), (0, "left", 206, 186))
    put(put(view, _hp_gauge(0), _MIDDLE, 18), lettered("HP: 0", size=14, **_WHITE), _MIDDLE, 24)
    put(view, _drawn(header.boss_gauge)[language + "UI/monster_kill_chance_frame.png"], 92, 218)
    return put(view, _plate(icons.hourglass(), caption("thirty_seconds", language, 14)), 221, 218)


def _summoning(_):
    view = _altar(-12, calling=True)
    put(view, _picture("summon_light", flashes.altar_glow), _MIDDLE - 1, 130 - flashes.CIRCLE_DROP)
    put(view, _picture("power_frame", header.summon_gauge), _MIDDLE, 28)
    put(view, _picture("bar_full", header.summon_gauge), _MIDDLE, 28)
    put(view, centred(burst(70, 52, "red"), lettered("x 20", size=20)), 212, 176)
    return _tap(view, _MIDDLE + 20, 146)


def _hiring(language):
    view = _camp(0)
    plant(view, base(1), 84, 80)
    _troop(view, (1, "front", 120, 82))
    put(view, _picture("btn_open", panels.sliding_panels), _VIEW[0], 50, (1, 0.5))
    put(_tap(view, 246, 64), _step(1), 220, 32)
    panel = put(window(220, 84, band=28), caption("job1", language, 17), 110, 18)
    put(panel, soldier(1), 34, 56)
    levels = side_by_side(lettered("Lv 0", size=14, **_WHITE), icons.arrow("right", 12), lettered("1", size=18))
    put(panel, levels, 94, 56)
    put(view, put(panel, _picture("btn_add", panels.sliding_panels), 180, 56), 118, 160)
    return put(_tap(view, 196, 184), _step(2), 220, 152)


def _gear(_):
    view = _dimmed(_camp(6))
    for row, (hired, factor) in enumerate(((20, 2), (50, 20), (100, 200))):
        line = window(252, 66, slim=True)
        put(put(line, soldier(1), 24, 33), lettered(str(hired), size=18, **_WHITE), 60, 33)
        put(put(line, icons.arrow("right"), 92, 33), _picture(f"item_01_{row + 1:02}", items.items, 1), 130, 33)
        put(line, side_by_side(icons.power(), lettered(f"x {factor}", size=18 + 2 * row)), 162, 33, (0, 0.5))
        put(view, line, _MIDDLE, 44 + 75 * row)
    return view


def _repairing(language):
    view = _dimmed(_camp(5))
    for x, y in ((24, 70), (80, 64), (52, 100), (196, 68), (240, 96), (44, 186), (226, 184), (82, 192)):
        put(view, icons.flame(), x, y)
    put(view, _picture("explosion02", flashes.explosions), 206, 46)
    put(view, _picture("txt_dameged_04", alerts.warnings, language), 76, 32)
    put(view, _picture("bg_dameged", alerts.warnings, language), _MIDDLE, 130)
    return _tap(view, 140, 158)


def _blocking(language):
    view = _camp(2, top=146)
    put(view, _picture("txt_emergency_02", alerts.warnings, language), _MIDDLE, 24)
    put(view, _picture("02_attack01", missiles.pictures), _MIDDLE, 80)
    put(view, _picture("lock_on_01", flashes.lock_on), _MIDDLE, 84)
    put(view, _picture("knight", guardians.leaping_knight), _MIDDLE - 10, 166)
    return _tap(view, _MIDDLE + 16, 96)


def _posting_knights(language):
    view = _altar(66)
    put(view, _picture("btn_open", panels.sliding_panels), _VIEW[0], 46, (1, 0.5))
    put(_tap(view, 246, 60), _step(1), 220, 28)
    panel = put(window(268, 118, band=28), caption("knight", language, 17), _MIDDLE, 18)
    put(panel, _picture("job_img_knight", guardians.knight_portrait), 34, 56)
    put(panel, lettered("3 / 10", size=18, **_WHITE), 112, 56)
    put(panel, _picture("btn_add", panels.sliding_panels), 216, 54)
    shield = guardians.shield_badge()
    for post in range(10):
        put(panel, shield if post < 3 else faded(shield, 0.3), 24 + 19 * post, 96)
    put(view, panel, _MIDDLE, 178)
    return put(_tap(view, 227, 182), _step(2), 246, 158)


def _healing(language):
    view = _court(oni.oni(Pose()), foot=178)
    plant(view, _picture("regen01", flashes.regeneration), _MIDDLE, 186)
    put(put(view, _hp_gauge(0.7), _MIDDLE, 14), _plate(lettered("HP", ramp="leaf"), icons.arrow("up")), 46, 110)
    for x, key, art in ((68, "more_soldiers", side_by_side(soldier(1), soldier(2), soldier(3), gap=-4)),
                        (200, "mightier_spirit", side_by_side(
                            _picture("popup_img_01", summons.cards, 1), icons.arrow("right"),
                            _picture("popup_img_02", summons.cards, 2)))):
        card = put(put(window(128, 70, slim=True), art, 64, 27), caption(key, language, 14, 104), 64, 58)
        put(view, card, x, 200)
    return view


def _morale(language):
    view = _camp(0)
    for row, (tenths, key, arrow) in enumerate(((15, "while_watching", "up"), (5, "while_away", "down"))):
        card = put(window(252, 106, band=28, band_ramp=("red", "slate")[row]), caption(key, language, 17), 126, 18)
        for x, shown in ((48, 10), (204, tenths)):
            put(card, _drawn(header.signs)[f"{language}UI/morale_{shown:02}x.png"], x, 52)
        put(card, _picture("summon_levelup", panels.sliding_panels), 114, 52)
        put(card, icons.arrow(arrow, 22), 152, 52)
        troops = side_by_side(*(soldier(job, ("right", "front")[row], 1 - row) for job in range(1, 6)), gap=-6)
        put(card, faded(troops, tenths / 10), 74, 84)
        put(card, side_by_side(*[icons.power(), icons.coin()] * (tenths // 5), gap=0), 196, 84)
        put(view, card, _MIDDLE, 61 + 114 * row)
    return view


def _spirit_card(language, kind, percent, price):
    """Who comes, at what price, and how much of a boss's hit points the blow takes."""
    spirit, card = summons.SPIRITS[kind], window(186, 104, slim=True)
    put(card, caption(f"summon{kind}", language, 16, 172), 93, 15)
    put(card, _face(spirit), 42, 63)
    put(put(card, price, 130, 41), caption("boss_hp", language, 13, **_WHITE), 130, 67)
    return put(card, lettered(f"-{percent}%", size=22, ramp="fire"), 130, 87)


@lru_cache(None)
def _face(spirit):
    return summons.framed(spirit.draw(1), spirit.face, (70, 70), spirit.backdrop)


def _crystals_and_casino(language):
    view = _ground(_picture("bg_bottom", bastion.yard), bastion.MIDDLE, 100)
    _tap(put(view, _picture("crystal_02", guardians.crystal), 36, 40), 44, 50)
    put(view, _spirit_card(language, 6, 50, side_by_side(icons.crystal(), lettered("x 30", ramp="cyan"))), 170, 59)
    c = Canvas(_VIEW[0], 120)
    furniture.carpet(c, c.y >= 0, "red", (_MIDDLE, 60), 150)
    c.fill(c.y < 3, "gold", 5 - 2 * c.y)
    put(view, c.image(outline=False), 0, _VIEW[1], (0, 1))
    _tap(put(view, _picture("btn_cosino", rewards.field_shortcuts, language), 40, 156), 44, 187)
    bet = side_by_side(*(button(52, 24, ramp, caption(key, language, 12, 44))
                         for key, ramp in (("red", "red"), ("black", "slate"))), gap=0)
    return put(view, _spirit_card(language, 5, 30, bet), 170, 178)


_PAGES = (_kill_chance, _summoning, _hiring, _gear, _repairing, _blocking, _posting_knights, _healing, _morale,
          _crystals_and_casino)


@drawing(sheet="help", each=range(1, len(_PAGES) + 1))
def help_picture(number):
    def opening(c, inside):
        c.erase(inside & (c.y >= _BAND + 3))
    frame = window(_SIZE, _SIZE, band=_BAND, furnish=opening)
    for language in LANGUAGES:
        page = centred(put(blank(_SIZE, _SIZE), _PAGES[number - 1](language), _SIZE / 2, _BAND + 3, (0.5, 0)), frame)
        yield f"{language}UI/assistant/help{number:02}.png", put(
            page, caption(f"help{number}", language, 19, 240), _SIZE / 2, 21)
