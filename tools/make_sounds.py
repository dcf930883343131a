#!/usr/bin/env python3
"""Makes the game's sounds: the background music loop and the five effects, as 16-bit mono WAV files.

Everything is synthesised here, so the clips are our own and can be made again at any time:

    python3 tools/make_sounds.py [content/Sounds]            # writes the clips and prints their levels
    python3 tools/make_sounds.py --report DIR [content/Sounds]  # also a waveform and a spectrogram PNG each

The sound of a cosy casual game: a warm, unhurried loop (marimba tune over electric piano, round bass, a soft
shaker, a little room), a soft wooden click for buttons, a bright mallet run when a stage is passed, a small
fanfare for a won level, a gentle falling "oh" when a stage fails, and a sparkle when the room changes.

Levels: the game plays music and effects at full gain and the mixer adds them up, so the music peaks at about
-9 dBFS and the effects at -4 to -9 dBFS, and no clip is ever written that reaches full scale. The music is
seamless: what rings past its end (note tails, the room) comes round again at its start.

The output is deterministic: the same script writes the same bytes.
"""

import math
import struct
import subprocess
import sys
import wave
from pathlib import Path

RATE = 22050
TAU = 2 * math.pi


# ---- notes and buffers ----

def note(name):
    """'C4', 'F#3', 'Bb4' -> frequency in Hz (A4 = 440)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        n, rest = n + 1, rest[1:]
    elif rest[0] == "b":
        n, rest = n - 1, rest[1:]
    return 440.0 * 2 ** ((n + 12 * (int(rest) - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at, gain=1.0, wrap=False):
    """Adds `sound` into `into` from `at` seconds; with `wrap`, what runs past the end comes round at the start."""
    start = int(round(at * RATE))
    n = len(into)
    if not wrap and start + len(sound) > n:
        into.extend([0.0] * (start + len(sound) - n))
        n = len(into)
    for i, v in enumerate(sound):
        into[(start + i) % n] += v * gain


class Noise:
    """A small deterministic noise source (a linear congruential generator), so that the clips never change."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def lowpass(samples, cutoff):
    """One pole: gently takes the edge off above `cutoff` Hz."""
    a = math.exp(-TAU * cutoff / RATE)
    out, y = [], 0.0
    for v in samples:
        y = (1 - a) * v + a * y
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [v - w for v, w in zip(samples, low)]


def room(samples, size=0.6, wet=0.22, tail=0.0):
    """A small, warm room (parallel combs into all-passes). `tail` seconds of silence let it ring out."""
    x = samples + [0.0] * int(tail * RATE)
    combs = [(1116, 0.80), (1188, 0.79), (1277, 0.78), (1356, 0.77)]
    out = [0.0] * len(x)
    for delay, feedback in combs:
        d = int(delay * size * RATE / 44100)
        buf = [0.0] * d
        k, damp = 0, 0.0
        g = feedback * (0.85 + 0.15 * size)
        for i, v in enumerate(x):
            y = buf[k]
            damp = 0.6 * y + 0.4 * damp  # the walls soak up the highs
            buf[k] = v + g * damp
            k = (k + 1) % d
            out[i] += y * 0.25
    for delay in (556, 441):
        d = int(delay * RATE / 44100)
        buf = [0.0] * d
        k = 0
        for i, v in enumerate(out):
            b = buf[k]
            buf[k] = v + 0.5 * b
            out[i] = b - 0.5 * v
            k = (k + 1) % d
    return [dry + wet * w for dry, w in zip(x, out)]


def peak(samples):
    return max(1e-12, max(abs(v) for v in samples))


def scale_to(samples, top):
    k = top / peak(samples)
    return [v * k for v in samples]


def fade(samples, fade_in=0.0, fade_out=0.0):
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(n_in, len(samples))):
        samples[i] *= i / n_in
    for i in range(min(n_out, len(samples))):
        samples[len(samples) - 1 - i] *= i / n_out
    return samples


# ---- instruments ----

NYQUIST_SAFE = 0.45 * RATE  # partials above this would fold back as harsh, unrelated tones


def audible(freq, ratio):
    return freq * ratio < NYQUIST_SAFE

