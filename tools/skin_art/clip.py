"""Cuts a stone's details to the ball's circle in the geometry itself, so the art needs no
clipPath: SDL_image's renderer (nanosvg) ignores clip paths and would let the details spill past
the ball's edge. Shapes wholly inside the ball are kept as they are; a shape that crosses the
edge becomes a flat path (its curves as short lines, its stroke as a filled outline) cut with
Sutherland-Hodgman against a many-sided circle. The cut edge lies under the ball's outline, so
the sides of that polygon never show."""

import math
import re

TOLERANCE = 0.02  # largest distance, in design pixels, between a curve and the lines drawn for it
CLIP_SIDES = 256  # the circle the details are cut to; 0.01 px short of a true circle at r = 118

_ELEMENT = re.compile(r'^(\s*)<(circle|ellipse|rect|path)\s(.*?)/>\s*$')
_ATTR = re.compile(r'([\w:-]+)="([^"]*)"')
_TOKEN = re.compile(r'[MLQAZmlqaz]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?')


def _sides(r):
    """Sides of a polygon that stays within TOLERANCE of a circle of radius r."""
    if r <= TOLERANCE:
        return 8
    return max(8, math.ceil(math.pi / math.acos(1 - TOLERANCE / r)))


def _arc(cx, cy, r, a0, sweep):
    n = max(1, math.ceil(abs(sweep) / (2 * math.pi) * _sides(r)))
    return [(cx + r * math.cos(a0 + sweep * k / n), cy + r * math.sin(a0 + sweep * k / n)) for k in range(n + 1)]


def _rotate(points, transform):
    if not transform:
        return points
    m = re.fullmatch(r'rotate\(([-\d.]+) ([-\d.]+) ([-\d.]+)\)', transform.strip())
    if not m:
        raise ValueError(f"unsupported transform '{transform}'")
    a, ox, oy = math.radians(float(m[1])), float(m[2]), float(m[3])
    c, s = math.cos(a), math.sin(a)
    return [(ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c) for x, y in points]


def _quad(p0, p1, p2):
    dd = math.hypot(p0[0] - 2 * p1[0] + p2[0], p0[1] - 2 * p1[1] + p2[1])
    n = max(2, math.ceil(math.sqrt(dd / (4 * TOLERANCE))))
    out = []
    for k in range(1, n + 1):
        t = k / n
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return out


def _svg_arc(p0, rx, ry, phi, large, sweep, p1):
    """The endpoint arc of SVG paths as points after p0 (the conversion of SVG 1.1, F.6.5)."""
    if rx == 0 or ry == 0 or p0 == p1:
        return [p1]
    phi = math.radians(phi)
    c, s = math.cos(phi), math.sin(phi)
    dx, dy = (p0[0] - p1[0]) / 2, (p0[1] - p1[1]) / 2
    x1, y1 = c * dx + s * dy, -s * dx + c * dy
    lam = (x1 / rx) ** 2 + (y1 / ry) ** 2
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1
    den = rx * rx * y1 * y1 + ry * ry * x1 * x1
    k = math.sqrt(max(0.0, num / den)) * (-1 if large == sweep else 1)
    cx1, cy1 = k * rx * y1 / ry, -k * ry * x1 / rx
    cx = c * cx1 - s * cy1 + (p0[0] + p1[0]) / 2
    cy = s * cx1 + c * cy1 + (p0[1] + p1[1]) / 2
    a0 = math.atan2((y1 - cy1) / ry, (x1 - cx1) / rx)
    a1 = math.atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx)
    da = a1 - a0
    if sweep and da < 0:
        da += 2 * math.pi
    elif not sweep and da > 0:
        da -= 2 * math.pi
    n = max(2, math.ceil(abs(da) / (2 * math.pi) * _sides(max(rx, ry))))
    out = []
    for i in range(1, n + 1):
        a = a0 + da * i / n
        ex, ey = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + c * ex - s * ey, cy + s * ex + c * ey))
    out[-1] = p1
    return out


