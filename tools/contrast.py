#!/usr/bin/env python3
"""Measures the contrast of a text from a screenshot's pixels: in each given
rectangle the commonest colour is taken as the background and, among the
colours covering at least a few pixels (a glyph's solid strokes, not its
smoothed edges), the one of the greatest contrast with it as the text.
Prints both colours and WCAG's ratio (4.5:1 is the least for body text).
  tools/contrast.py SHOT.png X,Y,W,H [X,Y,W,H ...]
Reads 8-bit RGB or RGBA PNGs without interlacing (what the screenshot
scripts write), with the standard library alone."""
import struct
import sys
import zlib
from collections import Counter


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit(f'{path}: not a PNG')
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise SystemExit(f'{path}: only 8-bit RGB or RGBA without interlacing')
    raw = zlib.decompress(b''.join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def measure(image, x, y, w, h):
    width, height, channels, rows = image
    colours = Counter()
    for row in rows[max(0, y):min(height, y + h)]:
        for px in range(max(0, x), min(width, x + w)):
            colours[tuple(row[px * channels:px * channels + 3])] += 1
    background = colours.most_common(1)[0][0]
    least = max(4, sum(colours.values()) // 400)
    text = max((c for c, n in colours.items() if n >= least), key=lambda c: ratio(c, background))
    return background, text, ratio(background, text)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    image = read_png(sys.argv[1])
    for rect in sys.argv[2:]:
        x, y, w, h = (int(v) for v in rect.split(','))
        background, text, r = measure(image, x, y, w, h)
        hexa = lambda c: '#%02x%02x%02x' % c
        print(f'{rect}: text {hexa(text)} on {hexa(background)}: {r:.2f}:1{"" if r >= 4.5 else "  BELOW 4.5"}')


if __name__ == '__main__':
    main()
