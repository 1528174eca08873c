"""The thirteen cars, drawn as parts for the part animator: a body (canvas 240 x 200, ground
at y = 195), a cannon that points up and sits behind the body (canvas 80 x 150, its base at
(40, 145)), and a wheel per car (the two wheels of a car are the same art). Every car has a
shape of its own: a jeep, a bus, a tank, a racer, an ice-cream van, a monster truck, a
saucer without wheels, a snow plough, a police car, a wooden wagon, a limousine, a beach
buggy and a robot."""

from svg import OUTLINE, circle, ellipse, gloss, line, path, rect, vgrad, rgrad

BODY_W, BODY_H, GROUND = 240, 200, 195
GUN_W, GUN_H, GUN_BASE = 80, 150, (40, 145)

# ---- guns (pointing up, base at (40, 145)) ---------------------------------------------------


def gun_barrel(color, dark, width=26, top=30, muzzle=True):
    x = 40 - width / 2
    s = rect(x, top, width, 145 - top, 6, color)
    s += rect(x + 4, top + 8, 6, 145 - top - 20, 3, "#ffffff", None, 0, 0.35)
    if muzzle:
        s += rect(x - 6, top - 6, width + 12, 22, 6, dark)
    s += rect(x - 4, 118, width + 8, 20, 5, dark)
    return s


def gun_twin(color, dark):
    s = ""
    for cx in (24, 56):
        s += rect(cx - 10, 34, 20, 112, 5, color)
        s += rect(cx - 6, 42, 5, 90, 2, "#ffffff", None, 0, 0.35)
        s += rect(cx - 14, 28, 28, 16, 5, dark)
    s += rect(10, 112, 60, 22, 6, dark)
    return s


def gun_thick(color, dark):
    s = rect(24, 40, 32, 105, 8, color)
    s += rect(29, 48, 7, 80, 3, "#ffffff", None, 0, 0.3)
    s += rect(16, 20, 48, 30, 8, dark)
    s += rect(22, 26, 8, 18, 3, OUTLINE, None, 0) + rect(50, 26, 8, 18, 3, OUTLINE, None, 0)
    s += rect(18, 110, 44, 26, 7, dark)
    return s


def gun_long(color, dark):
    s = rect(32, 8, 16, 140, 5, color)
    s += rect(35, 14, 4, 120, 2, "#ffffff", None, 0, 0.45)
    s += rect(28, 4, 24, 14, 4, dark)
    s += rect(26, 70, 28, 10, 4, dark)
    s += rect(24, 118, 32, 20, 6, dark)
    return s


def gun_cone():
    # A waffle cone with two scoops on top: the ice-cream van fires sprinkles.
    s = path("M22 140 L40 62 L58 140 Z", "#f2b25c")
    s += path("M28 116 L52 92 M26 128 L48 106 M34 86 L50 118 M30 102 L46 136", None, "#c27a2c", 3)
    s += circle(40, 56, 20, "#ffd3e8")
    s += circle(40, 30, 17, "#9be7c4")
    s += circle(34, 24, 5, "#ffffff", None, 0, 0.6)
    for (x, y, c) in ((32, 52, "#ff5a5f"), (46, 60, "#3ec1d3"), (42, 46, "#ffb400"), (48, 32, "#8e6cff")):
        s += rect(x, y, 7, 3, 1.5, c, None, 0)
    return s


def gun_mortar(color, dark):
    s = path("M16 145 L22 60 L58 60 L64 145 Z", color)
    s += rect(12, 48, 56, 22, 8, dark)
    s += ellipse(40, 52, 20, 6, OUTLINE, None, 0)
    s += rect(26, 72, 6, 60, 3, "#ffffff", None, 0, 0.3)
    return s


def gun_laser(color, glow):
    s = rect(30, 30, 20, 115, 6, color)
    s += rect(22, 20, 36, 24, 10, "#d7dcef")
    s += circle(40, 18, 12, glow, OUTLINE, 4)
    s += circle(40, 18, 20, glow, None, 0, 0.3)
    for y in (70, 92, 114):
        s += rect(26, y, 28, 8, 4, glow, OUTLINE, 3)
    return s


