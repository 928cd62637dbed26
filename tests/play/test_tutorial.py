"""From the first launch to the end of the tutorial, by taps alone."""
import itertools

from play.driver import LANGUAGES, PHONE, TABLET, TALL_PHONE, PlayTest, edges, newcomer, overlap, veteran
from play.tutorial import FINISHED, play_tutorial, take_a_turn

GIFT = 2000
HIRING_LESSON = 9
# Where a restart resumes: the last status that was stored.
RESUMES_AT = (0, 3, 4, 7, 8, 9, 10, 12, 13, 14, 15, 16, FINISHED)
BOSS_TYPES = range(1, 16)
# Where floor 1 stands lowest on the screen with its menu out: the lessons that let it open, with the field where
# they hold it, and a game after them with the field scrolled to the top. Whether the top button is tapped first.
LOW_MENUS = {"hiring": (lambda language: at_lesson(HIRING_LESSON, language), False),
             "shooting down": (lambda language: at_lesson(16, language), False),
             "after the lessons": (lambda language: veteran(language=language), True)}


def within(inner, outer):
    left, bottom, right, top = edges(inner)
    outer_left, outer_bottom, outer_right, outer_top = edges(outer)
    return outer_left <= left and right <= outer_right and outer_bottom <= bottom and top <= outer_top


def at_lesson(status, language="en", **stored):
    """A save at a stored status after the first kill, as a game played that far leaves it: the gift paid and, from
    the hiring lesson on, spent on the swordsman on floor 1."""
    hired = status > HIRING_LESSON
    return {**newcomer(language), "DATA_SAVE_TUTORIAL_STATUS": status, "MY_FIRST_START_GAME_FLAG": 0,
            "DATA_SAVE_USER_AddBossLv": 2, "DATA_SAVE_USER_ENABLED_LATER": 2, "MY_BOSS_Created_BY_LEVEL_[2]": 0,
            "DATA_SAVE_SCORE": 0 if hired else GIFT, "DATA_SAVE_TOTAL_SCORE": GIFT,
            "DATA_SAVE_USER_LATER_LEVEL_[1]": int(hired), "DATA_SAVE_USER_DISABLE_CATEGORY_[1]": int(status in (13, 14)),
            **stored}


