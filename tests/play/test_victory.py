"""What follows a kill: the kill screen, sharing, the review prompt and the two endings. Also the ranking button."""
from play.driver import CLOSE, DAY, HOUR, NOON, PHONE, TABLET, TALL_PHONE, PlayTest, edges, overlap, veteran

SHARE, SCREENSHOT = "UI/btn_share_win.png", "UI/btn_screenshot.png"
BADGE, RECORD, SKIP = "UI/btn_screenshot_bonus.png", "UI/btn_play_record.png", "UI/btn_skip.png"
BROAD_PHONE = "1200x1800"  # broader than a phone's frame and narrower than a tablet's
COLUMN = ("UI/btn_play_record", "UI/btn_screenshot", "UI/btn_sound_", "UI/new.png")
VIDEO_OFFER = "UI/Movie/btn_ad_movie"
DARK_LORD, LAST_DARK_LORD = dict(level=10, boss=10), dict(level=20, boss=15)
# The counters at the kill before this battle, which began a little over 101 hours ago.
KILL_BEFORE = dict(TOTAL_CASUALTIES_IN_THIS_BATTLE=9000, OLD_TOTAL_CASUALTIES_IN_THIS_BATTLE=4000,
                   OLD_BATTLE_FINISH_TIME=NOON - 101 * HOUR - 120)
# From the summon's pay-out, which stores the kill, the boss takes seconds to fall; a second later comes its screen.
FALLING, FALLEN = "falling", "fallen"


def about_to_win(level=4, boss=None, **more):
    """An army that wears the boss down at once. Morale stands still at its top."""
    return veteran(level, boss=boss or level, units=(50_000,) * min(level, 9), MY_MORALE_SPEED=150,
                   **{f"MY_BOSS_HP_BY_LEVEL_[{level}]": 10}, **more)


def win(game):
    game.wait_until(lambda: game.sees("kill_chance"))
    game.summon()
    game.wait_until(lambda: game.scene == "KillBossScene")
    game.wait(0.6)
    return game


def share(game, button):
    """Shares, dismisses the desktop's notice and returns the coins gained, in tenths."""
    before = game.state["coins"]
    game.tap(button)
    game.wait_until(lambda: game.sees("desktop/panel.png"), 1)
    game.tap(320, 568)
    return game.state["coins"] - before


def music(game):
    (track,) = game.hears("sounds/music/")
    return track["path"]


def story_pictures(game):
    return [picture["path"] for picture in game.pictures("Ending/")]


def scenes_until(game, *scenes, seconds=20):
    """The scenes that came up, in order, until one of those did."""
    seen = []
    game.wait_until(lambda: (seen.append(game.scene) if not seen or seen[-1] != game.scene else None)
                    or seen[-1] in scenes, seconds)
    return seen


def showing(game, pictures):
    """Those of the pictures that show, the still behind the victory screen included."""
    return [part["path"] for part in game.pictures() if part["path"].endswith(tuple(pictures))]


def summary(game):
    """The victory screen's rows, caption to value."""
    return {left["text"]: right["text"] for left in game.texts() for right in game.texts()
            if left["y"] == right["y"] and left["x"] < right["x"]}


