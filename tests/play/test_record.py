"""The battle record: its statistics, the bestiary and the achievements."""
import os
import tempfile
from pathlib import Path

from PIL import Image

from play.driver import BUILD, CLOSE, DAY, HOUR, NOON, PHONE, TABLET, TALL_PHONE, PlayTest, edges, overlap, veteran

ARTWORKS = Path(os.environ.get("QUORVANE_ASSETS", BUILD / "assets")) / "artworks"

SHARE = "UI/btn_share_result.png"
SECRET = "?" * 10  # in English; Japanese and Chinese write it full-width
FRAME_RIM = 7  # the gilt round the record's pages


def defeated(*bosses):
    """Boss n fell n days and five minutes before noon."""
    return {"KEY_BATTLE_REC": ",".join(f"{boss}:{NOON - boss * DAY - 300}:1" for boss in bosses)}


def unlocked(*achievements):
    return {"KEY_ACH_MANAGER": ",".join(str(int(index in achievements)) for index in range(12))}


def open_record(game, tab=None):
    game.tap("UI/btn_play_record.png")
    game.wait(0.6)
    if tab:
        game.tap(f"UI/btn_tab_{tab}_off.png")
    return game


def value_of(game, caption):
    row = game.reads(caption)
    return next(text["text"] for text in reversed(game.texts()) if abs(text["y"] - row["y"]) < 8 and text["x"] > row["x"])


def header_figures(game):
    """The morale badge and the balance."""
    return [game.sees("UI/morale_"), game.sees("UI/numbers/num_text_orange.png")]


def turn_page(game, forward):
    game.tap(sorted(game.pictures("UI/slide_left.png"), key=lambda arrow: arrow["order"])[-1 if forward else -2])


def body(picture):
    """Left, bottom, right and top of what a picture that `look` listed paints, leaving out its clear margins."""
    image = Image.open(ARTWORKS / picture["path"])
    left, top, right, bottom = image.getchannel("A").getbbox()
    scale_x, scale_y = picture["w"] / image.width, picture["h"] / image.height
    corner_x, corner_y = picture["x"] - picture["w"] / 2, picture["y"] + picture["h"] / 2
    return corner_x + left * scale_x, corner_y - bottom * scale_y, corner_x + right * scale_x, corner_y - top * scale_y


def letter_lines(shot, height, left, right, bottom, top):
    """The bottom and top, in points, of each run of white letters across that part of the screen, from the top."""
    scale = shot.height / height
    pixels = shot.convert("RGB").load()
    columns = range(round(left * scale), round(right * scale))
    rows = range(round((height - top) * scale) + 1, round((height - bottom) * scale) - 1)
    inked = [any(min(pixels[x, y]) > 200 for x in columns) for y in rows]
    runs, start = [], None
    for y, ink in zip(rows, inked + [False]):
        if ink and start is None:
            start = y
        elif not ink and start is not None:
            runs.append((height - y / scale, height - start / scale))
            start = None
    return runs


def scroll_to_the_end(game):
    for _ in range(2):
        game.drag(200, 350, 200, 950)
    game.wait(1.5)