def _subpaths(d):
    """A path's subpaths as (points, closed), curves flattened."""
    tokens = _TOKEN.findall(d)
    subs, pts = [], []
    cur, start, i, cmd = (0.0, 0.0), (0.0, 0.0), 0, None

    def num():
        nonlocal i
        v = float(tokens[i])
        i += 1
        return v

    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
        if cmd in "Zz":
            subs.append((pts, True))
            pts, cur = [], start
            cmd = None
            continue
        if cmd is None:
            raise ValueError(f"path data '{d}' has a number without a command")
        rel = cmd.islower()
        ox, oy = cur if rel else (0.0, 0.0)
        if cmd in "Mm":
            if len(pts) > 1:  # a lone move-to draws nothing
                subs.append((pts, False))
            cur = (ox + num(), oy + num())
            start, pts = cur, [cur]
            cmd = "l" if rel else "L"  # further pairs are line-tos
        elif cmd in "Ll":
            cur = (ox + num(), oy + num())
            pts.append(cur)
        elif cmd in "Qq":
            p1 = (ox + num(), oy + num())
            p2 = (ox + num(), oy + num())
            pts += _quad(cur, p1, p2)
            cur = p2
        elif cmd in "Aa":
            rx, ry, phi, large, sweep = num(), num(), num(), num(), num()
            p1 = (ox + num(), oy + num())
            pts += _svg_arc(cur, rx, ry, phi, int(large), int(sweep), p1)
            cur = p1
        else:
            raise ValueError(f"unsupported path command '{cmd}'")
    if len(pts) > 1:
        subs.append((pts, False))
    return [(_dedupe(p), c) for p, c in subs if p]


def _dedupe(points):
    out = []
    for p in points:
        if not out or math.hypot(p[0] - out[-1][0], p[1] - out[-1][1]) > 1e-9:
            out.append(p)
    return out


def _stroke_outline(points, hw):
    """One closed outline of an open polyline stroked with round joins and caps. Its winding is
    the sum of the stroke's segment boxes, outer join wedges and caps, all turning the same way,
    so drawn with the nonzero rule it fills exactly the stroke; the inner joins go through the
    corner point, which keeps that sum."""
    if len(points) == 1:
        x, y = points[0]
        return _arc(x, y, hw, 0, -2 * math.pi)[:-1]
    dirs, normals = [], []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        ln = math.hypot(x1 - x0, y1 - y0)
        dx, dy = (x1 - x0) / ln, (y1 - y0) / ln
        dirs.append((dx, dy))
        normals.append((-dy, dx))

    def off(p, n, k):
        return (p[0] + k * hw * n[0], p[1] + k * hw * n[1])

    def ang(n, k=1):
        return math.atan2(k * n[1], k * n[0])

    def short(a, b):
        return (b - a + math.pi) % (2 * math.pi) - math.pi

    out = []
    last = len(dirs) - 1
    for i, n in enumerate(normals):
        out += [off(points[i], n, 1), off(points[i + 1], n, 1)]
        if i < last:
            p, n2 = points[i + 1], normals[i + 1]
            cross = dirs[i][0] * dirs[i + 1][1] - dirs[i][1] * dirs[i + 1][0]
            if cross < 0:
                out += _arc(p[0], p[1], hw, ang(n), short(ang(n), ang(n2)))[1:-1]
            else:
                out.append(p)
    pe = points[-1]
    out += _arc(pe[0], pe[1], hw, ang(normals[-1]), -math.pi)[1:-1]
    for i in range(last, -1, -1):
        n = normals[i]
        out += [off(points[i + 1], n, -1), off(points[i], n, -1)]
        if i > 0:
            p, n0 = points[i], normals[i - 1]
            cross = dirs[i - 1][0] * dirs[i][1] - dirs[i - 1][1] * dirs[i][0]
            if cross > 0:
                out += _arc(p[0], p[1], hw, ang(n, -1), short(ang(n, -1), ang(n0, -1)))[1:-1]
            else:
                out.append(p)
    ps = points[0]
    out += _arc(ps[0], ps[1], hw, ang(normals[0], -1), -math.pi)[1:-1]
    return out


