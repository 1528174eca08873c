#!/usr/bin/env python3
"""Compares two screenshot tours picture by picture: compare_shots.py DIR_A DIR_B.

For each PNG in both folders it prints the mean absolute difference per channel (0-255,
RGB) and the share of pixels whose largest channel difference is over 16. Reads 8-bit
RGB and RGBA PNGs (what the tour writes) with zlib alone, so it needs nothing installed.
"""
import os
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width, height, channels = 8, [], 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB/RGBA non-interlaced PNGs are read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    out = bytearray(height * stride)
    prev = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out[y * stride:(y + 1) * stride] = line
        prev = line
    return width, height, channels, bytes(out)


def compare(a, b):
    wa, ha, ca, pa = a
    wb, hb, cb, pb = b
    if (wa, ha) != (wb, hb):
        return None
    total = [0, 0, 0]
    over = 0
    for i in range(wa * ha):
        worst = 0
        for k in range(3):
            d = abs(pa[i * ca + k] - pb[i * cb + k])
            total[k] += d
            worst = max(worst, d)
        if worst > 16:
            over += 1
    n = wa * ha
    return [t / n for t in total], over / n


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    left, right = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(left) if n.endswith(".png") and os.path.exists(os.path.join(right, n)))
    print(f"{'picture':40} {'mean |d| R':>10} {'G':>6} {'B':>6} {'>16':>7}")
    for name in names:
        result = compare(read_png(os.path.join(left, name)), read_png(os.path.join(right, name)))
        if result is None:
            print(f"{name:40} sizes differ")
            continue
        mean, over = result
        print(f"{name:40} {mean[0]:10.2f} {mean[1]:6.2f} {mean[2]:6.2f} {over * 100:6.2f}%")


if __name__ == "__main__":
    main()