def gun_snow(color, dark):
    # A snow cannon: a wide drum on a short neck.
    s = rect(32, 80, 16, 65, 5, dark)
    s += path("M14 20 L66 20 L58 88 L22 88 Z", color)
    s += ellipse(40, 20, 26, 8, "#e9fbff")
    s += ellipse(40, 20, 16, 4, OUTLINE, None, 0, 0.8)
    s += rect(22, 40, 6, 40, 3, "#ffffff", None, 0, 0.5)
    return s


def gun_bronze():
    s = path("M28 145 L30 36 Q40 30 50 36 L52 145 Z", "#c98a3a")
    s += rect(22, 22, 36, 18, 9, "#a86b25")
    for y in (60, 96, 128):
        s += rect(25, y, 30, 9, 4, "#e3b15e")
    s += rect(33, 44, 5, 90, 2, "#ffffff", None, 0, 0.3)
    return s


def gun_toy():
    # The buggy's water blaster: a chunky tank on top and a bright orange nozzle.
    s = rect(30, 30, 20, 115, 8, "#ff8c1a")
    s += rect(24, 20, 32, 18, 8, "#ffd23f")
    s += rect(14, 70, 52, 44, 16, "#3ec1d3")
    s += rect(20, 76, 12, 30, 6, "#ffffff", None, 0, 0.45)
    s += rect(24, 126, 32, 16, 6, "#ff8c1a")
    return s


def gun_triple(color, glow):
    s = ""
    for cx, top in ((20, 34), (40, 18), (60, 34)):
        s += rect(cx - 8, top, 16, 145 - top - 20, 4, color)
        s += circle(cx, top, 7, glow, OUTLINE, 3)
    s += rect(8, 100, 64, 34, 10, "#3a4258")
    s += rect(16, 110, 48, 8, 4, glow, None, 0, 0.9)
    return s


# ---- wheels ------------------------------------------------------------------------------------


def wheel(kind, r, hub="#ffd23f", tyre="#3b3a4a"):
    """A wheel of radius `r` centred in a (2r + 10) square; spokes make its turn visible."""
    c = r + 5
    s = ""
    if kind == "pod":
        # The saucer's hover pods: glowing orbs with a dark lens that turns as it drifts.
        s += circle(c, c, r + 3, hub, None, 0, 0.35)
        s += circle(c, c, r * 0.85, "#e9fff0")
        s += circle(c, c, r * 0.55, hub, OUTLINE, 3)
        s += rect(c - 3, c - r * 0.5, 6, r, 3, OUTLINE, None, 0)
        return s
    if kind == "monster":
        s += circle(c, c, r, tyre)
        for i in range(12):
            s += (f'    <rect x="{c - 5}" y="{c - r - 3}" width="10" height="12" rx="3" fill="{tyre}" '
                  f'stroke="{OUTLINE}" stroke-width="3" transform="rotate({i * 30} {c} {c})"/>\n')
        s += circle(c, c, r * 0.55, hub)
        for i in range(5):
            s += (f'    <rect x="{c - 3}" y="{c - r * 0.5}" width="6" height="{r * 0.45}" rx="3" fill="{OUTLINE}" '
                  f'transform="rotate({i * 72} {c} {c})"/>\n')
        s += circle(c, c, r * 0.16, "#ffffff")
    elif kind == "sprocket":
        s += circle(c, c, r, "#5d6b3a")
        for i in range(8):
            s += (f'    <rect x="{c - 5}" y="{c - r - 4}" width="10" height="12" rx="2" fill="#5d6b3a" '
                  f'stroke="{OUTLINE}" stroke-width="3" transform="rotate({i * 45} {c} {c})"/>\n')
        s += circle(c, c, r * 0.6, hub)
        for i in range(4):
            s += circle(c + r * 0.36, c, r * 0.1, OUTLINE, None, 0, extra=f'transform="rotate({i * 90} {c} {c})"')
        s += circle(c, c, r * 0.18, "#ffffff")
    elif kind == "wood":
        s += circle(c, c, r, "#8a5a2b")
        s += circle(c, c, r * 0.8, "#e0b06a")
        for i in range(6):
            s += (f'    <rect x="{c - 3}" y="{c - r * 0.8}" width="6" height="{r * 1.6}" rx="2" fill="#8a5a2b" '
                  f'stroke="{OUTLINE}" stroke-width="2.5" transform="rotate({i * 30} {c} {c})"/>\n')
        s += circle(c, c, r * 0.22, "#5b3a1a")
    else:
        thin = kind == "race"
        s += circle(c, c, r, tyre)
        s += circle(c, c, r * (0.72 if thin else 0.58), hub)
        spokes = 5 if kind != "chrome" else 8
        for i in range(spokes):
            s += (f'    <rect x="{c - 2.5}" y="{c - r * (0.66 if thin else 0.52)}" width="5" '
                  f'height="{r * (0.66 if thin else 0.52)}" rx="2.5" fill="{OUTLINE}" fill-opacity="0.75" '
                  f'transform="rotate({i * 360 / spokes} {c} {c})"/>\n')
        s += circle(c, c, r * 0.16, "#ffffff")
        s += path(f"M{c - r * 0.62} {c - r * 0.3} A{r * 0.7} {r * 0.7} 0 0 1 {c - r * 0.1} {c - r * 0.68}",
                  None, "#ffffff", 3, extra='stroke-opacity="0.35"')
    return s