class Record(PlayTest):
    def test_the_statistics_keep_running_and_the_defeated_have_portraits(self):
        game = open_record(self.start(veteran(
            **defeated(1, 7), FIRST_START_GAME_TIME=NOON - 123 * HOUR, TOTAL_CANNON_ATTACK_ADD_COIN=1_234_567,
            TOTAL_KILL_ENEMY_COURT=5, TOTAL_AUTO_DEFEMSE_MISSILES_COURT=1000)))
        self.assertEqual(value_of(game, "G from summons"), "123,456")
        self.assertEqual(value_of(game, "Attacks blocked"), "1,005")
        self.assertEqual(value_of(game, "Took command on"), "2025/12/27 09:00")
        game.wait(2)
        self.assertEqual(value_of(game, "Time in command"), f"123:00:{game.state['clock'] - NOON:02}")
        self.assertEqual([picture["path"][-6:] for picture in game.pictures("monster_portrait")], ["01.png", "07.png"])
        self.assertTrue(game.reads("2025/12/25") and game.reads("11:55"))

        game.tap(CLOSE)
        self.assertTrue(game.state["inputLocked"])
        game.wait(0.6)
        self.assertFalse(game.state["inputLocked"] or game.sees("UI/menu_base.png"))

    def test_the_statistics_stand_as_far_from_the_headings_as_from_one_another(self):
        for size in (PHONE, TALL_PHONE, "1200x1800", TABLET):
            with self.subTest(size):
                game = open_record(self.start(veteran(), size=size, settings={"tablet": size == TABLET}))
                heading, divider = game.sees("menu_play_record_title"), game.sees("menu_play_record_mid-title")
                shot = Path(self.enterContext(tempfile.TemporaryDirectory())) / "record.png"
                game.shot(shot)
                # What is seen: the letters of the captions, down the left half of the page.
                inked = letter_lines(Image.open(shot), game.state["height"], edges(heading)[0] + 20, heading["x"],
                                     edges(divider)[3], edges(heading)[1])
                self.assertEqual(len(inked), 9)
                gaps = sorted(upper[0] - lower[1] for upper, lower in zip(inked, inked[1:]))
                usual = gaps[len(gaps) // 2]
                self.assertAlmostEqual(edges(heading)[1] - inked[0][1], usual, delta=1.5)
                self.assertAlmostEqual(inked[-1][0] - edges(divider)[3], usual, delta=1.5)

    def test_no_sliver_of_the_header_shows_beside_the_record_or_between_its_tabs(self):
        for tab in (None, "monster", "achievement"):
            with self.subTest(tab):
                # A fresh game each time, since every second opening brings an ad break.
                game = open_record(self.start(veteran(**defeated(1))), tab)
                game.wait(0.6)
                self.assertEqual(header_figures(game), [None, None])
                game.tap(CLOSE)
                game.wait(0.6)
                self.assertTrue(all(header_figures(game)), "the header has its figures back")

    def test_the_bestiary_goes_round_and_tells_only_of_the_defeated(self):
        game = open_record(self.start(veteran(**defeated(1, 15))))
        game.tap("monster_portrait15.png")
        self.assertTrue(game.reads("#015") and game.sees("Boss/15/15_idle01.png"))
        turn_page(game, forward=True)
        self.assertTrue(game.reads("Cyclops") and game.reads("hill giant") and game.sees(SHARE))
        turn_page(game, forward=False)
        turn_page(game, forward=False)
        self.assertTrue(game.reads("#014") and game.sees("no_record"))
        self.assertEqual(len(game.texts("No Data")), 3)
        self.assertFalse(game.sees(SHARE) or game.sees("Boss/14") or game.reads("Pipa's note"))

    def test_every_boss_stands_whole_in_the_window_between_the_rules(self):
        game = open_record(self.start(veteran(**defeated(*range(1, 16)))))
        game.tap("monster_portrait01.png")
        frame_left, _, frame_right, _ = edges(game.sees("UI/menu_base.png"))
        rules = sorted(game.pictures("menu_play_record_footer.png"), key=lambda rule: rule["y"])
        floor, ceiling = edges(rules[1])[3], edges(rules[2])[1]
        for boss in range(1, 16):
            with self.subTest(boss):
                left, bottom, right, top = body(game.sees(f"Boss/{boss:02}/"))
                self.assertTrue(frame_left + FRAME_RIM <= left and right <= frame_right - FRAME_RIM, (left, right))
                self.assertTrue(floor <= bottom and top <= ceiling, (bottom, top))
            turn_page(game, forward=True)

    def test_the_bosses_names_keep_off_the_rule_under_them_in_every_script(self):
        for language, name in (("en", "Cyclops"), ("ja", "サイクロプス"), ("zh", "獨眼巨人")):
            with self.subTest(language):
                game = open_record(self.start(veteran(language=language, **defeated(1))))
                game.tap("monster_portrait01.png")
                game.wait(0.6)
                rule = max(game.pictures("menu_play_record_footer.png"), key=lambda picture: picture["y"])
                self.assertFalse(overlap(game.reads(name), rule))

    def test_sharing_a_page_earns_no_bonus_and_keeps_the_record_in_charge(self):
        game = open_record(self.start(veteran(**defeated(5))))
        game.tap("monster_portrait05.png")
        game.tap(SHARE)
        game.wait_until(lambda: game.sees("desktop/panel.png"), 1)
        game.tap(320, 568)
        game.wait(0.3)
        self.assertEqual(len(list(game.data_dir.glob("screenshots/*.png"))), 1)
        self.assertIsNone(game.stored("KEY_SHARE_TIME"))
        self.assertTrue(game.state["inputLocked"], "the field under the open record takes taps")

    def test_an_achievement_pays_once_and_for_good(self):
        game = open_record(self.start(veteran(**unlocked(1))), "achievement")
        self.assertIsNone(game.sees("UI/new.png"))
        claim = game.sees("btn_receive_off.png")
        for button in (game.sees("btn_receive_notpress.png"), claim, claim):
            game.tap(button)
        self.assertEqual(game.state["crystals"], 5)

        game.wait(1)
        game.restart("crash").reach_main_scene()
        self.assertEqual(game.state["crystals"], 5)
        self.assertEqual(game.stored("KEY_ACH_MANAGER_REWARD")[:5], "0,1,0")

    def test_the_names_of_achievements_break_between_phrases(self):
        game = open_record(self.start(veteran(language="ja")), "achievement")
        for name, lines in (("総獲得Gが100,000を超えた", ["総獲得Gが100,000を", "超えた"]),
                            ("総獲得Gが10,000,000を超えた", ["総獲得Gが10,000,000を", "超えた"]),
                            ("モンスターの攻撃を1000回避した", ["モンスターの攻撃を", "1000回避した"])):
            self.assertEqual(game.reads(name)["lines"], lines)

    def test_the_last_achievement_is_a_secret_until_the_one_before_is_won(self):
        for achievements, name, crystals in (((), SECRET, 0), ((10, 11), "Defeat the Last Dark Lord", 100)):
            with self.subTest(name):
                game = open_record(self.start(veteran(**unlocked(*achievements))), "achievement")
                scroll_to_the_end(game)
                game.tap(480, game.reads(name)["y"])
                self.assertEqual(game.state["crystals"], crystals)
