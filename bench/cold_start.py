#!/usr/bin/env python3
"""Whole-process start-up: runs the game N times and prints the median wall time, the median
CPU time (user + system, steadier than wall time on a busy machine) and the median and
largest peak resident memory.

    bench/cold_start.py [--runs 9] [--windowed] -- build-rel/splitstone --scene main --frames 1

Headless runs get --headless added; --windowed runs under xvfb-run when no DISPLAY is set.
Each run gets a fresh data folder, so no run profits from the one before (pass
--keep-data to measure a warm start with the caches of the first run).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(cmd, env):
    start = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    cpu = usage.ru_utime + usage.ru_stime
    return wall, cpu, usage.ru_maxrss / 1024.0, proc.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--windowed", action="store_true")
    parser.add_argument("--keep-data", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    cmd = [c for c in args.command if c != "--"]
    if not cmd:
        parser.error("no command")
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    if not args.windowed:
        cmd = cmd[:1] + ["--headless"] + cmd[1:]
        env.setdefault("SDL_VIDEODRIVER", "dummy")
    xvfb = None
    if args.windowed and not env.get("DISPLAY"):
        # One X server for all runs: its own start-up is not the game's.
        display = ":%d" % (90 + os.getpid() % 500)
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1080x1920x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        env["DISPLAY"] = display
    walls, cpus, rss = [], [], []
    shared = tempfile.mkdtemp(prefix="splitstone-cold-") if args.keep_data else None
    try:
        for i in range(args.runs + (1 if args.keep_data else 0)):
            folder = shared or tempfile.mkdtemp(prefix="splitstone-cold-")
            wall, cpu, peak, code = run_once(cmd + ["--data-dir", folder], env)
            if not shared:
                shutil.rmtree(folder, ignore_errors=True)
            if code != 0:
                print("run %d exited with %d" % (i, code), file=sys.stderr)
                return 1
            if args.keep_data and i == 0:
                continue  # the run that fills the caches
            walls.append(wall * 1000.0)
            cpus.append(cpu * 1000.0)
            rss.append(peak)
    finally:
        if shared:
            shutil.rmtree(shared, ignore_errors=True)
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
    print("runs %d  wall ms: min %.1f  median %.1f  max %.1f  |  CPU ms: median %.1f  |  peak RSS MB: median %.1f  max %.1f" %
          (len(walls), min(walls), statistics.median(walls), max(walls), statistics.median(cpus),
           statistics.median(rss), max(rss)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
