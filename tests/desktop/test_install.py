import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from play.driver import BUILD


class Install(unittest.TestCase):
    def test_the_installed_game_finds_its_library_and_assets_wherever_it_lies(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["cmake", "--install", BUILD, "--prefix", f"{folder}/first"], check=True, capture_output=True)
            prefix = Path(shutil.move(f"{folder}/first", f"{folder}/moved"))
            for file in ("share/applications/quorvane.desktop", "share/icons/hicolor/256x256/apps/quorvane.png"):
                self.assertTrue((prefix / file).is_file(), file)
            self.assertIn(str(prefix), subprocess.check_output(["ldd", prefix / "bin/quorvane"], text=True))

            run = subprocess.run(["timeout", "--preserve-status", "3", prefix / "bin/quorvane", "--data-dir", "save"],
                                 cwd=folder, capture_output=True, text=True,
                                 env={**os.environ, "SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy",
                                      "LSAN_OPTIONS": "detect_leaks=0"})
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertNotIn("missing", run.stderr)
            self.assertTrue(Path(folder, "save/save.db").is_file())
