#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the sound fuzzer's seeds: short wave files in every encoding the mixer decodes, each
# a few hundred samples of a tone, plus the start of some of the program's own sounds.
# Usage: fuzz/make_sound_seeds.py OUTPUT_FOLDER [BUILT_SOUND.wav...]
import math
import os
import struct
import sys


def riff(fmt_tag, channels, rate, bits, data, block_align=None, extra=b"", chunks=()):
    block_align = block_align or channels * bits // 8
    fmt = struct.pack("<HHIIHH", fmt_tag, channels, rate, rate * block_align, block_align, bits)
    if extra or fmt_tag not in (1,):
        fmt += struct.pack("<H", len(extra)) + extra
    body = b"WAVE" + chunk(b"fmt ", fmt)
    for cid, payload in chunks:
        body += chunk(cid, payload)
    body += chunk(b"data", data)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def chunk(cid, payload):
    pad = b"\0" if len(payload) % 2 else b""
    return cid + struct.pack("<I", len(payload)) + payload + pad


def tone(n, scale, offset=0):
    return [int(offset + scale * math.sin(2 * math.pi * 440 * i / 11025)) for i in range(n)]


def seeds():
    n = 300
    yield "pcm8_mono_11025", riff(1, 1, 11025, 8, bytes(tone(n, 100, 128)))
    yield "pcm8_stereo_22050", riff(1, 2, 22050, 8, bytes(v for s in tone(n, 90, 128) for v in (s, 255 - s)))
    yield "pcm16_mono_22050", riff(1, 1, 22050, 16, struct.pack(f"<{n}h", *tone(n, 12000)))
    yield "pcm16_stereo_44100", riff(1, 2, 44100, 16, struct.pack(f"<{2 * n}h", *(v for s in tone(n, 9000) for v in (s, -s))))
    yield "pcm24_mono_8000", riff(1, 1, 8000, 24, b"".join(struct.pack("<i", s << 8)[:3] for s in tone(n, 30000)))
    yield "pcm32_mono_16000", riff(1, 1, 16000, 32, struct.pack(f"<{n}i", *(s << 16 for s in tone(n, 20000))))
    yield "float32_mono_22050", riff(3, 1, 22050, 32, struct.pack(f"<{n}f", *(s / 32768 for s in tone(n, 20000))))
    yield "alaw_mono_8000", riff(6, 1, 8000, 8, bytes((s & 0xFF) ^ 0x55 for s in tone(n, 120, 128)))
    yield "mulaw_mono_8000", riff(7, 1, 8000, 8, bytes(0xFF - (s & 0x7F) for s in tone(n, 120, 128)))
    # IMA ADPCM: blocks of 256 bytes, 505 samples each, a header of predictor and index.
    block = struct.pack("<hBB", 0, 0, 0) + bytes((i * 37) & 0xFF for i in range(252))
    yield "ima_adpcm_mono_11025", riff(0x11, 1, 11025, 4, block * 2, block_align=256, extra=struct.pack("<H", 505))
    # WAVE_FORMAT_EXTENSIBLE holding 16-bit PCM, and a file with a list chunk before its data.
    guid = struct.pack("<IHH", 1, 0, 0x10) + bytes([0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71])
    ext = struct.pack("<HI", 16, 4) + guid
    yield "extensible_pcm16_mono", riff(0xFFFE, 1, 22050, 16, struct.pack(f"<{n}h", *tone(n, 8000)), extra=ext)
    yield "pcm16_with_list_chunk", riff(1, 1, 11025, 16, struct.pack(f"<{n}h", *tone(n, 8000)),
                                        chunks=[(b"LIST", b"INFOINAM\x06\0\0\0Beep!\0")])


def trimmed(path, keep=3000):
    """The built sound's header and the first `keep` bytes of its samples."""
    data = open(path, "rb").read()
    at, fmt = 12, None
    while at + 8 <= len(data):
        cid, size = data[at:at + 4], struct.unpack("<I", data[at + 4:at + 8])[0]
        if cid == b"fmt ":
            fmt = data[at + 8:at + 8 + size]
        if cid == b"data":
            samples = data[at + 8:at + 8 + size][:keep]
            body = b"WAVE" + chunk(b"fmt ", fmt) + chunk(b"data", samples)
            return b"RIFF" + struct.pack("<I", len(body)) + body
        at += 8 + size + (size & 1)
    raise SystemExit(f"{path}: no data chunk")


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, data in seeds():
        open(os.path.join(out, name + ".wav"), "wb").write(data)
    for path in sys.argv[2:]:
        name = os.path.splitext(os.path.basename(path))[0]
        open(os.path.join(out, "built_" + name + ".wav"), "wb").write(trimmed(path))


if __name__ == "__main__":
    main()
