"""The drum kit."""
import functools

import numpy as np

from .mixing import panned
from .waves import clock, noise, partials, sine, strike


def skin(seconds, high, low, decay):
    """A drumhead, whose pitch drops as it settles."""
    t = clock(seconds)
    return sine(low + (high - low) * np.exp(-t / (decay / 4))) * strike(t, decay)


def hiss(seconds, low, high, decay):
    t = clock(seconds)
    return noise(t, low, high) * strike(t, decay)


def cymbal(seconds, decay, ping):
    t = clock(seconds)
    metal = partials(t, 3100, [(ratio, ping, decay) for ratio in (1, 1.19, 1.47, 1.73, 2.11, 2.56, 3.02)])
    return hiss(seconds, 4500, 10000, decay) + metal * strike(t, 1)


# name: (sound, pan, reverb)
_KIT = {
    "kick": (lambda: 2.2 * skin(0.25, 170, 54, 0.075) + 0.3 * hiss(0.25, 1000, 4000, 0.005), 0, 0.03),
    "snare": (lambda: 0.9 * skin(0.3, 260, 185, 0.045) + 1.1 * hiss(0.3, 900, 6500, 0.055), 0.05, 0.35),
    "brush": (lambda: 0.5 * hiss(0.25, 1200, 5000, 0.06), 0.1, 0.3),
    "tom": (lambda: 1.5 * skin(0.4, 220, 135, 0.11) + 0.3 * hiss(0.4, 300, 3000, 0.015), 0.35, 0.3),
    "low_tom": (lambda: 1.7 * skin(0.5, 150, 88, 0.14) + 0.3 * hiss(0.5, 200, 2000, 0.02), -0.35, 0.3),
    "hat": (lambda: 0.42 * hiss(0.09, 7000, 12000, 0.018), 0.4, 0.1),
    "ride": (lambda: 0.22 * cymbal(0.6, 0.17, 0.25), 0.4, 0.2),
    "tambourine": (lambda: 0.3 * cymbal(0.2, 0.045, 0.3), -0.45, 0.3),
    "crash": (lambda: 0.45 * cymbal(2.2, 0.55, 0.08), -0.3, 0.5),
}


@functools.cache
def drum(name):
    """A drum's stereo sound and how much of it goes to the hall."""
    sound, pan, reverb = _KIT[name]
    return panned(sound(), pan), reverb
