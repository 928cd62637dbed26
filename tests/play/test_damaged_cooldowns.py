"""Waits read back from a damaged save: none keeps a feature shut for longer than its own full length, and one that
is not a number has run out."""
from play.driver import DAY, HOUR, NOON, PlayTest, veteran
from play.test_casino import COOLDOWN, DOOR, look_up
from play.test_crystals import open_dialog, plays_video
from play.test_login_bonus import TITLE
from play.test_victory import BADGE

CASINO_WAIT = 5400
TOO_LONG = ("99999999", str(2 ** 40), "1e30")  # 2^40 s does not even count down in single precision
NOT_A_NUMBER = ("nan", "inf", "garbage")
FAR_FUTURE = NOON + 100 * 365 * DAY


def sees_door(game):
    return bool(look_up(game).sees(DOOR))


def wait_a_while(game, seconds):
    game.wait(seconds, 4)


class DamagedCooldowns(PlayTest):
    def test_the_casino_reopens_within_its_ninety_minutes(self):
        for value in TOO_LONG + NOT_A_NUMBER:
            with self.subTest(value):
                game = self.start(veteran(**{COOLDOWN: value}))
                if value in NOT_A_NUMBER:
                    self.assertTrue(sees_door(game))
                    continue
                self.assertLessEqual(float(game.stored(COOLDOWN)), CASINO_WAIT)
                wait_a_while(game, CASINO_WAIT - 60)
                self.assertFalse(sees_door(game), "a wait in range is kept")
                wait_a_while(game, 70)
                self.assertTrue(sees_door(game))

    def test_the_screenshot_bonus_returns_within_its_hour(self):
        for value in (str(FAR_FUTURE), "9" * 18):
            with self.subTest(value):
                game = self.start(veteran(KEY_SHARE_TIME=value, SCREEN_CAPTURE_COURT="1e30"))
                self.assertIsNone(game.sees(BADGE))
                wait_a_while(game, HOUR - 60)
                self.assertIsNone(game.sees(BADGE))
                wait_a_while(game, 70)
                self.assertTrue(game.sees(BADGE))
                self.assertLessEqual(float(game.stored("SCREEN_CAPTURE_COURT")), 0, "its countdown has run out too")

    def test_the_crystal_video_does_not_wait_for_a_stored_time(self):
        game = open_dialog(self.start(veteran(KEY_LAST_MOVIE_TIME=str(FAR_FUTURE))))
        self.assertTrue(plays_video(game))

    def test_a_login_day_in_the_future_holds_the_bonus_back_for_one_day_only(self):
        game = self.start(veteran(KEY_SAVE_DATE="1100,5"))
        self.assertIsNone(game.sees(TITLE))
        game.restart(later=DAY).reach_main_scene()
        self.assertTrue(game.sees(TITLE))
