"""The crystal dialog: the summon that it sells, and the video that pays crystals."""
from play.driver import CLOSE, PlayTest, veteran

SUMMON, VIDEO, RECEIVE = "btn_summon_off.png", "btn_crystal_ad_movie_off.png", "UI/btn_receive_off.png"


def open_dialog(game):
    game.tap(game.sees("UI/Crystal/crystal_"))
    game.wait(0.4)
    return game


class CrystalSummon(PlayTest):
    def test_thirty_crystals_take_half_of_the_bosss_health(self):
        game = open_dialog(self.start(veteran(5, crystals=59)))
        full = game.state["bossHp"]
        game.tap(SUMMON)
        game.wait(7, 20)
        self.assertTrue(game.state["inputLocked"], "the controls came back under the dragon")
        game.wait_until(lambda: not game.state["inputLocked"], 3, step=0.5)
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


def plays_video(game):
    """Taps the video's button, and sits through the video if there is one."""
    game.tap(VIDEO)
    game.wait(0.5)
    started = bool(game.reads("stands in"))
    if started:
        game.wait_until(lambda: game.sees(RECEIVE), 6)
        game.wait(0.4)
    return started


class CrystalVideo(PlayTest):
    def test_a_video_pays_once_and_comes_back_after_241_seconds(self):
        game = open_dialog(self.start(veteran(crystals=1)))
        self.assertTrue(plays_video(game))
        watched, receive = int(game.stored("KEY_LAST_MOVIE_TIME")), game.sees(RECEIVE)
        for _ in range(3):
            game.tap(receive)
        self.assertEqual(game.state["crystals"], 9)
        game.wait(0.4)
        self.assertIn("9", [text["text"] for text in game.texts()], "the dialog's own count")

        game.wait(238, 5)
        game.wait_until(lambda: game.state["clock"] == watched + 240, 3)
        self.assertTrue(game.reads("0:00"))
        self.assertFalse(plays_video(game))
        game.wait(0.6)
        self.assertTrue(plays_video(game))
        game.tap(CLOSE)  # The reward's own, which pays as well.
        game.wait(1)
        self.assertEqual(game.restart("crash").reach_main_scene().state["crystals"], 17)

    def test_a_video_leaves_the_sound_as_the_player_last_set_it(self):
        game = self.start(veteran())
        open_dialog(game).tap(VIDEO)
        game.wait(1)
        self.assertFalse(game.hears())
        game.restart().reach_main_scene()
        self.assertTrue(game.hears("sounds/music/"), "quitting during the video switched the sound off")

        game.tap("UI/btn_sound_on.png")
        self.assertTrue(plays_video(open_dialog(game)))
        self.assertFalse(game.hears())
        game.restart().reach_main_scene().tap("UI/btn_sound_off.png")
        self.assertTrue(plays_video(open_dialog(game)))
        self.assertTrue(game.hears("sounds/music/"))
