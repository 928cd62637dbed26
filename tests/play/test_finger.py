"""Pipa's finger through each lesson, whatever the player does between her hints."""
from play.driver import TABLET, TALL_PHONE, PlayTest, edges, newcomer
from play.tutorial import FINISHED, resting_fingertip, take_a_turn
from play import test_tutorial

TAB = "UI/btn_open.png"
# Less than half of the way that a drawer slides, on any screen.
SHORT_PULL = 220
# What each lesson's finger may point at: the altar, the tab, the add button, the shop's button, the damage plate and
# the second boss's fireball.
CONTROLS = {7: ("BG/mother_base_detect.png",), 9: (TAB, "UI/btn_add.png", "UI/btn_purchase.png"),
            14: ("UI/bg_dameged.png", "UI/btn_purchase.png"), 16: ("Fireballs/02_attack0",)}


def drag_short(game, _):
    """Pulls each drawer less than halfway out, straying upwards, and lets go: it slides back shut."""
    for tab in game.pictures(TAB):
        game.drag(tab["x"] - 6, tab["y"], tab["x"] - 6 - SHORT_PULL, tab["y"] + 100, 0.4)
        game.wait(0.8)


def open_other_drawers(game, tip):
    """Taps every tab but the one that the finger points at."""
    for tab in game.pictures(TAB):
        left, bottom, right, top = edges(tab)
        if not (left <= tip[0] <= right and bottom <= tip[1] <= top):
            game.tap(tab)
            game.wait(0.8)


def scroll_away_and_back(game, _):
    for notches in (3, -3, -3, 3):
        game.do("wheel", 320, 600, notches)
        game.wait(0.5)
    game.drag(120, 500, 120, 900, 0.3)
    game.drag(120, 900, 120, 500, 0.3)
    game.wait(0.5)


def go_away(game, _):
    game.away(600)
    game.wait(0.5)


def sit_through_an_ad_break(game, _):
    """The second return from the background brings one."""
    for _ in range(2):
        game.away(60)
        game.wait(0.5)
    game.sit_through_ad_break()


def crash(game, _):
    game.restart("crash").reach_main_scene()


IN_BETWEENS = (drag_short, open_other_drawers, scroll_away_and_back, go_away, sit_through_an_ad_break, crash)


def control_under(game, point):
    """The path of the front-most picture under the point, the finger aside."""
    x, y = point
    under = [picture["path"] for picture in game.pictures() if "tap_finger" not in picture["path"]
             and edges(picture)[0] < x < edges(picture)[2] and edges(picture)[1] < y < edges(picture)[3]]
    return under[-1] if under else None


class Finger(PlayTest):
    assert_finished_properly = test_tutorial.Tutorial.assert_finished_properly

    def follow_with(self, game, in_between):
        """Plays the tutorial by the finger. The first time it rests on each control, `in_between` happens first, and
        the finger must then rest on a control of its lesson."""
        done = set()
        for _ in range(2000):
            status = game.state["tutorialStatus"]
            if status >= FINISHED:
                return game
            if status not in CONTROLS or not game.sees("tap_finger"):
                take_a_turn(game)
                continue
            if not (tip := resting_fingertip(game)):
                continue
            if (stop := (status, control_under(game, tip))) not in done:
                done.add(stop)
                in_between(game, tip)
                tip = game.wait_until(lambda: resting_fingertip(game) or game.state["tutorialStatus"] > status, 8)
                if tip is True:
                    continue  # what the player did in between was what the finger asked for
                under = control_under(game, tip)
                self.assertTrue(under and any(control in under for control in CONTROLS[status]),
                                f"after {in_between.__name__} at {status} the finger points at {under}")
            game.tap(*tip)
            game.wait(0.2)
        self.fail(f"the tutorial is stuck: {game.state}")

    def test_the_finger_leads_on_whatever_happens_between_its_hints(self):
        for in_between in IN_BETWEENS:
            with self.subTest(in_between.__name__):
                self.assert_finished_properly(self.follow_with(self.start(newcomer()), in_between))

    def test_a_drawer_let_go_short_keeps_the_finger_on_its_tab_on_every_screen(self):
        for size in (TALL_PHONE, TABLET):
            with self.subTest(size=size):
                self.assert_finished_properly(self.follow_with(self.start(newcomer(), size=size), drag_short))
