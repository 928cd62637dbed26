"""The battle, by taps: earning, hiring, fireballs and the kill."""
from play.driver import PHONE, TABLET, TALL_PHONE, PlayTest, veteran

FIREBALL = "Fireballs/02_attack0"
KILL_REWARD = 12600  # the second boss's, in tenths


def open_first_menu(game):
    game.tap(max(game.pictures("btn_open"), key=lambda tab: tab["y"]))
    game.wait(0.6)


def buy(game, *offer):
    game.tap(*offer)
    game.wait(0.6)
    game.tap("UI/btn_purchase.png")
    game.wait(0.6)


class Battle(PlayTest):
    def test_the_tower_earns_its_power_each_second(self):
        game = self.start(veteran(level=3, units=(30, 4), MY_MORALE_SPEED=90))
        game.wait_until(lambda: game.state["morale"] == 100)  # where it rests for six seconds
        before = game.state
        game.wait(3)
        after = game.state
        self.assertEqual((after["battlePower"], after["morale"]), (1 + 30 + 4 * 5, 100))
        self.assertEqual(after["coins"] - before["coins"], 3 * 51 * 10)

    def test_the_twentieth_unit_unlocks_an_item_that_doubles_the_floor(self):
        game = self.start(veteran(coins=5000, units=(19,)))
        open_first_menu(game)
        self.assertFalse(game.sees("item_01_01"))
        buy(game, "UI/btn_add.png")
        game.tap("UI/btn_close.png")
        game.wait(0.6)
        self.assertEqual(game.state["battlePower"], 1 + 20)
        buy(game, "UI/menu_item/item_01_01.png")
        self.assertEqual(game.state["battlePower"], 1 + 40)
        self.assertTrue(game.sees("item_bought"))

    def test_a_hit_floor_stays_out_of_the_fight_until_it_is_repaired(self):
        game = self.start(veteran(coins=1000, units=(10,)))
        game.wait_until(lambda: game.state["categoryDisabled"][1], 130, step=1)
        game.restart().reach_main_scene()
        self.assertEqual(game.state["battlePower"], 1)
        self.assertEqual(len(game.pictures("job_base_01")), 1, "only the one by the altar is left")
        buy(game, "UI/bg_dameged.png")
        self.assertEqual(game.state["battlePower"], 11)
        self.assertEqual(len(game.pictures("job_base_01")), 1 + 10)

    def test_a_tap_shoots_a_fireball_down_on_every_screen(self):
        for size in (PHONE, TALL_PHONE, TABLET):
            with self.subTest(size):
                game = self.start(veteran(), size=size)
                game.drag(150, 800, 150, 150)
                game.wait_until(lambda: game.sees(FIREBALL), 130, step=0.5)
                coins = game.state["coins"]
                game.tap(game.sees(FIREBALL))
                game.wait(7)
                self.assertFalse(game.state["categoryDisabled"][1])
                self.assertGreaterEqual(game.state["coins"] - coins, 2500)

    def test_a_summon_in_the_kill_chance_brings_the_next_boss(self):
        game = self.start(veteran(units=(30,), **{"MY_BOSS_HP_BY_LEVEL_[2]": 200}))
        game.wait_until(lambda: game.state["bossHp"] == 0)
        game.summon()
        game.wait_until(lambda: game.scene == "KillBossScene")
        game.restart("crash").reach_main_scene()

        state = game.state
        self.assertEqual((state["bossLevel"], state["bossType"], state["enabledFloors"]), (3, 3, 3))
        self.assertGreater(state["coins"], KILL_REWARD)
        game.drag(150, 800, 150, 150)
        game.wait(1)
        self.assertTrue(game.sees("Boss/03/"))

    def test_a_game_that_ends_during_the_kill_keeps_the_reward_and_the_kill_or_neither(self):
        outcomes = set()
        for how in ("quit", "crash"):
            for moment in (1, 2, 2.5, 3, 3.5, 4):
                game = self.start(veteran(units=(30,), **{"MY_BOSS_HP_BY_LEVEL_[2]": 200}))
                game.wait_until(lambda: game.state["bossHp"] == 0)
                game.summon()
                game.wait(moment)
                state = game.restart(how).reach_main_scene().state
                outcome = state["bossLevel"] - 2, state["coins"] // KILL_REWARD
                self.assertIn(outcome, [(0, 0), (1, 1)], f"{how} after {moment} s")
                outcomes.add(outcome)
        self.assertEqual(len(outcomes), 2)

    def test_every_boss_stands_walks_and_throws(self):
        for boss in range(1, 16):
            with self.subTest(boss):
                game = self.start(veteran(level=12, boss=boss))
                for _ in range(5):
                    game.drag(150, 800, 150, 150)
                game.wait_until(lambda: game.sees(f"Fireballs/{boss:02}_attack0"), 130, step=1)
                self.assertTrue(game.sees(f"Boss/{boss:02}/"))
                self.assertTrue(game.sees("monster_hp_bar"))
