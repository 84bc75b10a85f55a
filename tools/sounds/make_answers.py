#!/usr/bin/env python3
"""Writes the game's answer sounds into art/sounds/, next to the button click:

  refuse.wav  "Refuse"  an item that cannot go there: two soft low notes falling, a gentle "uh-uh"
  pickup.wav  "Pickup"  an item taken: a quick bright blip rising a fifth
  open.wav    "Open"    a door, lid or drawer opening: a soft wooden knock and an airy slide
  solved.wav  "Solved"  a puzzle solved: a small bell-like chime of three rising notes

Mono 16-bit at 44.1 kHz, like the click. Each is brought to one loudness (the same RMS over the
part that sounds, a level near the click's), with its peak kept below 0.7 of full scale, soft
starts and ends, and no clipping. Only the standard library is used and the noise is seeded, so
the files come out the same every time.

    python3 tools/sounds/make_answers.py [output folder]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
TARGET_RMS = 0.12  # of full scale, over the samples louder than a fortieth of the peak (the click: 0.10)
PEAK_LIMIT = 0.70


def tone(t, freq, decay, partials=((1, 1.0),)):
    """A sine note with overtones (multiple, weight), decaying exponentially."""
    env = math.exp(-t / decay)
    return env * sum(w * math.sin(2 * math.pi * freq * k * t) for k, w in partials)


def note_at(t, start, freq, decay, partials=((1, 1.0),), attack=0.004):
    if t < start:
        return 0.0
    u = t - start
    return min(1.0, u / attack) * tone(u, freq, decay, partials)


def refuse(t, rng):
    warm = ((1, 1.0), (2, 0.35), (3, 0.12))
    return note_at(t, 0.0, 311.1, 0.055, warm) + 0.9 * note_at(t, 0.115, 233.1, 0.07, warm)


def pickup(t, rng):
    bright = ((1, 1.0), (2, 0.2))
    return 0.8 * note_at(t, 0.0, 880.0, 0.04, bright) + note_at(t, 0.055, 1318.5, 0.06, bright)


class OpenSound:
    """A knock at the start and a band of soft noise that swells and fades, like a lid on its
    hinge. The noise is smoothed by a one-pole filter whose cutoff rises during the slide."""

    def __init__(self):
        self.low = 0.0

    def __call__(self, t, rng):
        knock = note_at(t, 0.0, 150.0, 0.03, ((1, 1.0), (2, 0.4)), attack=0.002)
        swell = math.sin(math.pi * min(1.0, t / 0.32)) ** 2 if t < 0.32 else 0.0
        cutoff = 0.03 + 0.09 * min(1.0, t / 0.32)
        self.low += cutoff * (rng.uniform(-1.0, 1.0) - self.low)
        hinge = note_at(t, 0.04, 523.3, 0.12, ((1, 1.0), (2, 0.25))) * 0.25
        return 0.9 * knock + 2.2 * self.low * swell + hinge


def solved(t, rng):
    bell = ((1, 1.0), (2.76, 0.25), (5.4, 0.08))
    return (note_at(t, 0.00, 1046.5, 0.22, bell) + note_at(t, 0.11, 1318.5, 0.24, bell) +
            1.2 * note_at(t, 0.22, 1568.0, 0.40, bell))


SOUNDS = {
    "refuse.wav": (refuse, 0.30),
    "pickup.wav": (pickup, 0.22),
    "open.wav": (OpenSound(), 0.42),
    "solved.wav": (solved, 0.85),
}


def render(fn, length, seed):
    rng = random.Random(seed)
    count = int(RATE * length)
    values = []
    for i in range(count):
        release = min(1.0, (count - 1 - i) / (RATE * 0.02))  # 20 ms to silence
        values.append(fn(i / RATE, rng) * release)
    return values


def loudness(values):
    top = max(abs(v) for v in values) or 1.0
    sounding = [v for v in values if abs(v) > top / 40] or values
    return math.sqrt(sum(v * v for v in sounding) / len(sounding))


def normalised(values):
    gain = TARGET_RMS / (loudness(values) or 1.0)
    top = max(abs(v) for v in values) * gain
    if top > PEAK_LIMIT:
        gain *= PEAK_LIMIT / top
    return [v * gain for v in values]


def write(path, values):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
                      for v in values)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "art", "sounds")
    os.makedirs(folder, exist_ok=True)
    for n, (name, (fn, length)) in enumerate(sorted(SOUNDS.items())):
        values = normalised(render(fn, length, 20261225 + n))
        path = os.path.join(folder, name)
        write(path, values)
        print(f"{path}: {length * 1000:.0f} ms, loudness {loudness(values):.3f}, "
              f"peak {max(abs(v) for v in values):.2f}")


if __name__ == "__main__":
    main()
