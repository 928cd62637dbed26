"""A watched video's reward is the player's, whichever way its dialog closes and whatever ends the game meanwhile."""
from play.driver import CLOSE, PlayTest, veteran
from play.test_ads import RECEIVE as COIN_RECEIVE, start_coin_video
from play.test_crystals import RECEIVE as CRYSTAL_RECEIVE, VIDEO, open_dialog


class CoinVideo:
    receive = COIN_RECEIVE

    @staticmethod
    def save():
        return veteran(units=(100,), MY_MORALE_SPEED=119)

    @staticmethod
    def watch(game):
        """Sits through the video up to its reward dialog, and answers the reward in tenths."""
        state = game.state
        reward = state["battlePower"] * (state["morale"] // 10) * 10 * 10
        start_coin_video(game)
        game.wait_until(lambda: game.sees(COIN_RECEIVE), 8, step=1 / 60)
        return reward

    @staticmethod
    def balance(game):
        return game.state["coins"]

    @staticmethod
    def slack(reward):
        # The tower earns on while the dialog is open, and loses a moment's income to a crash.
        return reward / 5


class CrystalVideo:
    receive = CRYSTAL_RECEIVE

    @staticmethod
    def save():
        return veteran(crystals=1)

    @staticmethod
    def watch(game):
        open_dialog(game).tap(VIDEO)
        game.wait_until(lambda: game.sees(CRYSTAL_RECEIVE), 8, step=1 / 60)
        return 8

    @staticmethod
    def balance(game):
        return game.state["crystals"]

    @staticmethod
    def slack(_):
        return 0


def tap_thrice(game, picture):
    game.wait(0.4)  # for the dialog to open fully
    button = game.sees(picture)
    for _ in range(3):
        game.tap(button)
    game.wait(0.5)


def during_an_ad_break(game, video):
    game.away(1)
    game.wait(1)
    game.away(1)
    game.sit_through_ad_break()
    tap_thrice(game, CLOSE)


ENDINGS = {
    "receive": lambda game, video: tap_thrice(game, video.receive),
    "close": lambda game, video: tap_thrice(game, CLOSE),
    "crash": lambda game, video: game.restart("crash").reach_main_scene(),
    "quit": lambda game, video: game.restart("quit").reach_main_scene(),
    "ad break, then close": during_an_ad_break,
}


class RewardDialog(PlayTest):
    def test_the_reward_is_paid_once_however_the_dialog_ends(self):
        for video in CoinVideo, CrystalVideo:
            for name, end in ENDINGS.items():
                with self.subTest(video.__name__, ending=name):
                    game = self.start(video.save())
                    # The game may end on the very frame that shows the reward.
                    reward = video.watch(game)
                    before = video.balance(game)
                    end(game, video)
                    self.assertIsNone(game.sees(video.receive))
                    paid = video.balance(game)
                    self.assertAlmostEqual(paid - before, reward, delta=video.slack(reward))

                    game.restart("crash").reach_main_scene()
                    self.assertAlmostEqual(video.balance(game), paid, delta=video.slack(reward))

    def test_a_crash_on_the_frame_after_receive_keeps_the_reward_once(self):
        # The balance and the cleared debt reach the disk together: apart, a crash between them pays again at the start.
        for video in CoinVideo, CrystalVideo:
            with self.subTest(video.__name__):
                game = self.start(video.save())
                reward = video.watch(game)
                game.wait(0.4)
                before = video.balance(game)
                game.tap(video.receive)
                paid = video.balance(game)
                self.assertAlmostEqual(paid - before, reward, delta=video.slack(reward))
                game.restart("crash").reach_main_scene()
                self.assertAlmostEqual(video.balance(game), paid, delta=video.slack(reward))
