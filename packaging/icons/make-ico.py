#!/usr/bin/env python3
"""Packs the icon's PNGs into velnar-configurator.ico for the Windows programs.

Each size is stored as the PNG itself (Windows reads PNG entries in icons
since Vista), so the .ico shows exactly the committed pictures.
"""
import struct
import sys
from pathlib import Path

SIZES = (16, 24, 32, 48, 64, 128, 256)


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit("make-ico: not a PNG")
    return struct.unpack(">II", data[16:24])


def main():
    here = Path(__file__).resolve().parent
    images = []
    for size in SIZES:
        data = (here / f"velnar-configurator-{size}.png").read_bytes()
        if png_size(data) != (size, size):
            sys.exit(f"make-ico: velnar-configurator-{size}.png is not {size}x{size}")
        images.append((size, data))
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, blobs = b"", b""
    for size, data in images:
        side = 0 if size >= 256 else size  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        blobs += data
        offset += len(data)
    (here / "velnar-configurator.ico").write_bytes(header + entries + blobs)


main()
