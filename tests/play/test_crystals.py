"""The crystal dialog: the summon that it sells, and the video that pays crystals."""
from play.driver import CLOSE, PlayTest, veteran
from play.test_victory import about_to_win, win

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

    def test_the_crystals_are_spent_on_the_disk_exactly_when_the_blow_has_landed(self):
        for ending, moments in SUMMON_ENDINGS.items():
            for moment in moments:
                with self.subTest(ending, moment=moment):
                    game = open_dialog(self.start(veteran(5, crystals=30)))
                    full = game.state["bossHp"]
                    game.tap(SUMMON)
                    landed = reach(game, moment, lambda: game.state["bossHp"] < full * 0.75)
                    ENDS[ending](game)
                    state = game.state
                    self.assertEqual(state["crystals"] == 30, state["bossHp"] > full * 0.9, state)
                    self.assertEqual(state["crystals"], 0 if landed or ending in OUTLIVED else 30)
                    if state["crystals"] == 0:
                        self.assertAlmostEqual(state["bossHp"] / full, 0.5, delta=0.01)

    def test_in_a_kill_chance_the_crystals_go_with_the_kill(self):
        for ending, moment in (("quit", 1), ("crash", "blow"), ("background", 3), ("ad break", 1)):
            with self.subTest(ending, moment=moment):
                game = self.start(about_to_win(4, crystals=30))
                game.wait_until(lambda: game.sees("kill_chance"))
                open_dialog(game).tap(SUMMON)
                landed = reach(game, moment, lambda: game.state["bossLevel"] == 5)
                ENDS[ending](game)
                game.wait_until(lambda: game.scene == "TitleScene", 30)
                state = game.state
                killed = landed or ending in OUTLIVED
                self.assertEqual((state["bossLevel"], state["crystals"] < 30), (5, True) if killed else (4, False))


def reach(game, moment, blow_landed):
    """Runs the summon on to the moment, a number of seconds or the frame after its blow. Answers whether it landed."""
    if moment == "blow":
        game.wait_until(blow_landed, 10, step=1 / 60)
    else:
        game.wait(moment)
    return bool(blow_landed())


def outlive_the_summon(game):
    """The summon, cut in on, goes on to its end; then the game ends with nothing more to keep."""
    game.wait_until(lambda: not game.state["inputLocked"] or game.scene == "KillBossScene", 15, step=0.5)
    game.restart("crash").reach_main_scene()


def ad_break(game):
    game.away(1)
    game.wait(1)
    game.away(1)
    game.sit_through_ad_break()
    outlive_the_summon(game)


def background(game):
    game.away(5)
    outlive_the_summon(game)


def background_then_crash(game):
    """The full save of going to the background comes in the middle of the summon, and nothing after it."""
    game.away(5)
    game.restart("crash").reach_main_scene()


# From the tap to the summon's end: its blow lands about 6.8 s after the tap, and the summon ends about 8 s after.
SUMMON_ENDINGS = {"quit": (0, 4, "blow", 7.5), "crash": (0, 1, 4, 6.5, "blow", 7.5, 9),
                  "background": (0, 4, "blow"), "background, then crash": (0, 4, "blow"), "ad break": (0, 3, "blow")}
ENDS = {"quit": lambda game: game.restart("quit").reach_main_scene(),
        "crash": lambda game: game.restart("crash").reach_main_scene(),
        "background": background, "background, then crash": background_then_crash, "ad break": ad_break}
# The game goes on after these, so the summon ends as it would have.
OUTLIVED = ("background", "ad break")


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


class KillDrop(PlayTest):
    def test_the_crystals_that_a_kill_drops_are_kept_whenever_the_game_ends_after(self):
        # The field saves every five seconds; the kill falls at a different moment of that round each time.
        for phase in (0, 1.3, 2.6, 3.9):
            with self.subTest(phase=phase):
                game = self.start(about_to_win(9))
                game.wait_until(lambda: game.sees("kill_chance"))
                game.wait(phase)
                win(game)
                game.wait(20)
                dropped = game.state["crystals"]
                self.assertIn(dropped, range(1, 5))
                self.assertEqual(game.restart("crash").reach_main_scene().state["crystals"], dropped)

    def test_through_the_first_ending(self):
        game = self.start(about_to_win(10, boss=10))
        win(game).tap(CLOSE)
        game.wait(3)
        self.assertEqual(game.scene, "EndingScene")
        dropped = game.state["crystals"]
        self.assertGreater(dropped, 0)
        game.restart("crash")
        game.wait_until(lambda: game.scene in ("EndingScene", "TitleScene"), 30)
        self.assertEqual(game.state["crystals"], dropped)
