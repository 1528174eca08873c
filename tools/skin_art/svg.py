"""Small SVG helpers shared by the skin generators: documents, shapes and the house palette."""

import re

OUTLINE = "#2e2450"  # the deep plum every sprite is outlined with
SILHOUETTE = "#3a3152"  # the locked-car look: a flat dark shape


def doc(width, height, body, comment="", defs=""):
    """A whole SVG document of `width` x `height` design pixels."""
    note = f"  <!-- {comment} -->\n" if comment else ""
    defs_block = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{note}{defs_block}{body}</svg>\n')


def silhouette(width, height, body, comment=""):
    """The same picture as one flat dark shape (alpha kept), for things not yet owned. Every
    paint turns to the one colour, which composites to exactly the picture's own alpha; a
    filter would say the same, but SDL_image's renderer draws no filters."""
    flat = re.sub(r'\b(fill|stroke)="(?!none")[^"]*"', rf'\1="{SILHOUETTE}"', body)
    return doc(width, height, flat, comment)


def attrs(fill=None, stroke=OUTLINE, sw=5, opacity=None, extra=""):
    a = []
    a.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke:
        a.append(f'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"')
    if opacity is not None:
        a.append(f'fill-opacity="{opacity}"')
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, r=0, fill="#fff", stroke=OUTLINE, sw=5, opacity=None, extra=""):
    return f'    <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {attrs(fill, stroke, sw, opacity, extra)}/>\n'


def circle(cx, cy, r, fill="#fff", stroke=OUTLINE, sw=5, opacity=None, extra=""):
    return f'    <circle cx="{cx}" cy="{cy}" r="{r}" {attrs(fill, stroke, sw, opacity, extra)}/>\n'


def ellipse(cx, cy, rx, ry, fill="#fff", stroke=OUTLINE, sw=5, opacity=None, extra=""):
    return f'    <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {attrs(fill, stroke, sw, opacity, extra)}/>\n'


def path(d, fill="#fff", stroke=OUTLINE, sw=5, opacity=None, extra=""):
    return f'    <path d="{d}" {attrs(fill, stroke, sw, opacity, extra)}/>\n'


def line(x1, y1, x2, y2, stroke=OUTLINE, sw=5, extra=""):
    return (f'    <line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linecap="round" {extra}/>\n')


def gloss(x, y, w, h, r=None, opacity=0.35):
    """The white highlight stripe the buttons and cars share."""
    return rect(x, y, w, h, r if r is not None else h / 2, "#ffffff", None, 0, opacity)


def vgrad(gid, top, bottom, mid=None):
    stops = f'      <stop offset="0" stop-color="{top}"/>\n'
    if mid:
        stops += f'      <stop offset="0.5" stop-color="{mid}"/>\n'
    stops += f'      <stop offset="1" stop-color="{bottom}"/>\n'
    return f'    <linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">\n{stops}    </linearGradient>\n'


def rgrad(gid, inner, outer, cx=0.35, cy=0.3, r=0.75):
    # Percentages, not fractions: nanosvg (SDL_image's renderer) reads a bare number in
    # bounding-box units as pixels.
    return (f'    <radialGradient id="{gid}" cx="{cx * 100:g}%" cy="{cy * 100:g}%" r="{r * 100:g}%">\n'
            f'      <stop offset="0" stop-color="{inner}"/>\n'
            f'      <stop offset="1" stop-color="{outer}"/>\n'
            '    </radialGradient>\n')