class Victory(PlayTest):
    def assert_bonus(self, game, gained, times=1):
        """A bonus is a hundred seconds of income; the frames around the share earn less than two."""
        second = game.state["battlePower"] * 15
        self.assertGreater(second, 0)
        self.assertAlmostEqual(gained, times * 100 * second, delta=2 * second)

    def test_the_kill_screen_counts_from_the_kill_before(self):
        game = win(self.start(about_to_win(
            5, **KILL_BEFORE, TOTAL_CANNON_ATTACK_IN_THIS_BATTLE=30, OLD_TOTAL_CANNON_ATTACK_IN_THIS_BATTLE=28)))
        rows = summary(game)
        self.assertEqual(rows["Boss defeated"], "Cerberus")
        self.assertEqual(rows["Spirits summoned"], "3")
        self.assertRegex(rows["Soldiers fallen"], r"^5,0\d\d$")
        self.assertRegex(rows["Battle time"], r"^101:02:\d\d$")

        fanfare = music(game)
        game.wait(11)
        self.assertEqual(music(game), fanfare)
        game.wait(1)
        self.assertNotEqual(music(game), fanfare)

        game.tap(CLOSE)
        self.assertEqual(game.scene, "TitleScene")
        self.assertEqual(game.stored("OLD_TOTAL_CANNON_ATTACK_IN_THIS_BATTLE"), "31")
        self.assertAlmostEqual(int(game.stored("OLD_BATTLE_FINISH_TIME")), game.state["clock"], delta=1)
        self.assertIsNone(game.sees("UI/Review/"))
        self.assertEqual(game.state["dailyRewardState"], [2] + [0] * 9, "coming back is no new day")

    def test_the_panel_keeps_off_the_morale_badge_and_the_buttons_down_the_left_on_every_frame(self):
        for size in (PHONE, TALL_PHONE, BROAD_PHONE, TABLET):
            with self.subTest(size):
                game = self.start(about_to_win(), size=size, settings={"tablet": size == TABLET})
                # The victory screen shows a still of the field from its corner, the header and the column in it
                # where they stood.
                game.wait_until(lambda: game.sees("kill_chance"))
                badge = game.sees("UI/morale_")
                column = [part for part in game.pictures() if part["path"].startswith(COLUMN)]
                self.assertGreaterEqual(len(column), 4, "the record, camera and sound buttons and the camera's sticker")
                self.assertTrue(game.sees(VIDEO_OFFER), "the coin video's offer, which stands lower down the left")
                window = win(game).sees("UI/menu_popup_window_L.png")
                self.assertFalse(overlap(game.sees(CLOSE), badge))
                still = [part for part in game.pictures() if part.get("still") and part["path"].startswith(VIDEO_OFFER)]
                for part in column + still:
                    left, bottom, right, top = edges(part)
                    covered = (left >= edges(window)[0] and right <= edges(window)[2] and bottom >= edges(window)[1]
                               and top <= edges(window)[3])
                    self.assertTrue(covered or not overlap(window, part), part["path"])
                # Left out of the still alone: the offer is there again when the field comes back.
                game.tap(CLOSE)
                game.wait(1)
                self.assertTrue(game.sees(VIDEO_OFFER))

    def test_a_summon_holds_every_button_of_the_main_scene_until_the_victory_screen_is_closed(self):
        # The buttons that show while the boss falls, and what a tap on each would bring up.
        buttons = {"UI/ranking.png": "desktop/panel.png", "UI/Movie/btn_ad_movie_area.png": "UI/Review/dialog.png",
                   RECORD: "UI/menu_base.png", SCREENSHOT: "desktop/panel.png",
                   "UI/btn_sound_on.png": "UI/btn_sound_off.png"}
        for size in (TALL_PHONE, PHONE):
            with self.subTest(size):
                game = self.start(about_to_win(), size=size)
                game.wait_until(lambda: game.sees("kill_chance"))
                game.summon()
                self.assertTrue(game.state["inputLocked"])
                for button, opens in buttons.items():
                    game.tap(button)
                    game.wait(0.1)
                    self.assertIsNone(game.sees(opens), button)
                game.wait_until(lambda: game.scene == "KillBossScene")
                game.wait(0.6)
                self.assertEqual(showing(game, buttons.values()), [], "on the victory screen or in its still")
                game.tap(CLOSE)
                game.wait(1)
                self.assertEqual(showing(game, buttons.values()), [])
                self.assertTrue(game.hears("sounds/music/"))

    def test_sharing_a_victory_leaves_the_screen_and_pays(self):
        game = win(self.start(about_to_win()))
        self.assert_bonus(game, share(game, SHARE))
        self.assertEqual(game.scene, "TitleScene")
        self.assertEqual(len(list(game.data_dir.glob("screenshots/*.png"))), 1)

    def test_a_screenshot_pays_once_an_hour(self):
        game = self.start(veteran(MY_MORALE_SPEED=150))
        self.assert_bonus(game, share(game, SCREENSHOT))
        game.restart(later=HOUR - 60).reach_main_scene()
        self.assertIsNone(game.sees(BADGE))
        self.assert_bonus(game, share(game, SCREENSHOT), times=0)
        game.wait_until(lambda: game.sees(BADGE), 60, step=5)

    def test_the_bonus_drops_clear_of_the_balance_and_the_bosss_hit_points(self):
        game = self.start(veteran(MY_MORALE_SPEED=150))
        share(game, SCREENSHOT)
        read, seen = [game.sees("UI/numbers/num_text_orange.png"), game.sees("UI/monster_hp_frame.png")], 0
        for _ in range(12):
            for amount in game.pictures("UI/numbers/num_text_orange_light.png"):
                seen += 1
                self.assertFalse([thing["path"] for thing in read if overlap(amount, thing)])
            game.wait(0.1)
        self.assertGreater(seen, 0, "the amount showed")

    def test_the_second_kill_asks_for_a_review(self):
        for button, pages in (("btn_review_off.png", 1), (CLOSE, 0)):
            with self.subTest(button):
                game = win(self.start(about_to_win(2), settings={"storeServer": "http://127.0.0.1:9"}))
                game.tap(CLOSE)
                game.wait(0.4)
                game.tap(button)
                self.assertIsNone(game.sees("UI/Review/"))
                self.assertEqual(len(game.do("opened")["urls"]), pages)

    def test_the_ranking_button_shows_the_rank_and_opens_the_leaderboard(self):
        game = self.start(veteran())
        button = game.sees("UI/ranking.png")
        self.assertEqual([text["text"] for text in game.texts() if abs(text["y"] - button["y"]) < button["h"] / 2
                          and abs(text["x"] - button["x"]) < button["w"] / 2], ["1"])
        game.tap(button)
        game.wait(0.3)
        self.assertTrue(game.sees("desktop/panel.png"))