def marimba(freq, seconds, gain=1.0, hard=0.5):
    """A wooden bar: the fundamental, the bright fourth partial that dies quickly, and a soft mallet tick."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        attack = min(1.0, t / 0.003)
        v = math.sin(TAU * freq * t) * math.exp(-4.5 * t)
        if audible(freq, 3.93):
            v += 0.35 * hard * math.sin(TAU * 3.93 * freq * t) * math.exp(-22 * t)
        if audible(freq, 9.1):
            v += 0.12 * hard * math.sin(TAU * 9.1 * freq * t) * math.exp(-45 * t)
        out.append(gain * attack * v)
    return out


def epiano(freq, seconds, gain=1.0):
    """A soft electric piano: a sine whose own echo (frequency modulation) fades, leaving a round tone."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / 0.006) * math.exp(-2.2 * t)
        index = 1.2 * math.exp(-6 * t)
        v = math.sin(TAU * freq * t + index * math.sin(TAU * freq * t))
        v += 0.15 * math.sin(TAU * 2 * freq * t) * math.exp(-5 * t)
        out.append(gain * env * v)
    return fade(out, 0, 0.03)


def bass(freq, seconds, gain=1.0):
    """A round bass: a sine with a touch of its octave, a soft start and a slow fall."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / 0.012) * math.exp(-1.6 * t)
        v = math.sin(TAU * freq * t) + 0.25 * math.sin(TAU * 2 * freq * t) * math.exp(-3 * t)
        out.append(gain * env * v)
    return fade(out, 0, 0.05)


def pad(freqs, seconds, gain=1.0):
    """A warm chord that swells in and out, each note two slightly apart voices."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = math.sin(math.pi * t / seconds) ** 2
        v = 0.0
        for f in freqs:
            v += math.sin(TAU * f * 0.998 * t) + math.sin(TAU * f * 1.002 * t + 1.0)
            v += 0.15 * math.sin(TAU * 2 * f * t + 0.3)
        out.append(gain * env * v / (2.3 * len(freqs)))
    return out


def bell(freq, seconds, gain=1.0, decay=3.0):
    """A small bell or glockenspiel: inharmonic partials, each fading at its own pace."""
    partials = [(r, a, d) for r, a, d in ((1.0, 1.0, 1.0), (2.76, 0.3, 1.9), (5.4, 0.12, 2.8), (8.93, 0.05, 3.6))
                if audible(freq, r)]
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / 0.002)
        v = sum(a * math.exp(-decay * d * t) * math.sin(TAU * freq * r * t) for r, a, d in partials)
        out.append(gain * env * v / 1.5)
    return fade(out, 0, 0.02)


def shaker(seconds, noise, gain=1.0):
    """A brushed shaker: a breath of high noise."""
    raw = [noise.next() for _ in range(int(seconds * RATE))]
    hi = highpass(raw, 4500)
    return [gain * v * min(1.0, (i / RATE) / 0.01) * math.exp(-30 * i / RATE) for i, v in enumerate(hi)]


def horn(freq, seconds, gain=1.0, brightness=1.0):
    """A soft horn for the fanfare: harmonics that come in as the note opens up, and a gentle vibrato."""
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / 0.04) * (1.0 if t < seconds - 0.12 else max(0.0, (seconds - t) / 0.12))
        open_up = min(1.0, t / 0.09) * brightness
        vibrato = 1 + 0.004 * math.sin(TAU * 5.2 * t) * min(1.0, t / 0.3)
        phase += TAU * freq * vibrato / RATE
        v = math.sin(phase)
        for h, a in ((2, 0.5), (3, 0.3), (4, 0.16), (5, 0.08)):
            if audible(freq, h):
                v += a * open_up * math.sin(h * phase)
        out.append(gain * env * v / 2.0)
    return lowpass(out, 3200)


def glide(f_from, f_to, seconds, gain=1.0, bend_at=0.5):
    """A soft, flute-like voice that holds `f_from` and slides down to `f_to` from `bend_at` of the way."""
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        x = t / seconds
        k = 0.0 if x < bend_at else ((x - bend_at) / (1 - bend_at)) ** 1.5
        f = f_from * (f_to / f_from) ** k
        phase += TAU * f / RATE
        env = min(1.0, t / 0.03) * math.sin(math.pi * min(1.0, x)) ** 0.6
        v = math.sin(phase) + 0.22 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase)
        out.append(gain * env * v * (1 + 0.02 * math.sin(TAU * 6 * t)))
    return lowpass(out, 2400)


