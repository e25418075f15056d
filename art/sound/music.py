"""The game's tune: 32 bars of island pop in F major, as verse, verse, chorus and bridge."""

from functools import cache

import numpy as np

from sound.synth import (RATE, band, bell, buzz, clock, held, hertz, hiss, in_room, knock, layers, ringing, sine,
                         struck, thump, unit)

BEAT = 60 / 112
BAR = 4 * BEAT
SWING = 0.04  # Beats by which the off-beat eighths come late.

# The bass note and the voicing of each chord.
CHORDS = {"F": "F2 A3 C4 F4", "C": "C2 G3 C4 E4", "Dm": "D2 A3 D4 F4", "Bb": "Bb1 Bb3 D4 F4", "Gm": "G2 Bb3 D4 G4",
          "Am": "A1 A3 C4 E4"}

# A bar is its chord and eight eighths of melody: a note, "-" to hold it or "." to rest.
VERSE_OPENING = ["F  A4 .  C5 F5 -  C5 A4 C5", "C  G4 -  .  E5 -  D5 C5 . ", "Dm A4 .  D5 F5 -  E5 D5 F5",
                 "Bb D5 -  -  .  .  Bb4 C5 D5"]
VERSE = VERSE_OPENING + ["F  C5 .  F5 A5 -  G5 F5 C5", "C  E5 -  .  G5 -  E5 C5 . ", "Bb D5 .  F5 D5 -  Bb4 C5 D5",
                         "C  C5 -  -  -  .  .  G4 . "]
SECOND_VERSE = VERSE_OPENING + ["F  C5 .  F5 A5 -  G5 F5 A5", "Gm G5 -  .  D5 -  F5 G5 . ",
                                "C  E5 .  G5 E5 -  C5 D5 E5", "F  F5 -  -  -  .  C5 D5 F5"]
CHORUS = ["Bb F5 -  -  D5 -  F5 G5 A5", "C  G5 -  -  E5 -  -  C5 D5", "Am E5 -  -  C5 -  E5 G5 - ",
          "Dm A5 -  G5 F5 -  -  D5 F5", "Bb Bb5 - -  A5 -  F5 D5 F5", "C  G5 -  -  E5 -  G5 A5 G5",
          "F  F5 -  -  C5 -  A4 C5 G5", "F  F5 -  -  -  -  .  .  . "]
BRIDGE = ["Dm D5 -  -  A4 -  -  F4 A4", "Am C5 -  -  E5 -  -  .  . ", "Bb D5 -  -  Bb4 - -  F4 Bb4",
          "F  A4 -  -  C5 -  -  .  . ", "Gm Bb4 - -  D5 -  -  G5 F5", "Dm F5 -  -  D5 -  -  A4 . ",
          "Bb Bb4 . D5 F5 -  D5 Bb4 D5", "C  E5 -  D5 C5 -  .  G4 . "]
BASS_FIGURE = ((0, 1, 1.1), (1.5, 1, 0.4), (2, 1.5, 0.8), (3, 2, 0.4), (3.5, 1.5, 0.4))  # Beat, interval, beats held.


def steady(pitch, seconds):
    return np.full(len(clock(seconds)), float(pitch))


@cache
def marimba(pitch, _seconds):
    return layers(ringing(pitch, 0.22, ((1, 1), (2, 0.2), (4, 0.3))), 0.1 * knock(pitch * 3, 0.008))


@cache
def flute(pitch, seconds):
    time = clock(seconds + 0.06)
    tone = buzz(pitch * (1 + 0.006 * np.minimum(time * 3, 1) * np.sin(2 * np.pi * 5.2 * time)), 5, slope=2.2)
    return 0.6 * held(tone + 0.05 * hiss(seconds + 0.06, pitch, pitch * 4), 0.03, 0.1)


@cache
def chime(pitch, _seconds):
    return 0.8 * bell(pitch, 0.35)


@cache
def pluck(pitch):
    return ringing(pitch, 0.13, [(k, 1 / k) for k in range(1, 9)])


@cache
def pad(pitch):
    return held(sum(buzz(steady(pitch * detune, BAR + 0.3), 5, slope=1.8) for detune in (0.997, 1.003)), 0.35, 0.5)


