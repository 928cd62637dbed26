"""A screen for the real program: Xvfb with a window manager."""
import os
import re
import subprocess
import sys
import tempfile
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


def end(process):
    """Asks a process to end, and makes it if it does not: a display server that is idle may miss the request."""
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        sys.stderr.write(f"{process.args[0]} did not end when asked to, and was killed\n")
        process.kill()


class Desktop(ExitStack):
    """Gives the programs that it starts these environment variables, and ends them when it is closed."""

    def __init__(self, **variables):
        super().__init__()
        self.env = {**NO_DISPLAY, **variables}

    def __enter__(self):
        try:
            server = self.spawn("Xvfb", "-displayfd", "1", "-screen", "0", "1600x1300x24", stdout=subprocess.PIPE)
            self.env["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
            self.start_window_manager()
        except BaseException:
            self.close()
            raise
        return self

    def start_window_manager(self, tries=3):
        for _ in range(tries):
            self.manager_log = self.enter_context(tempfile.TemporaryFile("w+", errors="replace"))
            self.manager = self.spawn("openbox", stdout=self.manager_log, stderr=self.manager_log)
            if eventually(lambda: self.manager.poll() is not None or self.has_window_manager(), "the window manager") \
                    and self.manager.poll() is None:
                return
            sys.stderr.write(f"the window manager did not start; {self.window_manager_state()}\n")
        raise AssertionError(f"the window manager would not start; {self.window_manager_state()}")

    def has_window_manager(self):
        # With no window manager xdotool still prints a count of 0, and fails.
        count = subprocess.run(["xdotool", "get_num_desktops"], env=self.env, capture_output=True, text=True)
        return count.returncode == 0 and count.stdout.strip() not in ("", "0")

    def window_manager_state(self):
        said = os.pread(self.manager_log.fileno(), 1 << 14, 0).decode(errors="replace").strip()
        running = "runs" if self.manager.poll() is None else f"ended with {self.manager.poll()}"
        return f"it {running} and said: {said or 'nothing'}"

    def spawn(self, *command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        process = self.enter_context(subprocess.Popen(command, env=self.env, stdout=stdout, stderr=stderr))
        self.callback(end, process)
        return process

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.env, capture_output=True, text=True).stdout.strip()

    def window_of(self, game):
        """The game's window, once the window manager has taken it in: closing and focus go through it."""
        window = eventually(lambda: self.xdotool("search", "--all", "--onlyvisible", "--pid", game.pid, "--name",
                                                 "^Quorvane$"), "the window")
        self.keep_managed(window)
        return window

    def close_window(self, window):
        """As a player closes a window: with the window manager's keys."""
        self.keep_managed(window)
        self.xdotool("windowactivate", "--sync", window, "key", "alt+F4")

    def keep_managed(self, window):
        """Waits until the window manager has taken in the window; one that went away is started again, since that is
        a fault of the test's machine and not of the game."""
        if self.manager.poll() is not None:
            sys.stderr.write(f"the window manager had gone; {self.window_manager_state()}\n")
            self.start_window_manager()
        if not self.is_managed(window, seconds=30):
            raise AssertionError(f"the window manager never took in the game's window; {self.window_manager_state()}")

    def is_framed(self, window):
        """A window manager frames what it takes in; its end gives the window back to the root."""
        tree = subprocess.run(["xwininfo", "-children", "-id", window], env=self.env, capture_output=True, text=True)
        parent = re.search(r"Parent window id: (.*)", tree.stdout)
        return parent is not None and "(the root window)" not in parent[1]

    def is_managed(self, window, seconds):
        """Whether the window manager frames the window within that time; False at once if it ends meanwhile."""
        try:
            eventually(lambda: self.manager.poll() is not None or self.is_framed(window), "the window taken in", seconds)
        except AssertionError:
            return False
        return self.manager.poll() is None and self.is_framed(window)
