"""The tour's rules for what a player would call a fault, on small made-up answers of `look`."""
import importlib.machinery
import importlib.util
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
TOUR = Path(__file__).resolve().parents[2] / "tools" / "tour"
loader = importlib.machinery.SourceFileLoader("tour", str(TOUR))
tour = importlib.util.module_from_spec(importlib.util.spec_from_loader("tour", loader))
loader.exec_module(tour)

SCREEN = {"width": 640, "height": 1136}
CRY = "UI/txt_dameged/txt_dameged_0{}.png"
CAMERA, BONUS, PANEL = "UI/btn_screenshot.png", "UI/btn_screenshot_bonus.png", "UI/menu_popup_window_L.png"
MENU, ARROW, RANKS = "UI/menu_job_base02.png", "UI/back_top.png", "UI/ranking.png"
HEADER, FRAME, BAR = "UI/menu_top.png", "UI/monster_hp_frame.png", "UI/monster_hp_bar.png"


def thing(path, x, y, w, h, **more):
    return {"path": path, "x": x, "y": y, "w": w, "h": h, **more}


def cry(frame, x, y):
    return thing(CRY.format(frame), x, y, 152, 60)


def sights(*things):
    """A look at these, drawn in this order; a thing with `text` is a text."""
    drawn = [{**thing, "order": order} for order, thing in enumerate(things)]
    return {"pictures": [thing for thing in drawn if "text" not in thing],
            "texts": [thing for thing in drawn if "text" in thing]}


def number(text, x, y, w=220, h=26):
    return {"text": text, "lines": [text], "x": x, "y": y, "w": w, "h": h}


def menu(y=799):
    return thing(MENU, 350, y, 580, 220)


def header(*after):
    """The header's band, its hit points pinned under it, and what it draws after them."""
    return [thing(HEADER, 320, 1066, 640, 140), thing(FRAME, 318, 972, 320, 48), thing(BAR, 318, 963, 296, 28),
            *after]


