"""What follows a kill: the kill screen, sharing, the review prompt and the two endings. Also the ranking button."""
from driver import HOUR, NOON, PlayTest, veteran

ALTAR = 320, 272
CLOSE, SHARE, SCREENSHOT = "UI/btn_close.png", "UI/btn_share_win.png", "UI/btn_screenshot.png"
DARK_LORD, LAST_DARK_LORD = dict(level=10, boss=10), dict(level=20, boss=15)


def about_to_win(level=4, boss=None, **more):
    """The boss is down to its kill chance, and morale stands still at its top."""
    return veteran(level, boss=boss or level, MY_MORALE_SPEED=150, **{f"MY_BOSS_HP_BY_LEVEL_[{level}]": 0}, **more)


def win(game):
    for _ in range(20):
        game.tap(*ALTAR)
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


def block_screenshots(game):
    (game.data_dir / "screenshot.png").mkdir()


def story_pictures(game):
    return [picture["path"] for picture in game.pictures("Ending/")]


class Victory(PlayTest):
    def assert_bonus(self, game, gained, times=1):
        """A bonus is a hundred seconds of income; the frames around the share earn less than two."""
        second = game.state["battlePower"] * 15
        self.assertGreater(second, 0)
        self.assertAlmostEqual(gained, times * 100 * second, delta=2 * second)
