#!/usr/bin/env python3
"""How far the autopilot gets on its own, level by level.

For each level 1..N: a fresh data folder whose only stored value is the level index (no
upgrades: fire rate 3, damage 1, default tuning), one headless `--autopilot` run of at
most FRAMES frames, and whether the saved level index moved past the level. Each loss is
logged with the level's index, which gives the attempts a win took.

    tools/autopilot_levels.py build/splitstone [--levels 20] [--frames 20000] [--seed 1]
"""

import argparse
import pathlib
import sqlite3
import subprocess
import tempfile


def level_key(binary):
    """The level index's stored name, from the game's own table (the soak tool beside the game)."""
    soak = pathlib.Path(binary).parent / "tools" / "soak" / "splitstone_soak"
    try:
        out = subprocess.run([str(soak), "--saved-keys"], capture_output=True, text=True, check=False)
    except OSError as e:
        raise SystemExit(f"{soak} cannot run: {e}")
    for line in out.stdout.splitlines():
        fields = line.split("\t")
        if len(fields) == 3 and fields[2] == "LV_INDEX":
            return fields[0]
    raise SystemExit(f"{soak} --saved-keys names no LV_INDEX: {(out.stdout + out.stderr).strip()[:200]}")


def play(binary, key, level, frames, seed):
    with tempfile.TemporaryDirectory(prefix="splitstone-autopilot-") as folder:
        store = pathlib.Path(folder) / "prefs.db"
        with sqlite3.connect(store) as db:
            db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
            db.execute("INSERT INTO prefs VALUES(?, ?)", (key, level))
        subprocess.run([binary, "--headless", "--scene", "main", "--autopilot", "--frames", str(frames),
                        "--seed", str(seed), "--data-dir", folder],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        with sqlite3.connect(store) as db:
            after = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()[0]
        log = (pathlib.Path(folder) / "splitstone.log").read_text(encoding="utf-8", errors="replace")
        # One line per hit on the car; the autopilot declines every revival, so one per lost
        # attempt (the level's index also shows in several report lines of each attempt, so
        # counting those would overstate the losses).
        losses = log.count("battle: the car was hit on level %d," % level)
        return int(after) > level, losses


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--levels", type=int, default=20)
    parser.add_argument("--frames", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    key = level_key(args.binary)
    first = eventually = 0
    for level in range(1, args.levels + 1):
        won, losses = play(args.binary, key, level, args.frames, args.seed)
        if won:
            eventually += 1
            first += losses == 0
            print("level %d: won after %d losses" % (level, losses))
        else:
            print("level %d: not won in %d frames (%d losses)" % (level, args.frames, losses))
    print("won at the first attempt: %d of %d; won within %d frames: %d of %d"
          % (first, args.levels, args.frames, eventually, args.levels))


if __name__ == "__main__":
    main()
