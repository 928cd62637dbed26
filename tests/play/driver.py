"""Plays the real game through quorvane-drive (docs/driver.md).

    class Shop(PlayTest):
        def test_hiring(self):
            game = self.start(veteran(coins=500))
            game.tap("UI/btn_open.png")
            ...
"""
import json
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("QUORVANE_BUILD", Path(__file__).resolve().parents[2] / "build/release"))
NOON = 1767268800  # 1 January 2026, UTC
HOUR, DAY = 3600, 86400
PHONE, TALL_PHONE, TABLET = "640x1136", "1080x2340", "1536x2048"
LANGUAGES = {"en": 0, "zh": 1, "sh": 2, "ja": 10}
CLOSE = "UI/btn_close.png"
# What the game exits with when the progress since its last save is lost, and the button of the message that says so.
PROGRESS_LOST, QUIT_AT_A_LOSS = 3, "desktop/button.png"


class DriverError(AssertionError):
    pass


def edges(thing):
    """Left, bottom, right and top of a picture or text that `look` listed."""
    half_width, half_height = thing["w"] / 2, thing["h"] / 2
    return thing["x"] - half_width, thing["y"] - half_height, thing["x"] + half_width, thing["y"] + half_height


def overlap(one, other):
    """Whether two things that `look` listed cover some of the same points."""
    left, bottom, right, top = edges(one)
    other_left, other_bottom, other_right, other_top = edges(other)
    return left < other_right and other_left < right and bottom < other_top and other_bottom < top


def newcomer(language="en"):
    """A save with the language chosen and the opening seen."""
    return {"Language_Set": 1, "OPENING_PLAYED": 1, "KEY_LANGUAGE": LANGUAGES[language]}


def veteran(level=2, coins=0, crystals=0, units=(1,), boss=None, language="en", clock=NOON, **stored):
    """A save just after the tutorial, or further on, with today's login bonus taken and the boss in its place.

    `coins` are whole G, `units` the hired units from floor 1 up, `boss` a type other than the level's own.
    """
    today = time.gmtime(clock)
    save = {**newcomer(language), "DATA_SAVE_TUTORIAL_STATUS": 25, "MY_FIRST_START_GAME_FLAG": 0,
            "DATA_SAVE_USER_AddBossLv": level, "DATA_SAVE_USER_ENABLED_LATER": min(level, 10),
            f"MY_BOSS_Created_BY_LEVEL_[{level}]": 0, "DATA_SAVE_SCORE": coins * 10, "DATA_SAVE_TOTAL_SCORE": coins * 10,
            "KEY_STONE": crystals, "KEY_SAVE_DATE": f"{today.tm_year - 1900},{today.tm_yday - 1}",
            "KEY_DAILY_REWARDS": "2,0,0,0,0,0,0,0,0,0"}
    save.update({f"DATA_SAVE_USER_LATER_LEVEL_[{floor}]": count for floor, count in enumerate(units, 1)})
    if boss:
        save[f"MY_BOSS_TYPE_[{level}]"] = boss
    return {**save, **stored}


