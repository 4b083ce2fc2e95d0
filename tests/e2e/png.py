# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A PNG read back into its pixels, with Python's own zlib: enough for the pictures that a
program puts on the clipboard (8 bits a sample, grey, RGB or either with alpha, not
interlaced)."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"

# Samples per pixel for each colour type: grey, RGB, grey with alpha, RGBA.
SAMPLES = {0: 1, 2: 3, 4: 2, 6: 4}


class Picture:
    """width, height and rows: per row the (red, green, blue) bytes of its pixels, alpha left
    out, as a PPM holds them."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        return tuple(self.rows[y][3 * x:3 * x + 3])

    def region(self, x, y, w, h):
        return [bytes(self.rows[row][3 * x:3 * (x + w)]) for row in range(y, y + h)]


def size(data):
    """(width, height) from the header alone, or None when data is no PNG."""
    if not data.startswith(SIGNATURE) or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode(data):
    if not data.startswith(SIGNATURE):
        raise ValueError("no PNG signature")
    at, header, idat = len(SIGNATURE), None, []
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if zlib.crc32(kind + body) != struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]:
            raise ValueError(f"chunk {kind!r} fails its check sum")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in SAMPLES or interlace:
        raise ValueError(f"a PNG of depth {depth}, colour type {colour}, interlace {interlace}")
    per_pixel = SAMPLES[colour]
    stride = width * per_pixel
    raw = zlib.decompress(b"".join(idat))
    if len(raw) != height * (stride + 1):
        raise ValueError(f"{len(raw)} bytes of pixels for {width} x {height}")
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - per_pixel] if i >= per_pixel else 0
            up = previous[i]
            corner = previous[i - per_pixel] if i >= per_pixel else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, corner)) & 0xFF
            elif kind != 0:
                raise ValueError(f"row {y} has filter {kind}")
        rows.append(line)
        previous = line
    if per_pixel != 3:
        rows = [_rgb(line, per_pixel) for line in rows]
    return Picture(width, height, [bytes(line) for line in rows])


def _rgb(line, per_pixel):
    out = bytearray()
    for i in range(0, len(line), per_pixel):
        if per_pixel <= 2:
            out += bytes((line[i],)) * 3
        else:
            out += line[i:i + 3]
    return out
