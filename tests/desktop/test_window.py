"""The real program in a real window: Xvfb, a window manager and a mouse."""
import ctypes
import os
import re
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np
from PIL import Image, ImageGrab

from desktop.display import NO_DISPLAY, Desktop, eventually
from play.driver import BUILD, PROGRESS_LOST, QUIT_AT_A_LOSS, Game, newcomer, veteran

ARTWORKS = Path(os.environ.get("QUORVANE_ASSETS", BUILD / "assets")) / "artworks"
# Above the word on a button.
BESIDE_THE_CAPTION = 0.2
# Past a limit on the size of files, a write fails much as on a full disk.
FULL_DISK = "env", "--ignore-signal=XFSZ", "prlimit", "--fsize=0:"
# The middle of the button of the box drawn in the game's letters, above the panel's foot.
PANEL_BUTTON_FROM_FOOT = 40 + 36


class CommandLine(unittest.TestCase):
    def test_says_what_is_wrong_in_one_line(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "bad.json").write_text("{nope")
            for arguments, hint in ((["--frobnicate"], "--frobnicate"), (["--size", "big"], "WIDTHxHEIGHT"),
                                    (["--settings", f"{folder}/bad.json"], "bad.json"), ([], "no display")):
                with self.subTest(arguments):
                    run = subprocess.run([BUILD / "quorvane", "--data-dir", folder, *arguments], env=NO_DISPLAY,
                                         capture_output=True, text=True)
                    self.assertNotEqual(run.returncode, 0)
                    self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                    self.assertIn(hint, run.stderr)


