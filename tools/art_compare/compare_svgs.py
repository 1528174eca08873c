#!/usr/bin/python3
"""Draws SVG files with both of the game's renderers and says how far apart they are:

    compare_svgs.py [--sizes 128,256] [--against DIR] [--png OUT] FILE.svg...

Each file is drawn with librsvg (PyGObject's Rsvg) and with SDL_image's own renderer (nanosvg,
through IMG_LoadSizedSVG_RW as the game calls it), the longer side at each size, and laid over
a mid blue so alpha counts too. Per file and size it prints the mean absolute difference per
channel (0-255) and the share of pixels whose largest channel difference is over 16, the
figures compare_shots.py gives for the tour. With --against DIR it compares librsvg drawing
each file with librsvg drawing DIR's file of the same name instead (before vs after an art
change). --png writes the pictures. Needs Debian's python3 with python3-gi, gir1.2-rsvg-2.0
and python3-numpy, and libSDL2_image 2.6."""

import argparse
import ctypes
import os
import re

import gi
import numpy as np

gi.require_version("Rsvg", "2.0")
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, GLib, Rsvg  # noqa: E402

BACKDROP = np.array([159, 216, 255], dtype=np.float64)


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


_sdl = ctypes.CDLL("libSDL2-2.0.so.0")
_img = ctypes.CDLL("libSDL2_image-2.0.so.0")
_sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
_sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
_sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(Surface)
_sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(Surface), ctypes.c_uint32, ctypes.c_uint32]
_sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]
_img.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(Surface)
_img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
SDL_PIXELFORMAT_ABGR8888 = 0x16762004  # bytes R, G, B, A in memory on little-endian machines


def natural_size(text):
    m = re.search(r'<svg[^>]*\swidth="([\d.]+)"[^>]*\sheight="([\d.]+)"', text)
    return float(m[1]), float(m[2])


def sized(text, longest):
    w, h = natural_size(text)
    k = longest / max(w, h)
    return max(1, round(w * k)), max(1, round(h * k))


def draw_rsvg(text, w, h):
    # The root's own size decides librsvg's raster; the view box keeps the picture.
    text = re.sub(r'(<svg[^>]*?\s)width="[\d.]+"', rf'\g<1>width="{w}"', text, count=1)
    text = re.sub(r'(<svg[^>]*?\s)height="[\d.]+"', rf'\g<1>height="{h}"', text, count=1)
    pb = Rsvg.Handle.new_from_data(text.encode()).get_pixbuf()
    if not pb.get_has_alpha():
        pb = pb.add_alpha(False, 0, 0, 0)
    px = np.frombuffer(pb.get_pixels(), dtype=np.uint8)
    stride = pb.get_rowstride()
    return np.stack([px[y * stride:y * stride + pb.get_width() * 4] for y in range(pb.get_height())]).reshape(
        pb.get_height(), pb.get_width(), 4)


def draw_nanosvg(text, w, h):
    data = text.encode()
    surf = _img.IMG_LoadSizedSVG_RW(_sdl.SDL_RWFromConstMem(data, len(data)), w, h)
    if not surf:
        raise RuntimeError("SDL_image drew nothing")
    rgba = _sdl.SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ABGR8888, 0)
    s = rgba.contents
    buf = ctypes.string_at(s.pixels, s.pitch * s.h)
    img = np.frombuffer(buf, dtype=np.uint8).reshape(s.h, s.pitch)[:, :s.w * 4].reshape(s.h, s.w, 4).copy()
    _sdl.SDL_FreeSurface(rgba)
    _sdl.SDL_FreeSurface(surf)
    # nanosvg keeps the proportions and can come out a pixel off; the game centres it.
    img = img[:h, :w]
    out = np.zeros((h, w, 4), dtype=np.uint8)
    y0, x0 = (h - img.shape[0]) // 2, (w - img.shape[1]) // 2
    out[y0:y0 + img.shape[0], x0:x0 + img.shape[1]] = img
    return out


def over_backdrop(img):
    a = img[..., 3:4].astype(np.float64) / 255
    return img[..., :3] * a + BACKDROP * (1 - a)


def difference(a, b):
    d = np.abs(over_backdrop(a) - over_backdrop(b))
    return d.reshape(-1, 3).mean(axis=0), float((d.max(axis=2) > 16).mean())


def save(img, path):
    h, w = img.shape[:2]
    pb = GdkPixbuf.Pixbuf.new_from_bytes(GLib.Bytes.new(img.tobytes()), GdkPixbuf.Colorspace.RGB, True, 8, w, h, w * 4)
    pb.savev(path, "png", [], [])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("files", nargs="+")
    ap.add_argument("--sizes", default="128,256")
    ap.add_argument("--against", help="folder of the earlier files: librsvg before vs after")
    ap.add_argument("--png", help="folder for the pictures")
    args = ap.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]
    worst = {}
    print(f"{'file':32} {'size':>5} {'mean R':>7} {'mean G':>7} {'mean B':>7} {'>16':>7}")
    for path in args.files:
        text = open(path, encoding="utf-8").read()
        name = os.path.splitext(os.path.basename(path))[0]
        other = open(os.path.join(args.against, os.path.basename(path)), encoding="utf-8").read() if args.against else None
        for size in sizes:
            w, h = sized(text, size)
            a = draw_rsvg(text, w, h)
            b = draw_rsvg(other, w, h) if other is not None else draw_nanosvg(text, w, h)
            mean, over = difference(a, b)
            print(f"{name:32} {size:5} {mean[0]:7.2f} {mean[1]:7.2f} {mean[2]:7.2f} {over * 100:6.2f}%")
            prev = worst.get(size, (0.0, 0.0, ""))
            worst[size] = (max(prev[0], float(mean.max())), max(prev[1], over), name if over > prev[1] else prev[2])
            if args.png:
                os.makedirs(args.png, exist_ok=True)
                save(a, os.path.join(args.png, f"{name}_{size}_a.png"))
                save(b, os.path.join(args.png, f"{name}_{size}_b.png"))
    for size, (m, o, n) in sorted(worst.items()):
        print(f"worst at {size}: mean {m:.2f}, over 16 {o * 100:.2f}% ({n})")


if __name__ == "__main__":
    main()
