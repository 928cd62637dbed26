"""The orchestra. Every instrument is levelled, so a score's decibels mean the same for all of them."""
import functools
from dataclasses import dataclass
from typing import Callable

import numpy as np

from .mixing import panned
from .waves import clock, gate, harmonics, noise, oscillator, partials, pulse, rms, samples, saw, vowel


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


@dataclass(frozen=True)
class Instrument:
    voice: Callable  # (frequency, seconds held) -> signal
    pan: float = 0
    reverb: float = 0.5

    @functools.cache
    def note(self, pitch, seconds):
        return panned(self.voice(hertz(pitch), seconds), self.pan) / self._strength(pitch)

    @functools.cache
    def _strength(self, pitch):
        return rms(self.voice(hertz(pitch), 0.4)[..., :samples(0.4)])


def blown(soft, loud, attack, release, vibrato=0.0, scoop=0.0, breath=0.0, sustain=0.8):
    """A held note whose tone opens from `soft` to `loud`. Vibrato and scoop are in semitones."""
    def voice(frequency, seconds):
        t = clock(seconds + release)
        bend = vibrato * np.sin(2 * np.pi * 5.6 * t) * np.clip((t - 0.18) / 0.3, 0, 1) - scoop * np.exp(-t / 0.025)
        pitch = frequency * 2 ** (bend / 12)
        level = gate(t, attack, release) * (sustain + (1 - sustain) * np.exp(-t / 0.18))
        opening = level * (1 - np.exp(-t / (2 * attack)))
        wave = oscillator(pitch, soft) * (1 - opening) + oscillator(pitch, loud) * opening
        if breath:
            wave += breath * noise(t, 2 * frequency, 4 * frequency) * (0.3 + np.exp(-t / 0.05))
        return wave * level
    return voice


def ensemble(spectrum, attack, release, detune=0.09, sustain=1.0):
    """Five players, slightly apart in pitch and spread across the stage."""
    def voice(frequency, seconds):
        t = clock(seconds + release)

        def player(seat, strength):
            bend = detune * (seat + 0.7 * np.sin(2 * np.pi * (5.2 + 0.7 * seat) * t + 5 * seat))
            wave = oscillator(frequency * 2 ** (bend / 12), spectrum, start=seat * seat * 0.37 + seat * 0.21)
            return panned(strength * wave, 0.8 * seat)

        players = player(0, 1) + sum(player(seat, 0.45) for seat in (-1, -0.45, 0.55, 0.9))
        return players * gate(t, attack, release) * (sustain + (1 - sustain) * np.exp(-t / 0.1))
    return voice


def struck(modes, ring):
    """A note that dies away by itself, and is damped `ring` seconds after its written end."""
    def voice(frequency, seconds):
        t = clock(seconds + ring)
        return partials(t, frequency, modes) * gate(t, 0.002, ring)
    return voice


def string_modes(count, slope, decay, pluck_point):
    return [(n * (1 + 0.0001 * n * n), np.sin(np.pi * n * pluck_point) / n ** slope, decay / n ** 0.8)
            for n in range(1, count + 1)]


def _kettledrum(frequency, seconds):
    t = clock(1.3)
    skin = partials(t, frequency, [(1, 1, 0.4), (1.5, 0.5, 0.25), (1.98, 0.35, 0.2), (2.44, 0.2, 0.1)])
    return (skin + 0.6 * noise(t, 80, 900) * np.exp(-t / 0.025)) * gate(t, 0.002, 0.4)


TRUMPET = Instrument(blown(saw(800), saw(3600), 0.018, 0.07, vibrato=0.16, scoop=0.5), pan=0.12)
HORN = Instrument(blown(saw(400), saw(1100), 0.035, 0.12, vibrato=0.06, scoop=0.25), pan=-0.35, reverb=0.7)
TROMBONE = Instrument(blown(saw(350), saw(2000), 0.025, 0.09, vibrato=0.07, scoop=0.6), pan=0.25)
FLUTE = Instrument(blown(harmonics(1, 0.1), harmonics(1, 0.35, 0.16, 0.05, 0.02), 0.035, 0.1,
                         vibrato=0.17, breath=0.04, sustain=0.9), pan=-0.12, reverb=0.7)
OBOE = Instrument(blown(vowel(1100), vowel(1100, 2900), 0.025, 0.08, vibrato=0.14), pan=0.2, reverb=0.6)
CLARINET = Instrument(blown(pulse(0.5, 1000), pulse(0.47, 2400), 0.02, 0.06, vibrato=0.13, scoop=0.4), pan=0.1)
PULSE_LEAD = Instrument(blown(pulse(0.4, 2000), pulse(0.25, 4500), 0.006, 0.05, vibrato=0.25, scoop=0.3))
BASS = Instrument(blown(saw(220), saw(1100), 0.004, 0.04, sustain=0.55), reverb=0.04)

STRINGS = Instrument(ensemble(saw(2600), 0.16, 0.35), reverb=0.7)
VIOLINS = Instrument(ensemble(saw(3800), 0.045, 0.16), pan=-0.15, reverb=0.7)
SPICCATO = Instrument(ensemble(saw(3000), 0.008, 0.05, sustain=0.25), pan=-0.4)
CELLOS = Instrument(ensemble(saw(900), 0.06, 0.2, detune=0.05), pan=0.15, reverb=0.3)
BRASS = Instrument(ensemble(saw(2200), 0.015, 0.08, detune=0.06, sustain=0.6), pan=0.3)
CHOIR = Instrument(ensemble(vowel(700, 1100, 2700), 0.22, 0.45, detune=0.13), reverb=1)
ORGAN = Instrument(ensemble(harmonics(1, 0.8, 0.45, 0.55, 0, 0.3, 0, 0.3, 0, 0, 0, 0.1), 0.012, 0.07, detune=0.03),
                   reverb=0.8)

HARP = Instrument(struck(string_modes(10, 1.6, 0.7, 0.3), ring=0.6), pan=0.45, reverb=0.7)
PIANO = Instrument(struck(string_modes(14, 1.2, 0.9, 0.13), ring=0.09), pan=-0.3, reverb=0.35)
UPRIGHT_BASS = Instrument(struck(string_modes(9, 1.2, 0.5, 0.22), ring=0.06), reverb=0.08)
CELESTA = Instrument(struck([(1, 1, 0.6), (2, 0.2, 0.3), (4, 0.25, 0.12), (7.1, 0.06, 0.04)], ring=0.8),
                     pan=-0.3, reverb=1)
VIBES = Instrument(struck([(1, 1, 0.8), (4, 0.3, 0.2), (10, 0.06, 0.04)], ring=0.25), pan=0.3, reverb=0.6)
CHIMES = Instrument(struck([(0.5, 0.4, 1.4), (1, 1, 1.1), (2, 0.6, 0.7), (2.99, 0.35, 0.45), (4.16, 0.25, 0.25),
                            (5.43, 0.15, 0.12)], ring=1.8), pan=0.3, reverb=0.9)
TIMPANI = Instrument(_kettledrum, pan=-0.15)
