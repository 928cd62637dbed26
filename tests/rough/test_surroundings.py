"""A disk without room, and a clock that jumps."""
import resource

from play.driver import CLOSE, DAY, NOON, PROGRESS_LOST, Game, overlap, veteran
from rough.rounds import DRAWER, SAVES, RoughTest

YEAR = 365 * DAY
# Past a limit on the size of files, a write fails much as on a full disk, and setting one needs no privileges.
LIMITABLE = "env", "--ignore-signal=XFSZ"
FULL = *LIMITABLE, "prlimit", "--fsize=0:"
# What takes a tap on the main scene and in its casino, whether it stays in its place or scrolls with the field.
CONTROLS = ("UI/menu_top.png", "UI/btn_", "UI/back_", "UI/Movie/", "UI/ranking.png", "UI/Crystal/", "BG/bg_footer.png",
            "casino/btn_")
NOTICE, NOTICE_WORDS = "UI/save_notice.png", ("The game cannot be saved", "There is no space left")
# The notice takes the banner's place, and so covers its stand-in.
BANNER_WORDS = "Stand-in for an advertisement"
QUIT = "desktop/button.png"


def called(seen):
    return seen.get("path", seen.get("text"))


def the_notice(look):
    [notice] = [picture for picture in look["pictures"] if picture["path"] == NOTICE]
    return notice


def lines_on_the_notice(game):
    look = game.do("look")
    notice = the_notice(look)
    return [text["lines"] for text in look["texts"] if text["order"] > notice["order"] and overlap(text, notice)]


def leave_room(game, size):
    resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))


def possessions(state):
    return [state[field] for field in ("jobLevel", "bossLevel", "enabledFloors", "crystals")]


