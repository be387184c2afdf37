#!/usr/bin/env python3
"""Writes the program's own sound files (mono, 16-bit, 22050 Hz).

Run from this folder; the .wav files it writes are kept in the repository.
"""
import math
import struct
import wave

RATE = 22050


def tone(freq, seconds, volume=0.5, decay=4.0, harmonics=((1, 1.0),)):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, i / (RATE * 0.004))
        v = sum(a * math.sin(2 * math.pi * freq * h * t) for h, a in harmonics)
        out.append(volume * env * v / sum(a for _, a in harmonics))
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def buzz(freq, seconds, volume=0.35):
    n = int(RATE * seconds)
    return [volume * (1 if math.sin(2 * math.pi * freq * i / RATE) > 0 else -1) * min(1.0, i / 200, (n - i) / 200)
            for i in range(n)]


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


BELL = ((1, 1.0), (2.0, 0.5), (3.0, 0.25), (4.2, 0.15))
write("sounds/TCSound1.wav", tone(1400, 0.06, 0.6, 60))
write("sounds/notify.wav", tone(880, 0.45, 0.5, 7, BELL))
write("sounds/Bulletin.wav", tone(1046.5, 0.25, 0.5, 8, BELL) + tone(1318.5, 0.5, 0.5, 6, BELL))
write("sounds/Message.wav", tone(784, 0.15, 0.45, 10) + tone(988, 0.15, 0.45, 10) + tone(1175, 0.4, 0.45, 6))
write("sounds/MgrMessage.wav", tone(1175, 0.2, 0.45, 8) + tone(880, 0.5, 0.45, 6))
write("alarms/Bell.wav", tone(660, 1.6, 0.6, 2.2, BELL))
write("alarms/Buzzer.wav", (buzz(420, 0.25) + silence(0.12)) * 4)
write("alarms/Chime.wav", tone(659, 0.45, 0.5, 4, BELL) + tone(523, 0.45, 0.5, 4, BELL)
      + tone(587, 0.45, 0.5, 4, BELL) + tone(392, 1.0, 0.5, 3, BELL))
