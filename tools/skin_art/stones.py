"""The stone skins: stone_skin_00 .. stone_skin_19, a ball of 256 x 256 with the number drawn
over it by the game. Slots 0 to 2 dress the themes and are drawn in light greys, because the
game tints those stones with the colour of their HP; slots 3 to 19 dress the hidden-stone
levels and keep their own colours: sports balls, fruit, planets, sweets and faces."""

import math
import random

from clip import clip_details
from svg import OUTLINE, circle, doc, ellipse, path, rect, rgrad

S, C, R = 256, 128, 118


def clip_defs(gid, inner, outer, cx=0.36, cy=0.3):
    return rgrad(gid, inner, outer, cx, cy, 0.8)


def ball(fill, details="", shine=True):
    s = circle(C, C, R, fill, OUTLINE, 7)
    if details:
        # Cut in the geometry, not with a clipPath, which SDL_image's renderer ignores.
        s += clip_details(details, C, C, R)
        s += circle(C, C, R, None, OUTLINE, 7)
    if shine:
        s += ellipse(C - 46, C - 58, 30, 16, "#ffffff", None, 0, 0.55, extra=f'transform="rotate(-35 {C - 46} {C - 58})"')
    return s


def pebble():
    return clip_defs("g", "#ffffff", "#c9ccd8"), ball("url(#g)", circle(C + 50, C + 70, 70, "#b3b7c8", None, 0, 0.5))


def classic():
    # layered stone: soft strata across the ball
    d = ""
    for y, o in ((70, 0.5), (118, 0.35), (170, 0.5), (210, 0.3)):
        d += path(f"M0 {y} Q{C} {y - 26} {S} {y + 6}", None, "#a9aec2", 9, extra=f'stroke-opacity="{o}"')
    return clip_defs("g", "#ffffff", "#d3d6e2"), ball("url(#g)", d)


def rocky():
    d = path(f"M40 90 L90 110 L110 160 M150 40 L160 90 L210 110 M120 220 L150 180 L200 190", None, "#9ea3b8", 8)
    for x, y, r in ((70, 170, 14), (180, 150, 10), (120, 70, 9)):
        d += circle(x, y, r, "#b9bdcc", None, 0)
    return clip_defs("g", "#f4f5fa", "#c2c6d6"), ball("url(#g)", d)


def soccer():
    d = ""
    for a in range(0, 360, 72):
        x, y = C + 82 * math.cos(math.radians(a - 90)), C + 82 * math.sin(math.radians(a - 90))
        d += circle(x, y, 30, "#2e2a3a", None, 0)
        d += path(f"M{C} {C} L{x:.0f} {y:.0f}", None, "#2e2a3a", 5)
    d += path(" ".join(f"{'M' if i == 0 else 'L'}{C + 36 * math.cos(math.radians(i * 72 - 90)):.0f} {C + 36 * math.sin(math.radians(i * 72 - 90)):.0f}"
                       for i in range(5)) + " Z", "#2e2a3a", None, 0)
    return clip_defs("g", "#ffffff", "#dfe2ea"), ball("url(#g)", d)


def basketball():
    d = path(f"M{C} 0 L{C} {S} M0 {C} L{S} {C}", None, "#5a2a10", 7)
    d += path(f"M40 20 Q110 {C} 40 236 M216 20 Q146 {C} 216 236", None, "#5a2a10", 7)
    return clip_defs("g", "#ffa24a", "#e0600f"), ball("url(#g)", d)


def watermelon():
    d = circle(C, C, R - 14, "#ff5a6e", None, 0)
    d2 = circle(C, C, R - 2, "#3fae4a", None, 0) + circle(C, C, R - 12, "#e8ffd8", None, 0) + d
    rnd = random.Random(5)
    for _ in range(14):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(20, 85)
        x, y = C + r * math.cos(a), C + r * math.sin(a)
        d2 += ellipse(x, y, 6, 10, "#2e2a3a", None, 0, extra=f'transform="rotate({math.degrees(a):.0f} {x:.0f} {y:.0f})"')
    return clip_defs("g", "#ff7a8a", "#ff4a5e"), ball("url(#g)", d2)


def orange():
    d = circle(C, C, R - 12, "#ffd08a", None, 0)
    for a in range(0, 360, 45):
        rad = math.radians(a)
        d += path(f"M{C} {C} L{C + 100 * math.cos(rad - 0.33):.0f} {C + 100 * math.sin(rad - 0.33):.0f} "
                  f"A100 100 0 0 1 {C + 100 * math.cos(rad + 0.33):.0f} {C + 100 * math.sin(rad + 0.33):.0f} Z", "#ff9a1a", None, 0)
    d += circle(C, C, 14, "#fff1c4", None, 0)
    return clip_defs("g", "#ffb43a", "#ff7a00"), ball("url(#g)", d)