# ---- the clips ----

BPM = 96
BEAT = 60 / BPM
BAR = 4 * BEAT
EIGHTH = BEAT / 2

# Twelve bars in C major: the tune (A), the tune again rising (A'), an answer that leads home (B).
CHORDS = [
    ["C"], ["Am"], ["F"], ["G"],
    ["C"], ["Am"], ["F"], ["G"],
    ["F"], ["G"], ["Em", "Am"], ["Dm", "G"],
]
CHORD_NOTES = {
    "C": ["C3", "E3", "G3"], "Am": ["A2", "C3", "E3"], "F": ["F2", "A2", "C3"], "G": ["G2", "B2", "D3"],
    "Em": ["E2", "G2", "B2"], "Dm": ["D2", "F2", "A2"],
}
# (eighth of the bar, note, length in eighths) for every bar.
TUNE = [
    [(0, "E5", 2), (2, "G5", 2), (4, "A5", 1), (5, "G5", 1), (6, "E5", 2)],
    [(0, "C5", 2), (2, "E5", 2), (4, "D5", 3), (7, "C5", 1)],
    [(0, "A4", 2), (2, "C5", 2), (4, "F5", 2), (6, "E5", 1), (7, "D5", 1)],
    [(0, "D5", 3), (3, "B4", 1), (4, "G4", 4)],
    [(0, "E5", 2), (2, "G5", 2), (4, "C6", 2), (6, "B5", 1), (7, "A5", 1)],
    [(0, "G5", 2), (2, "E5", 2), (4, "A5", 2), (6, "G5", 2)],
    [(0, "F5", 2), (2, "A5", 2), (4, "G5", 1), (5, "F5", 1), (6, "E5", 1), (7, "D5", 1)],
    [(0, "D5", 2), (2, "E5", 1), (3, "D5", 1), (4, "B4", 2), (6, "G4", 2)],
    [(0, "A5", 3), (3, "G5", 1), (4, "F5", 2), (6, "C5", 2)],
    [(0, "B4", 2), (2, "D5", 2), (4, "G5", 4)],
    [(0, "G5", 2), (2, "E5", 2), (4, "E5", 1), (5, "D5", 1), (6, "C5", 2)],
    [(0, "D5", 2), (2, "F5", 2), (4, "D5", 2), (6, "B4", 2)],
]


def octave_up(name, by=1):
    return name[:-1] + str(int(name[-1]) + by)


def music():
    """A 30 s loop of twelve bars at 96 beats a minute."""
    total = len(CHORDS) * BAR
    out = silence(total)
    noise = Noise(20261224)
    for b, halves in enumerate(CHORDS):
        start = b * BAR
        span = BAR / len(halves)
        for h, name in enumerate(halves):
            at = start + h * span
            chord = [note(n) for n in CHORD_NOTES[name]]
            mix(out, pad([f * 2 for f in chord], span), at, 0.10, wrap=True)
            # The bass: the root on the beat, the fifth before the next chord.
            mix(out, bass(chord[0], span * 0.7, 0.42), at, wrap=True)
            mix(out, bass(chord[2] / 2 if chord[2] > chord[0] * 1.4 else chord[2], span * 0.3, 0.28),
                at + span * 0.75, wrap=True)
            # The piano on the off-beats, a lilt rather than a pulse.
            for k in range(int(len(halves) == 1) + 1):
                hit = at + (k * 2 + 1.5) * BEAT if len(halves) == 1 else at + 0.5 * BEAT + k * BEAT
                for f in chord:
                    mix(out, epiano(f * 2, BEAT * 1.2, 0.07), hit, wrap=True)
        for pos, name, length in TUNE[b]:
            mix(out, marimba(note(name), max(0.35, length * EIGHTH * 1.6), 0.20), start + pos * EIGHTH, wrap=True)
        if b >= 8:
            # The answer: a bell echoes the tune an octave up, softly.
            for pos, name, length in TUNE[b][::2]:
                mix(out, bell(note(octave_up(name)), 0.8, 0.05, decay=2.5), start + (pos + 1) * EIGHTH, wrap=True)
        for k in range(8):
            mix(out, shaker(0.09, noise, 0.05 if k % 2 else 0.025), start + k * EIGHTH, wrap=True)
    # The room rings across the loop point: played twice round, the second time round is the loop.
    wet = room(out + out, size=0.7, wet=0.25)
    loop = wet[len(out):]
    return scale_to(loop, 10 ** (-9 / 20))


