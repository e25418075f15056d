"""Oscillators, envelopes and filters. A sound is a numpy array of samples; times are seconds, pitches hertz."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """Of a note such as "A4" or "Bb3"."""
    step = SEMITONES[note[0]] + note.count("#") - note[1:].count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((step - 57) / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def glide(seconds, *pitches):
    """Passes through the pitches at even intervals."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(pitches)), np.log(pitches)))


def dive(seconds, start, end, time):
    """A pitch that falls quickly and then settles, like a struck drum's."""
    return end + (start - end) * np.exp(-clock(seconds) / time)


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def sine(pitch):
    return np.sin(phase(pitch))


def buzz(pitch, harmonics=16, step=1, slope=1):
    """A sawtooth, or with a step of 2 a square, without the harmonics that would alias."""
    angle = phase(pitch)
    return sum(np.sin(k * angle) / k ** slope * (k * pitch < RATE * 0.4) for k in range(1, harmonics + 1, step))


def noise(seconds, seed=0):
    return np.random.RandomState(seed).standard_normal(len(clock(seconds)))


def unit(sound):
    return sound / np.abs(sound).max()


def shaped(sound, gain_at):
    """Filters by a function from pitch to gain. The sound is taken as circular, so a loop stays seamless."""
    pitches = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(sound) * gain_at(pitches), len(sound))


def band(sound, low, high):
    return shaped(sound, lambda pitch: ((1 + (low / pitch) ** 4) * (1 + (pitch / high) ** 4)) ** -0.5)


def hiss(seconds, low, high, seed=0):
    return unit(band(noise(seconds, seed), low, high))


def swept(sound, centre, damping=0.5):
    """A resonant band-pass whose centre moves sample by sample."""
    low = middle = 0.0
    result = []
    for sample, tuning in zip(sound.tolist(), (2 * np.sin(np.pi * centre / RATE)).tolist()):
        low += tuning * middle
        middle += tuning * (sample - low - damping * middle)
        result.append(middle)
    return unit(np.array(result))


def held(sound, attack=0.002, release=0.01):
    time = np.arange(len(sound)) / RATE
    return sound * np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)


def struck(sound, decay, attack=0.001):
    return held(sound * np.exp(-np.arange(len(sound)) / RATE / decay), attack, len(sound) / RATE * 0.15)


def swelling(sound, peak=0.5):
    """Rises to a peak at that share of its length and sinks again."""
    return sound * np.sin(np.interp(np.linspace(0, 1, len(sound)), (0, peak, 1), (0, np.pi / 2, np.pi))) ** 2


def driven(sound, drive):
    return np.tanh(unit(sound) * drive)


def after(seconds, sound):
    return np.concatenate((np.zeros(round(seconds * RATE)), sound))


def layers(*sounds):
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[:len(sound)] += sound
    return total


def in_room(sound, seconds=0.3, wet=0.2, seed=1):
    echo = after(0.012, struck(hiss(seconds, 250, 5000, seed), seconds / 5))
    length = len(sound) + len(echo)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echo / np.linalg.norm(echo), size))[:length]
    return layers(sound, wet * tail)


def ringing(pitch, decay, partials):
    """A struck body with (ratio, strength) partials, of which the high ones die first."""
    time = clock(decay * 5)
    return layers(*(strength * struck(np.sin(2 * np.pi * pitch * ratio * time), decay / ratio ** 0.7)
                    for ratio, strength in partials if pitch * ratio < RATE * 0.4))


def bell(pitch, decay=0.15):
    return ringing(pitch, decay, ((1, 1), (2, 0.35), (3, 0.12), (4.2, 0.08)))


def clink(pitch, decay=0.06):
    return ringing(pitch, decay, ((1, 1), (1.51, 0.5), (2.76, 0.35), (4.07, 0.15)))


def knock(pitch, decay=0.03):
    return ringing(pitch, decay, ((1, 1), (2.3, 0.5), (3.9, 0.3)))


def thump(start, end, decay):
    return struck(sine(dive(decay * 5, start, end, decay * 0.4)), decay)


def horn(pitch, seconds):
    waver = 1 + 0.004 * np.sin(2 * np.pi * 5.5 * clock(seconds))
    voices = sum(buzz(pitch * detune * waver, 8, slope=1.4) for detune in (0.998, 1.002))
    return held(unit(voices), 0.015, seconds * 0.5)
