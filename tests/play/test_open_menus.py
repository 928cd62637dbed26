"""A menu pulled out of a floor or the altar stands whole where it can be used, wherever the field stood."""
from play.driver import CLOSE, PHONE, TALL_PHONE, PlayTest, edges, overlap, veteran

MENUS = ("UI/menu_job_base0", "UI/menu_summon.png")
# Over the field and drawn after it: the header's band, the boss's hit points or the kill-chance banner under it, the
# arrows to either end, the buttons down the sides and the fireball warning.
PINNED = ("UI/menu_top", "UI/monster_hp_", "kill_chance", "UI/back_top.png", "UI/back_footer.png", "UI/btn_book",
          "UI/btn_screenshot.png", "UI/btn_screenshot_bonus.png", "UI/new.png", "UI/btn_sound", "UI/btn_menu",
          "UI/ranking.png", "UI/btn_video", "UI/txt_emergency")
# What of them steps aside for a menu, rather than the menu for it.
GIVING_WAY = tuple(part for part in PINNED if part not in ("UI/menu_top", "UI/monster_hp_", "kill_chance"))
TOWER = veteran(level=5, units=(3, 3, 3, 3, 3))
KILL_CHANCE = veteran(level=5, units=(3, 3, 3, 3, 3), **{"MY_BOSS_HP_BY_LEVEL_[5]": 1})
# Two notches of the wheel take the field down about a floor's height.
NOTCHES_A_FLOOR = 2
TO_THE_TOP = 30


def in_view(thing):
    """The part of a picture that the screen shows."""
    return {**thing, **thing.get("clipped", {})}


def tabs(game):
    """The shut menus' tabs that the field shows whole, from the top down: the header hides one that it cuts."""
    return sorted((tab for tab in game.pictures("UI/btn_open.png") if "clipped" not in tab), key=lambda tab: -tab["y"])


