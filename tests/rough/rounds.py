"""What the rough tests share: the length of a round, saves to start from, and the check that a game is still alive.

CTest runs a short round with a fixed seed. tools/torture runs a long one, by way of these variables:
QUORVANE_ROUND (how many times as long), QUORVANE_SEED and QUORVANE_JOBS (games side by side).
"""
import contextlib
import os
import random
import shutil
import sqlite3
import tempfile
import threading
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from play.driver import NOON, DriverError, Game, veteran
from play.tutorial import FINISHED, take_a_turn

ROUND = int(os.environ.get("QUORVANE_ROUND", 1))
SEED = int(os.environ.get("QUORVANE_SEED", 1))
JOBS = int(os.environ.get("QUORVANE_JOBS", 2))
SECONDS_TO_HANG = 600

SAVES = {
    "empty": {},
    "middle": veteran(5, coins=3_000_000, crystals=12, units=(60, 40, 25, 5), DEFENSE_LEVEL=1,
                      **{"DATA_SAVE_USER_LATER_LEVEL_[0]": 1, "MY_BOSS_HP_BY_LEVEL_[5]": 100_000}),
    "late": veteran(14, coins=10**15, crystals=400, units=(300,) * 9, boss=10, DEFENSE_LEVEL=4, TOTAL_CAN_USE_UNIT=20,
                    DATA_SAVE_USER_CANNON_TYPE=4, KEY_BATTLE_REC=",".join(f"{boss}:{NOON}:1" for boss in range(1, 15)),
                    **{"DATA_SAVE_USER_LATER_LEVEL_[0]": 3, "MY_BOSS_HP_BY_LEVEL_[14]": 100_000}),
}

# What closes a dialog or leaves a screen.
WAYS_OUT = ("btn_close.png", "btn_dialog_close.png", "promotion_close.png", "btn_no_off.png", "btn_skip.png",
            "btn_field.png", "desktop/panel.png", "Cancel", "キャンセル", "取消")
DRAWER, HIRE, SHOP = "UI/btn_open.png", "UI/btn_add.png", "menu_popup_window"


def stored_rows(directory):
    """The save as it lies on the disk, enciphered. The game must have quit."""
    with contextlib.closing(sqlite3.connect(Path(directory, "save.db"))) as database:
        return dict(database.execute("SELECT key, value FROM preferences"))


def front_most(game, endings):
    look = game.do("look")
    shown = sorted(look["pictures"] + look["texts"], key=lambda seen: -seen["order"])
    return next((seen for seen in shown if seen.get("path", seen.get("text")).endswith(endings)), None)


def opens_the_shop(game):
    """Scrolls to the foot of the tower and asks for the price of a knight."""
    game.drag(320, 400, 320, 900, 0.1)
    game.wait(0.5, 20)
    for picture in (DRAWER, HIRE):
        if lowest := min(game.pictures(picture), key=lambda seen: seen["y"], default=None):
            game.tap(lowest)
            game.wait(0.7, 20)
            if game.sees(SHOP):
                return True
    return False


def return_to_the_battle(game):
    """Finishes the tutorial and closes what is open, by taps alone, until a tap opens the shop."""
    for _ in range(1000):
        state = game.state
        if state["tutorialStatus"] < FINISHED or state["scene"] in ("LocaleScene", "OpeningScene"):
            take_a_turn(game)
        elif way_out := front_most(game, WAYS_OUT):
            game.tap(way_out)
            game.wait(0.7, 20)
        elif state["scene"] != "TitleScene" or state["inputLocked"]:
            game.wait(0.5, 20)
        elif opens_the_shop(game):
            return
    raise DriverError(f"the game no longer answers: {game.state}\n{[seen['text'] for seen in game.texts()]}")


class RoughTest(unittest.TestCase):
    def directory(self, copy_of=None):
        directory = tempfile.mkdtemp(prefix="quorvane-")
        self.addCleanup(shutil.rmtree, directory)
        if copy_of:
            shutil.copytree(copy_of, directory, dirs_exist_ok=True)
        return Path(directory)

    @contextlib.contextmanager
    def game(self, directory=None, **options):
        """A game that must miss nothing and quit cleanly, which under the sanitizers means without a report."""
        game = Game(directory or self.directory(), **options)
        watchdog = threading.Timer(SECONDS_TO_HANG, game.kill)
        watchdog.start()
        try:
            yield game
            self.assertEqual(game.state["missing"], [])
        finally:
            try:
                game.end()
            finally:
                watchdog.cancel()

    def each(self, cases, attempt):
        """Calls `attempt(chance, *case)` for the cases side by side. Each has dice of its own, so that it repeats."""
        with ThreadPoolExecutor(JOBS) as pool:
            runs = [(case, pool.submit(attempt, random.Random(f"{SEED} {case}"), *case)) for case in cases]
        for case, run in runs:
            with self.subTest(case, seed=SEED):
                run.result()

    def assert_alive(self, game):
        """The game takes input and earns."""
        return_to_the_battle(game)
        before = game.state["totalCoins"]
        game.wait_until(lambda: game.state["totalCoins"] > before or before == 2**63 - 1, 20, step=0.5)
