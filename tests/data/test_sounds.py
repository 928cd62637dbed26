"""Every sound that the game can ask for is built, audible and clean."""
import functools
import json
import os
import subprocess
import unittest
from pathlib import Path

import numpy as np

from data.sources import ROOT, unknown_names

ASSETS = Path(os.environ.get("QUORVANE_ASSETS", ROOT / "build/release/assets"))
TABLE = json.loads((ROOT / "assets/config/config_sound.json").read_text("utf-8"))
MUSIC, EFFECTS = ({entry["name"]: entry["file"] for entry in TABLE[kind]} for kind in ("BGM", "SFX"))
FILES = MUSIC | EFFECTS
RATE = 44100

BATTLES = ["SOUND_BGM_START", "SOUND_BGM_START_2", "SOUND_BGM_START_R", "SOUND_BGM_DARKLORD"]
SCENE_SECONDS = {"SOUND_BGM_OP": 69, "SOUND_BGM_ED": 49.2, "SOUND_BGM_ED_2": 23.5, "SOUND_BGM_VICTORY_1": 12.15}


@functools.cache
def decoded(name):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", ASSETS / FILES[name]],
                         capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, 2) / np.float32(32768)


def decibels(signal):
    return 10 * np.log10(np.mean(signal ** 2) + 1e-12)


class Sounds(unittest.TestCase):
    def test_every_name_in_the_code_is_in_the_table(self):
        self.assertEqual(unknown_names("SOUND_BGM_|SOUND_EFF_|sounds/(?!music/)", FILES), [])

    def test_every_sound_is_audible_and_does_not_clip(self):
        for name in FILES:
            with self.subTest(name):
                self.assertGreater(decibels(decoded(name)), -40)
                self.assertLess(abs(decoded(name)).max(), 0.9)

    def test_the_pieces_are_about_equally_loud(self):
        levels = [decibels(decoded(name)) for name in MUSIC]
        self.assertLess(max(levels) - min(levels), 3)

    def test_music_lasts_as_long_as_its_scene(self):
        for name, seconds in SCENE_SECONDS.items():
            self.assertAlmostEqual(len(decoded(name)) / RATE, seconds + 0.3, delta=0.31, msg=name)

    def test_battle_themes_loop_without_a_click_or_a_gap(self):
        moment = RATE // 20
        for name in BATTLES:
            with self.subTest(name):
                music = decoded(name)
                self.assertGreater(len(music) / RATE, 45)
                self.assertLess(abs(music[0] - music[-1]).max(), np.percentile(abs(np.diff(music, axis=0)), 99))
                self.assertGreater(min(decibels(music[:moment]), decibels(music[-moment:])), decibels(music) - 12)
