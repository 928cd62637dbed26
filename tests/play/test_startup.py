"""From an empty data directory to the main scene: consent, the language choice and the opening."""
from play.driver import LANGUAGES, PlayTest

BUTTONS = {"ja": "btn_jp.png", "sh": "btn_simple.png", "zh": "btn_original.png", "en": "btn_english.png"}
PAGE_SECONDS = 13.8


def reach(game, scene):
    game.wait_until(lambda: game.scene == scene, 5)


def scenes_up_to_the_main_one(game, main="TitleScene"):
    seen = []
    game.wait_until(lambda: seen.append(game.scene) or seen[-1] == main, 10)
    return [scene for scene in dict.fromkeys(seen) if scene != "Transition"]


class StartUp(PlayTest):
    def open_story(self, language="en"):
        game = self.launch()
        reach(game, "LocaleScene")
        game.tap(BUTTONS[language])
        reach(game, "OpeningScene")
        return game

    def test_each_language_is_asked_for_once_and_tells_its_own_story(self):
        first_lines = set()
        for language, code in LANGUAGES.items():
            with self.subTest(language):
                game = self.open_story(language)
                self.assertEqual(game.stored("KEY_LANGUAGE"), str(code))
                game.wait(1)
                first_line = game.texts()[0]["text"]
                first_lines.add(first_line)

                reach(game.restart(), "OpeningScene")
                game.wait(1)
                self.assertEqual(game.texts()[0]["text"], first_line)
        self.assertEqual(len(first_lines), len(LANGUAGES))

    def test_the_opening_runs_to_its_end_and_is_not_shown_again(self):
        game = self.open_story()
        game.wait(9, 20)
        for page in range(1, 6):
            self.assertEqual([picture["path"] for picture in game.pictures("Opening/")], [f"Opening/0{page}.png"])
            picture, lines = game.sees("Opening/"), game.texts()
            self.assertEqual(len(lines), 5)
            for line in lines:
                self.assertLess(line["y"] + line["h"] / 2, picture["y"] - picture["h"] / 2)
            game.wait(PAGE_SECONDS if page < 5 else 3, 20)
        self.assertEqual(game.scene, "OpeningScene")
        reach(game, "TitleScene")
        self.assertEqual(scenes_up_to_the_main_one(game.restart()), ["SplashScene", "TitleScene"])

    def test_double_taps_leave_each_screen_once(self):
        game = self.launch()
        reach(game, "LocaleScene")
        japanese = game.sees(BUTTONS["ja"])
        game.tap(BUTTONS["en"])
        game.tap(japanese)
        reach(game, "OpeningScene")
        self.assertEqual(game.stored("KEY_LANGUAGE"), "0")
        self.assertEqual(len(game.hears()), 1)

        skip = game.sees("btn_skip")
        game.tap(skip)
        game.tap(skip)
        game.reach_main_scene()
        self.assertEqual(game.log().count("gamecenter signned in"), 1, "each main scene signs in")
        self.assertEqual(scenes_up_to_the_main_one(game.restart("crash")), ["SplashScene", "TitleScene"])

    def test_a_privacy_region_is_asked_for_consent_once(self):
        for answer, stored in (("Yes, I agree", "1"), ("No, thank you", "0")):
            with self.subTest(answer):
                game = self.launch(country="DE")
                game.wait(5)
                self.assertEqual(game.scene, "ConsentScene")
                game.tap(game.reads(answer))
                reach(game, "LocaleScene")
                self.assertEqual(game.do("stored-raw", "KEY_USER_CONSENT")["value"], stored)
                reach(game.restart(), "LocaleScene")

    def test_the_answer_to_consent_outlives_a_crash_straight_after(self):
        game = self.launch(country="DE")
        reach(game, "ConsentScene")
        game.tap(game.reads("No, thank you"))
        game.wait(0.05)
        self.assertEqual(scenes_up_to_the_main_one(game.restart("crash"), "LocaleScene"), ["SplashScene", "LocaleScene"])
