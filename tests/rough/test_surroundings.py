"""A disk without room, and a clock that jumps."""
import resource

from play.driver import DAY, NOON, overlap
from rough.rounds import SAVES, RoughTest

YEAR = 365 * DAY
# Past a limit on the size of files, a write fails much as on a full disk, and setting one needs no privileges.
LIMITABLE = "env", "--ignore-signal=XFSZ"
FULL = *LIMITABLE, "prlimit", "--fsize=0:"
# What takes a tap on the main scene and in its casino, whether it stays in its place or scrolls with the field.
CONTROLS = ("UI/menu_top.png", "UI/btn_", "UI/back_", "UI/Movie/", "UI/ranking.png", "UI/Crystal/", "BG/bg_footer.png",
            "casino/btn_")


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

    def test_the_window_says_why_the_game_cannot_be_saved_until_it_can(self):
        with self.game(launcher=FULL) as game:
            game.launch(SAVES["middle"]).reach_main_scene()
            game.do("settle")
            for next_view in ("UI/back_top.png", "UI/btn_cosino.png", "UI/btn_field.png"):
                game.wait(0.1)
                self.assertEqual([text["lines"] for text in game.texts("save")],
                                 [["The game cannot be saved"],
                                  ["There is no space left on the disk.", "It will be saved as soon as it can be."]])
                [notice] = game.pictures("UI/save_notice.png")
                self.assertEqual([picture["path"] for picture in game.pictures() if picture["path"].startswith(CONTROLS)
                                  and overlap(picture, notice)], [], f"before {next_view}")
                game.tap(next_view)
                game.wait(3)

            leave_room(game, resource.RLIM_INFINITY)
            game.do("settle")
            game.wait(0.1)
            self.assertEqual(game.texts("save"), [])
            self.assertEqual(game.pictures("UI/save_notice.png"), [])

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
