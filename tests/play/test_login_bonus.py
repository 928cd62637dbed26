"""The login bonus: one slot for each calendar day, in cycles of ten."""
import calendar

from play.driver import DAY, HOUR, NOON, PlayTest, veteran

LOCKED, CLAIMABLE, CLAIMED = 0, 1, 2
TITLE = "loguinbonusTitle"


def noon(year, month, day):
    return calendar.timegm((year, month, day, 12, 0, 0))


def slots(*first):
    return [*first] + [LOCKED] * (10 - len(first))


def day_buttons(game):
    return sorted(game.pictures("UI/btn_loginbonus"), key=lambda button: (-button["y"], button["x"]))


def close(game):
    game.tap("UI/btn_close.png")
    game.wait(0.5)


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