def saturn():
    d = path(f"M0 100 Q{C} 140 {S} 90 L{S} 120 Q{C} 170 0 130 Z", "#ffd9a0", None, 0, 0.8)
    d += path(f"M0 170 Q{C} 200 {S} 160 L{S} 176 Q{C} 214 0 186 Z", "#c9753a", None, 0, 0.6)
    s = ball("url(#g)", d)
    s += ellipse(C, C + 10, 126, 26, None, "#fff1c4", 10, extra=f'transform="rotate(-14 {C} {C})" stroke-opacity="0.95"')
    return clip_defs("g", "#ffcf7a", "#e0853a"), s


def earth():
    d = path("M40 80 Q80 40 120 70 Q140 110 100 130 Q70 150 60 190 Q30 160 40 80 Z", "#4fc35a", None, 0)
    d += path("M150 40 Q210 50 220 110 Q190 120 170 100 Q150 80 150 40 Z", "#4fc35a", None, 0)
    d += path("M140 160 Q190 150 200 200 Q160 230 130 200 Z", "#4fc35a", None, 0)
    d += ellipse(90, 60, 40, 10, "#ffffff", None, 0, 0.7) + ellipse(170, 150, 50, 10, "#ffffff", None, 0, 0.6)
    return clip_defs("g", "#6ad0ff", "#1f6fd0"), ball("url(#g)", d)


def donut():
    d = path(f"M20 {C} Q30 40 {C} 30 Q226 40 236 {C} Q220 150 200 140 Q180 170 160 150 Q140 180 120 156 Q96 176 84 150 Q60 170 44 146 Q26 150 20 {C} Z",
             "#ff8ac6", None, 0)
    d += circle(C, C, 30, "#c98a4a", OUTLINE, 6)
    for i, c in enumerate(("#ffd23f", "#3ec1d3", "#ffffff", "#8e6cff", "#5ad45a", "#ffffff")):
        a = i * 1.05 + 0.4
        d += rect(C + 70 * math.cos(a) - 8, C - 30 + 40 * math.sin(a) - 3, 16, 6, 3, c, None, 0,
                  extra=f'transform="rotate({i * 40} {C + 70 * math.cos(a):.0f} {C - 30 + 40 * math.sin(a):.0f})"')
    return clip_defs("g", "#f0c27a", "#c98a4a"), ball("url(#g)", d)


def cookie():
    d = ""
    rnd = random.Random(9)
    for _ in range(11):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(10, 90)
        d += path(f"M{C + r * math.cos(a):.0f} {C + r * math.sin(a):.0f} m-10 0 l10 -12 l12 6 l-2 12 l-14 4 Z", "#5a3418", None, 0)
    return clip_defs("g", "#f2c27a", "#c98a3a"), ball("url(#g)", d)


def beachball():
    d = ""
    for i, c in enumerate(("#ff4d5a", "#ffffff", "#3e8ef7", "#ffffff", "#ffd23f", "#ffffff")):
        a0, a1 = math.radians(i * 60 - 90), math.radians(i * 60 - 30)
        d += path(f"M{C} {C} L{C + 200 * math.cos(a0):.0f} {C + 200 * math.sin(a0):.0f} L{C + 200 * math.cos(a1):.0f} {C + 200 * math.sin(a1):.0f} Z", c, None, 0)
    d += circle(C, C, 18, "#ffffff", OUTLINE, 5)
    return clip_defs("g", "#ffffff", "#e0e4ee"), ball("url(#g)", d)


def eyeball():
    d = path("M60 40 Q90 90 70 120 M200 60 Q170 100 190 140 M90 210 Q120 180 150 214", None, "#ff6f7a", 5)
    d += circle(C + 6, C + 4, 52, "#3ec1d3", OUTLINE, 6) + circle(C + 6, C + 4, 26, "#1d1a2a", None, 0)
    d += circle(C - 6, C - 10, 10, "#ffffff", None, 0)
    return clip_defs("g", "#ffffff", "#ffd6dc"), ball("url(#g)", d)


def pumpkin():
    d = path(f"M{C} 10 Q60 {C} {C} 246 M{C} 10 Q196 {C} {C} 246 M{C} 10 Q10 {C} {C} 246 M{C} 10 Q246 {C} {C} 246", None, "#c24a00", 6)
    d += path("M72 110 L100 90 L104 124 Z M184 110 L156 90 L152 124 Z", "#3a1a0a", None, 0)
    d += path("M70 160 Q128 220 186 160 L170 170 L160 158 L146 176 L128 160 L110 176 L96 158 L86 170 Z", "#3a1a0a", None, 0)
    s = rect(C - 8, -4, 16, 30, 6, "#3fae4a")
    return clip_defs("g", "#ffa23a", "#e86a00"), s + ball("url(#g)", d)


