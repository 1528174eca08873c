#!/usr/bin/env python3
"""kill -9 in the middle of battles, purchases and photo renumberings, N times each.

    tools/kill9/kill9.py --build build --runs 50 [--only battle|purchase|photo] [--json out.json]

Battles: the game itself, headless with the autopilot. Purchases: the soak tool, which buys
an upgrade between levels and now and then a car. Each kill comes at a random moment; just
before it the tool reads what the store has committed (a read-only connection beside the
game's writer), and after it checks that the store passes PRAGMA integrity_check and that no
committed value went back: coins in battles, every bought upgrade, car and price in
purchases; each coin-gain upgrade must still sit beside its own price (a purchase is never
half kept). Photos: splitstone_photo_churn adds photos and deletes one with the renumbering
in a loop; after each kill its check runs the start-up repair and compares the folder with
its journal. After every kill the tool takes the data folder's lock itself (splitstone.lock,
as the game does): the kernel must have let the killed game's claim go, and no game may
start on the folder while the checks read it. Before any run the stored names of the keys it
watches are taken from the game's table of saved keys (splitstone_soak --saved-keys;
--check-keys does only that). Exit status 0 when every run passed, 2 when a watched key is not
in the game's table.
"""
import argparse
import fcntl
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

# The keys watched, by the constants of the game's table (src/game/progress/SavedKeys.h), never
# by their stored spelling: the stored names come from the game itself at run time
# (splitstone_soak --saved-keys), so a renamed or removed key fails loudly instead of leaving
# a check that watches nothing. A numbered family (CAR) stands for all its keys.
GROWING = {
    "battle": ["PLAYER_COIN_NUMBER", "TOTAL_LEVEL_NUMBER", "BEST_SCORE", "LV_INDEX"],
    "purchase": ["BULLET_NUMBER_PER_SECOND", "BULLET_DAMAGE", "ON_LINE_COIN_GAIN_DE_GREEN", "OFF_LINE_COIN_GAIN_DE_GREEN",
                 "ON_LINE_UP_COSER", "OFF_LINE_UP_COSER", "TOTAL_LEVEL_NUMBER", "CAR_COST", "CAR"],
}
# Each coin-gain upgrade beside its own price.
PAIRED = {"ON_LINE_COIN_GAIN_DE_GREEN": "ON_LINE_UP_COSER", "OFF_LINE_COIN_GAIN_DE_GREEN": "OFF_LINE_UP_COSER"}
# Shown after each kind's runs.
REPORTED = ("PLAYER_COIN_NUMBER", "TOTAL_LEVEL_NUMBER", "BULLET_NUMBER_PER_SECOND")


def read_table(soak):
    """{constant: [stored names]} from the game's table, or (None, reason) when it cannot be read."""
    try:
        out = subprocess.run([soak, "--saved-keys"], capture_output=True, text=True)
    except OSError as e:
        return None, f"{soak} cannot run: {e}"
    if out.returncode != 0:
        return None, f"{soak} --saved-keys failed: {(out.stdout + out.stderr).strip()}"
    table = {}
    for line in out.stdout.splitlines():
        fields = line.split("\t")
        if len(fields) != 3:
            return None, f"{soak} --saved-keys printed {line!r}, not name, type and constant"
        name, constant = fields[0], fields[2]
        table.setdefault(constant.split("[")[0], []).append(name)
    return table, None


def resolve_keys(table):
    """The watched keys by stored name, and the constants watched that the table does not have."""
    watched = {c for cs in GROWING.values() for c in cs} | set(PAIRED) | set(PAIRED.values()) | set(REPORTED)
    unknown = sorted(watched - set(table))
    if unknown:
        return None, [f"kill9 watches {c}, which the game's table of saved keys does not have" for c in unknown]

    def names(constants):
        return [n for c in constants for n in table[c]]

    keys = {
        "growing": {kind: names(cs) for kind, cs in GROWING.items()},
        "paired": {table[g][0]: table[p][0] for g, p in PAIRED.items()},
        "reported": tuple(names(REPORTED)),
    }
    return keys, []


def read_store(db):
    """The committed values, or {} while the file does not exist yet."""
    if not os.path.exists(db):
        return {}
    for _ in range(20):
        try:
            con = sqlite3.connect(f"file:{db}?mode=ro", uri=True, timeout=2)
            rows = dict(con.execute("SELECT key, value FROM prefs").fetchall())
            con.close()
            return rows
        except sqlite3.Error:
            time.sleep(0.05)
    return {}


def integrity(db):
    out = subprocess.run(["sqlite3", db, "PRAGMA integrity_check"], capture_output=True, text=True)
    return out.stdout.strip()


