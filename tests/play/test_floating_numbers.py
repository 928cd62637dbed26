"""The numbers that float over a hit, a heal or a pay-out: each tells what the figure beside it changes by, in the
units that the figure shows. Hit points and coins are stored in tenths and shown divided by ten."""
from play.driver import PHONE, TABLET, TALL_PHONE, Game, PlayTest, edges, overlap, veteran
from play.test_battle import FIREBALL
from play.test_crystals import SUMMON, open_dialog
from play.test_open_menus import tabs
from play.test_victory import SCREENSHOT, share

# The colour of the digits tells what a number is about.
KINDS = {"UI/numbers/num_text_red.png": "taken", "UI/numbers/num_text_yellow.png": "healed",
         "UI/numbers/num_text_orange_light.png": "coins"}
SHARE_SHEET = "desktop/panel.png"
HP_FRAMES = ("UI/monster_hp_frame", "UI/monster_kill_chance_frame")
# The buttons that stay in their place on the screen while the field scrolls under them.
PINNED = ("UI/back_top.png", "UI/back_footer.png", "UI/ranking.png", "UI/btn_play_record", "UI/btn_screenshot",
          "UI/btn_sound_")
WARNING = "txt_emergency"
LEVEL = 3
MAX_HP = 868_800
PAY_OUT, PAY_OUT_HEIGHT, LANE = "UI/numbers/num_text_orange_light.png", 32, 50
# A boss that heals every few seconds, by eight digits.
HEALING = veteran(level=8, units=(200,) * 8)
PAY_OUT_MARGIN = 8  # between a pay-out's right end and the morale badge's
# What a pay-out is not to meet: the header, the buttons over the field and the hit points. The floors' tabs scroll
# with the field, under whatever floats over it, as they do under the lane.
READ = ("UI/menu_top.png", "UI/morale_", "UI/btn_", "UI/back_", "UI/new.png", "UI/txt_emergency", "UI/Movie/",
        "UI/monster_hp_", "UI/monster_kill_chance", "UI/numbers/")
FLOOR_TABS = ("UI/btn_open.png", "UI/btn_return.png")


def still_tower(level=LEVEL, hp=600_005, **stored):
    """Only the altar stands, at the lowest morale: the tower neither damages the boss nor earns for the first
    fifty seconds, so every change of a figure comes from what the test does. The boss is well below its maximum."""
    return veteran(level, units=(), MY_MORALE_SPEED=50, **{f"MY_BOSS_HP_BY_LEVEL_[{level}]": hp}, **stored)


def numbers(game):
    """The numbers afloat, as (kind, value) pairs. A digit label is listed as its atlas and then as its text."""
    look = game.do("look")
    atlases = {picture["order"]: picture["path"] for picture in look["pictures"]}
    return {(KINDS[atlases[text["order"] - 1]], int(text["text"].strip("-/").replace(",", "")))
            for text in look["texts"] if atlases.get(text["order"] - 1) in KINDS}


def watch(game, seconds, step=0.1):
    """The figures and the numbers afloat at each step, while the same boss fights on the main scene."""
    frames = [(game.state, numbers(game))]
    for _ in range(round(seconds / step)):
        game.wait(step)
        state = game.state
        if state["scene"] != "TitleScene" or state["bossLevel"] != frames[0][0]["bossLevel"]:
            break
        frames.append((state, numbers(game)))
    return frames


def floated(frames):
    return set().union(*(seen for _, seen in frames))


def changes(frames):
    """What the hit-point label and the coin label changed by at each step, in the units they show."""
    found = set()
    for (before, _), (after, _) in zip(frames, frames[1:]):
        hp = after["bossHp"] // 10 - before["bossHp"] // 10
        coins = after["coins"] // 10 - before["coins"] // 10
        if hp:
            found.add(("healed" if hp > 0 else "taken", abs(hp)))
        if coins:
            found.add(("coins", coins))
    return found


def under_fire(level=5, **stored):
    """A tower that the boss throws at within two minutes, scrolled down so that its hit points hang under the header."""
    return veteran(level, units=(64, 52, 31, 22, 8), **stored)


def await_warning(game):
    game.wait_until(lambda: game.sees(WARNING), 130, step=0.5)


def share_the_screen(game):
    share(game, SCREENSHOT)