class RealWindow(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.home = Path(folder.name)
        # The graphics and sound libraries keep what they allocate until the process ends.
        self.desktop = self.enterContext(Desktop(HOME=folder.name, XDG_DATA_HOME=folder.name, LC_ALL="C.UTF-8",
                                                 SDL_AUDIODRIVER="none", LSAN_OPTIONS="detect_leaks=0"))
        self.env, self.xdotool = self.desktop.env, self.desktop.xdotool

    def spawn_game(self, *launcher):
        """The game in its window, with what it says kept for a test that finds it still running."""
        self.log = self.enterContext(tempfile.TemporaryFile("w+", errors="replace"))
        game = self.desktop.spawn(*launcher, BUILD / "quorvane", stderr=self.log)
        try:
            self.window = self.desktop.window_of(game)
        except AssertionError as error:
            said = os.pread(self.log.fileno(), 1 << 16, 0).decode(errors="replace")
            running = f"ended with {game.poll()}" if game.poll() is not None else "is still running"
            self.fail(f"{error}; of the window manager {self.desktop.window_manager_state()}; the game {running}, "
                      f"and said:\n{said}")
        return game

    def open_game(self):
        return self.spawn_game()

    def find(self, picture, height=0.5):
        """Where on the screen a row of a picture shows, pixel for pixel, at that fraction of its height from the top
        (its middle unless a caption lies there); None if it does not."""
        art = np.array(Image.open(ARTWORKS / picture).convert("RGB"))
        row = art[int(art.shape[0] * height), 20:-20].tobytes()
        screen = ImageGrab.grab(xdisplay=self.env["DISPLAY"]).convert("RGB")
        at = screen.tobytes().find(row)
        return None if at < 0 else (at // 3 % screen.width + len(row) // 6, at // 3 // screen.width)

    def grab(self):
        return np.asarray(ImageGrab.grab(xdisplay=self.env["DISPLAY"]).convert("L"), dtype=np.int16)

    def close_box(self, *titles):
        """Waits for a message box with one of those titles, and closes it with its one button."""
        def shown():
            return next(filter(None, map(self.find_box, titles)), None)

        box = int(eventually(shown, f"a box titled {' or '.join(titles)}")[1], 16)
        self.xdotool("key", "--window", box, "Return")

    def refused_start(self, *arguments, titles=("Quorvane cannot start",)):
        """A game that cannot start, once the box that says why is closed."""
        with subprocess.Popen([BUILD / "quorvane", *arguments], env=self.env, stderr=subprocess.PIPE, text=True) as game:
            try:
                self.close_box(*titles)
                return game.wait(60), game.stderr.read()
            finally:
                game.kill()

    def assert_box_says(self, words, arguments, launcher=()):
        """Starts a game that cannot start, and reads its box: its title as the X server has it, and its face pixel for
        pixel against the box drawn for those words, title, text, button and language. Closes it with Return."""
        title, text, button, locale = words
        expected = self.expected_box(title, text, button, locale)
        with subprocess.Popen([*launcher, BUILD / "quorvane", *arguments], env=self.env,
                              stderr=subprocess.DEVNULL) as game:
            try:
                box = self.box_titled(title)
                eventually(lambda: np.array_equal(self.face_of(box, expected.shape), expected), f"the words of {title}",
                           seconds=20)
                self.close_by_its_button(box, locale)
                self.assertEqual(game.wait(60), 1)
            finally:
                game.kill()

    def close_by_its_button(self, box, locale):
        """The desktop's box takes Return; the game's own is clicked in the middle of its button, at its foot."""
        if locale == "en":
            self.xdotool("key", "--window", box, "Return")
            return
        geometry = self.geometry_of(box)
        x = geometry["Absolute upper-left X"] + geometry["Width"] // 2
        y = geometry["Absolute upper-left Y"] + geometry["Height"] - PANEL_BUTTON_FROM_FOOT
        self.xdotool("mousemove", x, y, "click", 1)

    def expected_box(self, title, text, button, locale):
        """The box for these words: the game's own drawing of it, or the desktop's for English."""
        if locale != "en":
            drawn, wordless = self.drawn_boxes(locale, f"{title}|{text}|{button}", f"{title}||{button}")
            self.assertFalse(np.array_equal(drawn, wordless), "the text is drawn")
            return drawn
        # What the graphics library shows for the same words, on the same display, from a process of the test's own.
        shows = ("import ctypes, sys; ctypes.CDLL('libSDL2-2.0.so.0').SDL_ShowSimpleMessageBox("
                 "16, sys.argv[1].encode(), sys.argv[2].encode(), None)")
        with subprocess.Popen(["/usr/bin/python3", "-c", shows, title, text], env=self.env) as reference:
            try:
                box = self.box_titled(title)
                time.sleep(1)
                geometry = self.geometry_of(box)
                face = self.face_of(box, (geometry["Height"], geometry["Width"]))
                self.xdotool("key", "--window", box, "Return")
                reference.wait(30)
            finally:
                reference.kill()
        eventually(lambda: not self.find_box(title), "the desktop's box gone", seconds=10)
        return face

    def drawn_boxes(self, locale, *words):
        """The pictures of boxes drawn in the game's letters, for words given as TITLE|TEXT|BUTTON."""
        folder = Path(tempfile.mkdtemp(prefix="quorvane-box-"))
        driver = Game(self.home / "drawing")
        for number, said in enumerate(words):
            driver.do("box", folder / f"{number}.png", locale, said)
        driver.end()
        return [np.asarray(Image.open(folder / f"{number}.png").convert("RGB")) for number in range(len(words))]

    def find_box(self, title):
        # The search of xdotool cannot read the title that SDL gives its boxes, though xwininfo can.
        found = subprocess.run(["xwininfo", "-name", title], env=self.env, capture_output=True, text=True)
        return re.search(r"Window id: (0x[0-9a-f]+)", found.stdout)

    def box_titled(self, title):
        return int(eventually(lambda: self.find_box(title), f"a box titled {title}")[1], 16)

    def geometry_of(self, window):
        said = subprocess.run(["xwininfo", "-id", str(window)], env=self.env, capture_output=True, text=True).stdout
        return {name: int(value) for name, value in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", said)}

    def face_of(self, window, shape):
        """What the window shows, at the size of the picture that it is compared with."""
        geometry = self.geometry_of(window)
        if (geometry.get("Height"), geometry.get("Width")) != tuple(shape[:2]):
            return None
        left, top = geometry["Absolute upper-left X"], geometry["Absolute upper-left Y"]
        screen = ImageGrab.grab(xdisplay=self.env["DISPLAY"]).convert("RGB")
        return np.asarray(screen.crop((left, top, left + shape[1], top + shape[0])))

    def assert_quits(self, game, status=0):
        """Waits for the game to end; one that does not is reported with what stands on the screen."""
        try:
            self.assertEqual(game.wait(60), status)
        except subprocess.TimeoutExpired:
            self.fail(f"the game was still running 60 s on; {self.what_shows(game)}")

    def what_shows(self, game):
        """For a game that did not do what was awaited: whether it runs, what stands on the screen and what it said."""
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=self.env, capture_output=True, text=True).stdout
        windows = sorted(set(re.findall(r'0x[0-9a-f]+ "([^"\n]+)"', tree)))
        screen = Path(tempfile.mkdtemp(prefix="quorvane-unended-")) / "screen.png"
        ImageGrab.grab(xdisplay=self.env["DISPLAY"]).save(screen)
        message = "up" if self.find(QUIT_AT_A_LOSS, BESIDE_THE_CAPTION) else "not up"
        running = "is running" if game.poll() is None else f"ended with {game.poll()}"
        said = os.pread(self.log.fileno(), 1 << 16, 0).decode(errors="replace")
        return (f"the game {running}, its message of lost progress is {message}, the windows are {windows}, the "
                f"screen is in {screen}, and of the window manager {self.desktop.window_manager_state()}; the game "
                f"said:\n{said}")

    def stored(self, key):
        driver = Game(self.home / "quorvane")
        value = driver.stored(key)
        driver.end()
        return value

    def test_a_click_in_a_letterboxed_window_is_saved_when_it_closes(self):
        game = self.open_game()
        self.assertLess(int(self.xdotool("getwindowgeometry", "--shell", self.window).split("HEIGHT=")[1].split()[0]), 1300)
        self.xdotool("windowmove", self.window, 20, 40, "windowsize", self.window, 1200, 1136)
        x, y = eventually(lambda: self.find("language/btn_simple.png"), "the language buttons")
        self.xdotool("mousemove", x, y, "click", 1)
        eventually(lambda: not self.find("language/btn_simple.png"), "the next scene")

        # The box speaks the language that the running game has chosen once that choice is on the disk.
        status, error = self.refused_start(titles=("Quorvane cannot start", "Quorvane 无法启动"))
        self.assertNotEqual(status, 0)
        self.assertRegex(error, "already|another")

        self.desktop.close_window(self.window)
        self.assert_quits(game)
        self.assertEqual(self.stored("KEY_LANGUAGE"), "2")

    def test_a_game_that_cannot_start_says_why_in_the_language_of_its_player(self):
        bad = self.home / "bad.json"
        bad.write_text("{nope")
        with self.subTest("nothing known"):
            self.assert_box_says(("Quorvane cannot start", f"Mend or remove the settings file {bad}: line 1 is not "
                                  "valid JSON.", "OK", "en"), ["--settings", bad])

        # A save that chose Simplified Chinese, on a desktop that speaks none.
        for data in (self.home / "quorvane", self.home / "locked/quorvane"):
            chose = Game(data)
            for key, value in newcomer("sh").items():
                chose.do("store", key, value)
            chose.end()
        with self.subTest("the save's choice"):
            self.assert_box_says(("Quorvane 无法启动", f"请修正或删除设置文件 {bad}：第\u00a01\u00a0行不是有效的 JSON。", "确定",
                                  "zh-Hans"), ["--settings", bad])

        # Read, though the player may not write there.
        locked = self.home / "locked/quorvane"
        for path in (self.home, locked.parent, locked, *locked.iterdir()):
            path.chmod(0o755 if path.is_dir() else 0o444)
        nobody = ("setpriv", "--reuid=65534", "--regid=65534", "--clear-groups") if os.geteuid() == 0 else ()
        if not nobody:
            locked.chmod(0o555)
        with self.subTest("a folder that may not be written"):
            self.assert_box_says(("Quorvane 无法启动", f"无法使用数据文件夹 {locked}：没有写入的权限。", "确定", "zh-Hans"),
                                 ["--data-dir", locked], launcher=nobody)

    def test_a_game_that_cannot_start_says_why_in_a_box(self):
        (self.home / "bad.json").write_text("{nope")
        (self.home / "a file").write_text("in the way")
        for arguments, hint in ((["--settings", self.home / "bad.json"], "bad.json"),
                                (["--data-dir", self.home / "a file"], "cannot use the data directory")):
            with self.subTest(hint):
                status, error = self.refused_start(*arguments)
                self.assertNotEqual(status, 0)
                self.assertEqual(len(error.splitlines()), 1, error)
                self.assertIn(hint, error)

    def close_on_a_full_disk(self):
        """A game that cannot save, closed, and where the button of its message of lost progress is."""
        game = self.spawn_game(*FULL_DISK)
        self.xdotool("windowmove", self.window, 20, 40, "windowsize", self.window, 1200, 1136)
        eventually(lambda: self.find("language/btn_simple.png"), "the language buttons")
        self.desktop.close_window(self.window)
        try:
            return game, eventually(lambda: self.find(QUIT_AT_A_LOSS, BESIDE_THE_CAPTION), "the message", seconds=60)
        except AssertionError:
            self.fail(f"no message of lost progress came after the close: {self.what_shows(game)}")

    def test_closing_a_game_that_cannot_save_says_so_in_its_window_and_quits_at_its_button(self):
        game, (x, y) = self.close_on_a_full_disk()
        time.sleep(1)
        self.assertIsNone(game.poll(), "the game waits for the player to read it")
        self.xdotool("mousemove", x, y, "click", 1)
        self.assert_quits(game, PROGRESS_LOST)
        self.assertIsNone(self.stored("KEY_START_COUNT"))

    def test_a_signal_ends_a_game_that_says_what_it_lost_or_why_it_cannot_start(self):
        game, _ = self.close_on_a_full_disk()
        game.send_signal(signal.SIGTERM)
        self.assert_quits(game, PROGRESS_LOST)

        # The box goes with the game, and so a second start shows one box, not two.
        (self.home / "bad.json").write_text("{nope")
        for start in range(2):
            with subprocess.Popen([BUILD / "quorvane", "--settings", self.home / "bad.json"], env=self.env,
                                  stderr=subprocess.DEVNULL) as refused:
                eventually(lambda: self.boxes(), "the box")
                self.assertEqual(len(self.boxes()), 1, f"start {start + 1}")
                refused.send_signal(signal.SIGTERM)
                try:
                    self.assertEqual(refused.wait(10), -signal.SIGTERM)
                finally:
                    refused.kill()
            eventually(lambda: not self.boxes() and not self.processes_of_the_game(), "the box gone with the game",
                       seconds=10)

    def boxes(self):
        """The windows of the box that says why the game cannot start."""
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=self.env, capture_output=True, text=True).stdout
        return re.findall(r'0x[0-9a-f]+ "Quorvane cannot start"', tree)

    def processes_of_the_game(self):
        """The processes of the game's program on this test's display, whatever started them."""
        found = []
        for process in Path("/proc").glob("[0-9]*"):
            try:
                if (Path(os.readlink(process / "exe")) == (BUILD / "quorvane").resolve()
                        and f"DISPLAY={self.env['DISPLAY']}".encode() in (process / "environ").read_bytes().split(b"\0")):
                    found.append(int(process.name))
            except OSError:
                pass  # gone meanwhile, or not ours
        return found

    def test_signals_save_and_exit_also_when_minimised(self):
        for launch, (number, minimised) in enumerate(((signal.SIGINT, False), (signal.SIGTERM, True)), 1):
            game = self.open_game()
            if minimised:
                self.xdotool("windowminimize", "--sync", self.window)
            game.send_signal(number)
            self.assertEqual(game.wait(60), 0)
            self.assertEqual(self.stored("KEY_START_COUNT"), str(launch))
            self.assertEqual(self.stored("DATA_SAVE_SCORE"), "0")  # only the step to the background writes it

    def test_the_wheel_scrolls_the_field_under_the_pointer(self):
        now = int(time.time())
        Game(self.home / "quorvane", clock=now).launch(veteran(level=5, clock=now)).end()
        game = self.open_game()
        self.xdotool("windowmove", "--sync", self.window, 20, 40, "windowsize", "--sync", self.window, 1200, 1136)
        eventually(lambda: self.find("UI/btn_play_record.png"), "the main scene")
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).split())
        middle, top = int(geometry["X"]) + int(geometry["WIDTH"]) // 2, int(geometry["Y"])
        rows, columns = slice(top + 400, top + 500), slice(middle - 200, middle + 200)

        def shift(before, after):
            """How far the field moved down the screen between two grabs, by where a band of it agrees best."""
            band = before[rows, columns]
            misfit = [np.abs(after[rows.start + d:rows.stop + d, columns] - band).mean() for d in range(300)]
            self.assertLess(min(misfit), 8, "the band shows again somewhere")
            return int(np.argmin(misfit))

        time.sleep(1)
        foot = self.grab()
        self.xdotool("mousemove", middle, top + 600, "click", 4)
        time.sleep(3)
        scrolled = shift(foot, self.grab())
        self.assertGreater(scrolled, 80, "away from the player shows what lies above")
        self.assertLess(scrolled, 200, "a notch goes about as far as a short drag")
        self.xdotool("click", "--repeat", 3, "--delay", 50, 5)
        time.sleep(3)
        self.assertEqual(shift(foot, self.grab()), 0, "back at the foot, and no further")

        self.desktop.close_window(self.window)
        self.assertEqual(game.wait(60), 0)
