"""Spending coins: the shop's views, reached by taps on the floors and the summon panel."""
from play.driver import CLOSE, PlayTest, edges, veteran

BUY, WAIT, ADD = "UI/btn_purchase.png", "UI/btn_waiting.png", "UI/btn_add.png"
UPGRADE = "UI/btn_base_lv_up.png"
SLIDE = 0.7
DAMAGED = {"DATA_SAVE_USER_DISABLE_CATEGORY_[1]": 1}


def press(game, *target):
    game.tap(*target)
    game.wait(SLIDE)


def open_drawer(game, index):
    """0 is the summon panel, 1 the first floor's job menu."""
    press(game, sorted(game.pictures("UI/btn_open.png"), key=lambda tab: tab["y"])[index])


def price_gap(game):
    """Between the price on the plate and its G."""
    (currency,) = [text for text in game.texts() if text["text"] == "G"]
    (price,) = [text for text in game.texts() if abs(text["y"] - currency["y"]) < 5 and text["x"] < currency["x"]]
    return edges(currency)[0] - edges(price)[2]


def is_open(game):
    return game.sees("menu_popup_window") is not None


def cost_of(game, button):
    """Presses the button, and returns what that took in whole G, apart from a moment's income."""
    before = game.state
    game.tap(button)
    after = game.state
    return (before["coins"] - after["coins"] + after["totalCoins"] - before["totalCoins"]) / 10


class Jobs(PlayTest):
    def test_the_first_hire_closes_the_shop_and_later_ones_keep_it_open(self):
        game = self.start(veteran(coins=300, units=()))
        open_drawer(game, 1)
        press(game, ADD)
        self.assertTrue(game.state["inputLocked"])
        self.assertEqual(cost_of(game, BUY), 200)
        game.wait(1.5)
        self.assertFalse(is_open(game))
        self.assertFalse(game.state["inputLocked"])

        open_drawer(game, 1)
        press(game, ADD)
        self.assertEqual([cost_of(game, BUY) for _ in range(3)], [40, 46, 0], "the third is too dear")
        self.assertTrue(game.hears("refus"))
        game.wait(SLIDE)
        self.assertTrue(game.reads("52") and game.reads("army: 3"))
        press(game, CLOSE)
        self.assertFalse(is_open(game))
        self.assertEqual(game.state["jobLevel"][1], 3)

    def test_an_item_is_locked_then_sold_once(self):
        game = self.start(veteran(coins=5000, units=(20,)))
        open_drawer(game, 1)
        press(game, "item_rock_01_02.png")
        self.assertTrue(game.reads("to 50"))
        self.assertFalse(game.sees(BUY))
        press(game, CLOSE)

        floors_power = game.state["battlePower"] - 1
        press(game, "item_01_01.png")
        button = game.sees(BUY)
        self.assertEqual([cost_of(game, button), cost_of(game, button)], [990, 0])
        game.wait(SLIDE)
        self.assertEqual(game.state["battlePower"] - 1, floors_power * 2)

        press(game, "item_01_01.png")
        self.assertTrue(is_open(game))
        self.assertFalse(game.sees(BUY) or game.reads("990"))

    def test_a_second_press_after_a_repair_hires_nobody(self):
        game = self.start(veteran(coins=1000, units=(5,), **DAMAGED))
        press(game, "bg_dameged.png")
        button = game.sees(BUY)
        self.assertEqual([cost_of(game, button), cost_of(game, button)], [50, 0], "a twentieth of the balance, once")
        game.wait(SLIDE)
        self.assertFalse(is_open(game) or game.state["categoryDisabled"][1])
        self.assertEqual(game.state["jobLevel"][1], 5)

    def test_a_crash_keeps_both_halves_of_a_purchase_or_neither(self):
        outcomes = set()
        for moment in (0, 0.3, 1, 2.5):
            game = self.start(veteran(coins=100_000, units=(40,)))
            open_drawer(game, 1)
            press(game, ADD)
            price = cost_of(game, BUY)
            game.wait(moment)
            state = game.restart("crash").reach_main_scene().state
            outcome = state["jobLevel"][1] - 40, (state["totalCoins"] - state["coins"]) / 10 / price
            self.assertIn(outcome, [(0, 0), (1, 1)], f"crashed after {moment} s")
            outcomes.add(outcome)
        self.assertIn((1, 1), outcomes)


class SummonPanel(PlayTest):
    def test_knights_are_sold_up_to_ten(self):
        game = self.start(veteran(coins=10**12, DEFENSE_LEVEL=8))
        open_drawer(game, 0)
        press(game, ADD)
        self.assertEqual([cost_of(game, WAIT) for _ in range(3)], [10**9, 10**10, 0])
        self.assertTrue(game.reads("All 10\u00a0knights"))
        self.assertEqual(game.stored("DEFENSE_LEVEL"), "10")

    def test_a_second_press_after_an_upgrade_does_not_buy_the_next(self):
        game = self.start(veteran(coins=10**12))
        power = game.state["battlePower"]
        open_drawer(game, 0)
        for price in (200_000, 50_000_000, 20_000_000_000):
            press(game, UPGRADE)
            button = game.sees(BUY)
            self.assertEqual([cost_of(game, button), cost_of(game, button)], [price, 0])
            game.wait(SLIDE)
        self.assertEqual(game.state["battlePower"], power - 1 + 2_500_000)
        self.assertEqual(game.stored("DATA_SAVE_USER_CANNON_TYPE"), "4")
        self.assertTrue(game.reads("50,000,000") and game.sees("ttl_summon_max"))
        self.assertFalse(game.sees(UPGRADE))

    def test_the_upgrade_opens_after_a_fireball_closed_the_knights_view(self):
        game = self.start(veteran(level=3))
        open_drawer(game, 0)
        press(game, ADD)
        self.assertTrue(game.sees(WAIT))
        game.wait_until(lambda: game.state["categoryDisabled"][1], 150, step=1)
        game.wait(SLIDE)
        self.assertFalse(is_open(game) or game.state["inputLocked"])

        press(game, UPGRADE)
        self.assertTrue(game.sees(BUY) and game.reads("200,000"))


class Prices(PlayTest):
    def test_every_price_stands_as_far_from_its_g(self):
        def floor_menu(tab):
            return lambda game: (open_drawer(game, 1), press(game, tab))

        def summon_panel(tab):
            return lambda game: (open_drawer(game, 0), press(game, tab))

        gaps = {}
        for view, save, reach in (("hire", veteran(coins=10**6, units=(20,)), floor_menu(ADD)),
                                  ("item", veteran(coins=10**6, units=(20,)), floor_menu("item_01_01.png")),
                                  ("repair", veteran(coins=10**6, units=(20,), **DAMAGED),
                                   lambda game: press(game, "bg_dameged.png")),
                                  ("knight", veteran(coins=10**6), summon_panel(ADD)),
                                  ("upgrade", veteran(coins=10**6), summon_panel(UPGRADE))):
            game = self.start(save)
            reach(game)
            gaps[view] = round(price_gap(game))
        self.assertEqual(len(set(gaps.values())), 1, gaps)