# ---- bodies ----------------------------------------------------------------------------------


def jeep():
    s = path("M44 100 L54 62 L92 62 L100 100", None, "#5b5f73", 11)  # roll hoop
    s += path("M44 100 L54 62 L92 62 L100 100", None, OUTLINE, 3)
    s += path("M14 108 Q14 96 30 96 L150 96 L176 76 L204 76 Q226 76 226 100 L226 150 Q226 160 214 160 L26 160 Q14 160 14 148 Z",
              "url(#paint)")
    s += path("M178 80 L204 80 Q220 80 220 98 L186 98 Z", "#a8e4ff", OUTLINE, 4)
    s += rect(24, 140, 192, 12, 6, "#b8232e", None, 0)
    s += circle(20, 120, 22, "#3b3a4a") + circle(20, 120, 10, "#ffd23f")  # spare tyre
    s += rect(212, 112, 14, 12, 4, "#ffe98a", OUTLINE, 3)
    s += gloss(40, 102, 120, 10)
    s += ellipse(120, 98, 30, 14, "#d9364a")  # turret ring
    return s, ("paint", "#ff7a82", "#e0313f")


def bus():
    s = path("M10 160 L10 62 Q10 44 30 44 L198 44 Q222 44 228 70 L232 150 Q232 160 222 160 Z", "url(#paint)")
    for x in (24, 64, 104, 144):
        s += rect(x, 58, 32, 30, 6, "#a8e4ff", OUTLINE, 4)
    s += path("M186 58 L208 58 Q220 60 222 88 L186 88 Z", "#a8e4ff", OUTLINE, 4)
    s += rect(10, 104, 222, 12, 0, "#2e2450", None, 0, 0.8)
    s += rect(14, 126, 30, 10, 5, "#ff5a5f", OUTLINE, 3) + rect(214, 124, 16, 14, 5, "#fff4b0", OUTLINE, 3)
    s += gloss(24, 48, 170, 7)
    s += rect(104, 34, 32, 14, 5, "#e29a00")  # gun hatch
    return s, ("paint", "#ffd95a", "#ffae1a")


def tank():
    s = '    <g transform="translate(0 14)">\n'
    s += path("M8 150 Q8 124 30 124 L210 124 Q232 124 232 150 Q232 178 210 178 L30 178 Q8 178 8 150 Z", "#4b4f3a")
    for x in range(30, 220, 22):
        s += circle(x, 151, 9, "#767a5c", OUTLINE, 3)
    s += path("M20 124 L36 92 L204 92 L222 124 Z", "url(#paint)")
    s += path("M70 92 Q74 62 120 60 Q166 62 170 92 Z", "#8dbb52")
    s += rect(90, 72, 16, 8, 3, OUTLINE, None, 0)
    s += gloss(48, 98, 140, 8)
    s += path("M30 112 L210 112", None, OUTLINE, 3, extra='stroke-opacity="0.5"')
    s += "    </g>\n"
    return s, ("paint", "#9ccc5b", "#62852f")


def racer():
    s = path("M6 150 Q8 128 40 122 L92 110 Q120 86 160 92 L196 104 Q232 112 234 142 L234 156 Q234 162 226 162 L14 162 Q6 162 6 154 Z",
             "url(#paint)")
    s += path("M104 108 Q124 92 156 96 L170 110 Z", "#a8e4ff", OUTLINE, 4)
    s += rect(2, 100, 16, 36, 4, "#2b5db8") + rect(0, 96, 40, 10, 4, "#2b5db8")  # spoiler
    s += circle(124, 134, 15, "#ffffff", OUTLINE, 4)
    # The racing number, drawn as a stroke so the art needs no font.
    s += path("M117 126 L131 126 L121 143", None, OUTLINE, 4)
    s += path("M20 152 L224 152", None, "#ffd23f", 5)
    s += gloss(40, 124, 90, 7)
    return s, ("paint", "#6fb0ff", "#2666d6")


