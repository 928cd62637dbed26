"""The mouse as a desktop player uses it: presses that never end, and the wheel."""
from collections import Counter

from play.driver import PlayTest, newcomer, veteran
from play.test_record import open_record
from play.tutorial import play_tutorial

SHUT, OPEN = "UI/btn_open.png", "UI/btn_return.png"
SLIDE = 0.7
FIELD, HEADER = (320, 600), (320, 1100)


def tabs(game):
    """The summon panel's tab first, then the floors' from floor 1 up."""
    return sorted(game.pictures(SHUT), key=lambda tab: tab["y"])


def footer_height(game):
    """Where the foot of the field stands on the screen; None once it has scrolled out of sight."""
    footer = game.sees("BG/bg_footer.png")
    return footer and round(footer["y"])


def turn_wheel(game, point, notches):
    game.do("wheel", *point, notches)
    game.wait(2)


def field_marks(game):
    """The height on the screen of each picture that shows once."""
    heights = {}
    for picture in game.pictures():
        heights[picture["path"]] = None if picture["path"] in heights else picture["y"]
    return {path: y for path, y in heights.items() if y is not None}


def turn_in_parts(game, parts, notches, frames_apart=1):
    """How far the field moves down the screen for a turn sent in equal parts."""
    game.do("wheel", *FIELD, -100)
    game.wait(3)
    before = field_marks(game)
    for _ in range(parts):
        game.do("wheel", *FIELD, notches / parts)
        game.wait(frames_apart / 60)
    game.wait(3)
    after = field_marks(game)
    # Most of what moves stands on the field; the header stays, and the figures walk at their own pace.
    moves = Counter(round(before[path] - after[path]) for path in before.keys() & after.keys())
    del moves[0]
    return moves.most_common(1)[0][0] if moves else 0


def rows(game):
    """The achievements' names on the screen and their heights."""
    return {text["text"]: round(text["y"]) for text in game.texts() if "Summon spirits" in text["text"]}


class CancelledPress(PlayTest):
    def test_holds_neither_a_job_menu_nor_the_summon_panel(self):
        game = self.start(veteran())
        floor, panel = tabs(game)[1], tabs(game)[0]
        # A second press cancels the first, whose release never came.
        game.do("press", floor["x"], floor["y"])
        game.do("press", floor["x"] - 300, floor["y"])
        game.do("release", floor["x"] - 300, floor["y"])
        game.wait(SLIDE)
        self.assertIsNone(game.sees(OPEN))

        game.do("press", panel["x"], panel["y"])
        game.do("cancel")
        game.tap(panel["x"] - 300, panel["y"])
        game.wait(SLIDE)
        self.assertIsNone(game.sees(OPEN))
        self.assertFalse(game.state["inputLocked"])

        game.tap(floor)
        game.wait(SLIDE)
        self.assertTrue(game.sees(OPEN), "a whole tap still opens it")


class Wheel(PlayTest):
    def test_scrolls_the_field_and_the_feats_under_the_pointer(self):
        game = self.start(veteran(level=5))
        bottom = footer_height(game)
        self.assertIsNotNone(bottom)
        turn_wheel(game, FIELD, 1)
        self.assertLess(footer_height(game) or 0, bottom - 100, "away from the player shows the floors above")
        turn_wheel(game, FIELD, 30)
        self.assertIsNone(footer_height(game))
        self.assertTrue(game.sees("Boss/"))
        turn_wheel(game, HEADER, -30)
        self.assertIsNone(footer_height(game), "nothing scrolls under the header")
        turn_wheel(game, FIELD, -30)
        self.assertEqual(footer_height(game), bottom, "back down to the foot, and no further")

        open_record(game, "achievement")
        before = rows(game)
        turn_wheel(game, FIELD, -3)
        after = rows(game)
        moved = {name: after[name] - before[name] for name in before.keys() & after.keys()}
        self.assertTrue(moved)
        self.assertTrue(all(distance > 300 for distance in moved.values()), moved)
        self.assertEqual(footer_height(game), bottom, "the field under the record stays put")

    def test_goes_as_far_in_the_small_parts_of_a_touchpad_as_in_whole_notches(self):
        game = self.start(veteran(level=5))
        for notches, parts in ((1, 10), (1, 4), (3, 30)):
            whole = turn_in_parts(game, 1, notches)
            self.assertGreater(whole, 100 * notches)
            for frames_apart in (1, 3):
                with self.subTest(notches=notches, parts=parts, frames_apart=frames_apart):
                    self.assertAlmostEqual(turn_in_parts(game, parts, notches, frames_apart), whole,
                                           delta=whole / notches / 10)

    def test_is_held_where_the_tutorial_holds_a_drag(self):
        game = play_tutorial(self.start(newcomer()), until=7)
        game.wait(0.5)
        self.assertEqual(game.state["tutorialStatus"], 7)
        bottom = footer_height(game)
        turn_wheel(game, FIELD, 5)
        game.drag(*FIELD, FIELD[0], FIELD[1] - 300)
        game.wait(2)
        self.assertEqual(footer_height(game), bottom)
