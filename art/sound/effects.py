"""The sound effects: one function for each file, built from a few ingredients."""
import functools

import numpy as np

from . import mixing
from .drums import cymbal, hiss, skin
from .instruments import BRASS, CELESTA, CHIMES, CHOIR, HARP, ORGAN, PULSE_LEAD, TRUMPET, VIBES
from .notation import pitch_of
from .waves import (clock, curve, gate, glide, noise, oscillator, partials, pulse, samples, saw, sine, strike,
                    swept_noise, vowel)

CEILING = 0.6
_LOUDEST_MOMENT = 0.1  # seconds over which an effect's loudness is judged


def layered(*layers):
    """Mixes layers of (start in seconds, strength, signal) into one stereo signal."""
    mix = np.zeros((2, max(samples(start) + signal.shape[-1] for start, _, signal in layers)))
    for start, strength, signal in layers:
        mix[:, samples(start):samples(start) + signal.shape[-1]] += strength * signal
    return mix


def effect(loudness=-14, room=0.0):
    """Turns a function that returns layers into one that returns a finished effect."""
    def decorate(layers):
        @functools.wraps(layers)
        def render():
            mix = layered(*layers())
            if room:
                mix = layered((0, 1, mix), (0, 0.3, mixing.convolved(mix, mixing.hall(room, 0.11))))
            return _mastered(mix, loudness)
        return render
    return decorate


def _mastered(mix, loudness):
    window = samples(_LOUDEST_MOMENT)
    padded = mixing.without_rumble(np.pad(mix, ((0, 0), (window, window))))
    energy = np.cumsum(mixing.heard_power(padded))
    padded *= mixing.gain(loudness) / np.sqrt((energy[window:] - energy[:-window]).max() / window)
    mix = mixing.limited(padded, CEILING, block=32)[:, window:-window]
    # Only twenty effects play at once, so none may hold its place with silence.
    audible = np.flatnonzero(abs(mix).max(axis=0) > 0.001)[-1] + 1
    return mix[:, :audible] * gate(np.arange(audible), 16, 200)


# Ingredients

def run(instrument, names, gap, held=0.08):
    """Notes one after another, or a chord if `gap` is 0."""
    return 0.5 * layered(*[(i * gap, 1, instrument.note(pitch_of(name), held)) for i, name in enumerate(names.split())])


def blip(seconds, *frequencies):
    t = clock(seconds)
    return oscillator(glide(t, *frequencies), pulse(0.5, 2500)) * strike(t, seconds / 2)


def metal(frequency, decay):
    t = clock(5 * decay)
    modes = [(1, 1, decay), (1.51, 0.6, decay * 0.8), (2.32, 0.5, decay * 0.6), (3.77, 0.3, decay * 0.4)]
    return 0.5 * partials(t, frequency, modes) * gate(t, 0.001, decay)


def knock(frequency):
    return skin(0.1, 1.5 * frequency, frequency, 0.018) + 0.5 * hiss(0.1, 800, 3500, 0.006)


def whoosh(seconds, *centres):
    t = clock(seconds)
    return swept_noise(t, *centres) * gate(t, 0.6 * seconds, 0.4 * seconds)


def blast(seconds, brightness):
    t = clock(seconds)
    fire = np.array([noise(t, 60, 350, side) * strike(t, seconds / 3.5) for side in (1, 2)])
    return np.tanh(fire + 1.2 * swept_noise(t, brightness, brightness / 6, 90) * strike(t, seconds / 5)
                   + 1.3 * skin(seconds, 150, 45, seconds / 6))


def roar(seconds, roughness, *frequencies):
    t = clock(seconds)
    pitch = glide(t, *frequencies) * (1 + 0.035 * noise(t, 10, 60))
    throat = oscillator(pitch, vowel(550, 1200, 2400)) * (1 + 0.6 * np.sin(2 * np.pi * roughness * t))
    return np.tanh(2.5 * throat + 0.3 * noise(t, 400, 2000)) * gate(t, 0.1 * seconds, 0.5 * seconds)


