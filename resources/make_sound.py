#!/usr/bin/env python3
"""Writes about.wav, the About box chime: 8-bit mono PCM at 22050 Hz, 29311 samples (~1.3 s)."""
import math, struct, pathlib

RATE, COUNT = 22050, 29311
samples = bytearray()
for n in range(COUNT):
    t = n / RATE
    # Two notes a fifth apart, the second entering late, both fading out.
    v = math.sin(2 * math.pi * 660 * t) * math.exp(-3.0 * t)
    if t > 0.18:
        v += 0.8 * math.sin(2 * math.pi * 990 * (t - 0.18)) * math.exp(-3.5 * (t - 0.18))
    samples.append(max(0, min(255, int(128 + 70 * v))))
data = bytes(samples) + b"\x00"  # RIFF chunks are padded to an even size
fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", COUNT) + data
pathlib.Path(__file__).with_name("about.wav").write_bytes(b"RIFF" + struct.pack("<I", len(body)) + body)
