"""The background themes: for each, the battle backdrop theme_back_NN (800 x 1600, the
design screen centred with room for taller phones), its picture "st_bg_0" + (index + 1)
(256 x 512, the backdrop with its floor, for the collection and the unlock announcement), a
floor strip theme_floor_NN (800 x 320) and a bullet theme_bullet_NN (40 x 80). Each theme is its own scene: meadow, canyon, snow peaks, night city, beach,
volcano, candy land, space, autumn wood, reef and blossom garden."""

import math
import random

from svg import OUTLINE, circle, doc, ellipse, path, rect, rgrad, vgrad

W, H = 800, 1600
THUMB_W, THUMB_H = 256, 512
FLOOR_W, FLOOR_H = 800, 320
COUNT = 11


def sky(top, bottom, mid=None):
    return vgrad("sky", top, bottom, mid), rect(0, 0, W, H, 0, "url(#sky)", None, 0)


def hills(y, amp, color, seed, opacity=None, bumps=4):
    rnd = random.Random(seed)
    d = f"M0 {H} L0 {y}"
    step = W / bumps
    for i in range(bumps):
        x0 = i * step
        top = y - amp * (0.6 + 0.4 * rnd.random())
        d += f" Q{x0 + step / 2:.0f} {top:.0f} {x0 + step:.0f} {y + rnd.uniform(-amp * 0.2, amp * 0.2):.0f}"
    d += f" L{W} {H} Z"
    return path(d, color, None, 0, opacity)


def cloud(x, y, s, color="#ffffff", opacity=0.9):
    out = ""
    for dx, dy, r in ((0, 0, 34), (36, -16, 40), (76, 0, 32), (38, 10, 34)):
        out += circle(x + dx * s, y + dy * s, r * s, color, None, 0, opacity)
    return out


def stars(seed, n, y0, y1, color="#ffffff"):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        out += circle(rnd.uniform(10, W - 10), rnd.uniform(y0, y1), rnd.choice((1.5, 2, 2.5, 3.5)), color, None, 0,
                      rnd.uniform(0.4, 0.95))
    return out


# ---- the eleven scenes -------------------------------------------------------------------------


def meadow():
    defs, s = sky("#5ec8ff", "#d8f4ff")
    s += circle(640, 330, 70, "#fff6a8", None, 0) + circle(640, 330, 110, "#fff6a8", None, 0, 0.25)
    s += cloud(90, 300, 1.2) + cloud(420, 520, 0.9) + cloud(560, 760, 1.1, opacity=0.7) + cloud(60, 900, 0.8, opacity=0.6)
    s += hills(1130, 160, "#a6e07a", 3)
    s += hills(1230, 120, "#7cc653", 4, bumps=3)
    for x, y, r in ((150, 1120, 40), (600, 1090, 50), (690, 1140, 34)):
        s += rect(x - 7, y, 14, 60, 4, "#8a5a2b", None, 0) + circle(x, y - 10, r, "#4fa83a", None, 0)
    s += hills(1320, 80, "#5fb041", 5, bumps=5)
    return defs, s


def canyon():
    defs, s = sky("#ff9a5c", "#ffe1a8", "#ffc27a")
    s += circle(400, 820, 150, "#fff1c4", None, 0, 0.9)
    s += path("M0 1000 L60 1000 L80 760 L250 760 L270 1000 L520 1000 L540 840 L700 840 L720 1000 L800 1000 L800 1600 L0 1600 Z",
              "#d9774a", None, 0)
    s += path("M80 760 L250 760 L244 800 L86 800 Z M540 840 L700 840 L694 872 L546 872 Z", "#f0a06a", None, 0)
    s += hills(1180, 80, "#c45f3a", 8)
    s += hills(1280, 60, "#e8a46a", 9, bumps=3)
    for x, y, h in ((130, 1160, 120), (650, 1200, 90)):
        s += rect(x - 14, y - h, 28, h, 14, "#4f9a4a", None, 0)
        s += rect(x - 44, y - h * 0.7, 18, h * 0.35, 9, "#4f9a4a", None, 0) + rect(x - 40, y - h * 0.42, 30, 14, 7, "#4f9a4a", None, 0)
        s += rect(x + 26, y - h * 0.85, 18, h * 0.4, 9, "#4f9a4a", None, 0) + rect(x + 10, y - h * 0.5, 30, 14, 7, "#4f9a4a", None, 0)
    return defs, s


