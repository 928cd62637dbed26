"""A screen for the real program: Xvfb with a window manager."""
import os
import subprocess
import time
from contextlib import ExitStack

NO_DISPLAY = {name: value for name, value in os.environ.items()
              if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


def eventually(condition, what, seconds=90):
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"never saw {what}")
        time.sleep(0.2)
    return result


class Desktop(ExitStack):
    """Gives the programs that it starts these environment variables, and ends them when it is closed."""

    def __init__(self, **variables):
        super().__init__()
        self.env = {**NO_DISPLAY, **variables}

    def __enter__(self):
        try:
            server = self.spawn("Xvfb", "-displayfd", "1", "-screen", "0", "1600x1300x24", stdout=subprocess.PIPE)
            self.env["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
            self.spawn("openbox")
            eventually(lambda: self.xdotool("get_num_desktops"), "the window manager")
        except BaseException:
            self.close()
            raise
        return self

    def spawn(self, *command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        process = self.enter_context(subprocess.Popen(command, env=self.env, stdout=stdout, stderr=stderr))
        self.callback(process.terminate)
        return process

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.env, capture_output=True, text=True).stdout.strip()

    def window_of(self, game):
        return eventually(lambda: self.xdotool("search", "--all", "--onlyvisible", "--pid", game.pid, "--name", "^Quorvane$"),
                          "the window")
