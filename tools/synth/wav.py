"""16-bit mono PCM WAV writing: the same bytes for the same samples on every machine."""

import array
import os
import struct
import sys

from dsp import SR


def to_pcm16(samples):
    """Float samples (-1..1; clipped beyond) to little-endian 16-bit bytes."""
    pcm = array.array("h", (max(-32767, min(32767, int(round(v * 32767.0)))) for v in samples))
    if sys.byteorder != "little":
        pcm.byteswap()
    return pcm.tobytes()


def wav_bytes(samples, rate=SR):
    data = to_pcm16(samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    return header + fmt + b"data" + struct.pack("<I", len(data)) + data


def write_wav(path, samples, rate=SR):
    """Writes the file only when its bytes change (keeps timestamps of unchanged files)."""
    data = wav_bytes(samples, rate)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return len(data)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return len(data)