class Endings(PlayTest):
    def reach_ending(self, boss):
        game = win(self.start(about_to_win(**boss)))
        game.tap(CLOSE)
        self.assertEqual(game.scene, "EndingScene")
        return game

    def assert_unlocked(self, game, achievement):
        self.assertEqual(game.stored("KEY_ACH_MANAGER").split(",")[achievement][-1], "1")

    def assert_this_battle(self, game):
        rows = summary(game)
        self.assertRegex(rows["Soldiers fallen"], r"^5,0\d\d$")
        self.assertRegex(rows["Battle time"], r"^101:02:\d\d$")

    def ad_break_in_a_kill(self, boss, moment, **save):
        """Summons the kill and, while the boss falls or once it has fallen, brings an ad break from the background."""
        game = self.start(about_to_win(**boss, **KILL_BEFORE, **save))
        game.wait_until(lambda: game.sees("kill_chance"))
        game.summon()
        if moment == FALLING:
            game.wait_until(lambda: game.stored("KEY_ENDING_OWED") == "1", 10, step=0.05)
        else:
            game.wait_until(lambda: game.state["bossLevel"] > boss["level"], 10, step=0.05)
        self.assertEqual(game.scene, "TitleScene")
        game.away(1)
        game.away(1)
        return game

    def test_ending_a_tells_four_pages_and_waits_for_its_dialog(self):
        game = self.reach_ending(DARK_LORD)
        game.wait(10, 20)
        for page, lines in enumerate((4, 4, 4, 5), 1):
            self.assertEqual(story_pictures(game), [f"Ending/ed1_{page}.png"])
            self.assertEqual(len(game.texts()), lines)
            game.wait(12.3, 20)
        self.assertTrue(game.reads("rare bosses"))
        game.tap(CLOSE)
        game.wait(0.5)
        self.assertEqual(game.scene, "TitleScene")
        self.assert_unlocked(game, 9)
        self.assertFalse(game.stored("KEY_TRUE_ENDING"))

    def test_ending_b_returns_by_itself_and_is_shown_once(self):
        game = self.reach_ending(LAST_DARK_LORD)
        for seconds, picture, lines in ((7, "ed2_1", 2), (9, "ed2_2_[1-4]", 2), (5, "ed2_2_15", 1)):
            game.wait(seconds, 20)
            self.assertRegex(" ".join(story_pictures(game)), rf"^Ending/{picture}\.png$")
            self.assertEqual(len(game.texts()), lines)
        game.wait(2.3)
        self.assertEqual(game.scene, "EndingScene")
        game.wait(0.4)
        self.assertEqual(game.scene, "TitleScene")
        self.assert_unlocked(game, 11)

        again = about_to_win(**LAST_DARK_LORD, **{key: game.stored(key) for key in ("KEY_TRUE_ENDING", "KEY_BATTLE_REC")})
        game = win(self.start(again))
        game.tap(CLOSE)
        self.assertEqual(game.scene, "TitleScene")

    def test_the_dark_lords_kill_plays_its_own_ending_though_the_last_boss_is_on_record(self):
        # The Last Dark Lord fell before the Dark Lord did, and its ending has never come up.
        game = win(self.start(about_to_win(**DARK_LORD, KEY_BATTLE_REC=f"15:{NOON - DAY}:1")))
        game.tap(CLOSE)
        game.wait(2)
        self.assertEqual(story_pictures(game), ["Ending/ed1_1.png"])
        game.tap(SKIP)
        self.assertEqual(game.scene, "TitleScene")
        self.assert_unlocked(game, 9)
        self.assertEqual(game.stored("KEY_ACH_MANAGER").split(",")[11][-1], "0")
        self.assertFalse(game.stored("KEY_TRUE_ENDING"))
        self.assertEqual(game.stored("KEY_ENDING_OWED"), "0")

        # What the next start reads agrees: no ending is owed at once, and the next kill brings the true one.
        game.restart().reach_main_scene()
        self.assertEqual(game.scene, "TitleScene")
        kept = {key: game.stored(key) for key in ("KEY_TRUE_ENDING", "KEY_BATTLE_REC", "KEY_ACH_MANAGER")}
        game = win(self.start(about_to_win(11, **{key: value for key, value in kept.items() if value is not None})))
        game.tap(CLOSE)
        self.assertEqual(game.scene, "EndingScene")
        game.wait(2)
        self.assertEqual(story_pictures(game), ["Ending/ed2_1.png"])
        game.tap(SKIP)
        self.assert_unlocked(game, 11)
        self.assertEqual(game.stored("KEY_TRUE_ENDING"), "1")

    def test_either_ending_can_be_skipped_for_the_stage_music(self):
        for boss in (DARK_LORD, LAST_DARK_LORD):
            with self.subTest(boss):
                game = self.reach_ending(boss)
                game.wait(3)
                theme, skip = music(game), game.sees(SKIP)
                game.tap(skip)
                game.tap(skip)
                self.assertEqual(game.scene, "TitleScene")
                self.assertNotEqual(music(game), theme)
                game.restart().reach_main_scene()
                self.assertEqual(game.scene, "TitleScene")

    def test_an_ending_whose_victory_screen_was_cut_off_comes_first_at_the_next_start(self):
        for boss, picture, how in ((DARK_LORD, "ed1_1", "quit"), (DARK_LORD, "ed1_1", "crash"),
                                   (LAST_DARK_LORD, "ed2_1", "quit"), (LAST_DARK_LORD, "ed2_1", "crash")):
            with self.subTest(boss=boss, how=how):
                save = about_to_win(**boss, DATA_SAVE_TUTORIAL_STATUS=28, TOTAL_CANNON_ATTACK_IN_THIS_BATTLE=40)
                game = win(self.start(save))
                game.restart(how, later=DAY)
                # A new day: the login bonus is due, and must wait for the ending.
                self.assertEqual(scenes_until(game, "EndingScene"), ["SplashScene", "EndingScene"])
                entered = game.state["clock"]
                game.wait(2)
                self.assertEqual(story_pictures(game), [f"Ending/{picture}.png"])

                # Skipped, it is not owed again, though the game ends at once.
                game.tap(SKIP)
                self.assertEqual(game.scene, "TitleScene")
                game.wait(0.5)
                self.assertTrue(game.sees("UI/btn_loginbonus"))
                game.restart(how).reach_main_scene()
                self.assertEqual(game.scene, "TitleScene")

                self.assertEqual(game.stored("OLD_TOTAL_CANNON_ATTACK_IN_THIS_BATTLE"), "41")
                self.assertAlmostEqual(int(game.stored("OLD_BATTLE_FINISH_TIME")), entered, delta=1)
                if boss is DARK_LORD:
                    self.assert_unlocked(game, 9)
                    self.assertEqual(game.state["tutorialStatus"], 25)
                    self.assertFalse(game.stored("KEY_TRUE_ENDING"))
                else:
                    self.assert_unlocked(game, 11)
                    self.assertEqual(game.stored("KEY_TRUE_ENDING"), "1")

    def test_an_ending_cut_short_plays_from_its_start_at_the_next_start(self):
        # Seconds into the ending, and whether it has been seen by then: ending A by its closing words, ending B by
        # returning to the game by itself.
        for boss, seconds, how, seen in ((DARK_LORD, 1, "crash", False), (DARK_LORD, 15, "quit", False),
                                         (DARK_LORD, 45, "crash", False), (DARK_LORD, 50, "crash", True),
                                         (LAST_DARK_LORD, 12, "quit", False), (LAST_DARK_LORD, 21, "crash", False),
                                         (LAST_DARK_LORD, 24, "crash", True)):
            with self.subTest(boss=boss, seconds=seconds, how=how):
                game = self.reach_ending(boss)
                left = game.stored("OLD_BATTLE_FINISH_TIME")
                game.wait(seconds, 20)
                # Never both unseen and no longer owed, whenever the game ends.
                true_ending_seen = seen and boss is LAST_DARK_LORD
                self.assertEqual((game.stored("KEY_ENDING_OWED") != "0", game.stored("KEY_TRUE_ENDING") == "1"),
                                 (not seen, true_ending_seen))
                game.restart(how, later=HOUR)
                if seen:
                    game.reach_main_scene()
                    self.assertEqual(game.scene, "TitleScene")
                    continue
                self.assertEqual(scenes_until(game, "EndingScene", "TitleScene"), ["SplashScene", "EndingScene"])
                game.wait(2)
                self.assertEqual(story_pictures(game), ["Ending/ed1_1.png" if boss is DARK_LORD else "Ending/ed2_1.png"])
                # The battle after the kill began when its victory screen was left, not at this start.
                self.assertEqual(game.stored("OLD_BATTLE_FINISH_TIME"), left)

    def test_an_ending_waits_behind_the_notice_of_a_share(self):
        for boss, picture, then in ((DARK_LORD, "ed1_1", "ok"), (LAST_DARK_LORD, "ed2_1", "ok"),
                                    (DARK_LORD, "ed1_1", "quit"), (LAST_DARK_LORD, "ed2_1", "crash")):
            with self.subTest(boss=boss, then=then):
                game = win(self.start(about_to_win(**boss)))
                game.tap(SHARE)
                game.wait_until(lambda: game.sees("desktop/panel.png"), 1)
                game.wait(15, 20)
                self.assertTrue(game.reads("ready to share"))
                self.assertEqual((game.scene, story_pictures(game)), ("EndingScene", []))
                if then == "ok":
                    game.tap(320, 568)
                else:
                    game.restart(then)
                    self.assertEqual(scenes_until(game, "EndingScene", "TitleScene"), ["SplashScene", "EndingScene"])
                game.wait(2)
                self.assertEqual(story_pictures(game), [f"Ending/{picture}.png"])

    def test_an_ad_break_while_the_boss_falls_leaves_its_ending_owed(self):
        for boss, picture in ((DARK_LORD, "ed1_1"), (LAST_DARK_LORD, "ed2_1")):
            with self.subTest(boss=boss):
                game = self.ad_break_in_a_kill(boss, FALLING)
                game.sit_through_ad_break()
                self.assertEqual((game.scene, game.state["bossLevel"]), ("TitleScene", boss["level"]))
                self.assertEqual(game.stored("KEY_ENDING_OWED"), "1")

                game.wait(0.5)
                game.restart("crash", later=DAY)
                self.assertEqual(scenes_until(game, "EndingScene", "TitleScene"), ["SplashScene", "EndingScene"])
                game.wait(2)
                self.assertEqual(story_pictures(game), [f"Ending/{picture}.png"])

    def test_an_ending_comes_once_after_its_victory_screen_whatever_ad_break_came_before(self):
        for boss in DARK_LORD, LAST_DARK_LORD:
            for moment in FALLING, FALLEN:
                with self.subTest(boss=boss, moment=moment):
                    game = self.ad_break_in_a_kill(boss, moment, INTERSTITIAL_COUNT=1)
                    self.assertEqual(scenes_until(game, "KillBossScene", "EndingScene"),
                                     ["TitleScene", "InterstitialScene", "TitleScene", "KillBossScene"])
                    game.wait(0.6)
                    self.assert_this_battle(game)
                    game.tap(CLOSE)
                    self.assertEqual(game.scene, "EndingScene")
                    closed = game.state["clock"]

                    # An ad break over the ending, then the new boss's entry's, then the record's second opening's.
                    game.away(1)
                    game.away(1)
                    game.sit_through_ad_break()
                    self.assertEqual(game.scene, "EndingScene")
                    game.wait(1)
                    game.tap(SKIP)
                    game.sit_through_ad_break()
                    game.tap(RECORD)
                    game.sit_through_ad_break()
                    game.wait(1)
                    self.assertEqual(game.scene, "TitleScene")
                    self.assertEqual(game.stored("KEY_ENDING_OWED"), "0")
                    self.assertAlmostEqual(int(game.stored("OLD_BATTLE_FINISH_TIME")), closed, delta=1)

    def test_a_stray_ending_mark_plays_nothing_and_is_dropped(self):
        game = self.start(veteran(5, KEY_ENDING_OWED="garbage", OLD_BATTLE_FINISH_TIME=NOON - HOUR))
        self.assertEqual(game.scene, "TitleScene")
        self.assertEqual(game.stored("KEY_ENDING_OWED"), "0")
        self.assertEqual(game.stored("OLD_BATTLE_FINISH_TIME"), str(NOON - HOUR))
