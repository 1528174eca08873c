#!/usr/bin/env python3
"""Prints how often each folder of src/ includes another (folder -> folder count), then any
two folders that include each other. The build refuses an include up a layer; this shows the
shape of what it allows, e.g. before moving a file between folders.

    tools/include_graph.py [--game]     # --game: only edges between game folders
"""
import collections
import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parent.parent / "src"
INCLUDE = re.compile(r'\s*#include\s+"((?:engine|game)/[^"]+)"')


def folder_of(parts):
    """engine/render/X.h -> engine/render; game/X.h (a root header) -> game."""
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def main():
    only_game = "--game" in sys.argv[1:]
    edges = collections.Counter()
    for path in SRC.rglob("*"):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = folder_of(path.relative_to(SRC).parts)
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            match = INCLUDE.match(line)
            if match:
                target = folder_of(match.group(1).split("/"))
                if target != source:
                    edges[(source, target)] += 1
    shown = {k: n for k, n in edges.items() if not only_game or (k[0].startswith("game/") and k[1].startswith("game/"))}
    for (a, b), n in sorted(shown.items()):
        print(f"{a} -> {b} {n}")
    loops = sorted((a, b) for (a, b) in edges if a < b and (b, a) in edges)
    print("two-way:", ", ".join(f"{a} <-> {b}" for a, b in loops) if loops else "none")


if __name__ == "__main__":
    main()
