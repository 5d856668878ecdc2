"""Instruments and a mixing desk. A sound is an array of samples at RATE; a stereo one has two columns."""

import numpy as np
from scipy import signal

RATE = 44100
STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
chance = np.random.default_rng(7)


def hertz(note):
    """The pitch of a note such as "A4" or "F#3"."""
    return 440 * 2 ** ((STEPS[note[0]] + ("#" in note)) / 12 + int(note[-1]) - 4)


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def envelope(t, attack, release):
    """Opens and closes smoothly, so that neither end clicks."""
    return np.sin(np.clip(t / attack, 0, 1) * np.pi / 2) ** 2 * np.sin(np.clip((t[-1] - t) / release, 0, 1) * np.pi / 2) ** 2


def noise(seconds, low, high):
    band = signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos")
    samples = signal.sosfilt(band, chance.standard_normal(int(seconds * RATE)))
    return samples / samples.std()


def struck(pitch, modes, seconds, attack=0.001):
    """A body that rings in `modes`: (ratio to the pitch, loudness, seconds to die to a third)."""
    t = clock(seconds)
    ring = sum(level * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-t / life)
               for ratio, level, life in modes if pitch * ratio < RATE / 2.5)
    return ring * envelope(t, attack, seconds / 4)


def burst(seconds, low, high, attack=0.001):
    t = clock(seconds)
    return noise(seconds, low, high) * np.exp(-t / (seconds / 5)) * envelope(t, attack, seconds / 4)


def wood(pitch, life=0.02):
    knock = struck(pitch, [(1, 1, life), (1.58, 0.45, life * 0.6), (2.42, 0.3, life * 0.4), (3.9, 0.12, life * 0.2)],
                   life * 7)
    return mix((0, knock), (0, 0.12 * burst(0.012, 1200, 5000)))


def marimba(note):
    return struck(hertz(note), [(1, 1, 0.2), (3.93, 0.22, 0.05), (9.2, 0.04, 0.015)], 0.9, attack=0.002)


def chime(note):
    modes = [(1, 1, 0.5), (1.003, 0.4, 0.6), (2, 0.22, 0.25), (3.01, 0.1, 0.14), (5.43, 0.05, 0.06)]
    return struck(hertz(note), modes, 1.8, attack=0.002)


def guitar(note, seconds=2.6):
    plucked_at = 0.19
    modes = [(n * (1 + 2e-5 * n * n), np.sin(np.pi * n * plucked_at) / n ** 1.55, 1.05 / n ** 0.75) for n in range(1, 15)]
    return mix((0, struck(hertz(note), modes, seconds, attack=0.004)), (0, 0.008 * burst(0.04, 200, 2500)))


def blown(note, seconds, harmonics, breath, attack):
    t = clock(seconds)
    vibrato = 1 + 0.004 * np.sin(2 * np.pi * 4.9 * t) * np.clip((t - 0.25) / 0.5, 0, 1)
    phase = 2 * np.pi * np.cumsum(hertz(note) * vibrato) / RATE
    swell = envelope(t, attack, min(0.25, seconds / 2)) * (1 - 0.25 * t / seconds)
    # The upper harmonics come in with the breath, as they do in a real pipe.
    tone = sum(level * np.sin(n * phase) * swell ** (1 + 0.4 * (n - 1)) for n, level in enumerate(harmonics, 1))
    return tone + breath * noise(seconds, hertz(note), hertz(note) * 4) * swell


def flute(note, seconds):
    return blown(note, seconds, [1, 0.24, 0.1, 0.025], breath=0.022, attack=0.07)


def horn(note, seconds):
    return blown(note, seconds, [1, 0.8, 0.5, 0.28, 0.14, 0.06, 0.03], breath=0.008, attack=0.035)


def strings(note, seconds):
    t = clock(seconds)
    players = sum(np.sin(2 * np.pi * hertz(note) * detune * n * t + chance.uniform(0, 6)) / n ** 1.8
                  for detune in (0.9975, 1, 1.003) for n in range(1, 7))
    return players / 3 * envelope(t, seconds / 3, seconds / 3)


def pan(sound, position):
    """`position` runs from -1, left, to 1."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, [np.cos(angle), np.sin(angle)])


def mix(*parts):
    """Sums (start in seconds, sound) pairs."""
    placed = [(max(0, round(start * RATE)), sound) for start, sound in parts]
    total = np.zeros((max(start + len(sound) for start, sound in placed), *placed[0][1].shape[1:]))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def run(instrument, notes, gap):
    return mix(*((i * gap, instrument(note)) for i, note in enumerate(notes.split())))


def room(sound, seconds, wet):
    """Adds the echo of a soft room."""
    if sound.ndim == 2:
        return np.stack([room(channel, seconds, wet) for channel in sound.T], axis=1)
    echo = burst(seconds, 150, 3800, attack=0.03)
    return mix((0, sound), (0, wet * signal.fftconvolve(sound, echo / np.linalg.norm(echo))))


def looped(sound, seconds):
    """Folds what rings on past `seconds` back onto the start, so that the loop has no seam."""
    length = round(seconds * RATE)
    loop = np.zeros((length, *sound.shape[1:]))
    for start in range(0, len(sound), length):
        piece = sound[start:start + length]
        loop[:len(piece)] += piece
    return loop
