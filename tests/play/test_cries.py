"""A damaged floor's cries for help, and what is pinned over the field or opened over it."""
from play import tutorial
from play.driver import CLOSE, PHONE, TABLET, TALL_PHONE, PlayTest, edges, newcomer, veteran

CRY, PLATE = "UI/txt_dameged/", "UI/bg_dameged.png"
# What stays in its place on the screen while the field scrolls under it, and the numbers that float down from the
# hit points under the header.
PINNED = ("UI/back_top.png", "UI/back_footer.png", "UI/ranking.png", "UI/btn_play_record", "UI/btn_screenshot",
          "UI/btn_sound_", "UI/numbers/")
FLOOR_1_DAMAGED = {"DATA_SAVE_USER_DISABLE_CATEGORY_[1]": 1}
TUTORIAL_PICTURE = "UI/assistant/help"
MENU, MENU_TAB = "UI/menu_job_base", "UI/btn_open.png"
REPAIR_LESSON, FIRST_REPAIR = 13, 14
# Points that two boxes may share along an edge without meeting: the edges of a cry's picture are see-through, and
# what shares a point or two with a cry only touches it.
SLACK = 4


def meet(one, other):
    left, bottom, right, top = edges(one)
    other_left, other_bottom, other_right, other_top = edges(other)
    return min(right, other_right) - max(left, other_left) > SLACK and \
        min(top, other_top) - max(bottom, other_bottom) > SLACK


def cries_and_cutters(pictures, cutters):
    """The cries, and each picture whose path holds one of those parts that is drawn after a cry and meets it."""
    cries = [picture for picture in pictures if picture["path"].startswith(CRY)]
    met = [(thing["path"], cry["y"]) for thing in pictures if any(part in thing["path"] for part in cutters)
           for cry in cries if thing["order"] > cry["order"] and meet(thing, cry)]
    return cries, met


class Cries(PlayTest):
    def test_the_cries_wait_unseen_while_a_pinned_control_or_a_floating_number_would_cover_them(self):
        for size in (PHONE, TABLET):
            with self.subTest(size):
                game = self.start(veteran(level=5, coins=1_284_500, units=(64, 52, 31, 22, 8), **FLOOR_1_DAMAGED),
                                  size=size)
                width, height = game.state["width"], game.state["height"]
                game.tap("UI/back_top.png")
                game.wait(1)
                shown = 0
                # Down to the damaged floor at the bottom and past the arrows, the Ranks button and the hit points'
                # numbers, which sink into the cries at the top of the screen there.
                for step in range(130):
                    cries, met = cries_and_cutters(game.do("look")["pictures"], PINNED)
                    self.assertEqual(met, [], f"at step {step}")
                    shown += len(cries)
                    game.do("wheel", width / 2, height / 2, -0.1)
                    game.wait(0.2)
                self.assertGreater(shown, 100, "the cries showed where nothing covered them")

    def test_the_cries_wait_unseen_while_the_menu_of_the_floor_above_would_cover_part_of_one(self):
        # From the field's foot, and on a phone a notch above it, where floor 2's tab comes out from under the header:
        # its menu comes out over the top of floor 1's cries.
        for size, notches in ((TALL_PHONE, 0), (PHONE, 1)):
            with self.subTest(size):
                game = self.start(veteran(level=5, coins=1_284_500, units=(64, 52, 31, 22, 8), **FLOOR_1_DAMAGED),
                                  size=size)
                game.do("wheel", game.state["width"] / 2, game.state["height"] / 2, notches)
                game.wait(2)
                floor_2_tab = sorted(game.pictures(MENU_TAB), key=lambda tab: tab["y"])[1]
                game.tap(floor_2_tab)
                shown = 0
                for moment in range(40):
                    cries, met = cries_and_cutters(game.do("look")["pictures"], (MENU,))
                    self.assertEqual(met, [], f"at moment {moment}")
                    shown += len(cries)
                    game.wait(0.25)
                self.assertTrue(game.pictures(MENU), "the menu is open")
                self.assertGreater(shown, 0, "the cries clear of the menu call on")

    def test_the_cries_hide_while_the_repair_is_open_and_come_back_once_it_closes(self):
        game = self.start(veteran(level=5, coins=1_284_500, units=(64, 52, 31, 22, 8), **FLOOR_1_DAMAGED))
        game.wait(3)
        game.tap(PLATE)
        for moment in range(12):
            game.wait(0.25)
            self.assertEqual(game.pictures(CRY), [], f"at moment {moment}")
        game.tap(CLOSE)
        game.wait(3)
        self.assertTrue(game.pictures(CRY))

    def test_the_cries_hide_while_the_tutorials_repair_shop_is_open(self):
        game = self.start(newcomer(), size=TALL_PHONE)
        tutorial.play_tutorial(game, until=FIRST_REPAIR)
        # Pipa's finger points at the damaged floor's plate, and the repair shop opens at its tap.
        game.wait_until(lambda: tutorial.take_a_turn(game) or game.sees(CLOSE), 10)
        for moment in range(24):
            self.assertEqual(game.pictures(CRY), [], f"at moment {moment}")
            game.wait(0.25)
        self.assertTrue(game.sees(CLOSE), "the shop is still open")

    def test_the_cries_stay_clear_of_the_tutorials_picture_of_a_damaged_floor_and_call_once_it_is_gone(self):
        for size in (TALL_PHONE, TABLET):
            with self.subTest(size):
                game = self.start(newcomer(), size=size)
                tutorial.play_tutorial(game, until=REPAIR_LESSON)
                # Pipa's page comes in, and the cries come and go about her picture of one.
                for moment in range(32):
                    _, met = cries_and_cutters(game.do("look")["pictures"], (TUTORIAL_PICTURE,))
                    self.assertEqual(met, [], f"at moment {moment}")
                    game.wait(0.25)
                tutorial.play_tutorial(game, until=REPAIR_LESSON + 1)
                game.wait(3)
                self.assertTrue(game.pictures(CRY), "the cries call once the page has gone")
