"""Synthesises content/sounds, levels every clip and checks what the encoder made of it."""

import subprocess
from pathlib import Path

import numpy as np

from sound import effects, music
from sound.synth import RATE, band, held

SOUNDS = Path(__file__).resolve().parents[2] / "content" / "sounds"
RAW = ["-t", "f32", "-r", str(RATE)]
CEILING = 0.84  # Leaves the encoder room to overshoot.
WINDOW = RATE // 10

# Decibels of a clip's loudest tenth of a second. The music is played at full volume beneath everything, and the
# hero's weapons at twice the volume of other sounds and far more often.
EFFECT_LEVEL, HERO_LEVEL, MUSIC_LEVEL = -12, -18, -25


def loudness(channels):
    """Counts only the band that a phone's speaker plays and the ear hears well."""
    energy = np.cumsum(np.pad(np.mean([band(channel, 150, 9000) ** 2 for channel in channels], axis=0), WINDOW))
    return 10 * np.log10((energy[WINDOW:] - energy[:-WINDOW]).max() / WINDOW)


def levelled(sound, level):
    channels = np.atleast_2d(sound)
    for _ in range(3):
        channels = CEILING * np.tanh(channels * 10 ** ((level - loudness(channels)) / 20) / CEILING)
    return channels


def trimmed(sound):
    """Without its inaudible tail, which would keep one of the few voices busy."""
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * 0.006)
    return held(sound[:audible[-1]], 0.0005, 0.02)


def save(name, channels, loops=False):
    file, layout = SOUNDS / f"{name}.ogg", [*RAW, "-c", str(len(channels))]
    subprocess.run(["sox", "-R", *layout, "-", "-C", "4", "--comment", "", file],
                   input=channels.T.astype("<f4").tobytes(), check=True)
    decoded = subprocess.run(["sox", "-R", file, *layout, "-"], stdout=subprocess.PIPE, check=True).stdout
    heard = np.frombuffer(decoded, "<f4").reshape(-1, len(channels)).T
    peak = np.abs(heard).max()
    if peak > 0.99:
        raise ValueError(f"{name} clips")
    if loops and np.abs(heard[:, 0] - heard[:, -1]).max() > np.percentile(np.abs(np.diff(heard)), 99):
        raise ValueError(f"{name} clicks at its seam")
    print(f"sounds/{name}: {heard.shape[1] / RATE:.2f} s, {loudness(heard):.1f} dB, peak {20 * np.log10(peak):.1f} dB")


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for name, sound in effects.one_shots().items():
        save(name, levelled(trimmed(sound), HERO_LEVEL if name.startswith("hero_") else EFFECT_LEVEL))
    save("boss_spin", levelled(effects.boss_spin(), HERO_LEVEL), loops=True)
    save("music", levelled(music.compose(), MUSIC_LEVEL), loops=True)


if __name__ == "__main__":
    main()
