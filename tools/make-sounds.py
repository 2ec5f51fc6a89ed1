#!/usr/bin/env python3
"""Writes the program's sounds into resources/sounds as 16-bit mono PCM WAV files.

The sounds are synthesised from noise and decaying tones with a fixed random seed, so that a
second run writes the same bytes. Run it after changing a sound and commit its output:

    tools/make-sounds.py
"""

import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, os.pardir, "resources", "sounds")


def lowpass(samples, alpha):
    """One-pole low pass: alpha near 1 keeps the highs, near 0 only the rumble."""
    out, y = [], 0.0
    for x in samples:
        y += alpha * (x - y)
        out.append(y)
    return out


def envelope(n, attack, decay):
    """Linear attack of `attack` samples, then exponential decay with time constant `decay`."""
    return [(i / attack if i < attack else math.exp(-(i - attack) / decay)) for i in range(n)]


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def fade_out(samples, length):
    n = len(samples)
    return [s * min(1.0, (n - i) / length) for i, s in enumerate(samples)]


def write(name, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767)))))
                      for s in samples)
    with wave.open(os.path.join(OUT, name), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)


def seconds(s):
    return int(s * RATE)


def airgun(rng):
    """A short, dry pop: bright noise with a fast decay and a small body tone."""
    n = seconds(0.18)
    noise = lowpass([rng.uniform(-1, 1) for _ in range(n)], 0.55)
    env = envelope(n, seconds(0.0015), seconds(0.018))
    crack = [a * b for a, b in zip(noise, env)]
    body = [0.35 * math.sin(2 * math.pi * 240 * i / RATE) * math.exp(-i / seconds(0.03))
            for i in range(n)]
    return fade_out(normalise(mix(crack, body), 0.8), seconds(0.01))


def firearm(rng):
    """A loud report: a sharp crack, then a low rumble that rolls away."""
    n = seconds(0.6)
    crack = lowpass([rng.uniform(-1, 1) for _ in range(n)], 0.8)
    crack = [a * b for a, b in zip(crack, envelope(n, seconds(0.001), seconds(0.012)))]
    rumble = lowpass([rng.uniform(-1, 1) for _ in range(n)], 0.04)
    rumble = [3.0 * a * b for a, b in zip(rumble, envelope(n, seconds(0.004), seconds(0.16)))]
    thump = [0.5 * math.sin(2 * math.pi * 70 * i / RATE) * math.exp(-i / seconds(0.08))
             for i in range(n)]
    return fade_out(normalise(mix(crack, rumble, thump), 0.9), seconds(0.05))


def camera(rng):
    """A shutter: two short mechanical clicks about 90 ms apart."""
    n = seconds(0.2)

    def click(start, strength):
        track = [0.0] * n
        length = seconds(0.025)
        noise = lowpass([rng.uniform(-1, 1) for _ in range(length)], 0.7)
        env = envelope(length, seconds(0.0008), seconds(0.004))
        for i in range(length):
            if start + i < n:
                track[start + i] = strength * noise[i] * env[i]
        return track

    return fade_out(normalise(mix(click(seconds(0.01), 1.0), click(seconds(0.1), 0.7)), 0.6),
                    seconds(0.01))


def main():
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(19)
    write("shot-airgun.wav", airgun(rng))
    write("shot-firearm.wav", firearm(rng))
    write("photo-camera-sound.wav", camera(rng))


if __name__ == "__main__":
    main()