class Game:
    """One run of the game. Answers are dictionaries; a command that fails raises DriverError."""

    def __init__(self, data_dir, size=PHONE, clock=NOON, seed=1, country="JP", device_language="en", settings=None,
                 window=False, launcher=()):
        self.data_dir = Path(data_dir)
        self.options = dict(size=size, seed=seed, country=country, device_language=device_language, settings=settings,
                            window=window)
        self.data_dir.mkdir(parents=True, exist_ok=True)
        settings_file = self.data_dir / "settings.json"
        settings_file.write_text(json.dumps(settings or {}))
        self._log = tempfile.TemporaryFile("w+", errors="replace")
        self._process = subprocess.Popen(
            [*launcher, BUILD / "quorvane-drive", "--data-dir", data_dir, "--size", size, "--clock", str(clock),
             "--seed", str(seed), "--country", country, "--device-language", device_language, "--settings", settings_file,
             *(["--window"] if window else [])],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log, encoding="utf-8",
            env={**os.environ, "TZ": "UTC"})

    def do(self, *words):
        line = " ".join(map(str, words))
        try:
            print(line, file=self._process.stdin, flush=True)
        except BrokenPipeError:
            pass
        reply = self._process.stdout.readline()
        if not reply:
            raise DriverError(f"the game died (status {self._process.wait()}) at: {line}\n{self.log()}")
        answer = json.loads(reply)
        if not answer["ok"]:
            raise DriverError(f"{line}: {answer['error']}")
        return answer

    def log(self):
        return os.pread(self._log.fileno(), 1 << 20, 0).decode(errors="replace")

    # Starting and ending.

    def launch(self, save=None):
        for key, value in (save or {}).items():
            self.do("store", key, value)
        self.do("launch")
        return self

    def reach_main_scene(self):
        """Waits out the splash and the loading screen."""
        self.wait_until(lambda: self.scene == "TitleScene" and not self.reads("Now Loading"), 20)
        return self

    def sit_through_ad_break(self):
        """Waits for the ad break that is due, and until it is over."""
        self.wait_until(lambda: self.scene == "InterstitialScene", 10)
        self.wait_until(lambda: self.scene != "InterstitialScene", 15)

    def end(self, how="quit"):
        """Quits or crashes, and returns the clock. A game that says, as it quits, that its progress is lost is let go
        by the button of that message."""
        if self._process.poll() is not None:
            self._close()
            return None
        clock = self.state["clock"]
        lost = self.do(how).get("lost", False)
        if lost:
            self.tap(QUIT_AT_A_LOSS)
        status, log = self._process.wait(), self.log()
        self._close()
        if status != (PROGRESS_LOST if lost else 0):
            raise DriverError(f"the game ended with status {status}\n{log}")
        return clock

    @property
    def pid(self):
        return self._process.pid

    def kill(self):
        """SIGKILL, from any thread. The command under way, or the next, raises DriverError."""
        self._process.kill()
        self._process.wait()

    def _close(self):
        for stream in (self._process.stdin, self._process.stdout, self._log):
            try:
                stream.close()
            except BrokenPipeError:
                pass

    def restart(self, how="quit", later=0):
        """Ends the run and launches the same save `later` seconds on."""
        self.__init__(self.data_dir, clock=self.end(how) + later, **self.options)
        return self.launch()

    # Doing.

    def wait(self, seconds, fps=60):
        self.do("wait", seconds, fps)

    def wait_until(self, condition, seconds=30, step=0.1):
        for _ in range(round(seconds / step) + 1):
            if result := condition():
                return result
            self.wait(step)
        raise DriverError(f"still waiting after {seconds} s: {self.state}")

    def tap(self, *target):
        """A picture by the end of its path, an x and a y, or something that `look` listed."""
        self.do("tap", *((target[0]["x"], target[0]["y"]) if isinstance(target[0], dict) else target))

    def summon(self):
        """Charges the altar until the summon starts."""
        for _ in range(20):
            self.tap("BG/bg_footer.png")

    def drag(self, x1, y1, x2, y2, seconds=0.3):
        self.do("drag", x1, y1, x2, y2, seconds)

    def away(self, seconds):
        self.do("away", seconds)

    # Watching.

    @property
    def state(self):
        return self.do("state")

    @property
    def scene(self):
        return self.state["scene"]

    def stored(self, key):
        return self.do("stored", key)["value"]

    def pictures(self, part=""):
        """The pictures on the screen whose path holds `part`, back to front."""
        return [picture for picture in self.do("look")["pictures"] if part in picture["path"]]

    def texts(self, part=""):
        return [text for text in self.do("look")["texts"] if part in text["text"]]

    def sees(self, part):
        """The front-most such picture, or None."""
        return next(reversed(self.pictures(part)), None)

    def reads(self, part):
        return next(reversed(self.texts(part)), None)

    def hears(self, part=""):
        return [sound for sound in self.do("sounds")["sounds"] if part in sound["path"] and not sound["paused"]]

    def shot(self, file):
        self.do("shot", file)


class PlayTest(unittest.TestCase):
    """Gives each game a data directory of its own, and checks at the end that it missed nothing and quits cleanly."""

    def launch(self, save=None, **options):
        directory = tempfile.TemporaryDirectory(prefix="quorvane-")
        self.addCleanup(directory.cleanup)
        game = Game(directory.name, **options)
        self.addCleanup(self._finish, game)
        return game.launch(save)

    def start(self, save, **options):
        """Launches and waits for the main scene."""
        return self.launch(save, **options).reach_main_scene()

    def _finish(self, game):
        missing = game.state["missing"] if game._process.poll() is None else []
        game.end()
        self.assertEqual(missing, [], "pictures, sounds, fonts or texts are missing")