def snow():
    defs, s = sky("#7fa7e8", "#eef6ff")
    s += path("M-40 1150 L180 640 L300 860 L420 560 L620 980 L700 820 L860 1150 Z", "#b8c9ee", None, 0)
    s += path("M180 640 L226 746 L196 730 L166 760 L136 740 Z M420 560 L478 680 L440 660 L410 690 L372 664 Z M700 820 L740 900 L712 890 L680 906 Z",
              "#ffffff", None, 0)
    s += hills(1160, 90, "#dfeaff", 11)
    for x, y, sc in ((90, 1180, 1.2), (170, 1200, 0.9), (610, 1170, 1.1), (700, 1200, 1.3)):
        s += path(f"M{x} {y - 150 * sc} L{x + 50 * sc} {y} L{x - 50 * sc} {y} Z", "#3f7f6a", None, 0)
        s += path(f"M{x} {y - 150 * sc} L{x + 22 * sc} {y - 90 * sc} L{x - 22 * sc} {y - 90 * sc} Z", "#ffffff", None, 0, 0.8)
    s += hills(1280, 60, "#ffffff", 12, bumps=3)
    s += stars(13, 60, 150, 1100, "#ffffff")
    return defs, s


def city():
    defs, s = sky("#141a4a", "#5a3f8e", "#28306e")
    s += stars(21, 90, 140, 800)
    s += circle(600, 320, 64, "#fff3c4", None, 0) + circle(630, 300, 56, "#28306e", None, 0, 0.0)
    s += circle(600, 320, 100, "#fff3c4", None, 0, 0.15)
    rnd = random.Random(22)
    x = 0
    while x < W:
        w = rnd.randint(70, 130)
        h = rnd.randint(220, 520)
        top = 1240 - h
        s += rect(x, top, w, h + 400, 0, "#2a2458", None, 0)
        for wy in range(top + 24, 1220, 40):
            for wx in range(x + 12, x + w - 18, 26):
                if rnd.random() < 0.45:
                    s += rect(wx, wy, 14, 20, 2, "#ffd86a", None, 0, 0.85)
        x += w + rnd.randint(4, 16)
    s += rect(0, 1200, W, 400, 0, "#1c1840", None, 0)
    return defs, s


def beach():
    defs, s = sky("#39c6ff", "#c9f4ff")
    s += circle(160, 360, 80, "#fff38a", None, 0) + circle(160, 360, 120, "#fff38a", None, 0, 0.3)
    s += cloud(460, 300, 1.0) + cloud(600, 560, 0.7, opacity=0.8)
    s += rect(0, 960, W, 640, 0, "#1ea3e0", None, 0)
    for y, o in ((1000, 0.5), (1050, 0.35), (1100, 0.25)):
        s += path(f"M0 {y} Q100 {y - 14} 200 {y} T400 {y} T600 {y} T800 {y}", None, "#ffffff", 5, extra=f'stroke-opacity="{o}"')
    s += path("M0 1200 Q300 1130 800 1180 L800 1600 L0 1600 Z", "#ffe2a0", None, 0)
    # a palm leaning over the sand
    s += path("M640 1190 Q650 1000 600 860", None, "#9a6a3a", 22)
    for a in (-160, -120, -70, -20, 20):
        rad = math.radians(a)
        ex, ey = 600 + 150 * math.cos(rad), 860 + 150 * math.sin(rad) * 0.6
        s += path(f"M600 860 Q{(600 + ex) / 2} {min(ey, 860) - 60} {ex:.0f} {ey + 50:.0f}", None, "#3fae4a", 20)
    s += circle(594, 874, 12, "#7a4a1e", None, 0) + circle(612, 880, 12, "#7a4a1e", None, 0)
    return defs, s


