"""The login bonus: one slot for each calendar day, in cycles of ten."""
import calendar

from play.driver import CLOSE, DAY, HOUR, NOON, PlayTest, veteran
from play.test_ads import RECEIVE as COIN_RECEIVE, sit_through_card, start_coin_video
from play.test_casino import FIELD, PLAY, enter, leave
from play.test_crystals import RECEIVE, open_dialog, plays_video
from play.test_victory import about_to_win, win

LOCKED, CLAIMABLE, CLAIMED = 0, 1, 2
TITLE = "loguinbonusTitle"


def noon(year, month, day):
    return calendar.timegm((year, month, day, 12, 0, 0))


def slots(*first):
    return [*first] + [LOCKED] * (10 - len(first))


def day_buttons(game):
    return sorted(game.pictures("UI/btn_loginbonus"), key=lambda button: (-button["y"], button["x"]))


def close(game):
    game.tap(CLOSE)
    game.wait(0.5)


def tap_and_wait(picture, seconds=0.6):
    def step(game):
        game.tap(picture)
        game.wait(seconds)
    return step


def away_over_midnight(game):
    """Half a day away from noon, in two absences: the second return brings an ad break."""
    game.away(1)
    game.wait(1)
    game.away(13 * HOUR)


def then_over_midnight(open_them):
    def step(game):
        open_them(game)
        away_over_midnight(game)
        game.sit_through_ad_break()
        game.wait(1)
    return step


def watch_coin_video(game):
    start_coin_video(game)
    sit_through_card(game)


# What is open when the new day comes, and the steps that close it, one dialog at a time.
OPEN_DIALOGS = {
    "the record": (veteran(), then_over_midnight(tap_and_wait("UI/btn_play_record.png")), [close]),
    "the coin video's offer": (veteran(), then_over_midnight(tap_and_wait("UI/Movie/btn_ad_movie_area.png")), [close]),
    "the coin video's reward": (veteran(), then_over_midnight(watch_coin_video), [tap_and_wait(COIN_RECEIVE)]),
    "the crystal dialog and its video's reward": (
        veteran(), then_over_midnight(lambda game: plays_video(open_dialog(game))), [tap_and_wait(RECEIVE), close]),
    "the casino and its bet": (veteran(), then_over_midnight(lambda game: tap_and_wait(PLAY)(enter(game))),
                               [close, lambda game: leave(game, FIELD)]),
    "the victory screen and the review prompt": (about_to_win(2), then_over_midnight(win), [close, close]),
}


class LoginBonus(PlayTest):
    def test_twelve_days_in_a_row(self):
        game = self.start(veteran(clock=NOON - 400 * DAY))
        paid = []
        for day in range(12):
            before = game.state["crystals"]
            for button in day_buttons(game) * 2:
                game.tap(button)
            paid.append(game.state["crystals"] - before)
            self.assertEqual(len(game.pictures("UI/get.png")), day % 10 + 1)
            close(game)
            self.assertIsNone(game.sees(TITLE))
            game.restart(later=DAY).reach_main_scene()
        self.assertEqual(paid, [1, 1, 1, 1, 3, 1, 1, 1, 1, 5, 1, 1])

    def test_the_cycle_breaks_exactly_when_a_day_was_missed(self):
        kept, broken, untouched = slots(CLAIMED, CLAIMABLE), slots(CLAIMABLE), slots(CLAIMED)
        for name, last, today, expected in (
                ("over midnight", noon(2026, 3, 1) + 11 * HOUR, noon(2026, 3, 2) - 11 * HOUR, kept),
                ("a gap", noon(2026, 3, 1), noon(2026, 3, 3), broken),
                ("a common year's end", noon(2025, 12, 31), noon(2026, 1, 1), kept),
                ("a leap year's end", noon(2028, 12, 31), noon(2029, 1, 1), kept),
                ("a leap year's last day missed", noon(2028, 12, 30), noon(2029, 1, 1), broken),
                ("months after a leap year's end", noon(2028, 12, 31), noon(2029, 4, 1), broken),
                ("the clock set back a year", noon(2027, 3, 1), noon(2026, 3, 2), untouched)):
            with self.subTest(name):
                game = self.start(veteran(clock=last), clock=today)
                self.assertEqual(game.state["dailyRewardState"], expected)
                self.assertEqual(bool(game.sees(TITLE)), expected != untouched)

    def test_restarts_and_absences_on_one_day_unlock_and_pay_once(self):
        game = self.start(veteran(clock=NOON - DAY))
        game.restart("crash").reach_main_scene()
        game.away(60)
        self.assertEqual(game.state["dailyRewardState"], slots(CLAIMED, CLAIMABLE))

        game.tap(day_buttons(game)[1])
        game.wait(1)
        game.restart("crash").reach_main_scene()
        game.tap(day_buttons(game)[1])
        close(game)
        game.restart().reach_main_scene()
        self.assertIsNone(game.sees(TITLE))
        self.assertEqual(game.state["dailyRewardState"], slots(CLAIMED, CLAIMED))
        self.assertEqual(game.state["crystals"], 1)

    def test_a_dialog_left_open_over_midnight_does_not_swallow_the_next_day(self):
        game = self.start(veteran(clock=NOON - DAY))
        game.away(13 * HOUR)
        close(game)
        game.restart().reach_main_scene()
        self.assertEqual(game.state["dailyRewardState"], slots(CLAIMED, CLAIMABLE, CLAIMABLE))

    def test_the_loading_screen_keeps_taps_from_the_dialog_under_it(self):
        game = self.launch(veteran(clock=NOON - DAY))
        game.wait_until(lambda: game.scene == "TitleScene")
        close(game)
        self.assertTrue(game.reach_main_scene().sees(TITLE))

    def test_a_new_day_that_comes_under_open_dialogs_waits_for_the_last_to_close(self):
        for name, (save, open_them, closers) in OPEN_DIALOGS.items():
            with self.subTest(name):
                game = self.start(save)
                open_them(game)
                for step in closers:
                    self.assertIsNone(game.sees(TITLE))
                    step(game)
                game.wait_until(lambda: game.sees(TITLE), 2)
                game.wait(0.5)
                self.assertEqual(len(game.pictures(CLOSE)), 1)

                crystals = game.state["crystals"]
                for button in day_buttons(game) * 2:
                    game.tap(button)
                close(game)
                game.wait(1)
                self.assertIsNone(game.sees(TITLE))
                self.assertEqual(game.state["crystals"], crystals + 1)
                game.restart().reach_main_scene()
                self.assertIsNone(game.sees(TITLE))
                self.assertEqual(game.state["dailyRewardState"], slots(CLAIMED, CLAIMED))
                self.assertEqual(game.state["crystals"], crystals + 1)
