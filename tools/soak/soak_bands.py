#!/usr/bin/env python3
"""The difficulty curve of one or more soak summaries, ten attempts to a band.

For each summary (splitstone_soak --summary FILE): the share of attempts won in each band of
ten, the bands outside LOW..HIGH percent from band FROM on, and the curve in coarser spans.

    tools/soak/soak_bands.py s7.json s8.json s9.json [--low 35] [--high 90] [--from 2] [--span 100]
"""

import argparse
import json


def bands(summary):
    return [(b["levels"], b["levelIndexFrom"], b["levelIndexTo"], b["won"], b["won"] + b["lost"])
            for b in summary["perTenLevels"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("summaries", nargs="+")
    parser.add_argument("--low", type=float, default=35.0, help="a band below this percentage of wins is too hard")
    parser.add_argument("--high", type=float, default=90.0, help="a band above this percentage of wins is too easy")
    parser.add_argument("--from", dest="first", type=int, default=2, help="first band judged (1: attempts 1-10)")
    parser.add_argument("--span", type=int, default=100, help="attempts per line of the coarse curve")
    parser.add_argument("--all", action="store_true", help="print every band, not only those out of range")
    args = parser.parse_args()
    failing_total = 0
    for path in args.summaries:
        with open(path, encoding="utf-8") as f:
            summary = json.load(f)
        rows = bands(summary)
        print("%s: seed %s, %d won of %d" % (path, summary.get("seed"), summary["levelsWon"], summary["levelsPlayed"]))
        failing = []
        for i, (attempts, lo, hi, won, played) in enumerate(rows, start=1):
            share = 100.0 * won / played if played else 0.0
            bad = i >= args.first and played and (share < args.low or share > args.high)
            if bad:
                failing.append(attempts)
            if args.all or bad:
                print("  attempts %-9s levels %4d-%-4d won %2d/%-2d %5.1f%%%s" % (attempts, lo, hi, won, played, share, "  <-" if bad else ""))
        step = max(1, args.span // 10)
        for start in range(0, len(rows), step):
            chunk = rows[start:start + step]
            won = sum(r[3] for r in chunk)
            played = sum(r[4] for r in chunk)
            print("  span %4d-%-4d levels %4d-%-4d %5.1f%% won" % (start * 10 + 1, (start + len(chunk)) * 10, chunk[0][1], chunk[-1][2],
                                                              100.0 * won / played if played else 0.0))
        print("  bands out of %g..%g%% from band %d: %d" % (args.low, args.high, args.first, len(failing)))
        failing_total += len(failing)
    print("bands out of range over all summaries: %d" % failing_total)


if __name__ == "__main__":
    main()
