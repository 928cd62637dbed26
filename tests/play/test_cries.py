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
REPAIR_LESSON = 13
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