def _clip(poly, cx, cy, r):
    """Sutherland-Hodgman against the convex CLIP_SIDES-gon around (cx, cy). A concave or
    self-crossing polygon keeps its winding inside the circle, so the nonzero fill is kept."""
    ring = [(cx + r * math.cos(2 * math.pi * k / CLIP_SIDES), cy + r * math.sin(2 * math.pi * k / CLIP_SIDES))
            for k in range(CLIP_SIDES)]
    out = poly
    for (ax, ay), (bx, by) in zip(ring, ring[1:] + ring[:1]):
        if not out:
            break
        ex, ey = bx - ax, by - ay

        def side(p):
            return ex * (p[1] - ay) - ey * (p[0] - ax)  # >= 0 inside for this counter-clockwise ring

        src, out = out, []
        prev = src[-1]
        sp = side(prev)
        for p in src:
            s = side(p)
            if s >= 0:
                if sp < 0:
                    out.append(_cut(prev, p, sp, s))
                out.append(p)
            elif sp >= 0:
                out.append(_cut(prev, p, sp, s))
            prev, sp = p, s
    return out


def _cut(p, q, sp, sq):
    t = sp / (sp - sq)
    return (p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]))


def _fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def _path_data(polys):
    return " ".join("M" + " L".join(f"{_fmt(x)} {_fmt(y)}" for x, y in p) + " Z" for p in polys)


def _shape(tag, a):
    """The element's fill area as closed polygons and its stroke centre lines as (points, closed)."""
    f = lambda k, dflt=0.0: float(a.get(k, dflt))  # noqa: E731
    tf = a.get("transform")
    if tag == "circle":
        cx, cy, r = f("cx"), f("cy"), f("r")
        ring = _arc(cx, cy, r, 0, 2 * math.pi)[:-1]
        return [ring], [(ring, True)]
    if tag == "ellipse":
        cx, cy, rx, ry = f("cx"), f("cy"), f("rx"), f("ry")
        n = _sides(max(rx, ry))
        ring = _rotate([(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)], tf)
        return [ring], [(ring, True)]
    if tag == "rect":
        x, y, w, h = f("x"), f("y"), f("width"), f("height")
        rr = min(f("rx"), w / 2, h / 2)
        if rr > 0:
            ring = (_arc(x + w - rr, y + rr, rr, -math.pi / 2, math.pi / 2) + _arc(x + w - rr, y + h - rr, rr, 0, math.pi / 2) +
                    _arc(x + rr, y + h - rr, rr, math.pi / 2, math.pi / 2) + _arc(x + rr, y + rr, rr, math.pi, math.pi / 2))
        else:
            ring = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
        ring = _rotate(_dedupe(ring), tf)
        return [ring], [(ring, True)]
    subs = [(_rotate(p, tf), c) for p, c in _subpaths(a["d"])]
    return [p for p, _ in subs], subs


def clip_details(details, cx, cy, r):
    """The details' SVG with every shape cut to the circle (cx, cy, r)."""
    out = []
    for line in details.splitlines(keepends=True):
        m = _ELEMENT.match(line)
        if not m:
            raise ValueError(f"the ball's details hold an element the cutter does not know: {line.strip()}")
        indent, tag, rest = m.groups()
        a = dict(_ATTR.findall(rest))
        fills, lines = _shape(tag, a)
        stroked = a.get("stroke", "none") != "none" and float(a.get("stroke-width", 1)) > 0
        hw = float(a.get("stroke-width", 1)) / 2 if stroked else 0.0
        reach = max(math.hypot(x - cx, y - cy) for poly in fills for x, y in poly) + hw
        if reach <= r:
            out.append(line)
            continue
        if a.get("fill", "none") != "none":
            cut = [c for c in (_clip(p, cx, cy, r) for p in fills) if len(c) >= 3]
            if cut:
                op = f' fill-opacity="{a["fill-opacity"]}"' if "fill-opacity" in a else ""
                out.append(f'{indent}<path d="{_path_data(cut)}" fill="{a["fill"]}"{op}/>\n')
        if stroked:
            if any(closed for _, closed in lines):
                raise ValueError(f"a closed stroke crosses the ball's edge; the cutter outlines open strokes only: {line.strip()}")
            if a.get("stroke-linejoin") != "round" or a.get("stroke-linecap") != "round":
                raise ValueError(f"the cutter outlines round joins and caps only: {line.strip()}")
            cut = [c for c in (_clip(_stroke_outline(p, hw), cx, cy, r) for p, _ in lines) if len(c) >= 3]
            if cut:
                op = f' fill-opacity="{a["stroke-opacity"]}"' if "stroke-opacity" in a else ""
                out.append(f'{indent}<path d="{_path_data(cut)}" fill="{a["stroke"]}"{op}/>\n')
    return "".join(out)
