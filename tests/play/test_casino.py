"""The casino: one bet a visit, the summon that a win earns, and the wait for the next visit."""
from play.driver import CLOSE, PHONE, TABLET, PlayTest, edges, overlap, veteran

DOOR, PLAY, FIELD = "UI/btn_cosino.png", "casino/btn_play.png", "UI/btn_field.png"
SIDES = ("casino/obj_slot_machine.png", "casino/obj_palm.png")
BROAD_PHONE = "1200x1800"  # broader than a phone's frame and narrower than a tablet's
SUMMONS, COOLDOWN = "CASINO_SPECIAL_SUMMON_COURT", "CASINO_SHOW_COURT"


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
            self.assertAlmostEqual(float(game.stored(COOLDOWN)), 5400, delta=2)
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

    def test_the_popups_close_buttons_leave_the_header_clear_on_every_frame(self):
        for size in (PHONE, TABLET):
            with self.subTest(size):
                game = enter(self.start(veteran(), size=size, settings={"tablet": size == TABLET}))
                header = [game.sees("UI/menu_top.png"), game.sees("UI/morale_")]
                game.tap(PLAY)
                game.wait(0.6)
                self.assertFalse(any(overlap(game.sees(CLOSE), part) for part in header), "the bet")
                game.tap(CLOSE)
                bet(game, "red")
                self.assertFalse(any(overlap(game.sees(CLOSE), part) for part in header), "the result")

    def test_the_hall_is_furnished_out_to_a_tablets_edges_with_nothing_cut_in_half(self):
        for size in (PHONE, BROAD_PHONE, TABLET):
            with self.subTest(size):
                game = enter(self.start(veteran(), size=size, settings={"tablet": size == TABLET}))
                width, height = game.state["width"], game.state["height"]
                furniture = [picture for picture in game.pictures() if picture["path"] in SIDES]
                self.assertEqual(bool(furniture), size == TABLET)
                for piece in furniture:
                    left, bottom, right, top = edges(piece)
                    self.assertTrue(0 <= left and right <= width and 0 <= bottom and top <= height, piece)