class Tutorial(PlayTest):
    def assert_finished_properly(self, game):
        """One boss beaten, one swordsman hired, his floor mended, and the game in the player's hands."""
        game.reach_main_scene().wait(2)
        state = game.state
        self.assertEqual(
            (state["tutorialStatus"], state["bossLevel"], state["enabledFloors"], state["jobLevel"][1]), (FINISHED, 2, 2, 1))
        self.assertFalse(any(state["categoryDisabled"]) or state["inputLocked"] or game.sees("tap_finger"))
        self.assertTrue(game.sees("btn_play_record"))
        self.assertGreaterEqual(state["coins"], 0)

    def test_from_an_empty_save_in_every_language_and_on_every_screen(self):
        for language, size in zip(LANGUAGES, (PHONE, TALL_PHONE, TABLET, PHONE)):
            with self.subTest(language=language, size=size):
                game = self.launch(size=size)
                statuses = set()
                play_tutorial(game, language, after_each_turn=lambda: statuses.add(game.state["tutorialStatus"]))
                self.assertLessEqual(set(range(24)), statuses)
                self.assertEqual(game.stored("KEY_LANGUAGE"), str(LANGUAGES[language]))
                self.assert_finished_properly(game)

    def test_a_crash_at_any_status_resumes_at_the_last_stored_one(self):
        for status in range(1, FINISHED):
            with self.subTest(status=status):
                game = play_tutorial(self.start(newcomer()), until=status)
                game.wait(0.3)
                reached = game.state["tutorialStatus"]
                game.restart("crash").wait(1)
                self.assertEqual(game.state["tutorialStatus"], max(s for s in RESUMES_AT if s <= reached))
                self.assert_finished_properly(play_tutorial(game))

    def test_a_crash_between_two_statuses_can_be_played_on_from(self):
        turns = []
        play_tutorial(self.start(newcomer()), after_each_turn=lambda: turns.append(None))
        for moment in range(1, len(turns), 14):
            with self.subTest(turn=moment):
                game = self.start(newcomer())
                countdown = iter(range(moment, -2000, -1))
                play_tutorial(game, after_each_turn=lambda: next(countdown) or game.restart("crash"))
                self.assert_finished_properly(game)
                game.end()

    def test_a_crash_before_the_kill_screen_does_not_ask_for_a_second_kill(self):
        game = play_tutorial(self.start(newcomer()), until=7)
        game.wait_until(lambda: take_a_turn(game) or game.state["bossLevel"] == 2)
        game.wait(0.3)
        self.assertEqual(game.state["tutorialStatus"], 7)
        self.assertEqual(game.restart("crash").reach_main_scene().state["tutorialStatus"], 8)

    def test_going_to_the_background_at_any_status_changes_nothing(self):
        game = self.start(newcomer())
        for status in range(1, FINISHED):
            reached = play_tutorial(game, until=status).state["tutorialStatus"]
            game.away(600)
            self.assertEqual(game.state["tutorialStatus"], reached)
            game.wait(0.1)
            game.wait_until(lambda: game.scene != "InterstitialScene")
        self.assert_finished_properly(play_tutorial(game))

    def test_the_gift_is_paid_once_and_kept(self):
        game = play_tutorial(self.start(newcomer()), until=8)
        game.wait_until(lambda: game.scene == "KillBossScene" or game.sees("assistant_dialog"))
        totals = []
        play_tutorial(game, until=9, after_each_turn=lambda: totals.append(game.state["totalCoins"]))
        self.assertAlmostEqual(totals[-1] - totals[-2], GIFT, delta=GIFT / 10)
        game.wait(0.3)
        game.restart("crash").reach_main_scene().wait(3)
        self.assertAlmostEqual(game.state["totalCoins"], totals[-1], delta=GIFT / 2)

    def test_wild_tapping_cannot_derail_it(self):
        for seed in range(1, 4):
            with self.subTest(seed=seed):
                game = self.start(newcomer(), seed=seed)
                for status in (3, 7, 9, 12, 14, 16):
                    play_tutorial(game, until=status).do("monkey", 6)
                self.assertEqual(play_tutorial(game).state["tutorialStatus"], FINISHED)

    def test_no_shop_opens_over_the_fireball_that_the_finger_points_at(self):
        game = play_tutorial(self.start(newcomer()), until=16)
        for picture in ("UI/btn_open.png", "UI/btn_add.png"):
            game.wait(1)
            game.tap(picture)
        game.wait(0.5)
        self.assertIsNone(game.sees("menu_popup_window"))

    def test_the_lesson_saves_hold_what_a_game_played_that_far_has_stored(self):
        """Scores aside, which the battle keeps changing."""
        game = self.start(newcomer())
        for status in (HIRING_LESSON, 12, 14, 16):
            play_tutorial(game, until=status)
            game.wait(0.3)
            for key, value in at_lesson(status).items():
                if "SCORE" not in key:
                    self.assertEqual(game.stored(key) or "0", str(value), f"{key} at {status}")

    def test_the_hovering_fireball_can_be_shot_down_below_every_boss(self):
        """However low a boss stands, and whichever floor its fireball was meant for."""
        cases = [(boss, {}) for boss in BOSS_TYPES] + [(2, {"DATA_SAVE_USER_LATER_LEVEL_[2]": 1})]
        for boss, stored in cases:
            with self.subTest(boss=boss, **stored):
                game = self.start(at_lesson(16, **{"MY_BOSS_TYPE_[2]": boss, **stored}))
                self.assertEqual(game.state["bossType"], boss)
                self.assert_finished_properly(play_tutorial(game))
                game.end()

    def test_a_tower_that_no_lesson_left_behind_cannot_hold_it_up(self):
        cases = [(12, "DATA_SAVE_USER_LATER_LEVEL_[2]", 1), (12, "DATA_SAVE_USER_LATER_LEVEL_[1]", 0),
                 (16, "DATA_SAVE_USER_LATER_LEVEL_[1]", 0), (12, "DATA_SAVE_USER_DISABLE_CATEGORY_[1]", 1),
                 (16, "DATA_SAVE_USER_DISABLE_CATEGORY_[1]", 1), (14, "DATA_SAVE_USER_DISABLE_CATEGORY_[1]", 0)]
        for status, key, value in cases:
            with self.subTest(status=status, key=key, value=value):
                game = self.start(at_lesson(status, **{key: value}))
                self.assertEqual(play_tutorial(game).state["tutorialStatus"], FINISHED)
                game.end()

    def test_floor_ones_open_menu_stands_whole_where_it_comes_out_lowest(self):
        for size in (PHONE, TALL_PHONE, "1200x1800", TABLET):
            for language in ("en", "ja"):
                for moment, (save, to_the_top) in LOW_MENUS.items():
                    with self.subTest(size=size, language=language, moment=moment):
                        game = self.start(save(language), size=size, settings={"tablet": size == TABLET})
                        if to_the_top:
                            game.tap("back_top.png")
                        game.wait(1.5)
                        # Floor 1's tab is the highest that the screen shows: floor 2, the top one, has none.
                        game.tap(max(game.pictures("UI/btn_open.png"), key=lambda tab: tab["y"]))
                        game.wait(1)
                        panel = game.sees("UI/menu_job_base0")
                        left, bottom, right, top = edges(panel)
                        self.assertNotIn("clipped", panel)
                        self.assertTrue(0 <= left and right <= game.state["width"], edges(panel))
                        self.assertTrue(0 <= bottom and top <= game.state["height"], edges(panel))
                        arrow = game.sees("UI/back_footer.png")
                        self.assertFalse(arrow and overlap(arrow, panel), "the arrow down to the altar covers it")
                        game.end()

    def test_pipas_help_pictures_cut_nothing_under_them_in_half(self):
        """The hit points under the header and the numbers that sink from them show whole or not at all, and Pipa's
        balloon leaves the picture whole: played
        through, with the field where the lessons leave it, and resumed, with the field at its top."""
        starts = {"played through": newcomer(), "resumed": at_lesson(14)}
        for size, (start, save) in itertools.product((PHONE, TALL_PHONE, "1200x1800", TABLET), starts.items()):
            with self.subTest(size=size, start=start):
                game = self.start(save, size=size, settings={"tablet": size == TABLET})
                play_tutorial(game, until=23, after_each_turn=lambda: self.assertNothingPeepsOut(game))
                game.end()

    def assertNothingPeepsOut(self, game):
        look = game.do("look")
        helps = [picture for picture in look["pictures"] if "UI/assistant/help" in picture["path"]]
        balloons = [picture for picture in look["pictures"] if picture["path"] == "UI/assistant/assistant_dialog.png"]
        for help_picture in helps:
            self.assertFalse(any(overlap(help_picture, balloon) for balloon in balloons), "her balloon covers it")
            for text in look["texts"]:
                if text["order"] < help_picture["order"] and overlap(text, help_picture):
                    self.assertTrue(within(text, help_picture), f"{help_picture['path']} cuts {text['text']!r}")