def icecream():
    s = path("M10 160 L10 70 Q10 56 26 56 L176 56 Q192 56 200 76 L230 110 Q234 116 234 124 L234 150 Q234 160 224 160 Z", "url(#paint)")
    s += path("M180 66 L194 66 L218 104 L180 104 Z", "#a8e4ff", OUTLINE, 4)
    s += rect(30, 72, 120, 44, 10, "#fff6fb", OUTLINE, 4)  # serving hatch
    for x in range(36, 146, 22):
        s += path(f"M{x} 72 Q{x + 11} 86 {x + 22} 72", "#ff5aa8", OUTLINE, 3)
    s += circle(64, 100, 9, "#9be7c4", OUTLINE, 3) + circle(90, 100, 9, "#ffd3e8", OUTLINE, 3) + circle(116, 100, 9, "#fff0a0", OUTLINE, 3)
    s += rect(10, 130, 224, 10, 0, "#ffffff", None, 0, 0.6)
    s += gloss(24, 60, 140, 6)
    return s, ("paint", "#ffa6d5", "#ff62ad")


def monster():
    s = rect(60, 112, 120, 24, 6, "#5b5f73")  # suspension
    for x in (76, 104, 132, 160):
        s += path(f"M{x} 112 L{x + 6} 136", None, "#ffd23f", 5)
    s += path("M16 110 Q16 92 34 92 L74 92 L96 58 L170 58 L190 92 L210 92 Q226 92 226 110 L226 116 L16 116 Z", "url(#paint)")
    s += path("M104 66 L142 66 L142 90 L90 90 Z", "#a8e4ff", OUTLINE, 4)
    s += path("M150 66 L164 66 L178 90 L150 90 Z", "#a8e4ff", OUTLINE, 4)
    s += path("M28 104 L60 96 L64 108 Z M200 100 L214 98 L214 108 Z", "#ffd23f", OUTLINE, 3)  # flames
    s += rect(100, 48, 70, 10, 4, "#3b3a4a")
    for x in (110, 126, 142, 158):
        s += circle(x, 48, 5, "#fff4b0", OUTLINE, 3)
    s += gloss(30, 96, 50, 6)
    return s, ("paint", "#ffae4a", "#ff6f00")


def ufo():
    s = ellipse(120, 182, 70, 10, "#8affc1", None, 0, 0.45)  # hover glow
    s += path("M92 150 L80 176 L160 176 L148 150 Z", "#8affc1", None, 0, 0.35)
    s += path("M70 100 Q72 48 120 46 Q168 48 170 100 Z", "#c9f3ff", OUTLINE, 5, 0.85)
    s += circle(120, 82, 20, "#7ee08a")  # the pilot
    s += circle(112, 78, 5, "#ffffff") + circle(128, 78, 5, "#ffffff")
    s += circle(113, 79, 2.4, OUTLINE, None, 0) + circle(129, 79, 2.4, OUTLINE, None, 0)
    s += path("M112 90 Q120 96 128 90", None, OUTLINE, 3)
    s += path("M80 58 Q96 50 104 56", None, "#ffffff", 5, extra='stroke-opacity="0.7"')
    s += ellipse(120, 120, 112, 34, "url(#paint)")
    s += ellipse(120, 132, 80, 12, "#5a36b8", None, 0, 0.7)
    for i, x in enumerate((34, 66, 100, 140, 174, 206)):
        s += circle(x, 118 + (4 if i in (0, 5) else 0), 7, ("#ffd23f", "#ff5aa8", "#3ec1d3")[i % 3], OUTLINE, 3)
    s += gloss(46, 96, 120, 8)
    return s, ("paint", "#c2a2ff", "#7a4cf0")


