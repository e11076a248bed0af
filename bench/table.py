#!/usr/bin/env python3
"""Writes docs/performance.md from a Google Benchmark JSON report.

Usage: bench/table.py REPORT.json OUTPUT.md

Every benchmark in the report gets a row with its median; those named in
GOALS also get their goal and whether the median meets it. Derived rows (the
scaling ratio, our share above Bullet, our save against nlohmann-json) follow
from the medians.
"""
import json
import re
import sys

# name -> (what it measures, goal text, check on the median in ns or counter)
GOALS = {
    "BM_CombatFrame/10": ("combat frame, 10 enemies", "≤ 1 ms", lambda ns: ns <= 1e6),
    "BM_CombatFrame/100": ("combat frame, 100 enemies", "≤ 2 ms", lambda ns: ns <= 2e6),
    "BM_CombatFrame/200": ("combat frame, 200 enemies", "≤ 4 ms", lambda ns: ns <= 4e6),
    "BM_CombatFrame/1000": ("combat frame, 1000 enemies", "≤ 16.7 ms (one 60 Hz frame)",
                            lambda ns: ns <= 16.7e6),
    "BM_FrameSteps/10000": ("frame over 10,000 components with a frame step", "≤ 1 ms",
                            lambda ns: ns <= 1e6),
    "BM_TagLookup": ("find 10 tagged objects among 100,000", "≤ 0.1 ms", lambda ns: ns <= 1e5),
    "BM_SequenceStartAndResume": ("start a timed sequence, one frame to resume and end it",
                                  "≤ 2 µs", lambda ns: ns <= 2e3),
    "BM_EmptyFrame": ("a frame with nothing to do", "≤ 1 µs", lambda ns: ns <= 1e3),
    "BM_SaveWrite": ("write the initial save as JSON", "≤ nlohmann-json's time", None),
    "BM_SaveWriteNlohmann": ("the same with nlohmann-json (tree → DOM → text)", "reference", None),
    "BM_SaveRead": ("read the initial save", "≤ 1.5 × nlohmann-json's time", None),
    "BM_SaveReadNlohmann": ("the same with nlohmann-json (text → DOM → tree)", "reference", None),
    "BM_StartUp": ("first start: engine, content, splash scene's first frame, exit save",
                   "≤ 100 ms", lambda ns: ns <= 1e8),
    "BM_HeadlessDemo": ("the demo scenario, whole program (wall time)", "≤ 1 s",
                        lambda ns: ns <= 1e9),
    "BM_Autoplay": ("the autoplay through every level from a fresh device, whole program",
                    "—", None),
    "BM_StartToMenu": ("process start to the menu's first frame (splash played headless)",
                       "≤ 10 ms", lambda ns: ns <= 1e7),
}

UNITS = [(1e9, "s"), (1e6, "ms"), (1e3, "µs"), (1, "ns")]


def duration(ns):
    for scale, unit in UNITS:
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def to_ns(value, unit):
    return value * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[unit]


def medians(report):
    found = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        name = re.sub(r"/(iterations|repeats|real_time|manual_time|min_time)[^/]*", "", b["run_name"])
        name = re.sub(r"/real_time$", "", name)
        found[name] = b
    return found


def main(report_path, out_path):
    report = json.load(open(report_path))
    found = medians(report)
    time_of = {n: to_ns(b["real_time"], b["time_unit"]) for n, b in found.items()}
    rows = []

    def row(name, what, goal, median, met):
        mark = "" if met is None else (" ✓" if met else " ✗")
        rows.append(f"| {name} | {what} | {goal} | {median}{mark} |")

    for name in sorted(found, key=lambda n: (n.split("/")[0], int(n.split("/")[1]) if "/" in n and n.split("/")[1].isdigit() else 0)):
        what, goal, check = GOALS.get(name, ("", "none set", None))
        ns = time_of[name]
        row(f"`{name}`", what, goal, duration(ns), check(ns) if check else None)

    combat = {int(n.split("/")[1]): t for n, t in time_of.items() if n.startswith("BM_CombatFrame/")}
    if 100 in combat and 1000 in combat:
        ratio = combat[1000] / combat[100]
        row("scaling", "combat frame 1000 enemies ÷ 100 enemies", "≤ 12 (near linear)",
            f"{ratio:.2f}", ratio <= 12)
    bullet = {n: t for n, t in time_of.items() if "Bullet" in n}
    share = None
    for n, t in bullet.items():
        arg = n.split("/")[1] if "/" in n else None
        if arg and arg.isdigit() and int(arg) in combat:
            share = (combat[int(arg)] - t) / combat[int(arg)], arg
    if share:
        row("our share above Bullet", f"combat frame minus Bullet alone, {share[1]} enemies",
            "≤ 50 % of the frame", f"{share[0] * 100:.0f} %", share[0] <= 0.5)
    else:
        row("our share above Bullet", "combat frame minus Bullet alone", "≤ 50 % of the frame",
            "not yet measured (no Bullet-only benchmark)", None)
    for ours, theirs, limit in (("BM_SaveWrite", "BM_SaveWriteNlohmann", 1.0),
                                ("BM_SaveRead", "BM_SaveReadNlohmann", 1.5)):
        if ours in time_of and theirs in time_of:
            ratio = time_of[ours] / time_of[theirs]
            row(f"`{ours}` ÷ nlohmann", "our time ÷ nlohmann-json's", f"≤ {limit}",
                f"{ratio:.2f}", ratio <= limit)
    if "BM_HeadlessDemo" in found:
        counters = found["BM_HeadlessDemo"]
        speed = counters.get("times_real_time")
        peak = counters.get("peak_MiB")
        if speed is not None:
            row("headless speed", "game time played ÷ real time, demo scenario", "≥ 60 ×",
                f"{speed:.0f} ×", speed >= 60)
        if peak is not None:
            row("peak memory", "resident memory of the demo run", "≤ 128 MiB",
                f"{peak:.1f} MiB", peak <= 128)
    if "BM_Autoplay" in found:
        counters = found["BM_Autoplay"]
        speed = counters.get("game_s_per_s")
        peak = counters.get("peak_MiB")
        if speed is not None:
            row("autoplay speed", "game seconds per wall second, whole autoplay process",
                "≥ 3,000", f"{speed:.0f}", speed >= 3000)
        if peak is not None:
            row("autoplay memory", "peak resident memory of the autoplay process", "≤ 32 MiB",
                f"{peak:.1f} MiB", peak <= 32)
    row("desktop frame time", "a frame of the desktop window", "≤ 16.7 ms", "not yet built", None)

    ctx = report["context"]
    with open(out_path, "w") as out:
        out.write(
            "# Performance\n\n"
            "Every benchmark of `bench/` with its goal and its measured median, written by\n"
            "`bench/run` (which builds and runs `build/contrail_bench`; run it again to\n"
            "refresh this page). ✓ meets the goal, ✗ misses it. Timings are wall time;\n"
            "a machine shared with other work makes them noisy.\n\n"
            f"Measured {ctx.get('date', '')} on {ctx.get('num_cpus', '?')} CPUs at "
            f"{ctx.get('mhz_per_cpu', '?')} MHz, load average "
            f"{', '.join(f'{x:.1f}' for x in ctx.get('load_avg', []))}.\n\n"
            "| Benchmark | Measures | Goal | Median |\n|---|---|---|---|\n")
        out.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:3])
