"""From an empty data directory to the first ending, by taps alone: half a day of game time."""
from play.driver import DAY, HOUR
from play.playthrough import Playthrough

DARK_LORD = 10


class WholeGame(Playthrough):
    def census_after_a_fireball(self):
        """The next one is at least a minute away then."""
        shots = self.bot.deeds["shot"]
        self.bot.play_until(lambda state: self.bot.deeds["shot"] > shots and not any(state["categoryDisabled"]), HOUR)
        self.bot.wait(10)
        return self.census(40)

    def test_a_greedy_buyer_reaches_the_first_ending(self):
        self.begin(self.launch())
        bot = self.bot

        # From here on, more units send no more soldiers: hours of fireballs, repairs and shopping must add no nodes.
        bot.play_until(lambda state: min(state["jobLevel"][1:9]) >= 24 and state["jobLevel"][9] >= 19, DAY)
        early = self.census_after_a_fireball()
        bot.play_until(lambda state: state["bossHp"] < 10**11, DAY)
        self.assertAlmostEqual(self.census_after_a_fireball(), early, delta=25)
        bot.play_until(lambda state: self.endings, HOUR)

        henchmen = [(boss, "battle") for boss in range(2, DARK_LORD)]
        self.assertEqual(self.victories, [*henchmen, (DARK_LORD, "dark_lord")])
        self.assertEqual(self.endings, ["ending"])
        for deed, times in {"login bonus": 1, "review prompt": 1, "kill screen": 9, "summon upgrade": 3}.items():
            self.assertEqual(bot.deeds[deed], times, deed)
        for deed in ("hire", "item", "shot", "repair", "ad break"):
            self.assertGreater(bot.deeds[deed], 5, deed)

        # The game goes on after the credits.
        bot.play_until(lambda state: bot.deeds["ad break"] == 9, 60)
        self.assertEqual((self.game.state["bossLevel"], self.music()), (11, "battle"))