def plough():
    s = path("M196 96 L236 84 L236 170 L200 166 Z", "#d7dcef")  # the blade
    s += path("M204 104 L228 98 M204 124 L228 120 M204 144 L228 142", None, "#8a93b0", 3)
    s += path("M14 160 L14 74 Q14 60 28 60 L112 60 L112 100 L196 100 L196 160 Z", "url(#paint)")
    s += rect(28, 70, 70, 40, 8, "#a8e4ff", OUTLINE, 4)
    s += rect(120, 108, 70, 10, 4, "#ff8c1a", None, 0)
    s += rect(120, 124, 70, 10, 4, "#ff8c1a", None, 0)
    s += rect(40, 50, 24, 12, 4, "#ff8c1a")  # beacon
    s += circle(52, 48, 6, "#ffd23f", OUTLINE, 3)
    s += gloss(22, 64, 80, 6)
    for x, y in ((34, 150), (84, 146), (150, 152)):
        s += circle(x, y, 4, "#ffffff", None, 0, 0.9)
    return s, ("paint", "#e6fbff", "#8fd8f0")


def police():
    s = path("M8 150 Q8 118 30 114 L66 110 L92 78 L168 78 L194 110 L216 114 Q234 118 234 146 L234 156 Q234 162 226 162 L16 162 Q8 162 8 156 Z",
             "#f6f7fb")
    s += path("M8 132 L234 132 L234 156 Q234 162 226 162 L16 162 Q8 162 8 156 Z", "url(#paint)", None, 0)
    s += path("M8 150 Q8 118 30 114 L66 110 L92 78 L168 78 L194 110 L216 114 Q234 118 234 146 L234 156 Q234 162 226 162 L16 162 Q8 162 8 156 Z",
              None)
    s += path("M98 86 L126 86 L126 108 L78 108 Z", "#a8e4ff", OUTLINE, 4)
    s += path("M134 86 L162 86 L180 108 L134 108 Z", "#a8e4ff", OUTLINE, 4)
    s += rect(82, 66, 38, 14, 6, "#ff4d5a") + rect(120, 66, 38, 14, 6, "#3e8ef7")
    s += rect(88, 69, 10, 5, 2.5, "#ffffff", None, 0, 0.7) + rect(140, 69, 10, 5, 2.5, "#ffffff", None, 0, 0.7)
    s += circle(120, 122, 10, "#ffd23f", OUTLINE, 3)
    s += rect(220, 118, 14, 10, 4, "#fff4b0", OUTLINE, 3)
    s += gloss(36, 116, 60, 6)
    return s, ("paint", "#4a4f66", "#23263a")


def wagon():
    s = path("M10 100 L230 100 L218 156 L22 156 Z", "url(#paint)")
    for x in (28, 72, 116, 160, 204):
        s += line(x, 104, x - 2 if x > 120 else x + 2, 152, "#7a4a1e", 3)
    s += path("M10 100 L230 100 L218 156 L22 156 Z", None)
    s += rect(4, 92, 232, 14, 5, "#a36a34")
    s += path("M236 140 L240 140", None)  # tongue stub drawn by the outline
    s += rect(226, 128, 14, 8, 3, "#5b3a1a")
    s += circle(40, 84, 10, "#3b3a4a") + circle(60, 88, 8, "#3b3a4a") + circle(50, 72, 8, "#3b3a4a")  # cannon balls
    s += gloss(30, 104, 150, 6, opacity=0.2)
    return s, ("paint", "#e0a35e", "#a86b2f")


def limo():
    s = path("M4 150 Q4 122 26 118 L58 114 L78 86 L190 86 L208 114 L222 118 Q236 122 236 144 L236 156 Q236 162 228 162 L12 162 Q4 162 4 156 Z",
             "url(#paint)")
    for x0, x1 in ((84, 112), (118, 146), (152, 180)):
        s += rect(x0, 92, x1 - x0, 20, 4, "#2f3550", OUTLINE, 4)
    s += path("M186 92 L194 92 L204 112 L186 112 Z", "#2f3550", OUTLINE, 4)
    s += rect(8, 136, 228, 6, 3, "#fff6d0", None, 0, 0.9)  # chrome line
    s += circle(222, 128, 6, "#ffffff", OUTLINE, 3)
    s += path("M60 114 L226 114", None, "#ffffff", 3, extra='stroke-opacity="0.5"')
    s += gloss(30, 120, 150, 7, opacity=0.5)
    s += '    <path d="M96 88 l4 -10 l4 10 l-4 10 Z" fill="#ffffff" fill-opacity="0.9"/>\n'
    return s, ("paint", "#ffe27a", "#c98f12", "#f7c531")