def volcano():
    defs, s = sky("#3a1020", "#d9482a", "#7a1e28")
    s += stars(31, 30, 140, 500, "#ffb07a")
    s += path("M-20 1240 L300 760 L380 760 L820 1240 Z", "#4a2230", None, 0)
    s += path("M300 760 L380 760 L360 840 L340 800 L320 880 Z", "#ff7a2a", None, 0)
    s += path("M330 790 Q300 1000 250 1240 L280 1240 Q330 1000 350 800 Z", "#ff9a3a", None, 0, 0.9)
    for i, (x, y, r) in enumerate(((340, 660, 60), (300, 560, 80), (380, 440, 100), (320, 300, 110))):
        s += circle(x, y, r, "#5a3a48", None, 0, 0.5 - i * 0.08)
    rnd = random.Random(33)
    for _ in range(24):
        s += circle(rnd.uniform(200, 500), rnd.uniform(500, 800), rnd.uniform(3, 7), "#ffcf5a", None, 0, rnd.uniform(0.5, 1))
    s += hills(1240, 70, "#2e1620", 34)
    return defs, s


def candy():
    defs, s = sky("#ffb3e1", "#fff0f8", "#ffd6ef")
    s += cloud(80, 320, 1.2, "#ffe4f3", 1) + cloud(480, 480, 1.0, "#e9d6ff", 1) + cloud(300, 760, 0.8, "#ffe4f3", 1)
    s += hills(1160, 120, "#c8a6ff", 41)
    s += hills(1250, 80, "#ff9ccf", 42, bumps=3)
    for x, y, c1, c2 in ((140, 1040, "#ff5a8a", "#ffffff"), (620, 1000, "#5ac8ff", "#ffffff"), (420, 1100, "#ffcf3a", "#ff8a3a")):
        s += rect(x - 6, y, 12, 220, 6, "#ffffff", None, 0)
        s += circle(x, y, 62, c1, None, 0)
        s += path(f"M{x} {y} m-40 0 a40 40 0 0 1 80 0 a30 30 0 0 1 -60 0 a20 20 0 0 1 40 0", None, c2, 10)
    s += path("M700 1240 L700 1080 Q700 1030 740 1030 Q780 1030 780 1080", None, "#ffffff", 22)
    s += path("M700 1240 L700 1080 Q700 1030 740 1030 Q780 1030 780 1080", None, "#ff4d6d", 22,
              extra='stroke-dasharray="18 18"')
    return defs, s


def space():
    defs, s = sky("#0c0a24", "#3a1f6a", "#1c1446")
    defs += rgrad("planet", "#ffb36a", "#d9482a")
    defs += rgrad("moon2", "#b3f0ff", "#3e8ef7")
    s += stars(51, 160, 140, 1450)
    s += ellipse(200, 1050, 420, 120, "#ffffff", None, 0, 0.05)
    s += circle(560, 420, 110, "url(#planet)", None, 0)
    s += ellipse(560, 420, 190, 36, None, "#ffe1a8", 10, extra='transform="rotate(-18 560 420)" stroke-opacity="0.8"')
    s += circle(170, 760, 54, "url(#moon2)", None, 0)
    s += circle(150, 744, 10, "#ffffff", None, 0, 0.3) + circle(186, 780, 7, "#ffffff", None, 0, 0.3)
    s += circle(700, 1000, 18, "#9b6bff", None, 0)
    return defs, s


def autumn():
    defs, s = sky("#ffc76a", "#fff1d0", "#ffe0a0")
    s += circle(220, 420, 90, "#fff6d8", None, 0, 0.8)
    s += hills(1100, 140, "#f0a04a", 61)
    for x, y, r, c in ((100, 1080, 90, "#e8602c"), (300, 1040, 110, "#f58b2a"), (520, 1070, 96, "#d9452a"),
                       (700, 1030, 110, "#ffb02a")):
        s += rect(x - 10, y, 20, 200, 6, "#7a4a1e", None, 0) + circle(x, y - 20, r, c, None, 0)
        s += circle(x - r * 0.4, y - r * 0.5, r * 0.35, "#ffffff", None, 0, 0.15)
    s += hills(1250, 70, "#c8742c", 62, bumps=3)
    rnd = random.Random(63)
    for _ in range(16):
        x, y, a = rnd.uniform(20, 780), rnd.uniform(200, 1000), rnd.uniform(0, 180)
        s += ellipse(x, y, 14, 7, rnd.choice(("#e8602c", "#ffb02a", "#d9452a")), None, 0, 0.9,
                     extra=f'transform="rotate({a:.0f} {x:.0f} {y:.0f})"')
    return defs, s


