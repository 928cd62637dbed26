"""The casino: one bet a visit, the summon that a win earns, and the wait for the next visit."""
import itertools

from play.driver import CLOSE, PHONE, TABLET, TALL_PHONE, PlayTest, edges, overlap, veteran

DOOR, PLAY, FIELD = "UI/btn_cosino.png", "casino/btn_play.png", "UI/btn_field.png"
SIDES, LAMP = ("casino/obj_slot_machine.png", "casino/obj_palm.png"), "casino/obj_sconce.png"
BROAD_PHONE = "1200x1800"  # broader than a phone's frame and narrower than a tablet's
FRAMES = (PHONE, TALL_PHONE, BROAD_PHONE, TABLET)
SUMMONS, COOLDOWN = "CASINO_SPECIAL_SUMMON_COURT", "CASINO_SHOW_COURT"
FRAME = 1 / 60


def look_up(game):
    if game.sees("UI/back_top.png"):
        game.tap("UI/back_top.png")
        game.wait(1)
    return game


def enter(game):
    look_up(game).tap(DOOR)
    game.wait_until(lambda: game.sees(PLAY), 3)
    return game


def bet(game, colour):
    """Returns the colour that came up, with the result on the screen."""
    game.tap(PLAY)
    game.wait(0.6)
    game.tap(f"casino/btn_{colour}.png")
    game.tap(FIELD)  # There is no running away from a bet.
    game.wait(5.2, 20)
    caption = game.wait_until(lambda: game.sees("casino/txt_"), 2)
    game.wait(3, 20)
    return caption["path"].removesuffix(".png").split("txt_")[1]


def spin(game, colour):
    """Bets and turns the wheel up to the frame that draws the colour, on which the wheel's stop rings out."""
    game.tap(PLAY)
    game.wait(0.6)
    game.tap(f"casino/btn_{colour}.png")
    game.wait(5.2, 20)
    game.wait_until(lambda: game.hears("roulette_stop"), 1, FRAME)
    return game


def leave(game, button):
    game.tap(button)
    game.wait(1.2)
    return game