def button():
    """A soft wooden tap: a short pitch-dropping tone with a hint of its overtone."""
    out = []
    phase = 0.0
    noise = Noise(7)
    for i in range(int(0.11 * RATE)):
        t = i / RATE
        f = 420 + 260 * math.exp(-70 * t)
        phase += TAU * f / RATE
        env = min(1.0, t / 0.0015) * math.exp(-48 * t)
        v = math.sin(phase) + 0.18 * math.sin(2.7 * phase) * math.exp(-90 * t)
        v += 0.25 * noise.next() * math.exp(-900 * t)  # the tap itself
        out.append(env * v)
    out = lowpass(out, 3500)
    return scale_to(fade(out, 0, 0.02), 10 ** (-6 / 20))


def stage_success():
    """A bright run up the chord on mallets and bells, and a ring that lingers."""
    out = silence(0.9)
    for k, name in enumerate(["G5", "C6", "E6", "G6"]):
        mix(out, marimba(note(name), 0.5, 0.8, hard=0.7), k * 0.065)
        mix(out, bell(note(name), 0.6, 0.35, decay=3.5), k * 0.065 + 0.01)
    for name in ["C7", "E7"]:
        mix(out, bell(note(name), 0.7, 0.18, decay=3.0), 0.3)
    out = room(out, size=0.5, wet=0.2, tail=0.3)
    return scale_to(fade(out, 0, 0.25), 10 ** (-4.5 / 20))


def level_success():
    """The fanfare: ta-ta-ta-daaa on soft horns over a soft drum, then bells running up to the top."""
    out = silence(2.2)
    hits = [(0.0, 0.13), (0.15, 0.13), (0.30, 0.13)]
    for at, length in hits:
        mix(out, horn(note("G4"), length, 0.55, brightness=0.7), at)
        mix(out, horn(note("D4"), length, 0.30, brightness=0.5), at)
    for name, gain in (("C5", 0.6), ("G4", 0.4), ("E4", 0.35)):
        mix(out, horn(note(name), 1.15, gain), 0.45)
    # A drum under the long chord: a sine that drops in pitch.
    drum, phase = [], 0.0
    for i in range(int(0.6 * RATE)):
        t = i / RATE
        phase += TAU * (70 + 60 * math.exp(-25 * t)) / RATE
        drum.append(math.sin(phase) * math.exp(-7 * t))
    mix(out, drum, 0.45, 0.45)
    for k, name in enumerate(["C6", "E6", "G6", "C7", "E7"]):
        mix(out, bell(note(name), 0.9, 0.28, decay=2.8), 0.55 + k * 0.08)
    mix(out, marimba(note("C6"), 0.8, 0.3), 1.6)
    out = room(out, size=0.75, wet=0.28, tail=0.4)
    return scale_to(fade(out, 0, 0.4), 10 ** (-4 / 20))


def stage_fail():
    """A gentle "oh-oh": two soft notes falling, the second sliding down and away."""
    out = silence(1.0)
    mix(out, glide(note("E4"), note("E4"), 0.28, 0.8), 0.0)
    mix(out, glide(note("C4"), note("A3"), 0.62, 0.8, bend_at=0.35), 0.27)
    mix(out, epiano(note("A2"), 0.7, 0.25), 0.27)
    out = room(out, size=0.5, wet=0.2, tail=0.25)
    return scale_to(fade(out, 0, 0.2), 10 ** (-9 / 20))  # a held tone: quieter at its peak to sit as gently


