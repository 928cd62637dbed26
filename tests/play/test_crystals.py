"""The crystal dialog: the summon that it sells, and the video that pays crystals."""
from play.driver import PlayTest, veteran

SUMMON, VIDEO, RECEIVE = "btn_summon_off.png", "btn_crystal_ad_movie_off.png", "UI/btn_receive_off.png"
CLOSE = "UI/btn_close.png"


def open_dialog(game):
    game.tap(game.sees("UI/Crystal/crystal_"))
    game.wait(0.4)
    return game


class CrystalSummon(PlayTest):
    def test_thirty_crystals_take_half_of_the_bosss_health(self):
        game = open_dialog(self.start(veteran(5, crystals=59)))
        full = game.state["bossHp"]
        game.tap(SUMMON)
        self.assertTrue(game.state["inputLocked"])
        game.wait_until(lambda: not game.state["inputLocked"], 10, step=0.5)
        self.assertAlmostEqual(game.state["bossHp"] / full, 0.5, delta=0.01)

        game.tap("UI/back_footer.png")
        game.wait(3, 20)
        open_dialog(game).tap(SUMMON)
        self.assertEqual(game.state["crystals"], 29)
        self.assertTrue(game.reads("29") and game.sees(SUMMON))
        game.tap(CLOSE)
        game.wait(0.4)
        self.assertIsNone(game.sees(SUMMON))

    def test_spent_crystals_stay_spent_after_a_crash(self):
        game = open_dialog(self.start(veteran(5, crystals=30)))
        game.tap(SUMMON)
        game.wait(1)
        self.assertEqual(game.restart("crash").reach_main_scene().state["crystals"], 0)