def sparks(seconds):
    t = clock(seconds)
    arcs = noise(t, 15, 70) > 0.15
    buzz = oscillator(110 * 2 ** (0.6 * noise(t, 8, 30)), saw(6000))
    return (0.7 * buzz + 0.7 * noise(t, 1800, 7000)) * (0.2 + 0.8 * arcs) * strike(t, seconds / 2)


def scattered(count, seconds, low, high, grain):
    """Many `grain(frequency)` at random times, pitches and places: bubbles, embers, rubble."""
    chance = np.random.default_rng(count)
    return layered(*[(start, 1 - 0.7 * start / seconds,
                      mixing.panned(grain(chance.uniform(low, high)), chance.uniform(-0.7, 0.7)))
                     for start in np.sort(chance.uniform(0, seconds, count))])


def bubble(frequency):
    t = clock(0.07)
    return sine(glide(t, frequency, 2 * frequency)) * strike(t, 0.025)


def glint(frequency):
    return metal(frequency, 0.04)


def slash(edge, weight):
    return [(0, 0.8, whoosh(0.08, edge / 2, 2 * edge)), (0.05, 0.6, metal(edge, 0.05)),
            (0.05, 0.7, hiss(0.15, edge, 8000, 0.03)), (0.05, 1, skin(0.18, 2 * weight, weight, 0.04))]


# Buttons and the shop

@effect(-17)
def button():
    return [(0, 1, blip(0.04, 880, 880)), (0.035, 1, blip(0.08, 1175, 1175))]


@effect(-18)
def close():
    return [(0, 1, blip(0.04, 740, 740)), (0.04, 1, blip(0.09, 494, 440))]


@effect(-19)
def click():
    return [(0, 1, knock(900))]


@effect(-16)
def refusal():
    return [(start, 1, blip(0.13, pitch, 0.94 * pitch)) for start in (0, 0.13) for pitch in (185, 196)]


@effect(room=0.6)
def purchase():
    return [(0, 0.8, knock(300)), (0.03, 0.5, scattered(9, 0.25, 2400, 4200, glint)),
            (0.1, 1, run(VIBES, "A5 D6 F#6", 0.06))]


@effect(room=0.9)
def reward():
    return [(0, 1, run(CELESTA, "A5 D6 E6 A6", 0.075)), (0.22, 0.25, scattered(12, 0.5, 3000, 5500, glint))]


@effect(-16, room=0.9)
def crystal():
    return [(0, 1, run(CELESTA, "E6 B6", 0.05)), (0, 0.4, metal(2637, 0.15))]


@effect(-16)
def hire():
    return [(0, 1, knock(220)), (0.02, 0.5, run(PULSE_LEAD, "D5 A5", 0.055, 0.05))]


@effect(room=0.4)
def hammering():
    return [(0, 1, knock(330)), (0.13, 1, knock(370)), (0.26, 1, knock(440)), (0.26, 0.5, metal(1760, 0.09))]


@effect(-16, room=0.8)
def restored():
    return [(0.2, 1, run(HARP, "D5 F#5 A5 D6 F#6", 0.05)), (0, 0.25, whoosh(0.5, 800, 5000))]


# Fireballs

@effect(-19)
def alarm():
    """Loops for as long as a fireball falls, so it is a watch bell and not a siren."""
    t = clock(0.44)
    bell = [(1, 1, 0.2), (2, 0.4, 0.12), (2.76, 0.3, 0.08)]
    return [(start, 1, partials(t, pitch, bell) * gate(t, 0.003, 0.1)) for start, pitch in ((0, 880), (0.44, 622))]


@effect()
def lock_on():
    return [(0, 1, blip(0.05, 1568, 1568)), (0.06, 1, blip(0.07, 2093, 2093)), (0.08, 0.6, whoosh(0.4, 400, 3500))]


@effect(room=0.5)
def explosion_small():
    return [(0, 1, blast(0.55, 3000))]


