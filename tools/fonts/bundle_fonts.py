#!/usr/bin/env python3
"""Cuts the game's fonts down to the characters it can show.

    bundle_fonts.py charset --lang DIR --sources DIR... --out charset.txt
    bundle_fonts.py subset --charset charset.txt --face N SOURCE OUT

`charset` gathers every character of every text in the language files, every non-ASCII
character written in the sources (texts the code builds itself: the language names in
their own script, the sandbox's samples) and the characters any formatted number or
punctuation can use; the file is rewritten only when the set changes, so the fonts are
cut again only then. `subset` keeps those glyphs of face N of SOURCE (a collection or a
single font), with every layout feature and the hints, so text draws as with the whole
font.
"""
import argparse
import json
import os
import sys

# Always kept: what numbers, suffixes (K, M, B), times and punctuation can use at run time
# in any language, whether or not a text file happens to hold it today.
EXTRA = (
    [chr(c) for c in range(0x20, 0x7F)]
    + list("\u00a0\u00b7\u00d7\u00f7\u00b0\u00a9\u00ae\u00ab\u00bb\u2013\u2014\u2018\u2019\u201a\u201c\u201d"
           "\u201e\u2022\u2026\u2030\u2032\u2033\u20ac\u00a3\u00a5\u20bd\u20ba\u2190\u2191\u2192\u2193"
           "\u2605\u2606\u2665\u25b6\u25c0\u2713\u221e\u2212\u00bf\u00a1")
    + [chr(c) for c in range(0x3000, 0x3040)]   # CJK punctuation
    + [chr(c) for c in range(0x3040, 0x3100)]   # kana
    + [chr(c) for c in range(0xFF01, 0xFF5F)]   # full-width forms
)


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def gather(lang_dir, source_dirs):
    chars = set(EXTRA)
    for root, _, files in os.walk(lang_dir):
        for name in files:
            if not name.endswith(".json"):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                try:
                    doc = json.load(f)
                except ValueError as e:
                    sys.exit(f"bundle_fonts: {path} is not JSON: {e}")
            for text in strings(doc):
                chars.update(text)
    for source_dir in source_dirs:
        for root, _, files in os.walk(source_dir):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    chars.update(c for c in f.read() if ord(c) > 0x7F)
    chars.discard("\ufffd")
    return {c for c in chars if c.isprintable() or c == "\u00a0"}


def write_charset(args):
    text = "".join(sorted(gather(args.lang, args.sources)))
    old = None
    if os.path.exists(args.out):
        with open(args.out, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(args.out) or ".", exist_ok=True)
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text)


def cut(args):
    from fontTools import subset

    with open(args.charset, encoding="utf-8") as f:
        unicodes = sorted({ord(c) for c in f.read()})
    options = subset.Options()
    options.font_number = args.face
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True  # a letter no font has still shows as a box
    options.hinting = True
    options.legacy_kern = True
    font = subset.load_font(args.source, options, lazy=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    tmp = args.out + ".part"
    subset.save_font(font, tmp, options)
    os.replace(tmp, args.out)


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    c = sub.add_parser("charset")
    c.add_argument("--lang", required=True)
    c.add_argument("--sources", nargs="+", default=[])
    c.add_argument("--out", required=True)
    s = sub.add_parser("subset")
    s.add_argument("--charset", required=True)
    s.add_argument("--face", type=int, default=0)
    s.add_argument("source")
    s.add_argument("out")
    args = parser.parse_args()
    if args.command == "charset":
        write_charset(args)
    else:
        cut(args)


if __name__ == "__main__":
    main()
