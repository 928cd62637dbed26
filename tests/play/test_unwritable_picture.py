"""A screenshot that cannot be written: on a full disk, in a folder that may not be written, or at a path that a
folder stands on."""
import os
import resource

from play.driver import PlayTest, veteran
from play.test_victory import SCREENSHOT, SHARE, about_to_win, share, win

# Past a limit on the size of files, a write fails much as on a full disk, and setting one needs no privileges.
LIMITABLE = "env", "--ignore-signal=XFSZ"
# A folder's permissions stop no write by root, so a root who runs the tests runs the game as nobody, in a data
# folder of nobody's (the driver's second argument).
AS_NOBODY = "sh", "-c", 'chown -R nobody "$2" && exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$0" "$@"'
NOT_SAVED = {"en": "The picture could not be saved.", "ja": "画像を保存できませんでした。"}
# Said as the picture that was kept is: under a title, with a button to close it.
TITLE = {"en": "Screenshot", "ja": "スクリーンショット"}
BUTTON = "desktop/button.png"
LOGGED = "cannot write the screenshot"
# What a share pays, in seconds of income.
BONUS_SECONDS = 100


def income(game):
    """Tenths of a coin a second."""
    return game.state["battlePower"] * 15


def stickers(game):
    """The bonus stickers on the camera and on the victory screen's share, as they stand."""
    return sorted(picture["path"] for picture in game.pictures("bonus"))


class FullDisk:
    name, launcher = "a full disk", LIMITABLE
    # The log is a file on the same disk.
    logs = False

    def refuse(self, game):
        resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))

    def make_room(self, game):
        resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


class ReadOnlyFolder:
    name, launcher, logs = "a folder that may not be written", AS_NOBODY if os.geteuid() == 0 else (), True

    def refuse(self, game):
        game.data_dir.chmod(0o500)

    def make_room(self, game):
        game.data_dir.chmod(0o700)


class PathTaken:
    name, launcher, logs = "a folder where the picture goes", (), True

    def refuse(self, game):
        (game.data_dir / "screenshot.png").mkdir()

    def make_room(self, game):
        (game.data_dir / "screenshot.png").rmdir()


class UnwritablePicture(PlayTest):
    def attempt(self, way, button, language):
        """Taps the button while the picture cannot be written, and checks that the game says so and changes nothing;
        then the same tap once it can be written, which shares and pays."""
        save = about_to_win(language=language) if button == SHARE else veteran(language=language)
        game = self.start(save, launcher=way.launcher, device_language=language)
        if button == SHARE:
            win(game)
        way.refuse(game)
        before, coins = (stickers(game), game.scene), game.state["coins"]
        game.tap(button)
        game.wait(1)
        self.assertTrue(game.reads(NOT_SAVED[language]), f"{way.name}: the player is told")
        self.assertTrue(game.reads(TITLE[language]) and game.sees(BUTTON),
                        f"{way.name}: in the frame of the picture that was kept")
        self.assertEqual((stickers(game), game.scene), before, way.name)
        self.assertLess(game.state["coins"] - coins, BONUS_SECONDS / 2 * income(game), "no bonus")
        self.assertFalse(game.state["inputLocked"])
        self.assertEqual(game.log().count(LOGGED), 1 if way.logs else 0, game.log())
        self.assertIsNone(game.stored("KEY_SHARE_TIME"))

        game.tap(BUTTON)
        game.wait(1)
        self.assertIsNone(game.reads(NOT_SAVED[language]))
        way.make_room(game)
        self.assertGreater(share(game, button), BONUS_SECONDS / 2 * income(game), f"{way.name}: once there is room")
        self.assertEqual(game.scene, "TitleScene")
        self.assertEqual(len(list(game.data_dir.glob("screenshots/*.png"))), 1)

    def test_the_camera_and_the_victory_screen_say_so_and_work_once_there_is_room(self):
        for way in (FullDisk(), ReadOnlyFolder(), PathTaken()):
            for button, language in ((SCREENSHOT, "ja"), (SHARE, "en")):
                with self.subTest(way=way.name, button=button):
                    self.attempt(way, button, language)
