"""A piece of music: sections of chords, the parts that play over them, and the mix. Levels are in decibels."""
import itertools

import numpy as np

from . import mixing
from .drums import drum
from .notation import pitch_of, read_chords, read_line
from .waves import clock, gate, samples

LOUDNESS = -20
CEILING = 0.5  # leaves the other half of the range to the effects
_LONGEST_RING = 3
_STROKES = {"X": 1.0, "x": 0.7, "o": 0.35}


class Piece:
    def __init__(self, tempo, beats=4, steps=4, loops=True, hall=1.6):
        """A bar has `beats` beats of `steps` steps. The hall rings for `hall` seconds."""
        self.step_seconds = 60 / tempo / steps
        self.beat = steps
        self.bar = beats * steps
        self.loops = loops
        self.hall = hall
        self.length = 0
        self._sounds = []

    def section(self, chords, key=0, level=0):
        """Appends a section, which sounds `key` semitones above what is written."""
        section = Section(self, self.length, read_chords(chords, self.bar), key, level)
        self.length += len(section.chords)
        return section

    def place(self, step, sound, strength, reverb):
        self._sounds.append((samples(step * self.step_seconds), sound, strength, reverb))

    def render(self):
        seconds = self.length * self.step_seconds
        mix = self._performance(seconds)
        if self.loops:
            mix = mixing.folded(mix, samples(seconds))
        else:
            mix = mix[:, :samples(seconds)] * gate(clock(seconds), 0.005, 1.2)
        mix = mixing.brightened(mixing.without_rumble(mix))
        mix *= mixing.gain(LOUDNESS) / np.sqrt(mixing.heard_power(mix).mean())
        return mixing.limited(mix, CEILING)

    def _performance(self, seconds):
        dry, sent = np.zeros((2, 2, samples(seconds + _LONGEST_RING)))
        for start, sound, strength, reverb in self._sounds:
            span = slice(start, start + sound.shape[1])
            dry[:, span] += strength * sound
            sent[:, span] += strength * reverb * sound
        echo = min(0.75 * self.beat * self.step_seconds, 0.33)
        mix = 0.5 * mixing.convolved(sent, mixing.hall(self.hall, echo))
        mix[:, :dry.shape[1]] += dry
        return mix


class Section:
    def __init__(self, piece, start, chords, key, level):
        self.piece = piece
        self.start = start
        self.chords = chords
        self.key = key
        self.level = level

    def melody(self, instrument, line, level=0, octave=0):
        for step, length, name in self._line(line):
            self._play(instrument, step, length, pitch_of(name) + 12 * octave, level)

    def harmony(self, instrument, line, level=-7, octave=0):
        """A second voice that shadows `line` on the nearest chord note at least a third below."""
        for step, length, name in self._line(line):
            below = self.chords[step].voiced_from(pitch_of(name) - 14)
            consonant = [pitch for pitch in below if pitch_of(name) - pitch != 6]
            self._play(instrument, step, length, consonant[-1] + 12 * octave, level)

    def pad(self, instrument, lowest="F#3", level=-10):
        """Holds each chord."""
        step = 0
        for chord, run in itertools.groupby(self.chords):
            length = len(list(run))
            self._play_chord(instrument, step, length, lowest, level)
            step += length

    def stabs(self, instrument, rhythm, lowest="A3", level=-9):
        """Strikes the chord at every "x" of a repeating rhythm."""
        for step, length, _ in self._repeated(rhythm):
            self._play_chord(instrument, step, length, lowest, level)

    def figure(self, instrument, degrees, lowest, level=-10):
        """Repeats a pattern of chord degrees, rooted at or above `lowest`: bass lines and arpeggios."""
        for step, length, degree in self._repeated(degrees):
            pitch = self.chords[step].degree(int(degree), pitch_of(lowest) - self.key)
            self._play(instrument, step, length, pitch, level)

    def drums(self, groove, fill=None, crash=False, level=-3):
        """Repeats a groove, {drum: strokes}, with one character a step. A fill replaces the last bar."""
        end = len(self.chords)
        fill_start = end - self.piece.bar if fill else end
        self._beat(groove, range(fill_start), level)
        self._beat(fill or {}, range(fill_start, end), level)
        if crash:
            self._beat({"crash": "X"}, [0], level)

    def _line(self, line):
        notes, length = read_line(line, self.piece.bar)
        if length != len(self.chords):
            raise ValueError(f"{length} steps over {len(self.chords)} steps of chords: {line}")
        return notes

    def _repeated(self, pattern):
        notes, period = read_line(pattern, self.piece.bar)
        return [(start + step, length, name) for start in range(0, len(self.chords), period)
                for step, length, name in notes if start + step < len(self.chords)]

    def _play_chord(self, instrument, step, length, lowest, level):
        pitches = self.chords[step].voiced_from(pitch_of(lowest) - self.key)
        for pitch in pitches:
            self._play(instrument, step, length, pitch, level - 10 * np.log10(len(pitches)))

    def _play(self, instrument, step, length, pitch, level):
        seconds = length * self.piece.step_seconds
        held = seconds - min(0.03, 0.15 * seconds)  # a breath between notes
        accent = 0 if step % self.piece.beat == 0 else -1
        self.piece.place(self.start + step, instrument.note(pitch + self.key, held),
                         mixing.gain(self.level + level + accent), instrument.reverb)

    def _beat(self, groove, steps, level):
        for name, strokes in groove.items():
            sound, reverb = drum(name)
            for step in steps:
                if strength := _STROKES.get(strokes[step % len(strokes)]):
                    self.piece.place(self.start + step, sound, strength * mixing.gain(self.level + level + 6), reverb)
