"""The header and the buttons around the field."""
from itertools import combinations

from play.driver import CLOSE, PHONE, TABLET, TALL_PHONE, PlayTest, edges, overlap, veteran
from play.test_floating_numbers import WARNING, await_warning, under_fire

SIGN, PLATE, SOUND = "UI/btn_cosino.png", "UI/bg_dameged.png", "UI/btn_sound_on.png"
ARROW = (320, 142)  # where the arrow down to the altar stands on a phone, when it shows
CRY = "UI/txt_dameged/"
SIDE_BUTTONS = ("UI/btn_play_record", "UI/btn_screenshot", "UI/btn_sound_", "UI/Movie/btn_ad_movie", "UI/btn_open")


def upright_sign(signs, risen):
    """The casino sign's box between two of its wiggles, from the last that `look` listed, and `risen` steps of the
    sweep on at the rise of the last step."""
    side = min(sign["w"] for sign in signs)
    rise = signs[-1]["y"] - signs[-2]["y"] if len(signs) > 1 else 0
    return {"x": signs[-1]["x"], "y": signs[-1]["y"] + risen * rise, "w": side, "h": side}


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

    def test_the_sound_button_gives_way_to_an_open_job_menu_and_the_dragons_titles(self):
        def open_job_menu(game):
            game.tap(sorted(game.pictures("UI/btn_open.png"), key=lambda tab: tab["y"])[1])
            game.wait(1)

        def summon_the_dragon(game):
            game.tap(game.sees("UI/Crystal/crystal_"))
            game.wait(0.4)
            game.tap("btn_summon_off.png")
            game.wait(2.2)

        def close_job_menu(game):
            game.tap("btn_return.png")

        # What is read, and how it goes: the menu is closed, the titles fade by themselves.
        for save, show, read, hide in ((veteran(), open_job_menu, "UI/menu_job_base", close_job_menu),
                                       (veteran(5, crystals=30), summon_the_dragon, "effects/ready_summon_06.png",
                                        lambda game: None)):
            with self.subTest(read):
                game = self.start(save)
                self.assertTrue(game.sees(SOUND))
                show(game)
                read_parts, button = game.pictures(read), game.sees(SOUND)
                self.assertTrue(read_parts)
                self.assertFalse(button and any(overlap(button, part) for part in read_parts))
                hide(game)
                game.wait_until(lambda: game.sees(SOUND), 12, step=0.5)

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

    def test_the_casino_sign_passes_beside_the_buttons_down_the_left(self):
        for size in (PHONE, TABLET):
            with self.subTest(size):
                game = self.start(veteran(level=4), size=size)
                game.tap("back_top.png")
                game.wait(2)
                # Between two of its wiggles, when its box is its own.
                sign = game.wait_until(lambda: (s := game.sees("UI/btn_cosino.png")) and s["w"] == s["h"] and s, 3)
                column = [game.sees(f"UI/btn_{name}.png") for name in ("play_record", "screenshot", "sound_on")]
                self.assertGreaterEqual(edges(sign)[0], max(edges(button)[2] for button in column))

    def test_the_casino_sign_gives_way_to_the_bosss_hit_points_waiting_under_the_header(self):
        # A boss at its last hit point shows the kill-chance banner, one in health its bar.
        for frame, save in (("kill_chance_frame", veteran(units=(200,), **{"MY_BOSS_HP_BY_LEVEL_[2]": 10})),
                            ("monster_hp_frame", veteran(level=6, units=(200,) * 5))):
            with self.subTest(frame):
                game = self.start(save)
                game.tap("back_top.png")
                game.wait(2)
                self.assertTrue(game.sees(frame))
                seen = 0
                for step in range(6):
                    if sign := game.sees(SIGN):
                        seen += 1
                        # Further down the header's own frame takes over, drawn over the field and the sign.
                        under = [hit_points for hit_points in game.pictures(frame) if hit_points["order"] < sign["order"]]
                        self.assertFalse(any(overlap(sign, hit_points) for hit_points in under), step)
                    game.drag(150, 400, 150, 460, 1)
                    game.wait(0.5)
                self.assertGreater(seen, 1, "the sign came back when the hit points had passed")

    def test_the_casino_sign_leaves_once_where_it_would_meet_the_bosss_hit_points_or_the_band(self):
        # Swept down from the top in tenths of a wheel notch, the sign rises. It stands in the open beside the hit
        # points under the header until the step at which it would meet them or the header's band, goes there, and
        # does not come back cut beside them. A boss at its last hit point shows the kill-chance banner.
        saves = {"kill_chance_frame": veteran(units=(200,), **{"MY_BOSS_HP_BY_LEVEL_[2]": 10}),
                 "monster_hp_frame": veteran(level=6, units=(200,) * 5)}
        for size in (PHONE, TALL_PHONE, "1200x1800", TABLET):
            for frame, save in saves.items():
                with self.subTest(size=size, frame=frame):
                    game = self.start(save, size=size, settings={"tablet": size == TABLET})
                    game.tap("back_top.png")
                    game.wait(2)
                    self.assertTrue(game.sees(frame))
                    middle = game.state["width"] / 2, game.state["height"] / 2
                    shown, signs = [], []
                    for step in range(60):  # well past the header, and to the foot of the shorter field
                        look = game.do("look")["pictures"]
                        hit_points = [picture for picture in look if frame in picture["path"]]
                        band_foot = edges(next(picture for picture in look if picture["path"] == "UI/menu_top.png"))[1]
                        if sign := next((picture for picture in look if picture["path"] == SIGN), None):
                            signs.append(sign)
                        if sign or len(signs) >= 2 and shown[-1]:
                            upright = upright_sign(signs, risen=0 if sign else 1)
                            meets = edges(upright)[3] > band_foot or any(overlap(upright, hp) for hp in hit_points)
                            self.assertEqual(meets, not sign, f"step {step}: {upright}, {hit_points}")
                        shown.append(bool(sign))
                        game.do("wheel", *middle, -0.1)
                        game.wait(0.5)
                    self.assertTrue(shown[0])
                    self.assertNotIn(True, shown[shown.index(False):], "the sign came back")

    def test_the_casino_sign_stays_aside_while_the_bosss_frame_strolls_back_from_it(self):
        # On a broad screen the sign stands in the open beside the boss's own frame, which strolls to it and away. Swept
        # down a step at a time with time between, the sign goes where the frame first reaches it, and stays gone.
        for size in ("1200x1800", TABLET):
            with self.subTest(size):
                game = self.start(veteran(level=6, units=(200,) * 5), size=size, settings={"tablet": size == TABLET})
                game.tap("back_top.png")
                game.wait(2)
                middle = game.state["width"] / 2, game.state["height"] / 2
                shown = []
                for step in range(30):
                    for moment in range(10):
                        shown.append(bool(game.sees(SIGN)))
                        game.wait(0.2)
                    game.do("wheel", *middle, -0.1)
                self.assertTrue(shown[0] and not shown[-1], "the sign stood beside the frame and then went")
                gone = shown.index(False)
                self.assertEqual(shown[gone:].count(True), 0, f"the sign went at moment {gone} and came back")

    def test_the_fireball_warning_makes_way_for_a_damaged_floors_plate_under_it(self):
        # Four floors down from the top, floor 3's plate passes where the warning's lines hang under the hit points;
        # the red strips down the screen's edges still tell of the fireball.
        for size in (PHONE, TALL_PHONE):
            with self.subTest(size):
                game = self.start(under_fire(**{"DATA_SAVE_USER_DISABLE_CATEGORY_[3]": 1}), size=size)
                game.tap("back_top.png")
                game.wait(2)
                game.do("wheel", game.state["width"] / 2, game.state["height"] / 2, -8)
                game.wait(1.5)
                game.wait_until(lambda: game.sees("effects/warning_loop_"), 130, step=0.2)
                for moment in range(10):
                    plate = game.sees(PLATE)
                    self.assertTrue(plate, f"the plate is in view at moment {moment}")
                    met = [line["path"] for line in game.pictures(WARNING) if overlap(line, plate)]
                    self.assertEqual(met, [], f"at moment {moment}")
                    game.wait(0.1)

    def test_the_fireball_warning_at_the_fields_top_covers_neither_hit_points_nor_sign_nor_text(self):
        for size in (PHONE, TALL_PHONE, "1200x1800", TABLET):
            with self.subTest(size):
                game = self.start(under_fire(), size=size)
                await_warning(game)
                game.do("wheel", game.state["width"] / 2, game.state["height"] / 2, 30)
                game.wait(1)
                for moment in range(4):  # the fireball lands soon after
                    look = game.do("look")
                    plates = [plate for plate in look["pictures"] if WARNING in plate["path"]]
                    self.assertTrue(plates, moment)
                    under = [thing for thing in look["pictures"] + look["texts"] if "text" in thing or any(
                        part in thing["path"] for part in ("hp_frame", "kill_chance", SIGN))]
                    met = {thing.get("path", thing.get("text")) for plate in plates for thing in under
                           if thing["order"] < plate["order"] and overlap(plate, thing)}
                    self.assertEqual(met, set(), moment)
                    self.assertTrue(game.reads("HP:"), "the hit points are in view")
                    game.wait(0.2)

    def test_the_buttons_at_the_bottom_make_way_for_a_damaged_floors_plate(self):
        game = self.start(veteran(level=10, units=(200,) * 9, **{"DATA_SAVE_USER_DISABLE_CATEGORY_[1]": 1}))
        for step in range(6):
            game.drag(320, 560, 320, 460, 0.5)
            game.wait(1)
            plate = game.sees(PLATE)
            for button in filter(None, (game.sees("back_footer.png"), game.sees("ranking.png"))):
                self.assertFalse(plate and overlap(plate, button), f"{button['path']} at step {step}")
            if plate and abs(plate["y"] - ARROW[1]) < plate["h"] / 2 - 10:
                break
        else:
            self.fail("the plate never came down to the arrow's place")
        game.tap(*ARROW)
        game.wait(0.7)
        self.assertTrue(game.sees(CLOSE), "the tap went to the plate and opened the repair")

    def test_the_arrow_up_makes_way_for_a_damaged_floors_plate(self):
        # On tall screens the plates of the floors below the roof pass where the arrow up stands as the field goes down.
        damaged = {f"DATA_SAVE_USER_DISABLE_CATEGORY_[{floor}]": 1 for floor in range(2, 10)}
        for size in (TALL_PHONE, TABLET):
            with self.subTest(size):
                game = self.start(veteran(level=9, units=(3,) * 9, **damaged), size=size)
                middle = (game.state["width"] / 2, game.state["height"] / 2)
                game.do("wheel", *middle, 30)
                game.wait(2)
                place, passed = None, 0
                for notch in range(14):
                    game.do("wheel", *middle, -1)
                    game.wait(1)
                    plates, arrow = game.pictures(PLATE), game.sees("UI/back_top.png")
                    place = place or arrow
                    self.assertEqual([plate["y"] for plate in plates if arrow and overlap(arrow, plate)], [],
                                     f"{notch + 1} notches down")
                    passed += bool(place and any(overlap(place, plate) for plate in plates))
                self.assertGreater(passed, 0, "no plate came by where the arrow stands")
                game.end()

    def test_a_damaged_floors_cries_keep_off_one_another_its_plate_and_the_buttons_at_the_sides(self):
        damaged = {f"DATA_SAVE_USER_DISABLE_CATEGORY_[{floor}]": 1 for floor in (1, 3)}
        for size, seed in ((PHONE, 1), (TALL_PHONE, 2), ("1200x1800", 3), (TABLET, 4)):
            with self.subTest(size):
                game = self.start(veteran(level=5, units=(5,) * 4, **damaged), size=size, seed=seed)
                most = 0
                # The field goes down under the buttons in small steps while the cries come and go.
                for moment in range(48):
                    pictures = game.do("look")["pictures"]
                    cries = [picture for picture in pictures if picture["path"].startswith(CRY)]
                    most = max(most, len(cries))
                    for one, other in combinations(cries, 2):
                        self.assertFalse(overlap(one, other), f"two cries at {one['y']} at moment {moment}")
                    for thing in pictures:
                        if thing["path"] == PLATE or thing["path"].startswith(SIDE_BUTTONS):
                            met = [cry["x"] for cry in cries if overlap(cry, thing)]
                            self.assertFalse(met, f"{thing['path']} at moment {moment}")
                    game.do("wheel", 320, 600, 0.2)
                    game.wait(0.25)
                self.assertGreaterEqual(most, 8, "the cries of both floors showed together")

    def test_an_open_drawer_and_its_tab_stand_in_the_middle_of_every_frame(self):
        for size, width in ((PHONE, 640), (TABLET, 852)):
            with self.subTest(size):
                game = self.start(veteran(), size=size, settings={"tablet": size == TABLET})
                game.tap(min(game.pictures("btn_open.png"), key=lambda tab: tab["y"]))
                game.wait(1)
                tab, panel = game.sees("btn_return.png"), game.sees("UI/menu_summon.png")
                self.assertAlmostEqual((edges(tab)[0] + edges(panel)[2]) / 2, width / 2, delta=1)

    def test_the_under_powered_sign_keeps_to_its_corner_on_every_frame(self):
        corners = {}
        for size in (PHONE, TABLET):
            game = self.start(veteran(coins=320, units=(3,)), size=size)
            sign = game.sees("UI/under_powered.png")
            corners[size] = edges(sign)[0]
            self.assertFalse(overlap(sign, game.sees("UI/btn_play_record.png")), f"the record button on {size}")
        self.assertEqual(corners[TABLET], corners[PHONE])