class Casino(PlayTest):
    def test_the_right_colour_wins_a_summon_and_either_closes_the_doors(self):
        games = {}
        for colour in ("red", "black"):  # The same seed: the same colour comes up in both.
            game = enter(self.start(veteran(5)))
            won = bet(game, colour) == colour
            games[won] = game
            self.assertTrue(game.reads("You win!" if won else "so close"))
            self.assertEqual(game.stored(SUMMONS), "1" if won else None)
            self.assertAlmostEqual(float(game.stored(COOLDOWN)), 5400 - 3, delta=1)  # it runs from the draw
            leave(game, CLOSE)
            self.assertFalse(game.state["inputLocked"] or game.sees("casino/"))

        winner, loser = games[True], games[False]
        full = winner.state["bossHp"]
        winner.summon()
        winner.wait_until(lambda: winner.sees("summon/summon_05"), 5)
        winner.wait(4, 20)
        self.assertAlmostEqual(winner.state["bossHp"] / full, 0.7, delta=0.01)
        self.assertEqual(winner.stored(SUMMONS), "0")

        self.assertIsNone(look_up(loser).sees(DOOR))
        look_up(loser.restart(later=5400 - 40).reach_main_scene())
        self.assertIsNone(loser.sees(DOOR))
        loser.wait(40, 10)
        self.assertTrue(loser.sees(DOOR))

    def test_leaving_without_a_bet_costs_nothing(self):
        game = self.start(veteran())
        (stage_music,) = game.hears("sounds/music/")
        enter(game).tap(PLAY)
        game.wait(0.6)
        game.tap(CLOSE)
        leave(game, FIELD)
        self.assertEqual([music["path"] for music in game.hears("sounds/music/")], [stage_music["path"]])
        self.assertFalse(float(game.stored(COOLDOWN) or 0))
        enter(game).tap(PLAY)
        game.wait(0.6)
        self.assertTrue(game.sees("casino/btn_red.png"))

    def test_the_popups_stand_clear_of_the_header_the_buttons_down_the_left_and_the_way_out_on_every_frame(self):
        for size, colour in itertools.product(FRAMES, ("red", "black")):  # one wins and the other loses
            with self.subTest(size=size, colour=colour):
                game = enter(self.start(veteran(), size=size, settings={"tablet": size == TABLET}))
                around = {"header": game.sees("UI/menu_top.png"), "morale": game.sees("UI/morale_"),
                          "Battle button": game.sees(FIELD), "record button": game.sees("UI/btn_play_record.png"),
                          "camera": game.sees("UI/btn_screenshot.png"), "sound button": game.sees("UI/btn_sound_")}
                game.tap(PLAY)
                game.wait(0.6)
                self.assertStandsClear(game, "the bet", around)
                game.tap(CLOSE)
                bet(game, colour)
                self.assertStandsClear(game, "the result", around)

    def assertStandsClear(self, game, popup, around):
        pieces = [game.sees("casino/menu_popup_casino_"), game.sees(CLOSE)]
        for name, thing in around.items():
            self.assertFalse(any(overlap(piece, thing) for piece in pieces), f"{popup} covers the {name}")

    def test_the_hall_is_furnished_out_to_a_tablets_edges_with_nothing_cut_in_half(self):
        for size in FRAMES:
            with self.subTest(size):
                game = enter(self.start(veteran(), size=size, settings={"tablet": size == TABLET}))
                width, height = game.state["width"], game.state["height"]
                furniture = [picture for picture in game.pictures() if picture["path"] in SIDES]
                lamps = game.pictures(LAMP)
                self.assertEqual(bool(furniture), size == TABLET)
                self.assertGreaterEqual(len(lamps), 2, "the wall is dark")
                for piece in furniture + lamps:
                    left, bottom, right, top = edges(piece)
                    self.assertTrue(0 <= left and right <= width and 0 <= bottom and top <= height, piece)

class KeptSpin(PlayTest):
    """Once the colour is drawn the bet is settled, whatever becomes of the game while its caption shows."""

    def assertKept(self, game, summons, least_cooldown, most_cooldown=5400):
        """The summons as won, and the wait from the draw still running (the loading screen counts towards it)."""
        self.assertEqual(game.stored(SUMMONS), summons)
        self.assertTrue(least_cooldown <= float(game.stored(COOLDOWN)) < most_cooldown, game.stored(COOLDOWN))
        self.assertIsNone(look_up(game).sees(DOOR), "the doors are open again")

    def test_a_spin_survives_a_quit_or_a_crash_from_the_frame_of_its_draw(self):
        moments = (("crash", 0), ("crash", FRAME), ("crash", 0.5), ("quit", 0.5), ("crash", 2))
        kept = {}
        for colour in ("red", "black"):  # The same seed draws the same colour: one bet wins and the other loses.
            for how, later in moments:
                with self.subTest(colour=colour, how=how, later=later):
                    game = spin(enter(self.start(veteran(5))), colour)
                    game.wait(later)
                    summons = game.restart(how).reach_main_scene().stored(SUMMONS)
                    kept.setdefault(colour, summons)
                    self.assertKept(game, kept[colour], 5400 - later - 15)
        self.assertEqual(sorted(kept.values(), key=str), ["1", None])

    def test_a_return_during_the_caption_counts_the_win_once_and_the_time_away_off_the_wait(self):
        for colour in ("red", "black"):
            with self.subTest(colour):
                game = spin(enter(self.start(veteran(5))), colour)
                game.wait(0.5)
                won = game.sees("casino/txt_")["path"].endswith(f"_{colour}.png")
                game.away(600)
                game.wait(3, 20)
                self.assertTrue(game.reads("You win!" if won else "so close"))
                self.assertKept(game, "1" if won else None, 5400 - 604, 5400 - 600)
                game.restart("crash").reach_main_scene()
                self.assertKept(game, "1" if won else None, 5400 - 620, 5400 - 600)
