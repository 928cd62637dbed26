"""Coming back to the game: from the background, after closing it, and after a crash."""
from play.driver import DAY, HOUR, NOON, PlayTest, veteran

LEFT_AT = "LOCAL_TIME_BY_PHONE"


def army(units=(40, 10), **stored):
    """Too weak to hurt its boss much, and strong enough to earn. Its player has left the game before."""
    return veteran(level=6, units=units, **{"MY_MORALE_SPEED": 150, "MY_SAVED_TIME_GAME_FLAG": 0, **stored})


def earnings(power, morale, seconds):
    """In tenths of a G, for up to 9000 seconds, but for rounding."""
    return sum((morale - second / 180) / 100 * power / 5 for second in range(seconds))


def come_back(game, seconds):
    """The states before leaving and on the first frame back."""
    before = game.state
    game.away(seconds)
    game.wait(1 / 60)
    return before, game.state


class TimeAway(PlayTest):
    def test_the_troops_earn_and_fight_while_their_morale_sinks(self):
        game = self.start(army(units=(400, 100, 100, 100)))
        before, after = come_back(game, HOUR)
        power = before["battlePower"]
        self.assertAlmostEqual(after["coins"] - before["coins"], earnings(power, 150, HOUR), delta=2 * power)
        self.assertEqual(after["morale"], 130)
        self.assertLess(after["bossHp"], before["bossHp"])
        self.assertTrue(game.sees("morale_13x"))
        self.assertTrue(game.reads(f"{after['coins'] // 10:,}"))

    def test_an_absence_is_paid_once_however_the_game_ends(self):
        for how in ("quit", "crash"):
            with self.subTest(how):
                game = self.start(army())
                before = game.state
                wage = earnings(before["battlePower"], 150, HOUR)
                game.restart(how, later=HOUR).reach_main_scene()
                self.assertAlmostEqual(game.state["coins"] - before["coins"], wage, delta=wage / 10)
                game.restart("crash").reach_main_scene()
                self.assertAlmostEqual(game.state["coins"] - before["coins"], wage, delta=wage / 5)

    def test_a_clock_set_back_pays_nothing(self):
        before, after = come_back(self.start(army()), -DAY)
        self.assertLess(after["coins"] - before["coins"], before["battlePower"] * 2)
        self.assertEqual(after["morale"], 150)

    def test_an_unreadable_leaving_time_is_no_time_away(self):
        game = self.start(army(**{LEFT_AT: "yesterday"}))
        self.assertEqual(game.state["morale"], 150)

    def test_decades_of_healing_do_not_overfill_the_boss(self):
        full = self.start(army()).state["bossHp"]
        game = self.launch(army(**{LEFT_AT: 1, "MY_BOSS_HP_RECOVER_TIME": 10**9, "MY_BOSS_HP_BY_LEVEL_[6]": 1000}))
        game.wait_until(lambda: game.state["morale"] < 60)
        self.assertAlmostEqual(int(game.stored("MY_BOSS_HP_BY_LEVEL_[6]")), full, delta=full / 100)

    def test_knights_and_fireballs_that_fell_due_take_effect(self):
        game = self.start(army(**{
            LEFT_AT: NOON - HOUR, "DEFENSE_LEVEL": 3, "CASINO_SHOW_COURT": 1.5 * HOUR,
            "MY_SAVED_DEFENSE_ATTACK[0]": 600, "MY_SAVED_DEFENSE_ATTACK[1]": 1200, "MY_SAVED_DEFENSE_ATTACK[2]": DAY,
            "MY_SAVED_BOSS_ATTACK_RANDOM[1]_ATTACK_TIME": DAY, "MY_SAVED_BOSS_ATTACK_RANDOM[2]_ATTACK_TIME": 1800}))
        self.assertEqual(game.state["defenseLevel"], 1)
        self.assertEqual(game.stored("TOTAL_AUTO_DEFEMSE_MISSILES_COURT"), "2")
        self.assertAlmostEqual(float(game.stored("CASINO_SHOW_COURT")), HOUR / 2, delta=15)
        game.restart("crash").reach_main_scene()
        self.assertEqual([floor for floor, hit in enumerate(game.state["categoryDisabled"]) if hit], [2])

    def test_morale_and_pay_sink_without_a_jump_past_100(self):
        gained = {}
        for seconds, morale in ((8999, 100), (9001, 99), (9003, 99)):
            with self.subTest(seconds):
                game = self.start(army())
                before, after = come_back(game, seconds)
                self.assertEqual(after["morale"], morale)
                self.assertTrue(game.sees(f"morale_{morale // 100}{morale // 10 % 10}x"))
                gained[seconds] = after["coins"] - before["coins"]
        # Each second around the turn pays what morale 100 does, a fifth of the power in tenths.
        pay = before["battlePower"] / 5
        self.assertAlmostEqual(gained[9001] - gained[8999], 2 * pay, delta=2)
        self.assertAlmostEqual(gained[9003] - gained[9001], 2 * pay, delta=2)

    def test_morale_climbs_back_fast_to_100_and_slowly_beyond(self):
        game = self.start(army())
        come_back(game, 8 * HOUR)
        self.assertEqual(game.state["morale"], 50)
        game.wait(50)
        self.assertAlmostEqual(game.state["morale"], 100, delta=1)
        game.wait(60)
        self.assertAlmostEqual(game.state["morale"], 110, delta=1)