class Surroundings(RoughTest):
    def played_save(self):
        with self.game() as game:
            state = game.launch(SAVES["middle"]).reach_main_scene().state
        return game.data_dir, state

    def assert_starts_with(self, directory, saved, clock=NOON):
        with self.game(directory, clock=clock) as game:
            self.assertGreaterEqual(int(game.stored("DATA_SAVE_SCORE")), saved["coins"])
            self.assertEqual(possessions(game.launch().reach_main_scene().state), possessions(saved))
            self.assert_alive(game)

    def test_a_full_disk_spoils_neither_the_game_nor_the_save(self):
        directory, saved = self.played_save()

        def attempt(_, room):
            with self.game(self.directory(directory), launcher=LIMITABLE if room else FULL) as game:
                game.launch()
                leave_room(game, room)
                self.assertEqual(possessions(game.reach_main_scene().state), possessions(saved))
                self.assert_alive(game)
            self.assert_starts_with(game.data_dir, saved)

        self.each([(0,), (3000,), (20_000,)], attempt)

    def test_a_game_begun_on_a_full_disk_is_saved_once_there_is_room(self):
        with self.game(launcher=FULL) as game:
            self.assert_alive(game.launch(SAVES["middle"]))
            self.assertFalse((game.data_dir / "save.db").exists())
            leave_room(game, resource.RLIM_INFINITY)
            saved = game.state
        self.assert_starts_with(game.data_dir, saved)

    def assert_notice_in_the_clear(self, game, where):
        """The notice says why, and lies over no control and no text of the game, only over the banner's place, and
        nothing but its own lines is drawn over it."""
        look = game.do("look")
        notice = the_notice(look)
        own = [text for text in look["texts"] if text["text"].startswith(NOTICE_WORDS)]
        self.assertEqual([text["lines"] for text in own],
                         [["The game cannot be saved"],
                          ["There is no space left on the disk. It will be saved as soon as it can be."]], where)
        meeting = [seen for seen in look["pictures"] + look["texts"] if overlap(seen.get("clipped", seen), notice)]
        under = [called(seen) for seen in meeting if seen["order"] < notice["order"]
                 and (seen.get("path", "").startswith(CONTROLS) or "text" in seen) and seen.get("text") != BANNER_WORDS]
        self.assertEqual(under, [], where)
        # What the still behind the victory screen shows is counted in an order of its own, and lies under it all.
        over = [called(seen) for seen in meeting
                if seen["order"] > notice["order"] and not seen.get("still") and seen not in own]
        self.assertEqual(over, [], f"drawn over the notice: {where}")
        self.assertEqual(notice["y"] - notice["h"] / 2, 0, f"at the foot of the screen: {where}")

    def test_every_screen_says_why_the_game_cannot_be_saved_until_it_can(self):
        with self.game(launcher=FULL) as game:
            game.launch(SAVES["middle"]).reach_main_scene()
            game.do("settle")
            game.wait(0.1)
            for step in range(40):
                self.assert_notice_in_the_clear(game, f"the field {step} steps up")
                game.do("wheel", 320, 600, 0.25)
                game.wait(0.2)
            game.do("wheel", 320, 600, -100)
            game.wait(1)
            game.tap("UI/back_top.png")
            game.wait(1)
            game.tap("UI/btn_cosino.png")
            game.wait(4)
            self.assert_notice_in_the_clear(game, "the casino")
            game.tap("casino/btn_play.png")
            game.wait(1)
            self.assert_notice_in_the_clear(game, "the casino's bet")

            leave_room(game, resource.RLIM_INFINITY)
            game.do("settle")
            game.wait(0.1)
            self.assertEqual(game.pictures(NOTICE), [])

    def test_open_panels_and_dialogs_stand_clear_of_it(self):
        for name, opener in (("the summon panel", 0), ("a floor's drawer", 1), ("the record", "UI/btn_play_record.png")):
            with self.subTest(name), self.game(launcher=FULL) as game:
                game.launch(SAVES["middle"]).reach_main_scene()
                if isinstance(opener, int):
                    game.drag(320, 400, 320, 900, 0.1)
                    game.wait(0.5)
                    game.tap(sorted(game.pictures(DRAWER), key=lambda tab: tab["y"])[opener])
                else:
                    game.tap(opener)
                game.wait(1)
                self.assert_notice_in_the_clear(game, name)

    def test_the_screens_after_a_kill_and_the_ad_break_say_it_too(self):
        def attempt(_, level, *screens):
            save = veteran(level, units=(200,) * min(level - 1, 9), boss=level,
                           **{f"MY_BOSS_HP_BY_LEVEL_[{level}]": 10})
            with self.game(launcher=FULL) as game:
                game.launch(save).reach_main_scene()
                game.wait_until(lambda: game.sees("kill_chance"))
                game.summon()
                for scene in screens:
                    game.wait_until(lambda: game.scene == scene, 20)
                    game.wait(2)
                    self.assert_notice_in_the_clear(game, scene)
                    if scene == "KillBossScene":
                        game.tap(CLOSE)
                if level == 2:
                    game.wait(3)
                    for _ in range(2):
                        game.away(1)
                        game.wait(0.1)
                    game.wait_until(lambda: game.scene == "InterstitialScene", 10)
                    game.wait(1)
                    self.assert_notice_in_the_clear(game, "the ad break")

        self.each([(2, "KillBossScene"), (10, "KillBossScene", "EndingScene")], attempt)

    def test_closing_on_a_full_disk_says_what_is_lost_in_the_window_and_in_the_players_language(self):
        table = {"en": ["The game cannot be saved", "Your progress since the last save has been lost.",
                        "There is no space left on the disk.", "Quit"],
                 "ja": ["ゲームを保存できません", "前回の保存以降の進行状況は失われました。", "ディスクの空き容量がありません。",
                        "終了する"]}
        for language, words in table.items():
            for ending in ("tap", "quit"):
                with self.subTest(language=language, ending=ending):
                    game = Game(self.directory(), launcher=FULL)
                    game.launch(veteran(language=language)).reach_main_scene()
                    self.assertEqual(game.do("quit").get("lost"), True)
                    self.assertEqual([text["text"] for text in game.texts()][-4:], words, "in front of all")
                    self.assertEqual(lines_on_the_notice(game), [[words[0]], [words[2]]],
                                     "the notice no longer says that the game will be saved")
                    game.wait(1)
                    self.assertEqual(game.state["scene"], "TitleScene", "the game stands still behind the message")
                    if ending == "tap":
                        game.tap(QUIT)
                    else:
                        game.do("quit")
                    self.assertEqual(game._process.wait(30), PROGRESS_LOST)
                    game.end()

    def test_the_clock_may_jump_either_way_and_back(self):
        directory, saved = self.played_save()

        def attempt(_, jump):
            with self.game(self.directory(directory), clock=NOON + jump) as game:
                self.assert_alive(game.launch())
                for seconds in (-jump, jump):
                    game.away(seconds)
                    self.assert_alive(game)
            self.assert_starts_with(game.data_dir, saved)

        self.each([(-DAY,), (-NOON,), (10 * YEAR,), (100 * YEAR,)], attempt)