@cache
def bass(pitch, seconds):
    """Rich in overtones, since a phone cannot play the fundamental."""
    return held(struck(buzz(steady(pitch, seconds), 8, slope=1.45), 0.45, 0.006), release=0.04)


KICK = layers(thump(190, 52, 0.07), 0.15 * knock(700, 0.005))
CLAP = layers(struck(hiss(0.2, 1000, 5500), 0.035), 0.4 * struck(sine(steady(210, 0.12)), 0.025))
SHAKER = struck(hiss(0.09, 5500, 11000), 0.02, 0.008)
CYMBAL = struck(hiss(1.8, 4500, 11000), 0.45)


class Tape:
    """A stereo loop: what rings on past its end is heard at its start."""

    def __init__(self, bars):
        self.channels = np.zeros((2, round(bars * BAR * RATE)))

    def play(self, beat, sound, gain, pan=0):
        start = round((beat + (SWING if beat % 1 >= 0.5 else 0)) * BEAT * RATE)
        places = (start + np.arange(len(sound))) % self.channels.shape[1]
        self.channels[:, places] += np.outer(np.sqrt([(1 - pan) / 2, (1 + pan) / 2]), sound * gain)

    def reverberated(self):
        length = self.channels.shape[1]
        wet = [in_room(channel, 1.1, 0.28, seed) for seed, channel in enumerate(self.channels)]
        return np.array([layers(channel[:length], channel[length:]) for channel in wet])


def play_melody(tape, start, eighths, voices):
    for index, note in enumerate(eighths):
        if note not in "-.":
            length = 1 + next(i for i, later in enumerate(eighths[index + 1:] + ["."]) if later != "-")
            for voice, octave, gain in voices:
                sound = voice(hertz(note) * octave, length * BEAT / 2)
                tape.play(start + index / 2, sound, gain * (0.88 if index % 2 else 1), 0.1)
                tape.play(start + index / 2 + 1.5, sound, gain * 0.1, -0.7)


def play_chord(tape, start, notes, calm, lush):
    for string, pitch in enumerate(map(hertz, notes)):
        for beat in (0.5 + string, 3.5) if calm else (0.5, 1.5, 2.5, 3, 3.5):
            tape.play(start + beat + string * 0.02, pluck(pitch), 0.075 if beat % 1 else 0.045, -0.45)
        if lush:
            tape.play(start, pad(pitch), 0.03, (string - 1) * 0.7)


def play_rhythm(tape, start, root, calm, fill):
    for beat, interval, beats in BASS_FIGURE[:3:2] if calm else BASS_FIGURE:
        tape.play(start + beat, bass(hertz(root) * interval, beats * BEAT), 0.24)
    for beat in (0,) if calm else (0, 1.5, 2):
        tape.play(start + beat, KICK, 0.38)
    for beat in () if calm else (1, 3):
        tape.play(start + beat, CLAP, 0.3, 0.1)
    for eighth in range(8):
        tape.play(start + eighth / 2, SHAKER, 0.13 if eighth % 2 else 0.07, 0.5)
    for beat, pitch in ((2.5, 392), (3, 349), (3.25, 294), (3.5, 262), (3.75, 196)) if fill else ((2.75, 349),):
        tape.play(start + beat, knock(pitch, 0.045), 0.18 if fill else 0.08, -0.3)


def compose():
    """The loop as two channels."""
    sections = ((VERSE, [(marimba, 1, 0.3)]), (SECOND_VERSE, [(marimba, 1, 0.28), (chime, 2, 0.07)]),
                (CHORUS, [(flute, 1, 0.24), (marimba, 0.5, 0.16)]), (BRIDGE, [(chime, 1, 0.28)]))
    tune, rhythm = Tape(8 * len(sections)), Tape(8 * len(sections))
    for number, (bars, voices) in enumerate(sections):
        rhythm.play(number * 32, CYMBAL, 0.12, 0.3)
        for index, bar in enumerate(bars):
            chord, *eighths = bar.split()
            root, *notes = CHORDS[chord].split()
            start, calm = (number * 8 + index) * 4, bars is BRIDGE and index < 6
            play_melody(tune, start, eighths, voices)
            play_chord(tune, start, notes, calm, lush=bars is not VERSE)
            play_rhythm(rhythm, start, root, calm, fill=index == 7)
    return unit(np.array([band(channel, 35, 12000) for channel in tune.reverberated() + rhythm.channels]))