class OpenMenus(PlayTest):
    def go_down(self, game, floors):
        """Shuts what is open, and goes to the top of the field and that many floors down from it."""
        if game.sees("menu_popup_window"):
            game.tap(CLOSE)
        for tab in game.pictures("UI/btn_return.png"):
            game.tap(tab)
        game.wait(1)
        game.do("wheel", game.state["width"] / 2, game.state["height"] / 2, TO_THE_TOP)
        game.wait(3)
        if floors:
            game.do("wheel", game.state["width"] / 2, game.state["height"] / 2, -NOTCHES_A_FLOOR * floors)
            game.wait(1.5)

    def assert_stands_clear(self, game, where):
        menu = next(picture for picture in reversed(game.pictures()) if picture["path"].startswith(MENUS))
        self.assertNotIn("clipped", menu, where)
        left, bottom, right, top = edges(menu)
        self.assertTrue(0 <= left and right <= game.state["width"] and 0 <= bottom and top <= game.state["height"],
                        f"{where}: {edges(menu)}")
        over = [picture["path"] for picture in game.pictures() if picture["order"] > menu["order"] and
                picture["path"].startswith(PINNED) and overlap(in_view(picture), menu)]
        self.assertEqual(over, [], f"{where}: drawn over {menu['path']} at {edges(menu)}")
        return menu

    def assert_first_item_answers(self, game, menu, where):
        first = max((button for button in game.pictures("UI/btn_add.png") if overlap(button, menu)),
                    key=lambda button: button["order"])
        game.tap(first)
        game.wait(0.5)
        self.assertIsNotNone(game.sees("menu_popup_window"), f"{where}: the tap on {edges(first)} was lost")
        game.tap(CLOSE)
        game.wait(0.5)

    def test_every_menu_opens_whole_below_what_is_pinned_and_answers_its_first_tap(self):
        for size in (PHONE, TALL_PHONE):
            for name, save in (("hit points", TOWER), ("kill chance", KILL_CHANCE)):
                game = self.start(save, size=size)
                floors, last = 0, None
                while True:
                    self.go_down(game, floors)
                    if [tab["y"] for tab in tabs(game)] == last:
                        break
                    last = [tab["y"] for tab in tabs(game)]
                    for index in range(len(last)):
                        where = f"{size}, {name}, {floors} floors down, tab {index} from the top"
                        with self.subTest(where):
                            self.go_down(game, floors)
                            game.tap(tabs(game)[index])
                            game.wait(1)
                            menu = self.assert_stands_clear(game, where)
                            self.assert_first_item_answers(game, menu, where)
                            game.tap(game.sees("UI/btn_return.png"))
                            game.wait(1)
                    floors += 1
                game.end()

    def test_the_fireball_warning_makes_way_for_an_open_menu_and_a_menu_opened_under_it_stands_below_it(self):
        for size in (PHONE, TALL_PHONE):
            with self.subTest(size):
                game = self.start(TOWER, size=size)
                # Three floors down from the top the highest menu opens just under the hit points, where the warning
                # hangs.
                self.go_down(game, 3)
                game.tap(tabs(game)[0])
                game.wait(1)
                warned = False
                for moment in range(260):  # a fireball comes within two minutes
                    warned = warned or game.sees("effects/warning_loop_")
                    if warned:
                        self.assert_stands_clear(game, f"{size}, {moment / 2} s after the menu opened")
                    game.wait(0.5)
                    if warned and not game.sees("effects/warning_loop_"):
                        break
                self.assertTrue(warned, "no fireball came")
                # Its blow leaves a damaged floor's plate, for which the next warning makes way too: a new game's first.
                game = self.start(TOWER, size=size)
                self.go_down(game, 3)
                game.wait_until(lambda: game.sees("UI/txt_emergency"), 130, step=0.5)
                game.tap(tabs(game)[0])
                game.wait(1)
                self.assertTrue(game.sees("UI/txt_emergency"), "the warning gave way to a menu that stood clear of it")
                self.assert_stands_clear(game, f"{size}, the menu opened under the warning")

    def test_nothing_pinned_is_drawn_over_a_menu_at_any_frame_of_its_slide_open_and_shut(self):
        # The column, the arrows, the stickers, Ranks and the warning wait while any of the panel shows, not only while
        # it is open. The field goes under the header's band and the hit points, and moves to bring the menu out
        # below them as it slides in: where it ends is checked above.
        for size in (PHONE, TALL_PHONE):
            game = self.start(TOWER, size=size)
            for notches in (0, 4, 8, 12, 16):
                for index in range(3):
                    where = f"{size}, {notches} notches down, tab {index} from the top"
                    with self.subTest(where):
                        self.go_down(game, 0)
                        game.do("wheel", game.state["width"] / 2, game.state["height"] / 2, -notches)
                        game.wait(1.5)
                        if index >= len(tabs(game)):
                            continue
                        game.tap(tabs(game)[index])
                        self.assert_clear_while_sliding(game, f"{where}, opening")
                        game.tap(game.sees("UI/btn_return.png"))
                        self.assert_clear_while_sliding(game, f"{where}, shutting")
            game.end()

    def assert_clear_while_sliding(self, game, where):
        width, height = game.state["width"], game.state["height"]
        for frame in range(45):
            pictures = game.pictures()
            # A tab goes with its panel, and is tapped to shut it; at rest, shut, it stands clear at the right edge.
            tabs_away = [picture for picture in pictures if picture["path"] in ("UI/btn_return.png", "UI/btn_open.png")
                         and edges(picture)[2] < width - 1]
            for menu in [picture for picture in pictures if picture["path"].startswith(MENUS)] + tabs_away:
                left, bottom, right, top = edges(in_view(menu))
                left, bottom, right, top = max(left, 0), max(bottom, 0), min(right, width), min(top, height)
                if left >= right or bottom >= top:
                    continue
                # Half a point in from its edges: a sticker that ends where the panel begins, to a rounding, is clear.
                shown = {"x": (left + right) / 2, "y": (bottom + top) / 2, "w": right - left - 1, "h": top - bottom - 1}
                over = [picture["path"] for picture in pictures if picture["order"] > menu["order"] and
                        picture["path"].startswith(GIVING_WAY) and overlap(in_view(picture), shown)]
                self.assertEqual(over, [], f"{where}, frame {frame}: drawn over {menu['path']} at {edges(shown)}")
            game.wait(1 / 60)