class Rules(unittest.TestCase):
    def setUp(self):
        self.sight = tour.Sight("en")

    def faults(self, *pictures):
        return list(self.sight.faults(sights(*pictures), SCREEN))

    def test_cries_that_meet(self):
        cases = [
            ("two cries over each other", [cry(1, 200, 930), cry(6, 160, 910)],
             ["two of UI/txt_dameged/txt_dameged show over each other"]),
            ("two cries apart", [cry(1, 100, 930), cry(6, 480, 870)], []),
            ("one behind a dialog's dimmer", [cry(1, 200, 930), thing("UI/blackout.png", 320, 568, 640, 1136),
                                              cry(6, 160, 910)], []),
        ]
        for name, pictures, expected in cases:
            with self.subTest(name):
                self.assertEqual([fault for fault in self.faults(*pictures) if "show over" in fault], expected)

    def test_a_sticker_left_whole_over_a_control_cut_under_a_panel(self):
        camera, bonus = thing(CAMERA, 32, 938, 64, 64), thing(BONUS, 68, 970, 44, 44)
        cases = [
            ("the panel cuts the button under the sticker", [camera, bonus, thing(PANEL, 320, 600, 600, 680)],
             [f"{PANEL} hides part of {CAMERA} but not {BONUS} on its corner"]),
            ("the panel covers the sticker too", [camera, bonus, thing(PANEL, 320, 650, 600, 680)], []),
            ("the panel covers the button whole", [camera, bonus, thing(PANEL, 320, 600, 660, 800)], []),
            ("a number passes", [camera, bonus, thing("UI/numbers/num_text_yellow.png", 30, 925, 60, 26)], []),
            ("a broad band under the sticker is no control",
             [thing("UI/back_footer.png", 320, 900, 640, 200), bonus, thing(PANEL, 320, 600, 600, 680)], []),
        ]
        for name, pictures, expected in cases:
            with self.subTest(name):
                self.assertEqual([fault for fault in self.faults(*pictures) if "corner" in fault], expected)

    def test_what_has_gone_under_the_header_whole_is_out_of_sight(self):
        header = thing("UI/menu_top.png", 320, 1066, 640, 140)
        figure = thing("UI/numbers/figure.png", 401, 1015, 52, 60)
        cases = [("under the header", 1040, []),
                 ("coming out below it", 985, ["UI/numbers/figure.png hides part of '/7,500'"])]
        for name, y, expected in cases:
            with self.subTest(name):
                label = {"text": "/7,500", "lines": ["/7,500"], "x": 420, "y": y, "w": 120, "h": 26, "order": 0}
                self.assertEqual(list(self.sight.faults(sights(label, header, figure), SCREEN)), expected)

    def test_the_casino_hall_stands_whole_on_the_screen(self):
        cases = [("inside", 120, []), ("cut at the left", 20, ["the screen's edge cuts casino/obj_palm.png"])]
        for name, x, expected in cases:
            with self.subTest(name):
                palm = thing("casino/obj_palm.png", x, 300, 120, 160)
                self.assertEqual([fault for fault in self.faults(palm) if "edge" in fault], expected)

    def test_a_sweep_reports_a_blink_and_not_another_of_a_kind(self):
        sign, label = "UI/btn_cosino.png", "/7,500"

        def sweep(seen):
            """Each step: where the field stands, and what is read with its centre's height."""
            blinks = tour.Blinks()
            for step, (field, read) in enumerate(seen):
                blinks.see(step, [(name, (0, y - 10, 10, y + 10)) for name, y in read], (field,))
            return blinks.report()

        moving = [(100 + 10 * step, [(sign, 700 + 10 * step)] if step not in (3, 4, 5) else []) for step in range(9)]
        self.assertEqual(sweep(moving), [f"{sign!r} vanishes at step 3 and comes back at step 6"])
        # One floor's label leaves at the top, and the next floor's comes in from the bottom.
        floors = [(100 + 10 * step,
                   [(label, 1100 + 10 * step)] if step < 3 else [] if step < 6 else [(label, 10 * step)])
                  for step in range(9)]
        self.assertEqual(sweep(floors), [])
        pinned = [(100 + 10 * step, [(sign, 700)] if step not in (3, 4) else []) for step in range(9)]
        self.assertEqual(sweep(pinned), [], "a blink in a pinned place is an animation, not the field")

    def test_the_steps_of_a_fault_are_told_in_spans_with_all_that_it_named(self):
        steps = tour.Steps()
        for step, parts in ((3, ()), (4, ("a",)), (5, ("b", "a")), (5, ()), (9, ())):
            steps.add("fault", step, parts)
        self.assertEqual(steps.report(12), ["fault: a, b (steps 3-5, 9 of 12)"])

    def test_what_is_pinned_over_an_open_panel(self):
        arrow, dimmer = thing(ARROW, 320, 908, 96, 60), thing("UI/blackout.png", 320, 568, 640, 1136)
        cases = [
            ("the panel under the header", [menu(878), *header(arrow)],
             [f"drawn over the open {MENU}: {FRAME}, {BAR}, {ARROW}"]),
            ("the arrow up over its top", [menu(), *header(arrow)], [f"drawn over the open {MENU}: {ARROW}"]),
            ("the hit points in the field, under the panel",
             [thing(FRAME, 318, 900, 320, 48), menu(), thing(HEADER, 320, 1066, 640, 140)], []),
            ("clear of the header", [menu(600), *header(arrow, thing("UI/btn_return.png", 30, 600, 60, 140))], []),
            ("a dialog over both", [menu(), *header(dimmer, thing(PANEL, 320, 800, 600, 680))], []),
        ]
        for name, pictures, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.faults(*pictures), expected)

    def test_a_cry_that_an_open_panel_cuts(self):
        cut = f"the open {MENU} cuts a cry, UI/txt_dameged/txt_dameged"
        cases = [("half out from under its edge", 700, [cut]), ("under it whole", 800, []), ("apart", 500, [])]
        for name, y, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.faults(cry(1, 218, y), menu()), expected, "told once, and only as a cry")

    def test_a_number_that_rises_over_what_is_pinned(self):
        heal = "/75,000,000"
        cases = [
            ("over the pinned hit points", header(number(heal, 210, 954)), [f"{heal!r} rises over: {FRAME}, {BAR}"]),
            ("resting over the arrow up", header(thing(ARROW, 320, 908, 96, 60), number(heal, 210, 933)),
             [f"{heal!r} rises over: {ARROW}"]),
            ("over an open panel", [menu(), *header(number(heal, 210, 820))], [f"{heal!r} rises over: {MENU}"]),
            ("from the boss, over hit points in the field",
             [thing(FRAME, 318, 887, 320, 48), thing(HEADER, 320, 1066, 640, 140), number(heal, 210, 880)], []),
            ("the hit points themselves", header(number("14,780,233", 338, 963, 109, 24)), []),
            ("a label on a button", header(thing(RANKS, 524, 126, 104, 128), number("1", 530, 85, 13, 26)), []),
            ("a panel's own label", [menu(), number("22", 160, 760, 47, 48), *header()], []),
        ]
        for name, things, expected in cases:
            with self.subTest(name):
                self.assertEqual(list(self.sight.faults(sights(*things), SCREEN)), expected)


if __name__ == "__main__":
    unittest.main()