def decor_transform():
    """The sparkle of something new in the room: bells twinkling upwards over a soft rising shimmer."""
    seconds = 1.3
    out = silence(seconds)
    noise = Noise(1314)
    shimmer = []
    for i in range(int(0.9 * RATE)):
        t = i / RATE
        shimmer.append(noise.next() * math.sin(math.pi * t / 0.9) ** 2)
    mix(out, lowpass(highpass(shimmer, 5000), 9000), 0.0, 0.18)
    run = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]
    for k, name in enumerate(run):
        mix(out, bell(note(name), 0.5, 0.5 - 0.03 * k, decay=4.5), 0.05 + k * 0.055)
    for k, name in enumerate(["G7", "E7", "C7"]):
        mix(out, bell(note(name), 0.6, 0.15, decay=3.5), 0.55 + k * 0.12)
    out = room(out, size=0.6, wet=0.25, tail=0.3)
    return scale_to(fade(out, 0, 0.3), 10 ** (-5 / 20))


# ---- writing and looking ----

def write(path, samples):
    top = peak(samples)
    if top >= 0.999:
        raise SystemExit("%s would clip (peak %.3f)" % (path, top))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


def db(x):
    return 20 * math.log10(max(x, 1e-9))


def levels(samples):
    """Length, peak and loudness (RMS), in seconds and dBFS."""
    rms = math.sqrt(sum(v * v for v in samples) / len(samples))
    return len(samples) / RATE, db(peak(samples)), db(rms)


def fft(x):
    n = len(x)
    if n == 1:
        return x
    even, odd = fft(x[0::2]), fft(x[1::2])
    out = [0j] * n
    for k in range(n // 2):
        w = complex(math.cos(-TAU * k / n), math.sin(-TAU * k / n)) * odd[k]
        out[k], out[k + n // 2] = even[k] + w, even[k] - w
    return out


def picture(samples, file, columns=600):
    """A waveform over a spectrogram (0-11 kHz, dark = quiet), as one PNG, for looking at a clip."""
    size, rows, wave_rows = 512, 256, 80
    hop = max(1, (len(samples) - size) // columns) if len(samples) > size else 1
    window = [0.5 - 0.5 * math.cos(TAU * i / size) for i in range(size)]
    spectrum = []
    for c in range(columns):
        frame = samples[c * hop:c * hop + size]
        frame = frame + [0.0] * (size - len(frame))
        mags = fft([complex(v * w) for v, w in zip(frame, window)])[:rows]
        spectrum.append([min(255, max(0, int(255 + 3.2 * db(abs(m) / size * 4)))) for m in mags])
    image = []
    per = max(1, len(samples) // columns)
    for r in range(wave_rows):
        level = 1 - 2 * (r + 0.5) / wave_rows
        line = []
        for c in range(columns):
            chunk = samples[c * per:(c + 1) * per] or [0.0]
            lo, hi = min(chunk), max(chunk)
            line.append(230 if lo <= level <= hi else (60 if abs(level) > 0.999 else 20))
        image.append(line)
    for r in range(rows):
        image.append([spectrum[c][rows - 1 - r] for c in range(columns)])
    pgm = file.with_suffix(".pgm")
    with open(pgm, "wb") as f:
        f.write(b"P5 %d %d 255\n" % (columns, len(image)))
        f.write(bytes(v for line in image for v in line))
    subprocess.run(["convert", str(pgm), str(file)], check=True)
    pgm.unlink()


def main():
    args = sys.argv[1:]
    report = None
    if args[:1] == ["--report"]:
        report, args = Path(args[1]), args[2:]
        report.mkdir(parents=True, exist_ok=True)
    folder = Path(args[0]) if args else Path(__file__).resolve().parent.parent / "content" / "Sounds"
    folder.mkdir(parents=True, exist_ok=True)
    clips = {
        "Music": music,
        "Button": button,
        "StageSuccess": stage_success,
        "LevelSuccess": level_success,
        "StageFail": stage_fail,
        "DecorTransform": decor_transform,
    }
    print("%-16s %8s %10s %10s" % ("clip", "seconds", "peak dBFS", "RMS dBFS"))
    for name, make in clips.items():
        samples = make()
        write(folder / (name + ".wav"), samples)
        print("%-16s %8.2f %10.1f %10.1f" % ((name,) + levels(samples)))
        if report:
            picture(samples, report / (name + ".png"))
    if report:
        print("pictures in", report)


if __name__ == "__main__":
    main()