@effect(-12, room=1.2)
def explosion_big():
    return [(0, 1, blast(1.9, 4000)), (0.16, 0.6, blast(0.9, 2000)), (0.3, 0.25, scattered(16, 1.1, 150, 600, knock))]


# The altar and its spirits

@effect(-20)
def altar_tap():
    """Heard thousands of times: short, round and on the march's fifth."""
    t = clock(0.09)
    return [(0, 1, partials(t, 880, [(1, 1, 0.03), (2, 0.15, 0.015), (0.5, 0.5, 0.02)]) * gate(t, 0.003, 0.03))]


@effect(room=1)
def altar_full():
    return [(0, 0.5, whoosh(0.3, 600, 6000)), (0, 1, run(HARP, "A4 D5 E5 A5 D6 E6", 0.035)),
            (0.2, 1, run(CELESTA, "A6 D6", 0))]


@effect(room=0.9)
def cinder_arrives():
    return [(0, 1, whoosh(0.9, 150, 1500, 500)), (0.25, 0.7, roar(0.7, 42, 190, 300, 170)),
            (0.2, 0.4, scattered(22, 0.9, 1200, 3000, knock))]


@effect(room=1.2)
def maris_arrives():
    return [(0, 0.5, whoosh(1, 400, 2500, 900)), (0, 0.6, scattered(20, 1, 350, 1100, bubble)),
            (0.15, 0.7, run(CHOIR, "A4 E5 B5", 0.12, 0.5))]


@effect(room=1.1)
def zephra_arrives():
    t = clock(0.65)
    cry = oscillator(glide(t, 1300, 2300, 2100, 1900, 1400) * (1 + 0.03 * np.sin(2 * np.pi * 38 * t)), saw(3500))
    return [*[(0.18 * beat, 0.8, whoosh(0.2, 250, 900)) for beat in range(3)], (0.4, 0.6, cry * gate(t, 0.04, 0.35))]


@effect(-13, room=1.2)
def orogan_arrives():
    return [(0, 1, blast(0.6, 900)), (0.35, 1, blast(0.7, 700)), (0.4, 0.8, roar(1.1, 19, 55, 78, 48))]


@effect(room=1.2)
def reaper_arrives():
    return [(0, 0.5, whoosh(0.5, 4000, 500)), (0.1, 0.8, run(ORGAN, "D5 G#5 A5 F6 D6", 0.09)),
            (0.5, 0.7, run(CHIMES, "D4 G#4", 0))]


# The summons' blows come 0.15 s apart and cut each other off, so each says what it is at once.

@effect(-15)
def fire_blow():
    return [(0, 1, blast(0.35, 2200)), (0, 0.4, scattered(7, 0.2, 1500, 3000, knock))]


@effect(room=0.8)
def water_surge():
    return [(0, 1, whoosh(1.1, 200, 700, 3000, 1200)), (0.3, 0.5, scattered(18, 0.8, 300, 900, bubble))]


@effect(-15)
def water_blow():
    return [(0, 0.7, hiss(0.35, 900, 5000, 0.08)), (0, 1, bubble(220)),
            (0.02, 0.6, scattered(6, 0.2, 500, 1400, bubble))]


@effect(-15)
def lightning_blow():
    return [(0, 1, sparks(0.3)), (0, 0.7, blip(0.09, 3000, 300)), (0, 0.7, skin(0.3, 160, 60, 0.07))]


@effect(room=0.9)
def meteor_fall():
    t = clock(1.1)
    return [(0, 0.35, sine(glide(t, 2200, 1300, 400)) * gate(t, 0.3, 0.2)), (0, 1, whoosh(1.2, 1500, 500, 110))]


@effect()
def rock_blow():
    return [(0, 1, blast(0.45, 800)), (0, 0.7, knock(130)), (0.03, 0.5, scattered(8, 0.25, 180, 520, knock))]


@effect(-16, room=0.7)
def reaper_shuffles():
    return [(0.045 * card, 0.5 + 0.03 * card, hiss(0.04, 1200 + 150 * card, 6000, 0.007)) for card in range(16)]