def buggy():
    s = path("M40 70 L70 70 L90 120 M200 70 L170 70 L150 120 M70 70 L170 70", None, "#ff5a5f", 7)  # roll cage
    s += path("M40 70 L70 70 L90 120 M200 70 L170 70 L150 120 M70 70 L170 70", None, OUTLINE, 2)
    s += path("M6 128 Q20 104 60 106 L180 106 Q226 104 236 132 L230 150 L12 150 Z", "url(#paint)")
    s += path("M30 98 Q120 70 214 98 Q120 84 30 98 Z", "#3ec1d3")  # surfboard on the cage
    s += path("M120 79 L120 93", None, "#ffffff", 3)
    s += rect(20, 136, 200, 10, 5, "#5cae2a", None, 0)
    s += circle(214, 120, 7, "#fff4b0", OUTLINE, 3)
    s += gloss(36, 112, 110, 7)
    return s, ("paint", "#b6f57a", "#6cc531")


def robot():
    s = rect(30, 112, 180, 48, 14, "url(#paint)")
    s += path("M54 112 L70 70 L170 70 L186 112 Z", "#6b7694")
    s += rect(90, 80, 60, 22, 10, "#1d2233")  # visor
    s += rect(98, 86, 44, 10, 5, "#4ff0ff", None, 0)
    s += circle(110, 91, 3, "#ffffff", None, 0) + circle(130, 91, 3, "#ffffff", None, 0)
    for x in (46, 80, 160, 194):
        s += circle(x, 136, 6, "#4ff0ff", OUTLINE, 3)
    s += rect(100, 126, 40, 20, 6, "#3a4258")
    s += path("M106 136 L134 136", None, "#4ff0ff", 4)
    s += rect(8, 120, 26, 30, 8, "#6b7694") + rect(206, 120, 26, 30, 8, "#6b7694")  # shoulder pods
    s += gloss(44, 116, 110, 7, opacity=0.25)
    return s, ("paint", "#7f8aa8", "#434b63")


# ---- the set ---------------------------------------------------------------------------------

# name, body, gun, wheel kind, wheel radius (px), wheel centres (left x, right x, y), hub, gun base in body px
CARS = [
    ("jeep", jeep, lambda: gun_barrel("#9aa3bd", "#5b5f73"), "tyre", 30, (62, 178, 165), "#ffd23f", (120, 98)),
    ("bus", bus, lambda: gun_twin("#9aa3bd", "#5b5f73"), "tyre", 26, (52, 190, 169), "#c9d1e6", (120, 40)),
    ("tank", tank, lambda: gun_thick("#7c9b46", "#4b5a2c"), "sprocket", 22, (34, 206, 165), "#a9c46a", (120, 78)),
    ("racer", racer, lambda: gun_long("#c9d1e6", "#5b5f73"), "race", 26, (60, 186, 169), "#ff4d5a", (132, 96)),
    ("icecream", icecream, gun_cone, "tyre", 26, (54, 186, 169), "#ffffff", (120, 58)),
    ("monster", monster, lambda: gun_mortar("#5b5f73", "#3b3f52"), "monster", 44, (58, 182, 151), "#ff8c1a", (134, 60)),
    ("ufo", ufo, lambda: gun_laser("#d7dcef", "#7dff9a"), "pod", 16, (76, 164, 166), "#7dff9a", (120, 52)),
    ("plough", plough, lambda: gun_snow("#8fd8f0", "#5b5f73"), "tyre", 27, (54, 160, 168), "#ff8c1a", (70, 62)),
    ("police", police, lambda: gun_barrel("#c9d1e6", "#2e3148", 22), "tyre", 26, (58, 184, 169), "#c9d1e6", (120, 68)),
    ("wagon", wagon, gun_bronze, "wood", 32, (58, 182, 163), "", (150, 94)),
    ("limo", limo, lambda: gun_barrel("#fff1b8", "#c98f12", 24), "chrome", 24, (46, 196, 171), "#fff1b8", (134, 86)),
    ("buggy", buggy, gun_toy, "monster", 34, (50, 190, 161), "#ffd23f", (120, 80)),
    ("robot", robot, lambda: gun_triple("#9aa3bd", "#4ff0ff"), "chrome", 28, (70, 170, 167), "#4ff0ff", (120, 70)),
]
