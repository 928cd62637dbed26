"""A menu pulled out of a floor or the altar stands whole where it can be used, wherever the field stood."""
from play.driver import CLOSE, PHONE, TALL_PHONE, PlayTest, edges, overlap, veteran

MENUS = ("UI/menu_job_base0", "UI/menu_summon.png")
# Over the field and drawn after it: the header's band, the boss's hit points or the kill-chance banner under it, the
# arrows to either end, the buttons down the sides and the fireball warning.
PINNED = ("UI/menu_top", "UI/monster_hp_", "kill_chance", "UI/back_top.png", "UI/back_footer.png", "UI/btn_book",
          "UI/btn_screenshot.png", "UI/btn_screenshot_bonus.png", "UI/new.png", "UI/btn_sound", "UI/btn_menu",
          "UI/ranking.png", "UI/btn_video", "UI/txt_emergency")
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