def moon():
    d = ""
    for x, y, r in ((80, 90, 24), (170, 70, 16), (150, 160, 32), (70, 180, 14), (200, 150, 10)):
        d += circle(x, y, r, "#9ea3b8", OUTLINE, 4, 0.9) + circle(x - r * 0.2, y - r * 0.25, r * 0.6, "#c9ccd8", None, 0)
    return clip_defs("g", "#f4f2e6", "#b8b4a0"), ball("url(#g)", d)


def disco():
    d = ""
    for y in range(0, S, 24):
        for x in range(0, S, 24):
            shade = ("#e8f0ff", "#b8c4e8", "#ffffff", "#9aa8d8", "#d0daf8")[(x * 7 + y * 3) // 24 % 5]
            d += rect(x + 2, y + 2, 20, 20, 3, shade, None, 0)
    d += circle(80, 70, 10, "#ffffff", None, 0) + path("M80 46 L80 94 M56 70 L104 70", None, "#ffffff", 4)
    return clip_defs("g", "#d0daf8", "#7a88c0"), ball("url(#g)", d)


def tennis():
    d = path(f"M20 30 Q{C} {C} 20 226 M236 30 Q{C} {C} 236 226", None, "#ffffff", 12)
    return clip_defs("g", "#e6ff6a", "#a8d81a"), ball("url(#g)", d)


def bowling():
    d = circle(110, 80, 14, "#0c0a1a", None, 0) + circle(150, 76, 14, "#0c0a1a", None, 0) + circle(134, 116, 14, "#0c0a1a", None, 0)
    d += path("M40 200 Q100 150 160 230", None, "#ff5ad2", 10, extra='stroke-opacity="0.5"')
    return clip_defs("g", "#8e6cff", "#3a1f8a"), ball("url(#g)", d)


def billiard():
    d = circle(C, C, 52, "#ffffff", None, 0)
    # The eight, as two stroked rings so the art needs no font.
    d += circle(C, C - 19, 15, None, "#1d1a2a", 11) + circle(C, C + 19, 19, None, "#1d1a2a", 11)
    return clip_defs("g", "#4a4660", "#141220"), ball("url(#g)", d)


def sun():
    s = ""
    for a in range(0, 360, 30):
        s += (f'    <path d="M{C - 14} 18 L{C} -6 L{C + 14} 18 Z" fill="#ffb02a" stroke="{OUTLINE}" stroke-width="4" '
              f'transform="rotate({a} {C} {C})"/>\n')
    d = circle(96, 112, 12, OUTLINE, None, 0) + circle(160, 112, 12, OUTLINE, None, 0)
    d += path("M88 156 Q128 196 168 156", None, OUTLINE, 8) + circle(76, 150, 14, "#ff8a6a", None, 0, 0.7) + circle(180, 150, 14, "#ff8a6a", None, 0, 0.7)
    inner = (f'    <g transform="translate({C} {C}) scale(0.86) translate(-{C} -{C})">\n' + ball("url(#g)", d) + "    </g>\n")
    return clip_defs("g", "#fff38a", "#ffc21a"), s + inner


SKINS = [pebble, classic, rocky, soccer, basketball, watermelon, orange, saturn, earth, donut, cookie, beachball,
         eyeball, pumpkin, moon, disco, tennis, bowling, billiard, sun]
NAMES = ["pebble", "classic", "rock", "soccer ball", "basketball", "watermelon", "orange", "ringed planet", "earth",
         "donut", "cookie", "beach ball", "eyeball", "pumpkin", "moon", "disco ball", "tennis ball", "bowling ball",
         "eight ball", "sun"]


def write_all(write):
    for i, fn in enumerate(SKINS):
        defs, body = fn()
        write(f"stone_skin_{i:02d}", doc(S, S, body, f"Stone skin {i} ({NAMES[i]}).", defs))


def sheet():
    """Every skin, the first three also in two of the HP tints the game gives them."""
    out, defs = "", ""
    for i, fn in enumerate(SKINS):
        d, body = fn()
        d = d.replace('id="g"', f'id="g{i}"')
        body = body.replace("url(#g)", f"url(#g{i})")
        defs += d
        x0, y0 = (i % 5) * 140 + 10, (i // 5) * 140 + 10
        out += f'  <g transform="translate({x0} {y0}) scale(0.5)">\n{body}  </g>\n'
    for k, (tint) in enumerate(("#29ea2b", "#c74ef2", "#ff2626")):
        defs += (f'    <filter id="tint{k}"><feFlood flood-color="{tint}"/><feComposite in2="SourceGraphic" operator="in"/>'
                 f'<feBlend in2="SourceGraphic" mode="multiply"/></filter>\n')
        for i in range(3):
            d, body = SKINS[i]()
            body = body.replace("url(#g)", f"url(#g{i})")
            out += (f'  <g transform="translate({10 + (k * 3 + i) * 78} {580}) scale(0.28)" filter="url(#tint{k})">\n'
                    f'{body}  </g>\n')
    return doc(720, 660, '  <rect width="100%" height="100%" fill="#9fd8ff"/>\n' + out, defs=defs)