def reef():
    defs, s = sky("#0fa3c4", "#0b4f86", "#0a7aa8")
    for x in (120, 330, 520, 700):
        s += path(f"M{x - 40} 0 L{x + 40} 0 L{x + 140} 1200 L{x - 60} 1200 Z", "#ffffff", None, 0, 0.06)
    s += hills(1200, 60, "#e8c98a", 71, bumps=3)
    for x, c in ((80, "#ff6f91"), (250, "#ffb02a"), (600, "#c86bff"), (720, "#ff6f91")):
        s += path(f"M{x} 1220 L{x} 1080 M{x} 1140 L{x - 40} 1070 M{x} 1120 L{x + 44} 1050 M{x - 40} 1070 L{x - 50} 1030 M{x + 44} 1050 L{x + 60} 1010",
                  None, c, 18)
    for x in (420, 470, 160):
        s += path(f"M{x} 1230 Q{x - 30} 1130 {x} 1040 Q{x + 30} 950 {x} 880", None, "#2fbf6a", 14)
    for x, y, c in ((200, 520, "#ffb02a"), (560, 700, "#ff6f91"), (380, 880, "#ffd23f")):
        s += ellipse(x, y, 34, 20, c, None, 0) + path(f"M{x + 30} {y} L{x + 56} {y - 18} L{x + 56} {y + 18} Z", c, None, 0)
        s += circle(x - 16, y - 4, 5, OUTLINE, None, 0)
    rnd = random.Random(72)
    for _ in range(22):
        s += circle(rnd.uniform(20, 780), rnd.uniform(150, 1150), rnd.uniform(4, 12), None, "#ffffff", 3,
                    extra='stroke-opacity="0.5"')
    return defs, s


def blossom():
    defs, s = sky("#ffd2c2", "#fff6ee", "#ffe6dc")
    s += circle(400, 520, 120, "#ff8a7a", None, 0, 0.7)
    s += path("M100 1080 L400 720 L700 1080 Z", "#c9b6e8", None, 0)
    s += path("M400 720 L470 804 L440 796 L410 820 L380 796 L350 808 L330 804 Z", "#ffffff", None, 0)
    # a pagoda of three roofs
    for i, (y, w) in enumerate(((1000, 150), (920, 120), (850, 90))):
        s += rect(600 - w * 0.32, y, w * 0.64, 70, 0, "#b8433a", None, 0)
        s += path(f"M{600 - w} {y + 6} Q600 {y - 40} {600 + w} {y + 6} L{600 + w * 0.7} {y + 14} L{600 - w * 0.7} {y + 14} Z", "#4a3a5a", None, 0)
    s += rect(594, 800, 12, 50, 4, "#4a3a5a", None, 0)
    s += hills(1200, 70, "#a6d07a", 81, bumps=3)
    for x, y in ((120, 1060), (300, 1110)):
        s += path(f"M{x} 1230 Q{x + 10} {y + 40} {x - 30} {y - 20}", None, "#6a3a2a", 18)
        for dx, dy, r in ((-40, -40, 60), (10, -70, 54), (40, -20, 50), (-70, 0, 40)):
            s += circle(x + dx, y + dy, r, "#ffb3c8", None, 0, 0.95)
    rnd = random.Random(82)
    for _ in range(20):
        x, y = rnd.uniform(20, 780), rnd.uniform(160, 1150)
        s += ellipse(x, y, 9, 5, "#ff9cb8", None, 0, 0.9, extra=f'transform="rotate({rnd.uniform(0, 180):.0f} {x:.0f} {y:.0f})"')
    return defs, s


SCENES = [meadow, canyon, snow, city, beach, volcano, candy, space, autumn, reef, blossom]
NAMES = ["meadow", "canyon", "snow peaks", "night city", "beach", "volcano", "candy land", "space", "autumn wood",
         "reef", "blossom garden"]

# ---- floors: the ground strip the car drives on (its top edge at y = 40) --------------------------