def meetings(game, seconds, step=0.1):
    """What the numbers afloat met, as (number, plate or number) pairs of paths, and every path seen meanwhile.

    Every number is to keep clear of the fireball warning's plates, and a pay-out of the other numbers too."""
    met, seen = set(), set()
    for _ in range(round(seconds / step)):
        game.wait(step)
        pictures = game.do("look")["pictures"]
        afloat = [picture for picture in pictures if picture["path"] in KINDS]
        plates = [picture for picture in pictures if WARNING in picture["path"]]
        seen |= {picture["path"] for picture in afloat + plates}
        for number in afloat:
            others = plates + [other for other in afloat if other is not number] * (KINDS[number["path"]] == "coins")
            met |= {(number["path"], other["path"]) for other in others if overlap(number, other)}
    return met, seen


def read_first(game):
    """The hit points' numbers afloat that meet the hit points under the header or a pinned button, as (number, what
    it met) pairs of paths or texts."""
    look = game.do("look")
    afloat = [picture for picture in look["pictures"] if KINDS.get(picture["path"]) in ("taken", "healed")]
    read = [picture for picture in look["pictures"] if picture["path"].startswith(HP_FRAMES + PINNED)]
    read += [text for text in look["texts"] if text["text"].startswith("HP:")]
    return {(number["path"], thing.get("path", "HP:")) for number in afloat for thing in read if overlap(number, thing)}


def pay_out_and_the_rest(game):
    """The pay-out's pieces that show, and the texts and pictures that are read or tapped beside it."""
    look = game.do("look")
    (atlas,) = [picture for picture in look["pictures"] if picture["path"] == PAY_OUT] or [None]
    if not atlas:
        return [], []
    own = range(atlas["order"], atlas["order"] + 3)  # the digits' atlas, their text and the sign after them
    pieces = [thing for thing in look["pictures"] + look["texts"] if thing["order"] in own]
    others = [thing for thing in look["texts"] + look["pictures"] if thing not in pieces and
              ("text" in thing or thing["path"].startswith(READ) and thing["path"] not in FLOOR_TABS)]
    return pieces, others


