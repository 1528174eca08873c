#!/usr/bin/env python3
"""Writes the car, theme and stone-skin art into assets/art/ and, with --preview DIR, contact
sheets of the assembled cars, the themes and the stones as PNG (needs PyGObject with Rsvg,
Debian's python3-gi and gir1.2-rsvg-2.0). Deterministic: the same files on every run.

    tools/skin_art/make_skins.py [--preview DIR]

It also prints the car layout table that src/game/presentation/CarArt.cpp carries."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cars  # noqa: E402
import stones  # noqa: E402
import themes  # noqa: E402
from svg import doc, silhouette, ellipse, vgrad  # noqa: E402

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


def write(name, text):
    with open(os.path.join(ART, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def car_grad(grad, gid="paint"):
    return vgrad(gid, grad[1], grad[2], grad[3] if len(grad) > 3 else None)


def write_cars():
    rows = []
    write("car_skin_shadow", doc(240, 40, ellipse(120, 20, 110, 14, "#2e2450", None, 0, 0.35),
                            "The soft ground shadow every car sits on."))
    for i, (name, body_fn, gun_fn, wheel_kind, r, (lx, rx, wy), hub, (gx, gy)) in enumerate(cars.CARS):
        tag = f"car_{i:02d}"
        body, grad = body_fn()
        defs = car_grad(grad)
        write(f"{tag}_body", doc(cars.BODY_W, cars.BODY_H, body, f"Car {i} ({name}): the body.", defs))
        write(f"{tag}_body_dark", silhouette(cars.BODY_W, cars.BODY_H, body, f"Car {i} ({name}) not yet owned."))
        gun = gun_fn()
        write(f"{tag}_cannon", doc(cars.GUN_W, cars.GUN_H, gun, f"Car {i} ({name}): the cannon, pointing up."))
        write(f"{tag}_cannon_dark", silhouette(cars.GUN_W, cars.GUN_H, gun, f"Car {i} ({name}) cannon, not yet owned."))
        wheel = cars.wheel(wheel_kind, r, hub or "#ffd23f")
        if wheel:
            side = 2 * r + 10
            write(f"{tag}_wheel", doc(side, side, wheel, f"Car {i} ({name}): a wheel; the spokes show it turn."))
            write(f"{tag}_wheel_dark", silhouette(side, side, wheel, f"Car {i} ({name}) wheel, not yet owned."))
        rows.append((i, name, r, lx, rx, wy, gx, gy, bool(wheel)))
    return rows


def print_layout(rows):
    # World units at 100 px per unit, origin on the ground under the body's centre.
    print("// index, body centre y, gun base (x, y) from the body centre, wheel radius, left x, right x, wheel y")
    for (i, name, r, lx, rx, wy, gx, gy, has) in rows:
        body_y = (cars.GROUND - cars.BODY_H / 2) / 100
        gun_x = (gx - cars.BODY_W / 2) / 100
        gun_y = (cars.BODY_H / 2 - gy) / 100 + (cars.GUN_BASE[1] - cars.GUN_H / 2) / 100
        if has:
            print(f"    {{\"{name}\", {body_y:.2f}f, {{{gun_x:.2f}f, {gun_y:.2f}f}}, {r / 100:.2f}f, "
                  f"{(lx - cars.BODY_W / 2) / 100:.2f}f, {(rx - cars.BODY_W / 2) / 100:.2f}f, {(cars.GROUND - wy) / 100:.2f}f}},")
        else:
            print(f"    {{\"{name}\", {body_y:.2f}f, {{{gun_x:.2f}f, {gun_y:.2f}f}}, 0.0f, 0.0f, 0.0f, 0.0f}},")


def car_sheet():
    """All cars assembled as the game assembles them, owned and not yet owned."""
    cell_w, cell_h = 260, 340
    out = ""
    defs = ""
    for i, (name, body_fn, gun_fn, wheel_kind, r, (lx, rx, wy), hub, (gx, gy)) in enumerate(cars.CARS):
        body, grad = body_fn()
        body = body.replace("url(#paint)", f"url(#paint{i})")
        defs += car_grad(grad, f"paint{i}")
        x0, y0 = 10 + (i % 4) * cell_w, 10 + (i // 4) * cell_h
        car = f'  <g transform="translate({x0} {y0 + 130})">\n'
        car += ellipse(120, 195, 110, 14, "#2e2450", None, 0, 0.35)
        car += f'  <g transform="translate({gx - 40} {gy - 145})">\n{gun_fn()}  </g>\n'
        car += body
        wheel = cars.wheel(wheel_kind, r, hub or "#ffd23f")
        if wheel:
            for cx in (lx, rx):
                car += f'  <g transform="translate({cx - r - 5} {wy - r - 5})">\n{wheel}  </g>\n'
        car += "  </g>\n"
        out += car
    return doc(4 * cell_w + 20, 4 * cell_h + 20, '  <rect width="100%" height="100%" fill="#9fd8ff"/>\n' + out,
               defs=defs)


def rasterise(svg_text, png_path):
    import gi
    gi.require_version("Rsvg", "2.0")
    from gi.repository import Rsvg
    handle = Rsvg.Handle.new_from_data(svg_text.encode("utf-8"))
    handle.get_pixbuf().savev(png_path, "png", [], [])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--preview", help="folder for PNG contact sheets")
    args = ap.parse_args()
    rows = write_cars()
    themes.write_all(write)
    stones.write_all(write)
    print_layout(rows)
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        rasterise(car_sheet(), os.path.join(args.preview, "cars.png"))
        rasterise(themes.sheet(), os.path.join(args.preview, "themes.png"))
        rasterise(stones.sheet(), os.path.join(args.preview, "stones.png"))


if __name__ == "__main__":
    main()
