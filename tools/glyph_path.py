#!/usr/bin/env python3
"""SVG path data for a line of text in the art's face (Noto Sans Bold), so a mark in the art
is a shape every SVG renderer draws alike; SDL_image's renderer draws no text elements.

    tools/glyph_path.py TEXT X Y SIZE   prints the `d` of TEXT centred on X, baseline Y
"""
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"  # Debian's fonts-noto-core


def glyph_path(text, x, y, size, font_file=FONT):
    """The outline of `text` at `size` pixels, centred on `x` (as text-anchor="middle"), its
    baseline at `y`."""
    font = TTFont(font_file)
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    scale = size / font["head"].unitsPerEm
    names = [cmap[ord(ch)] for ch in text]
    width = sum(glyphs[n].width for n in names) * scale
    pen = SVGPathPen(glyphs, ntos=lambda v: f"{v:.2f}".rstrip("0").rstrip("."))
    left = x - width / 2
    for n in names:
        glyphs[n].draw(TransformPen(pen, (scale, 0, 0, -scale, left, y)))
        left += glyphs[n].width * scale
    return pen.getCommands()


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    print(glyph_path(sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])))
