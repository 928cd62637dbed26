"""The coin video, the ad breaks, the banners and the house ads, with the desktop's stand-ins."""
import io
import json
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from PIL import Image

from play.driver import CLOSE, PlayTest, veteran
from play.test_casino import bet, enter
from play.test_victory import DARK_LORD, about_to_win, win

OFFER, WATCH, RECEIVE = "UI/Movie/btn_ad_movie_0", "UI/btn_moviewatch_off.png", "UI/btn_receive_off1.png"
RECORD, STRIP = "UI/btn_play_record.png", "desktop/banner.png"
CARD = "This card stands in"


def start_coin_video(game):
    game.tap(game.sees("btn_ad_movie_area.png"))
    game.wait(0.4)
    watch = game.sees(WATCH)
    game.tap(watch)
    game.tap(watch)


def sit_through_card(game):
    game.wait_until(lambda: game.reads(CARD), 1)
    game.wait_until(lambda: not game.reads(CARD), 6)
    game.wait(0.4)


def tap_thrice(game, picture):
    button = game.sees(picture)
    for _ in range(3):
        game.tap(button)


class CoinVideo(PlayTest):
    def test_the_coin_video_pays_once_and_is_back_after_241_seconds(self):
        game = self.start(veteran(units=(100,), MY_MORALE_SPEED=119))
        state = game.state
        reward = state["battlePower"] * (state["morale"] // 10) * 10
        self.assertGreater(reward, 0)
        start_coin_video(game)
        game.away(1)
        game.away(1)  # no ad break may cut in and take the reward
        sit_through_card(game)
        watched = int(game.stored("KEY_LAST_CLICK_TIME"))
        self.assertTrue(game.reads(f"{reward} G"))

        before = game.state["coins"]
        tap_thrice(game, RECEIVE)
        self.assertAlmostEqual(game.state["coins"] - before, reward * 10, delta=reward / 5)
        self.assertEqual(game.log().count("movMoney quantity=1"), 1)

        game.wait(watched + 239 - game.state["clock"], 5)
        game.wait_until(lambda: game.sees(OFFER), 3)
        self.assertEqual(game.state["clock"], watched + 241)

    def test_a_skipped_video_pays_nothing(self):
        game = self.start(veteran())
        start_coin_video(game)
        game.wait(1)
        game.tap(CLOSE)
        game.wait(6)
        self.assertFalse(game.reads(CARD) or game.sees(RECEIVE) or game.sees(OFFER))
        self.assertTrue(game.hears("music/"))

    def test_sound_stays_as_the_player_set_it(self):
        game = self.start(veteran())
        start_coin_video(game)
        game.wait(1)
        self.assertEqual(game.hears(), [])
        self.assertTrue(game.restart().reach_main_scene().hears("music/"))

        game.tap(game.sees("UI/btn_sound"))
        start_coin_video(game)
        sit_through_card(game)
        self.assertEqual(game.hears(), [])
        self.assertEqual(game.restart().reach_main_scene().hears(), [])


class AdBreaks(PlayTest):
    def after_two_returns(self, **options):
        game = self.start(veteran(), **options)
        game.away(1)
        game.wait(1)
        self.assertEqual(game.scene, "TitleScene")
        game.away(1)
        return game

    def after_a_new_boss(self, **options):
        return self.launch(veteran(3, **{"MY_BOSS_Created_BY_LEVEL_[3]": 1}), **options)

    def at_the_second_look_at_the_record(self, **options):
        game = self.start(veteran(INTERSTITIAL_COUNT=1), **options)
        game.tap(RECORD)
        self.assertEqual(game.scene, "Transition")
        return game

    def test_each_begins_and_ends_with_an_ad_and_without(self):
        for begin in self.after_two_returns, self.after_a_new_boss, self.at_the_second_look_at_the_record:
            for ads in True, False:
                with self.subTest(begin.__name__, ads=ads):
                    game = begin(settings={"standInAds": ads})
                    game.wait_until(lambda: game.scene == "InterstitialScene", 20)
                    self.assertIsNone(game.sees(STRIP))
                    game.wait(3.2)
                    self.assertEqual((game.scene, bool(game.reads(CARD))),
                                     ("InterstitialScene", True) if ads else ("TitleScene", False))
                    game.wait(4)
                    game.reach_main_scene()
                    self.assertTrue(game.hears("music/"))
                    self.assertFalse(game.sees(RECEIVE))
                    self.assertEqual(bool(game.sees(STRIP)), ads)
                    self.assertEqual(bool(game.sees(OFFER)), ads)


class MusicAfterAnAdBreak(PlayTest):
    def test_the_screen_that_shows_gets_its_own_music_back(self):
        def ending(game):
            win(game).tap(CLOSE)

        screens = {"casino": (veteran(), enter), "casino's result": (veteran(5), lambda game: bet(enter(game), "red")),
                   "kill screen": (about_to_win(), win), "ending": (about_to_win(**DARK_LORD), ending)}
        for name, (save, reach) in screens.items():
            with self.subTest(name):
                game = self.start(save)
                reach(game)
                scene, music = game.scene, [track["path"] for track in game.hears("sounds/music/")]
                game.away(1)
                game.wait(1)
                game.away(1)
                game.sit_through_ad_break()
                self.assertEqual(game.scene, scene)
                self.assertEqual([track["path"] for track in game.hears("sounds/music/")], music)


class Banners(PlayTest):
    def test_the_strip_lies_under_the_field_and_the_casino_shows_the_rectangle_alone(self):
        def banners():
            return [[picture[key] for key in "xywh"] for picture in game.pictures("desktop/")]

        game = self.start(veteran())
        self.assertEqual(banners(), [[320, 25, 320, 50]])
        enter(game).wait(1)
        self.assertEqual(banners(), [[320, 125, 300, 250]])
        game.away(1)
        game.away(1)
        game.sit_through_ad_break()
        self.assertEqual(banners(), [[320, 125, 300, 250]])


class AdServer(BaseHTTPRequestHandler):
    """Lists three games, whose links end as their pictures' addresses do."""

    def do_GET(self):
        self.server.asked.append(self.path)
        self.answer(json.dumps({f"App{n}": {"img": f"{self.server.url}/{n}", "URL": f"https://games.test/{n}"}
                                for n in (1, 2, 3)}).encode())

    def do_POST(self):
        picture = io.BytesIO()
        Image.new("RGB", (600, 500), "teal").save(picture, "PNG")
        self.answer(picture.getvalue())

    def answer(self, body):
        self.send_response(200)
        self.send_header("Content-Length", len(body))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        pass


class HouseAds(PlayTest):
    def test_one_is_shown_from_the_second_launch_on_and_opens_its_own_link(self):
        server = ThreadingHTTPServer(("127.0.0.1", 0), AdServer)
        server.url, server.asked = f"http://127.0.0.1:{server.server_port}", []
        threading.Thread(target=server.serve_forever).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)

        game = self.start(veteran(language="ja"), settings={"adServer": server.url})
        game.wait(2)
        self.assertIsNone(game.sees("RestAd"))
        self.assertEqual(server.asked, ["/ad/top/banner.php?os=android&pn=com.larkmoor.quorvane2&cat=1&l=ja"] * 2)

        game.restart().reach_main_scene().wait(1)
        self.assertTrue(game.sees("tx_new_app.png"))
        picture = game.sees(server.url)
        game.tap(picture)
        self.assertEqual(game.do("opened")["urls"], [picture["path"].replace(server.url, "https://games.test")])
        game.tap(CLOSE)
        game.wait(2)
        self.assertIsNone(game.sees("RestAd"))
        self.assertEqual(game.stored("LAUNCH_TIME"), "2")