def grow_price(price, step):
    """The game's price step (GamePoorManager::GrowPrice)."""
    return price + step if price < 24 else price + int(price * 0.08)


def gain_price_ok(gain, price):
    steps = round((float(gain) - 1.0) / 0.1)
    expected = 1
    for _ in range(max(steps, 0)):
        expected = grow_price(expected, 2)
    return steps < 0 or expected == int(price)


def as_number(v):
    try:
        return float(v)
    except (TypeError, ValueError):
        return None


def claim_folder(data, problems, what):
    """The data folder's lock, as the game takes it, or None (a problem) when it is still held."""
    fd = os.open(os.path.join(data, "splitstone.lock"), os.O_RDWR | os.O_CREAT, 0o644)
    try:
        fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        os.close(fd)
        problems.append(f"{what}: the data folder is still locked after the kill")
        return None
    return fd


def release_folder(fd):
    if fd is not None:
        os.close(fd)


def run_store_case(kind, cmd, data, rng, problems, keys):
    db = os.path.join(data, "prefs.db")
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(rng.uniform(0.4, 3.0))
    before = read_store(db)
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    lock = claim_folder(data, problems, kind)
    verdict = integrity(db)
    after = read_store(db)
    release_folder(lock)
    if verdict != "ok":
        problems.append(f"{kind}: integrity_check said {verdict!r}")
    for key in keys["growing"][kind]:
        b, a = as_number(before.get(key)), as_number(after.get(key))
        if b is not None and (a is None or a + 1e-4 < b):
            problems.append(f"{kind}: {key} was {b} before the kill and {a} after")
    if kind == "purchase":
        for gain, price in keys["paired"].items():
            if gain in after and price in after and not gain_price_ok(after[gain], after[price]):
                problems.append(f"purchase: {gain} = {after[gain]} beside {price} = {after[price]}")
    return before, after


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default="build")
    ap.add_argument("--runs", type=int, default=50)
    ap.add_argument("--only", choices=["battle", "purchase", "photo"])
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--json")
    ap.add_argument("--check-keys", action="store_true", help="only check that the game's table has every watched key")
    args = ap.parse_args()
    rng = random.Random(args.seed)
    game = os.path.join(args.build, "splitstone")
    soak = os.path.join(args.build, "tools/soak/splitstone_soak")
    churn = os.path.join(args.build, "tools/kill9/splitstone_photo_churn")
    table, failure = read_table(soak)
    keys, unknown = resolve_keys(table) if table is not None else (None, [failure])
    for p in unknown:
        print(p, file=sys.stderr)
    if unknown or args.check_keys:
        return 2 if unknown else 0
    results = {}
    with tempfile.TemporaryDirectory(prefix="splitstone-kill9-") as root:
        for kind in ["battle", "purchase", "photo"]:
            if args.only and kind != args.only:
                continue
            data = os.path.join(root, kind)
            os.makedirs(data)
            problems, checked = [], 0
            for run in range(args.runs):
                if kind == "battle":
                    cmd = [game, "--headless", "--autopilot", "--host", "simulated", "--scene", "main",
                           "--data-dir", data, "--seed", str(run + 1), "--log-level", "error"]
                    before, after = run_store_case(kind, cmd, data, rng, problems, keys)
                elif kind == "purchase":
                    cmd = [soak, "--levels", "100000", "--seed", str(run + 1), "--data-dir", data,
                           "--summary", os.path.join(data, "soak.json"), "--log-level", "error"]
                    before, after = run_store_case(kind, cmd, data, rng, problems, keys)
                else:
                    proc = subprocess.Popen([churn, "work", data])
                    time.sleep(rng.uniform(0.05, 0.6))
                    proc.send_signal(signal.SIGKILL)
                    proc.wait()
                    # The check takes the folder's lock itself; a lock still held fails it.
                    out = subprocess.run([churn, "check", data], capture_output=True, text=True)
                    if out.returncode != 0:
                        problems.append(f"photo run {run}: {(out.stdout + out.stderr).strip()}")
                    before, after = {}, {"check": out.stdout.strip()}
                checked += 1
            results[kind] = {"runs": checked, "failures": len(problems), "problems": problems[:20],
                             "last": {k: after.get(k) for k in keys["reported"] + ("check",) if k in after}}
            print(f"{kind}: {checked} kills, {len(problems)} problems {results[kind]['last']}")
            for p in problems[:5]:
                print("   ", p)
    if args.json:
        with open(args.json, "w") as out:
            json.dump(results, out, indent=2)
    return 0 if all(r["failures"] == 0 for r in results.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
