"""SIGKILL in the middle of a shopping trip.

The driver's frames outrun any disk, so the trip lets the store catch up after every half second of the game's time.
The limit on lost income is therefore shown for a disk that finishes a commit in that long. That purchases are whole
needs no such help: the signal comes from another thread, and may find the store in the middle of a write.
"""
import contextlib
import threading
import time

from play.driver import DriverError, Game, veteran
from rough.rounds import DRAWER, HIRE, ROUND, SEED, RoughTest

SAVE = veteran(coins=10**9, units=(40,), MY_MORALE_SPEED=150)
BUY, KNIGHT, UPGRADE, CLOSE = "UI/btn_purchase.png", "UI/btn_waiting.png", "UI/btn_base_lv_up.png", "UI/btn_close.png"
STEP_SECONDS = 0.5
MOST_SECONDS_LOST = 6
MOST_STEPS_LOST = round(MOST_SECONDS_LOST / STEP_SECONDS)


def shopping_trip(game):
    """Yields after each step. The idle stretch is there for the periodic save, which a purchase would stand in for."""
    def steps(*pictures):
        for picture in pictures:
            if picture:
                game.tap(picture)
            game.wait(STEP_SECONDS - (2 / 60 if picture else 0))
            yield

    altar_tab, floor_tab = sorted(game.pictures(DRAWER), key=lambda tab: tab["y"])[:2]
    yield from steps(*[None] * MOST_STEPS_LOST)
    yield from steps(floor_tab, None, HIRE, None, *[BUY] * 6, CLOSE, None, "item_01_01.png", None, BUY, None)
    yield from steps(*[None] * 24)
    yield from steps(altar_tab, None, HIRE, None, KNIGHT, KNIGHT, CLOSE, None, UPGRADE, None, BUY, None, None)


def books(state):
    """What the player owns, and what it has all cost. An item shows in the power."""
    return (*state["jobLevel"], state["defenseLevel"], state["battlePower"], state["totalCoins"] - state["coins"])


class Killed(RoughTest):
    def kill_after(self, game, steps, real_seconds):
        """Returns the number of the step that the game died in."""
        signal = threading.Timer(real_seconds, game.kill)
        settled = 0
        with self.assertRaisesRegex(DriverError, "status -9"):
            for _ in shopping_trip(game):
                if settled + 1 == steps:
                    signal.start()
                game.do("settle")
                settled += 1
            signal.join()
            game.do("settle")
        game.end()
        return settled + 1

    def test_purchases_stay_whole_and_little_income_is_lost(self):
        with self.game() as game:
            game.launch(SAVE).reach_main_scene()
            undisturbed = [game.state] + [game.state for _ in shopping_trip(game)]
        whole = {books(state) for state in undisturbed}
        self.assertEqual(len(whole), 11, "the trip makes ten purchases")

        # Spread evenly, so that even a short round comes close to the worst moment, just before a periodic save.
        moments = range(MOST_STEPS_LOST, len(undisturbed))

        def attempt(chance, run):
            victim = Game(self.directory()).launch(SAVE).reach_main_scene()
            step = self.kill_after(victim, moments[(SEED + 4 * run) % len(moments)], chance.uniform(0, 0.005))
            long_ago = undisturbed[step - MOST_STEPS_LOST]

            with self.game(victim.data_dir, clock=long_ago["clock"] + MOST_SECONDS_LOST) as game:
                # Read before the launch, whose catch-up would make up for some of the loss.
                self.assertGreaterEqual(int(game.stored("DATA_SAVE_TOTAL_SCORE")), long_ago["totalCoins"])
                self.assertIn(books(game.launch().reach_main_scene().state), whole)
                self.assertEqual(list(game.data_dir.glob("*damaged*")), [])

        self.each([(run,) for run in range(14 * ROUND)], attempt)

    def test_a_kill_while_starting_or_quitting_costs_nothing(self):
        """These are the moments when the good copy is replaced and the log is folded into the file."""
        with self.game() as game:
            owned = books(game.launch(SAVE).reach_main_scene().state)
        started = time.monotonic()
        Game(game.data_dir).end()
        lifetime = time.monotonic() - started

        def attempt(chance, _):
            directory = self.directory(copy_of=game.data_dir)
            for _ in range(5):
                victim = Game(directory)
                signal = threading.Timer(chance.uniform(0, lifetime), victim.kill)
                signal.start()
                with contextlib.suppress(DriverError):
                    victim.do("store", "A_CHANGE_TO_COMMIT", chance.random())
                    victim.do("quit")
                signal.join()
                victim.end()
            with self.game(directory) as survivor:
                self.assertEqual(books(survivor.launch().reach_main_scene().state), owned)
                self.assertEqual(list(directory.glob("*damaged*")), [])

        self.each([(run,) for run in range(2 * ROUND)], attempt)