@effect(room=0.8)
def reaper_swings():
    return [(0, 1, whoosh(0.25, 300, 4500)), (0.18, 0.6, metal(2350, 0.2))]


@effect(-13, room=0.6)
def reaper_cuts():
    return [(0.14 * cut + start, strength, sound) for cut, edge in enumerate((2600, 2100, 3100))
            for start, strength, sound in slash(edge, 90)]


@effect(room=1.3)
def reaper_laughs():
    return [(0, 0.5, run(CHIMES, "D4", 0)),
            *[(0.14 * ha, 0.8 - 0.1 * ha, roar(0.11, 30, 340 - 25 * ha, 280 - 25 * ha)) for ha in range(5)]]


@effect(-13, room=1.4)
def dragon_wakes():
    return [(0, 0.6, run(CELESTA, "D5 A5 E6 B6 F#7", 0.07)), (0.3, 1, roar(1.5, 31, 95, 175, 160, 80)),
            (0.3, 0.3, scattered(24, 1.5, 2500, 6000, glint))]


@effect(-19)
def dragon_ice():
    """Up to five of these overlap."""
    return [(0, 0.8, hiss(0.2, 2500, 9000, 0.03)), (0, 0.7, knock(420)),
            (0, 0.7, scattered(5, 0.12, 2200, 5200, glint))]


@effect(-12, room=1.4)
def dragon_thunder():
    return [(0, 1, sparks(1)), (0, 0.8, hiss(0.3, 1000, 8000, 0.05)), (0.08, 1, blast(2, 1800))]


# Kael the Skyblade

def _sword_stroke(edge, weight):
    return effect(-15)(lambda: slash(edge, weight))


sword_1 = _sword_stroke(1900, 120)
sword_2 = _sword_stroke(2400, 150)
sword_3 = _sword_stroke(1500, 95)
sword_4 = _sword_stroke(2900, 170)
sword_5 = _sword_stroke(1200, 75)


@effect(room=0.7)
def sword_charge():
    t = clock(1.1)
    shimmer = 1 + 0.5 * sine(curve(t, 8, 30))
    return [(0, 0.6, oscillator(glide(t, 110, 880), saw(3000)) * shimmer * gate(t, 0.8, 0.1)),
            (0, 0.5, whoosh(1.2, 300, 6000))]


@effect(-12, room=1.1)
def sword_finish():
    return [*slash(2200, 70), (0.05, 0.7, metal(1175, 0.3)), (0.1, 1, blast(1.1, 5000))]


# The casino

@effect(room=0.9)
def casino_doors():
    return [(0, 1, run(VIBES, "F4 A4 C5 D5 F5 A5 C6 D6", 0.05)), (0.45, 1, run(BRASS, "F4 A4 D5 G5", 0, 0.35)),
            (0.45, 0.5, cymbal(1, 0.25, 0.1))]


@effect(room=0.6)
def casino_challenge():
    return [(0, 1, run(TRUMPET, "C5 F5 A5", 0.07, 0.06)), (0.21, 1, run(TRUMPET, "C6", 0, 0.2))]


@effect(-16)
def casino_bet():
    return [(start, 1, knock(pitch)) for start, pitch in ((0, 1500), (0.06, 1900), (0.1, 1700), (0.125, 2100))]


@effect(-18)
def roulette_spin():
    """The wheel turns for 5.4 to 6 s; the ball has all but settled by the shorter of those."""
    t = clock(5.4)
    frets = np.cumsum(np.geomspace(0.04, 0.26, 46)) - 0.04
    return [(0, 0.12, swept_noise(t, 1400, 900, 300) * gate(t, 0.1, 4)),
            *[(start, 1, mixing.panned(knock(1250 + 130 * (i % 3)), 0.5 * np.sin(i / 2)))
              for i, start in enumerate(frets)]]


@effect(room=0.8)
def roulette_stop():
    return [(0, 1, knock(700)), (0.07, 0.6, knock(800)), (0.12, 1, run(CELESTA, "C6 F6", 0, 0.3))]
