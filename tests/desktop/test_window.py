"""The real program in a real window: Xvfb, a window manager and a mouse."""
import os
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from PIL import Image, ImageGrab

from desktop.display import NO_DISPLAY, Desktop, eventually
from play.driver import BUILD, Game

ARTWORKS = Path(os.environ.get("QUORVANE_ASSETS", BUILD / "assets")) / "artworks"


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

    def open_game(self):
        game = self.desktop.spawn(BUILD / "quorvane")
        self.window = self.desktop.window_of(game)
        return game

    def find(self, picture):
        """Where on the screen the middle of a picture shows, pixel for pixel; None if it does not."""
        art = np.array(Image.open(ARTWORKS / picture).convert("RGB"))
        row = art[art.shape[0] // 2, 20:-20].tobytes()
        screen = ImageGrab.grab(xdisplay=self.env["DISPLAY"]).convert("RGB")
        at = screen.tobytes().find(row)
        return None if at < 0 else (at // 3 % screen.width + len(row) // 6, at // 3 // screen.width)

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

        second = subprocess.run([BUILD / "quorvane"], env=self.env, capture_output=True, text=True)
        self.assertNotEqual(second.returncode, 0)
        self.assertRegex(second.stderr, "already|another")

        self.xdotool("windowactivate", "--sync", self.window, "key", "alt+F4")
        self.assertEqual(game.wait(60), 0)
        self.assertEqual(self.stored("KEY_LANGUAGE"), "2")

    def test_signals_save_and_exit_also_when_minimised(self):
        for launch, (number, minimised) in enumerate(((signal.SIGINT, False), (signal.SIGTERM, True)), 1):
            game = self.open_game()
            if minimised:
                self.xdotool("windowminimize", "--sync", self.window)
            game.send_signal(number)
            self.assertEqual(game.wait(60), 0)
            self.assertEqual(self.stored("KEY_START_COUNT"), str(launch))
            self.assertEqual(self.stored("DATA_SAVE_SCORE"), "0")  # only the step to the background writes it
