"""After the first ending: a huge army fights on until the four rare bosses and the hidden one have fallen."""
from play.driver import HOUR, veteran
from play.playthrough import Playthrough

DARK_LORD, RARE_BOSSES, HIDDEN_BOSS = 10, [13, 11, 14, 12], 15
MUSIC = {DARK_LORD: "dark_lord", HIDDEN_BOSS: "last_battle"} | dict.fromkeys(RARE_BOSSES, "rare_battle")


class RareBosses(Playthrough):
    def census_at_a_common_boss(self):
        """A boss that waits to be finished throws nothing. The rare ones sweep the soldiers away, so they do not do."""
        self.bot.play_until(lambda state: state["bossType"] < DARK_LORD and state["bossHp"] == 0
                            and not any(state["categoryDisabled"]) and not self.game.hears("alarm"), HOUR)
        self.bot.wait(40)
        return self.census(120)

    def test_the_rare_bosses_lead_to_the_hidden_one_and_the_second_ending(self):
        # Left to chance, the four can take fifty kills to turn up.
        drawn = {f"MY_BOSS_TYPE_[{level}]": boss for level, boss in enumerate(RARE_BOSSES, 12)}
        best_item = {"DATA_UNLOCK_LIST_[9]_[2]": 1}
        self.begin(self.start(veteran(11, units=(50_000,) * 9, language="ja", **drawn, **best_item)), shops=False)
        self.bot.play_until(lambda state: self.endings, HOUR)
        self.assertEqual([boss for boss, _ in self.victories], [1, *RARE_BOSSES, HIDDEN_BOSS])
        self.assertEqual(self.endings, ["true_ending"])

        # So many kills that a single node lost with each would show.
        early, goal = self.census_at_a_common_boss(), len(self.victories) + 40
        self.bot.play_until(lambda state: len(self.victories) >= goal, HOUR)
        self.assertAlmostEqual(self.census_at_a_common_boss(), early, delta=20)
        self.assertEqual(self.victories, [(boss, MUSIC.get(boss, "battle")) for boss, _ in self.victories])
        self.assertEqual(self.endings, ["true_ending"], "it is shown once")
