#!/usr/bin/env python3
"""Writes the battle's stone art into assets/art/: the stone body, the hidden-kind body and
the boss body at the four stone sizes, plus the gloss, the boss face ring, the boss's
face while no photo is chosen, and the ground.

The bodies are drawn light grey so the stone's band colour tints them; the rim and the
shading stay dark enough to read on any band. Sizes are the circle diameters at 100 pixels
per world unit, so each size is drawn at its own pixel size with the same rim in pixels.
The hidden stone's mark is the outline of a glyph (tools/glyph_path.py needs fontTools).
Run it again after changing the look: ./tools/make_stone_art.py
"""
import pathlib

from glyph_path import glyph_path

ART = pathlib.Path(__file__).resolve().parent.parent / "assets" / "art"
SIZES = {"small": 60, "center": 84, "large": 116, "huge": 160}


def body(d, rim, kind):
    c = d / 2
    r = c - rim / 2
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{d}" height="{d}" viewBox="0 0 {d} {d}">']
    if kind == "normal":
        parts.append("  <!-- A stone: a light ball the band colour tints, shaded low right, with a darker rim. -->")
    elif kind == "hidden":
        parts.append("  <!-- A hidden stone: speckled and marked, so it reads as 'no colour, no number'. -->")
    else:
        parts.append("  <!-- A boss stone: a heavy studded rim around a dark slot that holds the face. -->")
    parts.append("  <defs>")
    parts.append(f'    <radialGradient id="shade" cx="38%" cy="34%" r="72%">')
    parts.append('      <stop offset="0" stop-color="#ffffff"/>')
    parts.append('      <stop offset="0.62" stop-color="#e6e6e6"/>')
    parts.append('      <stop offset="1" stop-color="#a9a9a9"/>')
    parts.append("    </radialGradient>")
    parts.append("  </defs>")
    parts.append(f'  <circle cx="{c}" cy="{c}" r="{r:.2f}" fill="url(#shade)" stroke="#3a3350" stroke-width="{rim}"/>')
    if kind == "hidden":
        import random
        rnd = random.Random(d)
        for _ in range(int(d / 7)):
            x = c + rnd.uniform(-0.6, 0.6) * r
            y = c + rnd.uniform(-0.6, 0.6) * r
            if (x - c) ** 2 + (y - c) ** 2 < (0.75 * r) ** 2:
                parts.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{d / 40:.1f}" fill="#6d6a80" fill-opacity="0.45"/>')
        s = d / 100
        mark = glyph_path("?", c, round(c + 16 * s, 1), round(46 * s, 1))
        parts.append(f'  <path d="{mark}" fill="#3a3350" fill-opacity="0.55"/>')
    if kind == "boss":
        inner = r * 0.72
        parts.append(f'  <circle cx="{c}" cy="{c}" r="{inner:.2f}" fill="#2a2438"/>')
        for i in range(8):
            import math
            a = math.pi * 2 * i / 8
            x, y = c + math.cos(a) * r * 0.86, c + math.sin(a) * r * 0.86
            parts.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 0.07:.1f}" fill="#3a3350" fill-opacity="0.8"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def write(name, text):
    (ART / f"{name}.svg").write_text(text)


for size, d in SIZES.items():
    rim = 3 if d < 80 else 4
    write(f"battle_stone_{size}", body(d, rim, "normal"))
    write(f"battle_stone_hidden_{size}", body(d, rim, "hidden"))
    write(f"battle_stone_boss_{size}", body(d, rim + 2, "boss"))

write("battle_stone_gloss", """<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <!-- The shine on every stone: a soft highlight high left and a faint glint, not tinted. -->
  <defs>
    <radialGradient id="glow" cx="50%" cy="50%" r="50%">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.75"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <ellipse cx="44" cy="38" rx="26" ry="17" transform="rotate(-30 44 38)" fill="url(#glow)"/>
  <circle cx="86" cy="92" r="5" fill="#ffffff" fill-opacity="0.25"/>
</svg>
""")
write("battle_stone_boss_ring", """<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <!-- The ring round a boss face: gold with a bright edge, open in the middle for the photo. -->
  <circle cx="64" cy="64" r="58" fill="none" stroke="#f5c542" stroke-width="9"/>
  <circle cx="64" cy="64" r="62" fill="none" stroke="#8a5a12" stroke-width="2"/>
  <path d="M 22 40 A 50 50 0 0 1 64 12" fill="none" stroke="#fff4c2" stroke-width="3" stroke-linecap="round"/>
</svg>
""")
write("battle_stone_boss_face", """<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <!-- The boss's own face while no photo is chosen: a grumpy old rock, cracked and scowling. -->
  <defs>
    <radialGradient id="rock" cx="40%" cy="35%" r="75%">
      <stop offset="0" stop-color="#b9a892"/>
      <stop offset="0.6" stop-color="#8c7a66"/>
      <stop offset="1" stop-color="#5e4f42"/>
    </radialGradient>
  </defs>
  <circle cx="64" cy="64" r="62" fill="url(#rock)"/>
  <path d="M 18 40 L 30 46 L 28 58" fill="none" stroke="#4a3d33" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M 104 92 L 94 88 L 98 100" fill="none" stroke="#4a3d33" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
  <circle cx="96" cy="34" r="5" fill="#6f5e4e"/>
  <circle cx="30" cy="92" r="4" fill="#6f5e4e"/>
  <path d="M 30 44 L 56 54" stroke="#2e2530" stroke-width="9" stroke-linecap="round"/>
  <path d="M 98 44 L 72 54" stroke="#2e2530" stroke-width="9" stroke-linecap="round"/>
  <path d="M 36 61 L 56 63 A 10 9 0 0 1 36 61 Z" fill="#ffffff"/>
  <path d="M 92 61 L 72 63 A 10 9 0 0 0 92 61 Z" fill="#ffffff"/>
  <circle cx="48" cy="66" r="4.5" fill="#2e2530"/>
  <circle cx="80" cy="66" r="4.5" fill="#2e2530"/>
  <path d="M 40 100 Q 64 82 88 100" fill="none" stroke="#2e2530" stroke-width="7" stroke-linecap="round"/>
  <path d="M 64 78 Q 60 84 66 86" fill="none" stroke="#4a3d33" stroke-width="3" stroke-linecap="round"/>
</svg>
""")
write("battle_ground", """<svg xmlns="http://www.w3.org/2000/svg" width="750" height="200" viewBox="0 0 750 200">
  <!-- The ground the car drives on: a lit edge, a band of packed earth and darker depth. -->
  <defs>
    <linearGradient id="earth" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#6b5a8e"/>
      <stop offset="1" stop-color="#2c2442"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="750" height="200" fill="url(#earth)"/>
  <rect x="0" y="0" width="750" height="8" fill="#b7a6e8"/>
  <rect x="0" y="8" width="750" height="4" fill="#4a3d68"/>
</svg>
""")
