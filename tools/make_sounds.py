#!/usr/bin/env python3
"""Makes the game's sound clips: the background music loop and the five effects, as 16-bit mono WAV files.

Everything is synthesised here from plain waveforms (plucked and bell-like tones with envelopes), so the clips are
our own and can be re-made at any time:  python3 tools/make_sounds.py [content/Sounds]
The output is deterministic: the same script writes the same bytes.
"""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def note(name):
    """'C4', 'F#3', 'Bb4' -> frequency in Hz (A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        n, rest = n + 1, rest[1:]
    elif rest[0] == "b":
        n, rest = n - 1, rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((n + 12 * (octave - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at, gain=1.0):
    start = int(at * RATE)
    if start + len(sound) > len(into):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, v in enumerate(sound):
        into[start + i] += v * gain


def pluck(freq, seconds, decay=6.0, bright=0.35):
    """A plucked tone: a few harmonics, a quick attack and an exponential fall."""
    out = []
    attack = 0.005
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        v = math.sin(2 * math.pi * freq * t)
        v += bright * math.sin(4 * math.pi * freq * t) * math.exp(-3 * decay * t)
        v += 0.5 * bright * math.sin(6 * math.pi * freq * t) * math.exp(-5 * decay * t)
        out.append(env * v / (1 + 1.5 * bright))
    return out


def bell(freq, seconds, decay=3.0):
    """A bell-like tone: inharmonic partials, each fading at its own pace."""
    partials = [(1.0, 1.0, 1.0), (2.76, 0.35, 1.8), (5.4, 0.18, 2.6), (8.9, 0.08, 3.5)]
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / 0.002)
        v = sum(a * math.exp(-decay * d * t) * math.sin(2 * math.pi * freq * r * t) for r, a, d in partials)
        out.append(env * v / 1.6)
    return out


def pad(freqs, seconds):
    """A soft chord that swells in and out."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = math.sin(math.pi * t / seconds) ** 2
        v = sum(math.sin(2 * math.pi * f * t) + 0.2 * math.sin(2 * math.pi * 2 * f * t + 0.5) for f in freqs)
        out.append(env * v / (len(freqs) * 1.2))
    return out


def normalise(samples, peak=0.8):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


def fade_out(samples, seconds):
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[len(samples) - n + i] *= 1 - i / n
    return samples


def write(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples)
        w.writeframes(frames)


def music():
    """Four bars of C - Am - F - G at 96 beats a minute, twice, with a walking melody on top: a 20 s loop."""
    beat = 60 / 96
    bar = 4 * beat
    chords = [["C3", "E3", "G3"], ["A2", "C3", "E3"], ["F2", "A2", "C3"], ["G2", "B2", "D3"]]
    melody = [
        ["E5", "G5", "C5", "D5"], ["E5", "C5", "A4", "C5"], ["F5", "E5", "C5", "A4"], ["D5", "B4", "G4", "B4"],
        ["C5", "E5", "G5", "E5"], ["A5", "G5", "E5", "C5"], ["F5", "A5", "G5", "F5"], ["D5", "G5", "F5", "D5"],
    ]
    total = 8 * bar
    out = silence(total)
    for b in range(8):
        chord = chords[b % 4]
        start = b * bar
        mix(out, pad([note(n) for n in chord], bar), start, 0.25)
        mix(out, pluck(note(chord[0]) / 2, bar, decay=2.5, bright=0.2), start, 0.45)
        mix(out, pluck(note(chord[0]) / 2, bar / 2, decay=4, bright=0.2), start + 2 * beat, 0.3)
        for k, name in enumerate(chord * 2 + chord[1:3]):
            mix(out, pluck(note(name) * 2, beat, decay=7, bright=0.25), start + k * beat / 2, 0.12)
        for k, name in enumerate(melody[b]):
            mix(out, bell(note(name), beat * 1.5, decay=2.2), start + k * beat, 0.22)
    out = out[: int(total * RATE)]  # tails that ring past the loop point are cut so the loop stays in time
    return normalise(out, 0.7)


def button():
    out = pluck(1800, 0.06, decay=60, bright=0.6)
    mix(out, pluck(900, 0.06, decay=50, bright=0.2), 0, 0.5)
    return normalise(out, 0.8)


def stage_success():
    out = silence(0.7)
    for k, name in enumerate(["E5", "B5"]):
        mix(out, bell(note(name), 0.6, decay=3), k * 0.12)
    return normalise(fade_out(out, 0.1), 0.8)


def stage_fail():
    out = silence(0.9)
    for k, name in enumerate(["E4", "C4", "A3"]):
        mix(out, pluck(note(name), 0.5, decay=5, bright=0.5), k * 0.18)
    return normalise(fade_out(out, 0.15), 0.8)


def level_success():
    out = silence(1.8)
    for k, name in enumerate(["C5", "E5", "G5", "C6"]):
        mix(out, bell(note(name), 1.0, decay=2.5), k * 0.11)
    for name in ["C5", "E5", "G5"]:
        mix(out, pluck(note(name), 1.3, decay=2.2, bright=0.3), 0.5, 0.4)
    return normalise(fade_out(out, 0.3), 0.85)


def decor_transform():
    """A rising shimmer: quick bell notes up a major pentatonic scale."""
    out = silence(0.9)
    for k, name in enumerate(["C6", "D6", "E6", "G6", "A6", "C7"]):
        mix(out, bell(note(name), 0.4, decay=6), k * 0.06, 0.6)
    return normalise(fade_out(out, 0.2), 0.75)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    clips = {
        "Music": music,
        "Button": button,
        "LevelSuccess": level_success,
        "StageSuccess": stage_success,
        "StageFail": stage_fail,
        "DecorTransform": decor_transform,
    }
    for name, make in clips.items():
        write(folder / (name + ".wav"), make())
        print("wrote", folder / (name + ".wav"))


if __name__ == "__main__":
    main()
