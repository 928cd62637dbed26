import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check_includes.py"


class IncludeCheck(unittest.TestCase):
    def test_only_includes_that_point_down_pass(self):
        cases = [
            ('"engine/Node.h"', True),
            ('"app/Game.h"', True),
            ("<vector>", True),
            ('"scenes/Title.h"', False),
            ("<scenes/Title.h>", False),
            ('"../scenes/Title.h"', False),
            ("<SDL2/SDL.h>", False),
            ("<curl/curl.h>", False),
        ]
        with tempfile.TemporaryDirectory() as root:
            for header in ("engine/Node.h", "app/Game.h", "scenes/Title.h"):
                Path(root, header).parent.mkdir()
                Path(root, header).touch()
            for name, allowed in cases:
                with self.subTest(name):
                    Path(root, "app/Game.cpp").write_text(f"\n#include {name}\n")
                    run = subprocess.run([sys.executable, CHECK, root, "app", "engine"], capture_output=True, text=True)
                    self.assertEqual(run.returncode == 0, allowed)
                    self.assertEqual("Game.cpp:2: error" in run.stderr, not allowed)