def biggest_pay_out(frames):
    """In whole G. The tower's own income in a step is less than one G, so it is left out by rounding down."""
    return max((after["coins"] - before["coins"]) // 10 for (before, _), (after, _) in zip(frames, frames[1:]))


class FloatingNumbers(PlayTest):
    def healing_below_the_top(self, size, notches):
        """A boss that heals often, with the field that many wheel notches down from its top."""
        game = self.start(HEALING, size=size)
        game.tap("UI/back_top.png")
        game.wait(1.5)
        game.do("wheel", game.state["width"] / 2, game.state["height"] / 2, -notches)
        return game

    def test_every_summon_floats_the_hit_points_it_takes_and_the_coins_it_pays(self):
        # At level 7 the casino's summon pays 3,540,000,256 tenths: the coin label, with 5 tenths that it does not
        # show, gains one G more than a tenth of that.
        tenths_carried = still_tower(7, hp=10_000_000_005, CASINO_SPECIAL_SUMMON_COURT=1, DATA_SAVE_SCORE=1_005)
        summons = {"casino": still_tower(CASINO_SPECIAL_SUMMON_COURT=1), "crystal": still_tower(crystals=30),
                   "altar": still_tower(), "casino, coins with tenths": tenths_carried}
        for kind, save in summons.items():
            with self.subTest(kind):
                game = self.start(save)
                if kind == "crystal":
                    open_dialog(game).tap(SUMMON)
                else:
                    game.summon()
                frames = watch(game, 8)
                self.assertEqual(floated(frames), changes(frames))
                self.assertEqual({kind for kind, _ in floated(frames)} & {"taken", "coins"}, {"taken", "coins"})
                if kind == "casino":  # 30 % of the maximum in shown hit points: 26,064, not 260,640
                    self.assertIn(("taken", MAX_HP * 3 // 100), floated(frames))

    def test_the_last_hit_floats_what_was_left_and_the_kill_its_reward(self):
        summon_of_5000 = {"DATA_SAVE_USER_LATER_LEVEL_[0]": 1}
        game = self.start(still_tower(hp=20_000, **summon_of_5000))
        game.summon()
        frames = watch(game, 4.5)
        game.tap("UI/back_footer.png")
        game.wait(1)
        game.summon()
        frames += watch(game, 4)
        self.assertEqual(floated(frames), changes(frames))
        (taken,) = [value for kind, value in floated(frames) if kind == "taken"]
        self.assertLess(taken, 5_000, "no more than was left")
        self.assertEqual({value for kind, value in floated(frames) if kind == "coins"}, {5_000, 12_060})

    def test_a_shot_down_fireball_floats_its_reward_and_leaves_the_hit_points_alone(self):
        game = self.start(veteran(MY_MORALE_SPEED=150, **{"MY_BOSS_HP_BY_LEVEL_[2]": 50_000}))
        game.drag(150, 800, 150, 150)
        game.wait_until(lambda: game.sees(FIREBALL), 130, step=0.5)
        game.tap(game.sees(FIREBALL))
        frames = watch(game, 2)
        pay_out = {number for number in floated(frames) if number[0] != "healed"}  # the boss heals on regardless
        self.assertEqual(pay_out, {("coins", biggest_pay_out(frames))})
        self.assertEqual(biggest_pay_out(frames), 10 * 25, "ten steps of the boss's regeneration")

    def test_the_screenshot_bonus_floats_what_it_pays(self):
        game = self.start(veteran(MY_MORALE_SPEED=150, **{"MY_BOSS_HP_BY_LEVEL_[2]": 50_000}))
        game.tap(SCREENSHOT)
        game.wait_until(lambda: game.sees(SHARE_SHEET), 1)
        frames = watch(game, 0)
        game.tap(320, 568)
        frames += watch(game, 1.5)
        pay_out = {number for number in floated(frames) if number[0] != "healed"}
        self.assertEqual(pay_out, {("coins", biggest_pay_out(frames))})
        self.assertEqual(biggest_pay_out(frames), 2 * 15 * 10, "a hundred seconds of income")

    def test_the_numbers_keep_clear_of_the_fireball_warning_and_a_pay_out_of_the_others(self):
        # The heals float down from the hit points under the header to where the warning hangs, and hide while it is
        # there; a pay-out drops beside those hit points, above the warning and the heals rising over the boss's own.
        cases = {"heals while the warning hangs": (under_fire(), [await_warning], 6, {"healed"}),
                 "a share's pay-out while the warning hangs":
                     (under_fire(), [await_warning, share_the_screen], 2, {"coins"}),
                 "the casino's pay-out among the boss's numbers":
                     (under_fire(8, CASINO_SPECIAL_SUMMON_COURT=1), [Game.summon], 5, {"coins", "healed"})}
        frames = [(name, PHONE) for name in cases] + [("the casino's pay-out among the boss's numbers", TALL_PHONE)]
        for name, size in frames:
            save, steps, seconds, kinds = cases[name]
            with self.subTest(name, size=size):
                game = self.start(save, size=size)
                for step in steps:
                    step(game)
                met, seen = meetings(game, seconds)
                self.assertEqual(met, set())
                self.assertLessEqual(kinds, {KINDS[path] for path in seen if path in KINDS}, "the numbers showed")
                self.assertEqual(any(WARNING in path for path in seen), await_warning in steps)

    def test_the_heals_wait_unseen_while_they_would_meet_the_hit_points_under_the_header_or_a_pinned_button(self):
        # A few notches down from the top the boss is out of sight, and its hit points hang under the header over the
        # arrow up. Its heals sink from them beside the arrow, and are short enough to come clear of both.
        for size in (PHONE, TALL_PHONE):
            with self.subTest(size):
                game = self.healing_below_the_top(size, notches=4)
                heals = 0
                for moment in range(120):
                    game.wait(0.1)
                    self.assertEqual(read_first(game), set(), f"at moment {moment}")
                    heals += bool(game.pictures("UI/numbers/num_text_yellow.png"))
                self.assertEqual(len(game.pictures(HP_FRAMES[0])), 1, "only the hit points under the header show")
                self.assertGreater(heals, 5, "the heals showed clear of them")

    def test_the_heals_wait_unseen_while_they_would_meet_an_open_menu(self):
        # Three floors down from the top, the highest menu in view opens just under the hit points under the header,
        # where the heals sink: they show there until it opens.
        for size in (PHONE, TALL_PHONE):
            with self.subTest(size):
                game = self.healing_below_the_top(size, notches=6)
                game.wait_until(lambda: game.sees("UI/numbers/num_text_yellow.png"), 6)
                game.tap(tabs(game)[0])
                game.wait(1)
                (menu,) = game.pictures("UI/menu_job_base0")
                for moment in range(120):
                    game.wait(0.1)
                    met = [number["path"] for number in game.pictures() if number["path"] in KINDS and
                           overlap(number, menu)]
                    self.assertEqual(met, [], f"at moment {moment}, over the menu at {edges(menu)}")

    def test_a_late_bosss_heals_stay_on_the_screen(self):
        # At level 70, once the casino's summon has taken its share, the boss heals by 1,278,530,873,075 at a time:
        # 360 points of digits, which start right of its frame's middle.
        save = veteran(70, units=(200,) * 10, MY_MORALE_SPEED=150, CASINO_SPECIAL_SUMMON_COURT=1)
        for size in (PHONE, TALL_PHONE):
            with self.subTest(size):
                game = self.start(save, size=size)
                game.summon()
                widths = set()
                for moment in range(80):
                    game.wait(0.1)
                    for number in game.pictures("UI/numbers/num_text_yellow.png"):
                        widths.add(number["w"])
                        left, _, right, _ = edges(number)
                        self.assertTrue(0 <= left and right <= game.state["width"], f"{edges(number)} at {moment}")
                self.assertTrue(widths and max(widths) >= 360, f"the long heal showed: {widths}")

    def test_a_pay_out_of_ten_digits_is_set_as_large_as_a_short_one(self):
        heights = {}
        for length, save in (("short", still_tower()), ("long", under_fire(8, CASINO_SPECIAL_SUMMON_COURT=1))):
            game = self.start(save)
            game.summon()
            pay_out = game.wait_until(lambda: game.sees("num_text_orange_light"), 10, step=0.05)
            (value,) = [value for kind, value in numbers(game) if kind == "coins"]
            self.assertIn(len(str(value)), {"short": range(1, 5), "long": [10]}[length])
            heights[length] = pay_out["h"]
        self.assertEqual(heights["long"], heights["short"])

    def test_a_long_pay_out_beside_the_hit_points_in_the_lane_takes_a_line_of_its_own_as_large_as_a_short_one(self):
        # A casino summon pays ever more digits as the bosses grow. It brings the field to the boss, whose own hit
        # points then hang in the lane under the header; a share's pay-out comes with the field at its foot, the
        # header's copy of them in the lane and the arrow up under it.
        rich = {"units": (200,) * 10, "MY_MORALE_SPEED": 150}
        casino = {level: veteran(level, **rich, CASINO_SPECIAL_SUMMON_COURT=1) for level in (10, 14, 70)}
        cases = [(PHONE, casino[14], Game.summon), (PHONE, casino[70], Game.summon),
                 (TALL_PHONE, casino[10], Game.summon), ("1200x1800", casino[14], Game.summon),
                 (TABLET, casino[70], Game.summon), (PHONE, veteran(14, **rich), share_the_screen)]
        for size, save, pay in cases:
            with self.subTest(size=size, level=save["DATA_SAVE_USER_AddBossLv"], pay=pay.__name__):
                game = self.start(save, size=size, settings={"tablet": size == TABLET})
                pay(game)
                game.wait_until(lambda: game.sees(PAY_OUT), 10, step=0.05)
                lane_top = edges(game.sees("UI/menu_top.png"))[1]
                hanging = [edges(frame) for frame in game.pictures("UI/monster_hp_frame")]
                self.assertTrue(any(bottom < lane_top and top > lane_top - LANE for _, bottom, _, top in hanging))
                # Its right end, the coin's sign included, stays under the morale badge, as a short one's slot does.
                badge = edges(game.sees("UI/morale_"))
                right = max(edges(piece)[2] for piece in pay_out_and_the_rest(game)[0])
                self.assertAlmostEqual(right, badge[2] - PAY_OUT_MARGIN, delta=1)
                while (afloat := pay_out_and_the_rest(game))[0]:
                    pieces, others = afloat
                    self.assertEqual({round(piece["h"]) for piece in pieces}, {PAY_OUT_HEIGHT})
                    met = {other.get("text", other.get("path")) for piece in pieces for other in others
                           if overlap(piece, other)}
                    self.assertEqual(met, set())
                    game.wait(0.1)
