"""What the player is shown as spent or earned is on the disk with what it paid for: a game that quits or crashes on the
frame after a balance changes finds, at its next start, the balance and what it bought or won as they were shown."""
import itertools

from play.driver import CLOSE, DAY, NOON, PlayTest, veteran
from play.test_crystals import RECEIVE as CRYSTAL_RECEIVE, SUMMON, VIDEO, open_dialog
from play.test_login_bonus import day_buttons
from play.test_record import open_record, unlocked
from play.test_shop import ADD, BUY, DAMAGED, UPGRADE, WAIT, open_drawer, press
from play.test_victory import SHARE, SCREENSHOT, about_to_win, share, win
from play.test_video_rewards import CoinVideo

FRAME = 1 / 60
RICH = dict(coins=10**9, units=(40,))


def until(condition, seconds=12):
    """The change comes by itself: the game runs frame by frame until it shows."""
    def reach(game):
        game.wait_until(lambda: condition(game), seconds, step=FRAME)
    return reach


def taps(*steps):
    """Taps a picture, or one of the drawers by its index, in turn; the last tap is the one that pays."""
    def reach(game):
        for step in steps:
            if isinstance(step, int):
                open_drawer(game, step)
            elif step is steps[-1]:
                game.tap(step)
            else:
                press(game, step)
    return reach


def crystal_video(game):
    open_dialog(game).tap(VIDEO)
    game.wait_until(lambda: game.sees(CRYSTAL_RECEIVE), 8, step=FRAME)
    game.wait(0.4)
    game.tap(CRYSTAL_RECEIVE)


def crystal_summon(game):
    full = game.state["bossHp"]
    open_dialog(game).tap(SUMMON)
    until(lambda game: game.state["bossHp"] < full * 0.75)(game)


def coin_video(game):
    CoinVideo.watch(game)
    game.wait(0.4)
    game.tap(CoinVideo.receive)


def share_bonus(button):
    def reach(game):
        share(game, button)
    return reach


def kill_drop(game):
    game.wait_until(lambda: game.sees("kill_chance"))
    game.summon()
    until(lambda game: game.state["crystals"] > 0)(game)


def casino_summon(game):
    game.summon()
    coins = game.state["coins"]
    until(lambda game: game.state["coins"] > coins + 10**6)(game)


def claim_achievement(game):
    open_record(game, "achievement")
    game.tap(game.sees("btn_receive_off.png"))


# What changes, the save it starts from, how it comes about, and the figures that must come back as they were shown.
CHANGES = {
    "login bonus": (veteran(clock=NOON - DAY), lambda game: game.tap(day_buttons(game)[1]),
                    ("crystals", "dailyRewardState")),
    "achievement's reward": (veteran(**unlocked(1)), claim_achievement, ("crystals",)),
    "kill's drop": (about_to_win(9), kill_drop, ("crystals", "bossLevel")),
    "crystal video": (veteran(crystals=1), crystal_video, ("crystals",)),
    "crystal summon": (veteran(5, crystals=30), crystal_summon, ("crystals", "bossHp", "coins")),
    "coin video": (CoinVideo.save(), coin_video, ("coins",)),
    "screenshot bonus": (veteran(MY_MORALE_SPEED=150), share_bonus(SCREENSHOT), ("coins", "KEY_SHARE_TIME")),
    "victory's share": (about_to_win(4), lambda game: share(win(game), SHARE), ("coins", "bossLevel")),
    "casino's summon": (veteran(5, CASINO_SPECIAL_SUMMON_COURT=1), casino_summon, ("coins", "bossHp")),
    "hire": (veteran(**RICH), taps(1, ADD, BUY), ("coins", "jobLevel", "battlePower")),
    "item": (veteran(**RICH), taps(1, "item_01_01.png", BUY), ("coins", "battlePower")),
    "repair": (veteran(**RICH, **DAMAGED), taps("bg_dameged.png", BUY), ("coins", "categoryDisabled")),
    "knights": (veteran(**RICH), taps(0, ADD, WAIT), ("coins", "defenseLevel")),
    "summon's upgrade": (veteran(**RICH), taps(0, UPGRADE, BUY), ("coins", "jobLevel", "battlePower")),
}


def figures_of(game, figures):
    """The game's state, and the stored values among the figures, by the names in capitals."""
    return {**game.state, **{figure: game.stored(figure) for figure in figures if figure.isupper()}}


class Balances(PlayTest):
    def test_the_end_on_the_frame_after_a_balance_changes_keeps_it_with_what_it_paid_for(self):
        for (name, (save, change, figures)), how in itertools.product(CHANGES.items(), ("quit", "crash")):
            with self.subTest(name, ending=how):
                game = self.start(save)
                before = figures_of(game, figures)
                change(game)
                shown = figures_of(game, figures)
                self.assertTrue(any(shown[figure] != before[figure] for figure in figures), "nothing changed")
                game.restart(how).reach_main_scene()
                kept = figures_of(game, figures)
                # The tower earns on either side of the crash, and on the way back to the field.
                seconds = kept["clock"] - shown["clock"] + 2
                income = max(shown["battlePower"], kept["battlePower"]) * max(shown["morale"], kept["morale"]) // 10
                for figure in figures:
                    self.assertClose(figure, kept[figure], shown[figure], income * seconds + 1000)

    def assertClose(self, figure, kept, shown, slack):
        if figure == "coins":
            self.assertAlmostEqual(kept, shown, delta=slack, msg=figure)
        elif figure == "bossHp":
            # The boss may heal once more before the next start shows it.
            self.assertAlmostEqual(kept, shown, delta=shown // 100, msg=figure)
        else:
            self.assertEqual(kept, shown, figure)

    def test_the_casinos_summon_keeps_its_blow_its_pay_out_and_its_use_together(self):
        for how in ("quit", "crash"):
            for moment in ("hit", 0.5, "paid"):
                with self.subTest(how, moment=moment):
                    game = self.start(veteran(5, CASINO_SPECIAL_SUMMON_COURT=1))
                    start = game.state
                    game.summon()
                    until(lambda game: game.state["bossHp"] < start["bossHp"] * 0.9)(game)
                    if moment == "paid":
                        until(lambda game: game.state["coins"] > start["coins"] + 10**6)(game)
                    else:
                        game.wait(FRAME if moment == "hit" else moment)
                    shown = game.state
                    paid = shown["coins"] > start["coins"] + 10**6
                    self.assertEqual(paid, moment == "paid")
                    game.restart(how).reach_main_scene()
                    kept = game.state
                    self.assertEqual(game.stored("CASINO_SPECIAL_SUMMON_COURT"), "0" if paid else "1")
                    expected = shown if paid else start
                    self.assertAlmostEqual(kept["bossHp"], expected["bossHp"], delta=expected["bossHp"] // 100)
                    self.assertAlmostEqual(kept["coins"], expected["coins"], delta=10**5)

    def test_the_victory_screen_and_the_ending_save_as_often_as_the_field(self):
        game = win(self.start(about_to_win(10, boss=10)))
        for scene, leave in (("KillBossScene", lambda: game.tap(CLOSE)), ("EndingScene", lambda: None)):
            game.wait(20)
            self.assertEqual(game.scene, scene)
            # The periodic save stores the time that the income it keeps runs up to.
            self.assertLessEqual(game.state["clock"] - int(game.stored("LOCAL_TIME_BY_PHONE")), 5, scene)
            leave()
