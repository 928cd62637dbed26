"""How the scores are written.

A line is notes separated by spaces, with "|" between bars:   A4:3 D5 E5:2 A5:8 | -:4 r:12
The number after a colon is a length in steps, which holds until the next one. "r" rests; "-" ties.
Chords are written by the bar, and share it equally:          D | G | Em A7
"""
import re
from typing import NamedTuple

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "sus4": (0, 5, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "dim7": (0, 3, 6, 9),
}


class Chord(NamedTuple):
    root: int
    intervals: tuple

    def holds(self, pitch):
        return (pitch - self.root) % 12 in self.intervals

    def voiced_from(self, lowest):
        """The chord's notes within the octave that starts at `lowest`."""
        return [pitch for pitch in range(lowest, lowest + 12) if self.holds(pitch)]

    def degree(self, number, lowest):
        """1, 3, 5 and 7 are the chord's own notes; 8, 10, 12 and 15 the same, higher up."""
        octave, place = divmod(number - 1, 7)
        return lowest + (self.root - lowest) % 12 + 12 * octave + (*self.intervals, 12)[place // 2]


def _named(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return _LETTERS[letter] + _ACCIDENTALS[accidental], rest


def pitch_of(name):
    """The MIDI number of a name such as "F#4"."""
    semitone, octave = _named(name)
    return semitone + 12 * (int(octave) + 1)


def read_chords(text, bar):
    """The chord that sounds at each step."""
    steps = []
    for names in map(str.split, text.split("|")):
        for root, quality in map(_named, names):
            steps += [Chord(root, _QUALITIES[quality])] * (bar // len(names))
    return steps


def read_line(text, bar):
    """A line's notes as [step, length, name], and its whole length. A bar that doesn't add up is an error."""
    notes, step, length = [], 0, None
    for measure in text.split("|"):
        start = step
        for token in measure.split():
            name, _, written = token.partition(":")
            length = int(written) if written else length
            if name == "-":
                notes[-1][1] += length
            elif name != "r":
                notes.append([step, length, name])
            step += length
        if "|" in text and step - start != bar:
            raise ValueError(f"{step - start} steps instead of {bar} in: {measure.strip()}")
    return notes, step