def floor(i):
    top = [("#7cc653", "#8a5a2b"), ("#e8a46a", "#b8663a"), ("#ffffff", "#a9bde6"), ("#3a3d52", "#23253a"),
           ("#ffe2a0", "#e8b86a"), ("#2e1620", "#1a0c12"), ("#8a4a2a", "#5a2a1a"), ("#5b6280", "#2f3348"),
           ("#c8742c", "#7a4a1e"), ("#e8c98a", "#b89a5a"), ("#9a8a7a", "#6a5a4a")][i]
    defs = vgrad("ground", top[0], top[1])
    s = rect(0, 40, FLOOR_W, FLOOR_H - 40, 0, "url(#ground)", None, 0)
    rnd = random.Random(100 + i)
    if i == 0:  # grass lip and pebbles
        s += path("M0 60 " + " ".join(f"L{x} {40 if x % 40 else 24}" for x in range(0, 801, 20)) + " L800 70 L0 70 Z", "#5fb041", None, 0)
        s += rect(0, 70, FLOOR_W, 250, 0, "#8a5a2b", None, 0, 0.9)
    elif i == 3:  # a road with lane marks
        s += rect(0, 40, FLOOR_W, 16, 0, "#8a8fa8", None, 0)
        for x in range(20, 800, 120):
            s += rect(x, 130, 70, 12, 4, "#ffd23f", None, 0)
    elif i == 5:  # basalt with glowing cracks
        for _ in range(7):
            x = rnd.uniform(0, 800)
            s += path(f"M{x:.0f} 50 l20 40 l-14 30 l24 50", None, "#ff7a2a", 5, extra='stroke-opacity="0.9"')
    elif i == 6:  # chocolate with a frosting drip
        s += path("M0 40 L800 40 L800 70 " + " ".join(f"Q{x + 20} {110 if (x // 40) % 2 else 80} {x} 70" for x in range(760, -1, -40)) + " Z",
                  "#ffb3e1", None, 0)
    elif i == 7:  # a station deck
        for x in range(0, 800, 100):
            s += rect(x + 4, 50, 92, 60, 8, "#707896", None, 0) + circle(x + 16, 62, 4, "#4ff0ff", None, 0)
    elif i == 10:  # a stone path
        for x in range(0, 800, 90):
            s += rect(x + 5, 48, 80, 40, 12, "#b8aa98", None, 0)
    else:
        s += rect(0, 40, FLOOR_W, 14, 0, "#ffffff", None, 0, 0.35)
    for _ in range(14):
        s += ellipse(rnd.uniform(0, 800), rnd.uniform(140, 300), rnd.uniform(8, 20), rnd.uniform(4, 8), "#000000", None, 0, 0.12)
    return doc(FLOOR_W, FLOOR_H, s, f"Theme {i} ({NAMES[i]}): the floor strip.", defs)


# ---- bullets ------------------------------------------------------------------------------------


def bullet(i):
    c = 20
    shapes = [
        lambda: rect(8, 6, 24, 62, 12, "#ffd23f") + rect(14, 14, 6, 36, 3, "#ffffff", None, 0, 0.6),
        lambda: rect(8, 6, 24, 62, 12, "#ff8c1a") + rect(14, 14, 6, 36, 3, "#ffffff", None, 0, 0.5),
        lambda: path("M20 2 L34 40 L20 76 L6 40 Z", "#bff4ff") + path("M20 10 L26 40 L20 66", None, "#ffffff", 3),
        lambda: rect(10, 4, 20, 70, 10, "#ff5ad2", None, 0, 0.5) + rect(14, 8, 12, 62, 6, "#ffe0f6", "#ff5ad2", 4),
        lambda: path("M20 4 Q36 40 34 54 A14 14 0 0 1 6 54 Q4 40 20 4 Z", "#5ac8ff") + circle(14, 52, 4, "#ffffff", None, 0, 0.7),
        lambda: circle(20, 50, 16, "#ff5a2a") + path("M8 44 Q20 -4 32 44 Z", "#ffb02a", None, 0, 0.9) + circle(20, 52, 8, "#fff1a8", None, 0),
        lambda: rect(8, 6, 24, 66, 12, "#ffffff") + path("M8 22 L32 12 M8 40 L32 30 M8 58 L32 48", None, "#ff4d6d", 6),
        lambda: rect(12, 2, 16, 74, 8, "#7dff9a", None, 0, 0.45) + rect(15, 6, 10, 66, 5, "#eaffef", None, 0),
        lambda: ellipse(20, 48, 14, 20, "#b8743a") + path("M6 36 Q20 14 34 36 Z", "#7a4a1e") + rect(18, 10, 4, 10, 2, "#7a4a1e"),
        lambda: circle(20, 40, 16, "#dff7ff", "#ffffff", 4, 0.5) + circle(14, 34, 5, "#ffffff", None, 0, 0.9),
        lambda: path("M20 6 Q36 30 20 74 Q4 30 20 6 Z", "#ffb3c8") + path("M20 16 L20 60", None, "#ff7aa0", 3),
    ]
    return doc(2 * c, 80, shapes[i](), f"Theme {i} ({NAMES[i]}): the bullet.")


