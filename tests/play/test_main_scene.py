"""The header and the buttons around the field."""
from play.driver import TABLET, TALL_PHONE, PlayTest, veteran


class MainScene(PlayTest):
    def test_the_sound_button_silences_the_game_for_good_and_brings_the_music_back(self):
        game = self.start(veteran())
        game.wait(2)
        music = game.hears("sounds/music/")
        self.assertTrue(music)
        game.tap("btn_sound_on.png")
        self.assertEqual(game.hears(), [])
        game.restart().reach_main_scene()
        self.assertEqual(game.hears(), [])
        game.tap("btn_sound_off.png")
        self.assertEqual([sound["path"] for sound in game.hears("sounds/music/")], [sound["path"] for sound in music])

    def test_the_scroll_buttons_lead_to_either_end_of_the_tower(self):
        game = self.start(veteran(level=6))
        for button, other in (("back_top.png", "back_footer.png"), ("back_footer.png", "back_top.png")):
            game.tap(button)
            game.wait(2)
            self.assertFalse(game.sees(button))
            self.assertTrue(game.sees(other))

    def test_the_warning_leads_to_the_fireball(self):
        game = self.start(veteran(level=8))
        game.tap(game.wait_until(lambda: game.sees("txt_emergency"), 130, 0.5))
        game.wait_until(lambda: game.sees("Fireballs/"), 3)

    def test_the_longest_balance_stays_on_its_plate(self):
        game = self.start(veteran(coins=9 * 10**17))
        self.assertLessEqual(game.reads("900,000,000,000,0")["w"], 356)

    def test_the_power_digits_take_the_colour_of_the_morale(self):
        for morale, colour in ((80, "gray"), (130, "white"), (140, "green")):
            with self.subTest(morale):
                self.assertTrue(self.start(veteran(MY_MORALE_SPEED=morale)).sees(f"num_text_{colour}_second"))

    def test_the_header_reaches_the_edges_of_every_screen(self):
        for size, width, height in ((TABLET, 852, 1136), (TALL_PHONE, 640, 1387)):
            with self.subTest(size):
                header = self.start(veteran(), size=size).sees("menu_top_surround")
                self.assertGreaterEqual(header["w"], width)
                self.assertGreaterEqual(header["y"] + header["h"] / 2, height)

    def test_the_video_button_makes_way_for_the_summon_panel(self):
        game = self.start(veteran())
        for tab, shown in (("btn_open.png", False), ("btn_return.png", True)):
            game.tap(min(game.pictures(tab), key=lambda picture: picture["y"]))
            game.wait(1)
            self.assertEqual(bool(game.sees("btn_ad_movie")), shown)

    def test_the_ranking_button_covers_no_floors_controls(self):
        game = self.start(veteran(level=4, units=(1, 1, 1)))
        game.tap("back_top.png")
        game.wait(2)
        button, tab = game.sees("ranking.png"), game.sees("btn_open.png")
        self.assertLessEqual(button["x"] + button["w"] / 2, tab["x"] - tab["w"] / 2)
        game.tap(tab)
        game.wait(1)
        self.assertIsNone(game.sees("ranking.png"))

    def test_one_hit_point_bar_is_in_view_all_the_way_down_from_the_top(self):
        game = self.start(veteran(level=12, boss=12))
        game.tap("back_top.png")
        game.wait(2)
        header_bottom = game.state["height"] - 140
        for step in range(8):
            self.assertEqual(len([bar for bar in game.pictures("monster_hp_bar") if bar["y"] < header_bottom]), 1, step)
            game.drag(150, 400, 150, 460, 1)
            game.wait(0.5)
