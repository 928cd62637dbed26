"""Oscillators, envelopes and filters. A signal is a NumPy array; a stereo one has two rows."""
import numpy as np

RATE = 44100
TOP_FREQUENCY = 15000  # partials above this would only alias or hiss
_TABLE_SIZE = 4096


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def curve(t, *values):
    """A line through `values`, which are spread evenly over the times `t`."""
    return np.interp(t, np.linspace(0, t[-1], len(values)), values)


def glide(t, *frequencies):
    """Like `curve`, but even in pitch."""
    return np.exp(curve(t, *np.log(frequencies)))


def gate(t, attack, release):
    """Rises over the first `attack` seconds and falls over the last `release`."""
    return np.minimum(t / attack, 1) * np.minimum((t[-1] - t) / release, 1) ** 2


def strike(t, decay):
    """The envelope of something hit: at once to the top, then dying away."""
    return np.exp(-t / decay) * gate(t, 0.001, t[-1] / 4)


def sine(frequency):
    """A sine that follows a frequency for each sample."""
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def oscillator(frequency, spectrum, start=0.0):
    """A wave free of aliasing. `spectrum(n, hertz)` gives the strength of each harmonic."""
    n = np.arange(1, max(2, min(int(TOP_FREQUENCY / frequency.max()), 200) + 1))
    table = np.fft.irfft(np.append(0, -1j * spectrum(n, n * frequency.mean())), _TABLE_SIZE)
    position = (start + np.cumsum(frequency) / RATE) % 1 * _TABLE_SIZE
    return np.interp(position, np.arange(_TABLE_SIZE + 1), np.append(table, table[0]) * _TABLE_SIZE / 2)


def saw(cutoff):
    return lambda n, hertz: 1 / n / np.hypot(1, (hertz / cutoff) ** 2)


def pulse(width, cutoff):
    return lambda n, hertz: np.sin(np.pi * n * width) * saw(cutoff)(n, hertz)


def harmonics(*strengths):
    return lambda n, hertz: np.interp(n, np.arange(1, len(strengths) + 1), strengths, right=0)


def vowel(*formants):
    """A voice: `formants` are the resonances of the mouth, in hertz."""
    return lambda n, hertz: (0.15 / n + sum(1 / (1 + ((hertz - f) / (0.18 * f)) ** 2) for f in formants)) / n


def partials(t, frequency, modes):
    """A struck body. Each mode is (frequency ratio, strength, decay in seconds)."""
    return sum(strength * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / decay)
               for ratio, strength, decay in modes if frequency * ratio < TOP_FREQUENCY)


def band(hertz, low, high):
    """The gain of a band-pass filter whose skirts fall by 12 dB an octave."""
    return 1 / np.hypot(1, (low / np.maximum(hertz, 1e-3)) ** 2) / np.hypot(1, (hertz / high) ** 2)


def filtered(signal, gain):
    """Applies `gain(hertz)`, treating the signal as a loop."""
    length = signal.shape[-1]
    return np.fft.irfft(np.fft.rfft(signal) * gain(np.fft.rfftfreq(length, 1 / RATE)), length)


def rms(signal):
    return np.sqrt(np.mean(signal ** 2))


def noise(t, low, high, seed=0):
    """Noise between two frequencies, as strong as a sine, and the same on every run."""
    white = np.random.default_rng([seed, int(low), int(high)]).standard_normal(len(t))
    coloured = filtered(white, lambda hertz: band(hertz, low, high))
    return 0.7 * coloured / rms(coloured)


def swept_noise(t, *centres):
    """Noise whose pitch glides through `centres`, made by fading between fixed bands."""
    octave = np.log2(glide(t, *centres))
    bands = np.arange(octave.min() - 0.5, octave.max() + 1, 0.5)
    return sum(noise(t, 2 ** (b - 0.2), 2 ** (b + 0.2)) * np.sqrt(np.maximum(0, 1 - 2 * abs(octave - b)))
               for b in bands)
