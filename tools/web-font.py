#!/usr/bin/env python3
"""Cuts the page's font down to the characters the game can draw.

    tools/web-font.py FONT OUT_FONT SOURCE_DIR...

The set is printable ASCII and Latin-1 (every fixed text, the move and PGN
texts, digits and punctuation), the typographic punctuation, the chess figures
(both colours), the replacement character (what a bad byte is drawn as), and
every other character written in a string or character literal of the C++
sources under SOURCE_DIR, as UTF-8 or as a \\u or \\U escape, so a text added
later cannot lose its glyphs. Needs fonttools' pyftsubset.
"""
import pathlib
import re
import subprocess
import sys

BASE = [(0x20, 0x7E), (0xA0, 0xFF), (0x2010, 0x2027), (0x2030, 0x203A), (0x20AC, 0x20AC), (0x2122, 0x2122),
        (0x2190, 0x2193), (0x2654, 0x265F), (0xFFFD, 0xFFFD)]
ESCAPE = re.compile(r'\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})')


def in_number(text, i):
    """Whether the quote at i separates digits (1'000), not starts a literal (U'x')."""
    start = i
    while start > 0 and (text[start - 1].isalnum() or text[start - 1] in "_'"):
        start -= 1
    return start < i and text[start].isdigit()


def literals(text):
    """The string and character literals of C++ source text, comments skipped (no raw strings are used)."""
    i, n = 0, len(text)
    while i < n:
        if text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
        elif text.startswith('/*', i):
            i = text.find('*/', i + 2)
            i = n if i < 0 else i + 2
        elif text[i] in '"\'' and not (text[i] == "'" and in_number(text, i)):
            quote, start = text[i], i + 1
            i += 1
            while i < n and text[i] != quote and text[i] != '\n':
                i += 2 if text[i] == '\\' else 1
            yield text[start:i]
            i += 1
        else:
            i += 1


def source_characters(folders):
    found = set()
    for folder in folders:
        for file in sorted(pathlib.Path(folder).rglob('*')):
            if file.suffix not in ('.cpp', '.h') or not file.is_file():
                continue
            for literal in literals(file.read_text(encoding='utf-8')):
                found.update(ord(c) for c in literal if ord(c) > 0x7E)
                for short, long in ESCAPE.findall(literal):
                    found.add(int(short or long, 16))
    return found


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font, out, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    wanted = {c for low, high in BASE for c in range(low, high + 1)} | source_characters(folders)
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    # No hinting and no math layout: the game rasterizes the outlines itself and reads neither.
    subprocess.run(['pyftsubset', font, f'--output-file={out}', '--no-hinting', '--layout-features=', '--drop-tables+=FFTM,MATH',
                    '--unicodes=' + ','.join(f'U+{c:04X}' for c in sorted(wanted))], check=True)


if __name__ == '__main__':
    main()
