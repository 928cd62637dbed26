"""The mixing desk: stereo placing, echo, loudness and limiting."""
import numpy as np

from .waves import RATE, band, clock, filtered, noise, samples


def gain(decibels):
    return 10 ** (decibels / 20)


def panned(signal, pan):
    """Places a signal between left (-1) and right (1) at constant power."""
    angle = (pan + 1) * np.pi / 4
    return np.sqrt(2) * np.array([[np.cos(angle)], [np.sin(angle)]]) * signal


def hall(seconds, echo):
    """The response of a stereo room that rings for `seconds`, with an echo that bounces between its sides."""
    t = clock(seconds)
    sides = np.array([noise(t, 250, 2000, side) * np.exp(-6.9 * t / seconds)
                      + 0.5 * noise(t, 2000, 6000, side) * np.exp(-14 * t / seconds) for side in (1, 2)])
    sides *= np.clip(t / 0.02 - 1, 0, 1)
    sides /= np.sqrt(np.sum(sides ** 2) / 2) * 2.2
    soft_click = np.hanning(9) / np.hanning(9).sum()
    for bounce in range(1, min(5, int(seconds / echo))):
        start = samples(bounce * echo)
        sides[bounce % 2, start:start + len(soft_click)] += soft_click * 0.6 ** bounce
    return sides


def convolved(signal, response):
    length = signal.shape[-1] + response.shape[-1]
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size), size)[:, :length]


def folded(signal, length):
    """Lays whatever rings on past `length` over the beginning, so that the loop has no seam."""
    padded = np.pad(signal, ((0, 0), (0, -signal.shape[1] % length)))
    return padded.reshape(2, -1, length).sum(axis=1)


def without_rumble(signal):
    return filtered(signal, lambda hertz: band(hertz, 35, 16000))


def brightened(signal):
    """Lifts the treble by 3 dB, which a full arrangement needs on small speakers."""
    return filtered(signal, lambda hertz: 1 + 0.41 * band(hertz, 2500, RATE))


def heard_power(signal):
    """Each sample's power, weighted roughly as broadcast loudness meters weight it."""
    weighted = filtered(signal, lambda hertz: band(hertz, 60, RATE) * (1 + 0.58 * band(hertz, 1500, RATE)))
    return np.sum(weighted ** 2, axis=0)


def limited(signal, ceiling, block=128, reach=6):
    """Turns the signal down smoothly around every peak above `ceiling`, treating it as a loop."""
    length = signal.shape[1]
    peaks = np.maximum.reduceat(abs(signal).max(axis=0), np.arange(0, length, block))
    needed = ceiling / np.maximum(peaks, ceiling)
    held = np.min([np.roll(needed, shift) for shift in range(-reach - 1, reach + 2)], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in range(-reach, reach + 1)], axis=0)
    return signal * np.interp(np.arange(length), (np.arange(len(smooth)) + 0.5) * block, smooth, period=length)
