"""Short games that between them use every kind of picture, letter and sound for the first time.

Each tour is a save, and what to do with it once the loading screen has gone. They are played in Japanese, whose
letters are the dearest to draw.
"""
from play.driver import CLOSE, DAY, HOUR, veteran
from play.test_casino import SUMMONS, bet, enter
from play.test_crystals import SUMMON, open_dialog
from play.test_record import defeated, open_record, turn_page, unlocked
from play.test_shop import ADD, BUY, open_drawer, press
from play.test_victory import DARK_LORD, LAST_DARK_LORD, SHARE, about_to_win, win

FLOORS = range(1, 11)


def full_battle(**more):
    """Ten floors, a hundred units of every job and all their items, against a boss who outlasts them."""
    items = {f"DATA_UNLOCK_LIST_[{floor}]_[{item}]": 1 for floor in FLOORS for item in range(3)}
    return veteran(150, boss=15, units=(100,) * 9, DEFENSE_LEVEL=10, **items, **more)


def spirit(game):
    game.summon()
    game.wait(7)


def dragon(game):
    open_dialog(game).tap(SUMMON)
    game.wait(10)


def shop(game):
    open_drawer(game, 1)
    for button in (ADD, BUY, CLOSE, "item_01_01.png"):
        press(game, button)


def record(game):
    open_record(game, "monster")
    for _ in range(3):
        turn_page(game, True)
    game.tap("UI/btn_tab_achievement_off.png")
    game.wait(1)


def casino(game):
    bet(enter(game), "red")
    press(game, CLOSE)


def next_boss(game):
    win(game).tap(CLOSE)
    game.wait(8)


def share(game):
    win(game).tap(SHARE)
    game.wait(2)


def ending(game):
    win(game).tap(CLOSE)
    game.wait(24)


def next_day(game):
    game.away(DAY + 8 * HOUR)
    game.wait(3)


TOURS = {
    **{f"summon {kind}": (full_battle(DATA_SAVE_USER_CANNON_TYPE=kind), spirit) for kind in range(1, 5)},
    "casino summon": (full_battle(**{SUMMONS: 1}), spirit),
    "ice storm": (full_battle(crystals=30), dragon),
    "shop": (veteran(coins=5000, units=(20,)), shop),
    "record": (full_battle(**defeated(*range(1, 16)), **unlocked(*range(12))), record),
    "casino": (full_battle(), casino),
    "next boss": (about_to_win(4), next_boss),
    "sharing": (about_to_win(4), share),
    "first ending": (about_to_win(**DARK_LORD), ending),
    "true ending": (about_to_win(**LAST_DARK_LORD), ending),
    "next day": (full_battle(), next_day),
}
