"""Plays the start of the game as a new player would: it turns Pipa's pages and taps where her finger points."""
from play.driver import DriverError

FINISHED = 25
# The statuses at which Pipa has left and the battle waits for something to happen.
CLOSES = (3, 7, 9, 12, 14, 16, 24, 28)
FINGERTIP = 48
LANGUAGE_BUTTONS = {"en": "btn_english.png", "ja": "btn_jp.png", "sh": "btn_simple.png", "zh": "btn_original.png"}


def resting_fingertip(game):
    """Where the finger points, once it has stopped gliding."""
    before = game.sees("tap_finger")
    game.wait(0.1)
    finger = game.sees("tap_finger")
    if finger and finger == before:
        return finger["x"], finger["y"] + FINGERTIP
    return None


def tap_if_shown(game, picture):
    if shown := game.sees(picture):
        game.tap(shown)


def take_a_turn(game, language="en"):
    """Does what the screen asks for, if anything, and lets a moment pass."""
    state = game.state
    if state["scene"] == "LocaleScene":
        tap_if_shown(game, LANGUAGE_BUTTONS[language])
    elif state["scene"] == "OpeningScene":
        tap_if_shown(game, "btn_skip.png")
    elif state["scene"] == "KillBossScene":
        tap_if_shown(game, "btn_close.png")
    elif state["tutorialStatus"] not in CLOSES:
        tap_if_shown(game, "assistant_dialog.png")
    elif point := resting_fingertip(game):
        game.tap(*point)
        return
    game.wait(0.2)


def play_tutorial(game, language="en", until=FINISHED, after_each_turn=lambda: None):
    """Plays from wherever the game is until it has reached that status."""
    for _ in range(2000):
        if game.state["tutorialStatus"] >= until:
            return game
        take_a_turn(game, language)
        after_each_turn()
    raise DriverError(f"the tutorial is stuck: {game.state}")