def thumbnail(i, defs, body):
    """The theme's picture for its card and the unlock announcement: the backdrop with its
    floor in place, small, so the collection never rasterises eleven full backdrops."""
    import re
    fl = floor(i)
    fl_body = re.search(r"</defs>\n(.*)</svg>", fl, re.S).group(1)
    fl_defs = re.search(r"<defs>\n(.*)  </defs>", fl, re.S).group(1)
    # The floor's top edge (its y = 40) sits on the ground line, 4.7 units below the centre,
    # and the strip reaches down to the picture's bottom edge.
    ground = H / 2 + 470
    stretch = (H - ground) / (FLOOR_H - 40)
    inner = (f'  <svg x="0" y="0" width="{THUMB_W}" height="{THUMB_H}" viewBox="0 0 {W} {H}">\n{body}'
             f'  <g transform="translate(0 {ground}) scale(1 {stretch:.3f}) translate(0 -40)">\n{fl_body}  </g>\n  </svg>\n')
    return doc(THUMB_W, THUMB_H, inner, f"Theme {i} ({NAMES[i]}): its picture, the backdrop with its floor.", defs + fl_defs)


def write_all(write):
    for i, scene in enumerate(SCENES):
        defs, body = scene()
        write(f"theme_back_{i:02d}", doc(W, H, body, f"Theme {i} ({NAMES[i]}): the battle backdrop.", defs))
        write(f"st_bg_0{i + 1}", thumbnail(i, defs, body))
        write(f"theme_floor_{i:02d}", floor(i))
        write(f"theme_bullet_{i:02d}", bullet(i))


def sheet():
    """The eleven backdrops side by side, each with its floor and bullet in place."""
    import re
    cw, ch = 200, 400
    out, defs = "", ""
    for i, scene in enumerate(SCENES):
        d, body = scene()
        fl = floor(i)
        fl_body = re.search(r"</defs>\n(.*)</svg>", fl, re.S).group(1)
        fl_defs = re.search(r"<defs>\n(.*)  </defs>", fl, re.S).group(1)
        d = d.replace('id="sky"', f'id="sky{i}"').replace('id="planet"', f'id="planet{i}"').replace('id="moon2"', f'id="moon2{i}"')
        body = body.replace("url(#sky)", f"url(#sky{i})").replace("url(#planet)", f"url(#planet{i})").replace("url(#moon2)", f"url(#moon2{i})")
        defs += d + fl_defs.replace('id="ground"', f'id="ground{i}"')
        fl_body = fl_body.replace("url(#ground)", f"url(#ground{i})")
        x0, y0 = (i % 6) * (cw + 10) + 10, (i // 6) * (ch + 10) + 10
        out += (f'  <svg x="{x0}" y="{y0}" width="{cw}" height="{ch}" viewBox="25 133 750 1334">\n{body}'
                f'  <g transform="translate(0 1230)">\n{fl_body}  </g>\n  </svg>\n')
        b = bullet(i)
        b_body = b.split("-->\n", 1)[1].rsplit("</svg>", 1)[0]
        for k in range(3):
            out += f'  <g transform="translate({x0 + 60 + k * 30} {y0 + 160 - k * 30}) scale(0.5)">\n{b_body}  </g>\n'
    return doc(6 * (cw + 10) + 10, 2 * (ch + 10) + 10, out, defs=defs)
