#!/usr/bin/env python3
"""Writes the button click sound, art/sounds/button.wav: a short, soft tick.

A bright transient (a fast-decaying 3.2 kHz tone with a touch of noise) over a body at 1.1 kHz
and a faint low knock, about 60 ms in all, mono 16-bit at 44.1 kHz. Only the standard library is
used, and the noise is seeded, so the file comes out the same every time.

    python3 tools/sounds/make_click.py [output.wav]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
LENGTH_S = 0.060
PEAK = 0.55  # of full scale; a click should not be loud


def sample(t: float, noise: float) -> float:
    tick = math.sin(2 * math.pi * 3200 * t) * math.exp(-t / 0.0025)
    body = math.sin(2 * math.pi * 1100 * t) * math.exp(-t / 0.008)
    knock = math.sin(2 * math.pi * 180 * t) * math.exp(-t / 0.015)
    grit = noise * math.exp(-t / 0.0012)
    return 0.55 * tick + 0.35 * body + 0.25 * knock + 0.20 * grit


def make(path: str) -> None:
    rng = random.Random(20261223)
    count = int(RATE * LENGTH_S)
    values = []
    for i in range(count):
        t = i / RATE
        v = sample(t, rng.uniform(-1.0, 1.0))
        attack = min(1.0, i / (RATE * 0.0004))  # 0.4 ms fade-in: no pop at the start
        release = min(1.0, (count - 1 - i) / (RATE * 0.008))  # 8 ms fade-out to silence
        values.append(v * attack * release)
    top = max(abs(v) for v in values) or 1.0
    frames = b"".join(struct.pack("<h", int(round(v / top * PEAK * 32767))) for v in values)
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "art", "sounds", "button.wav")
    make(target)
    print(target)
