# Writes a mono 16-bit WAV of a soft two-note tune: the demo's stand-in for the intro music.
import math
import struct
import sys
import wave

path, seconds = sys.argv[1], float(sys.argv[2])
rate = 8000
notes = [262.0, 330.0, 392.0, 330.0]
with wave.open(path, "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(rate)
    frames = bytearray()
    for i in range(int(seconds * rate)):
        t = i / rate
        note = notes[int(t) % len(notes)]
        value = 0.2 * math.sin(2 * math.pi * note * t)
        frames += struct.pack("<h", int(value * 32767))
    out.writeframes(bytes(frames))
