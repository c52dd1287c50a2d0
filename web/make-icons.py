#!/usr/bin/env python3
"""Draws the page's icons (a pawn on a checkered tile) as PNG files.

    make-icons.py OUT_DIR

Standard library only: the shapes are tested per pixel with 3x3 samples for
smooth edges, and the PNG is written by hand (zlib + CRC chunks), with a
palette: the few colours of the edges' blends take a third of the bytes of RGBA.
"""
import math
import os
import struct
import sys
import zlib

DARK = (43, 33, 24)
LIGHT_SQUARE = (181, 136, 99)
DARK_SQUARE = (120, 84, 56)
PAWN = (243, 230, 208)
OUTLINE = (30, 22, 16)


def inside_pawn(x, y):
    """True when (x, y), in units of the tile (0..1), lies in the pawn."""
    if math.hypot(x - 0.5, y - 0.30) < 0.11:  # head
        return True
    if 0.42 <= y <= 0.47 and abs(x - 0.5) < 0.13:  # collar
        return True
    if 0.44 <= y <= 0.72:  # body, widening downwards
        half = 0.07 + (y - 0.44) / 0.28 * 0.13
        if abs(x - 0.5) < half:
            return True
    return 0.70 <= y <= 0.80 and abs(x - 0.5) < 0.25  # base


def colour(x, y, maskable):
    # A maskable icon is cropped to a circle by some launchers: keep the pawn
    # inside the central 80 % and let the squares run to the edges.
    if maskable:
        x, y = 0.5 + (x - 0.5) / 0.8, 0.5 + (y - 0.5) / 0.8
    else:
        r = 0.18  # rounded corners
        cx, cy = min(max(x, r), 1 - r), min(max(y, r), 1 - r)
        if math.hypot(x - cx, y - cy) > r:
            return None
    if inside_pawn(x, y):
        return PAWN
    near = any(inside_pawn(x + dx, y + dy) for dx, dy in ((0.025, 0), (-0.025, 0), (0, 0.025), (0, -0.025)))
    if near:
        return OUTLINE
    square = (int(x * 4) + int(y * 4)) % 2 if 0 <= x < 1 and 0 <= y < 1 else 0
    return LIGHT_SQUARE if square == 0 else DARK_SQUARE


def render(size, maskable):
    rows = []
    samples = [(i + 0.5) / 3 for i in range(3)]
    for py in range(size):
        row = bytearray([0])  # PNG filter: none
        for px in range(size):
            r = g = b = a = 0
            for sy in samples:
                for sx in samples:
                    c = colour((px + sx) / size, (py + sy) / size, maskable)
                    if c is not None:
                        r += c[0]; g += c[1]; b += c[2]; a += 1
            if a:
                row += bytes((r // a, g // a, b // a, round(a * 255 / 9)))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    pixels = [[row[i:i + 4] for i in range(1, len(row), 4)] for row in rows]
    palette = sorted({pixel for row in pixels for pixel in row})
    if len(palette) > 256:
        header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
        chunks = chunk(b"IHDR", header)
        data = b"".join(rows)
    else:
        header = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)  # 8-bit palette indices
        chunks = (chunk(b"IHDR", header) + chunk(b"PLTE", b"".join(c[:3] for c in palette))
                  + chunk(b"tRNS", bytes(c[3] for c in palette)))
        index = {colour: i for i, colour in enumerate(palette)}
        data = b"".join(b"\0" + bytes(index[pixel] for pixel in row) for row in pixels)  # filter: none
    return b"\x89PNG\r\n\x1a\n" + chunks + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b"")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-icons.py OUT_DIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, size, maskable in (("icon-180.png", 180, False), ("icon-192.png", 192, False),
                                 ("icon-512.png", 512, False), ("icon-512-maskable.png", 512, True)):
        with open(os.path.join(out, name), "wb") as f:
            f.write(png(size, render(size, maskable)))


if __name__ == "__main__":
    main()
