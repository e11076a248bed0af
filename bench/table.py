#!/usr/bin/env python3
"""Writes the table at the top of docs/performance.md from a Google Benchmark
JSON report:  bench/table.py REPORT.json docs/performance.md

Every benchmark in the report gets a row with its median (the median of its
repetitions, or its one run); those with a goal below also say whether they
meet it. Derived rows follow: the combat frame's scaling, our share above
Bullet, our save against nlohmann-json, the headless speed and peak memory.
Everything from the page's first "## " heading on is kept as it is.
"""
import json
import re
import sys

MS = 1e6
# (pattern of the benchmark's name, what it measures, goal text, check on ns)
GOALS = [
    (r"BM_CombatFrame/enemies:(10|100|200)/.*", "combat frame", "≤ {limit}",
     lambda ns, m: ns <= {"10": 1, "100": 2, "200": 4}[m.group(1)] * MS),
    (r"BM_CombatFrame/enemies:1000/.*", "combat frame", "≤ 16.7 ms (one 60 Hz frame)",
     lambda ns, m: ns <= 16.7 * MS),
    (r"BM_BulletOnlyFrame/.*", "the same scene stepped by Bullet alone", "reference", None),
    (r"BM_FrameSteps/10000", "frame over 10,000 components with a frame step", "≤ 1 ms",
     lambda ns, m: ns <= 1 * MS),
    (r"BM_TagLookup", "find 10 tagged objects among 100,000", "≤ 0.1 ms",
     lambda ns, m: ns <= 0.1 * MS),
    (r"BM_SequenceStartAndResume", "start a timed sequence, one frame to resume and end it",
     "≤ 2 µs", lambda ns, m: ns <= 2e3),
    (r"BM_EmptyFrame", "a frame with nothing to do", "≤ 1 µs", lambda ns, m: ns <= 1e3),
    (r"BM_SaveWrite", "write the initial save as JSON", "≤ nlohmann-json (below)", None),
    (r"BM_SaveWriteNlohmann", "the same with nlohmann-json (tree → DOM → text)", "reference",
     None),
    (r"BM_SaveRead", "read the initial save", "≤ 1.5 × nlohmann-json (below)", None),
    (r"BM_SaveReadNlohmann", "the same with nlohmann-json (text → DOM → tree)", "reference",
     None),
    (r"BM_StartUp", "first start: engine, content, splash scene's first frame, exit save",
     "≤ 100 ms", lambda ns, m: ns <= 100 * MS),
    (r"BM_HeadlessDemo", "the demo scenario, whole program (wall time)", "≤ 1 s",
     lambda ns, m: ns <= 1000 * MS),
    (r"BM_TrialGround/.*", "the trial ground played by the assist (see below)", "none set", None),
    (r"BM_DesktopFlightFrame", "600 drawn frames of the flight range (see below)",
     "median ≤ 16.7 ms", None),
]
LIMITS = {"10": "1 ms", "100": "2 ms", "200": "4 ms"}


def duration(ns):
    for scale, unit in ((1e9, "s"), (1e6, "ms"), (1e3, "µs")):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def short_name(run_name):
    return re.sub(r"/(iterations|repeats|min_time|real_time|manual_time|threads)(:[^/]*)?", "",
                  run_name)


def medians(report):
    runs, aggregates = {}, {}
    for b in report["benchmarks"]:
        name = short_name(b.get("run_name", b["name"]))
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                aggregates[name] = b
        else:
            runs[name] = b
    return {**runs, **aggregates}


def ns_of(b):
    return b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]


COUNTER_KEYS = {"real_time", "cpu_time", "time_unit", "iterations", "name", "run_name",
                "run_type", "repetitions", "repetition_index", "threads", "family_index",
                "per_family_instance_index", "aggregate_name", "aggregate_unit",
                "error_occurred", "error_message"}


def counters(b):
    found = [f"{k}={v:.3g}" for k, v in b.items()
             if k not in COUNTER_KEYS and isinstance(v, (int, float))]
    return (" (" + ", ".join(found) + ")") if found else ""


def table(report):
    found = medians(report)
    rows = []

    def row(name, what, goal, median, met=None):
        mark = "" if met is None else (" ✓" if met else " ✗")
        rows.append(f"| {name} | {what} | {goal} | {median}{mark} |")

    natural = lambda name: re.sub(r"\d+", lambda d: d.group().zfill(8), name)
    for name in sorted(found, key=natural):
        b = found[name]
        what, goal, met = "", "none set", None
        for pattern, text, goal_text, check in GOALS:
            m = re.fullmatch(pattern, name)
            if m:
                what = text
                goal = goal_text.format(limit=LIMITS.get(m.group(1) if m.groups() else "", ""))
                if check and not b.get("error_occurred"):
                    met = check(ns_of(b), m)
                break
        if b.get("error_occurred"):
            row(f"`{name}`", what, goal, f"not measured: {b.get('error_message', 'skipped')}")
        else:
            row(f"`{name}`", what, goal, duration(ns_of(b)) + counters(b), met)

    def combat(kind):
        out = {}
        for name, b in found.items():
            m = re.fullmatch(kind + r"/enemies:(\d+)/speed:(\d+)", name)
            if m and not b.get("error_occurred"):
                out[(int(m.group(1)), int(m.group(2)))] = ns_of(b)
        return out

    ours, bullet = combat("BM_CombatFrame"), combat("BM_BulletOnlyFrame")
    slow = sorted({speed for _, speed in ours})[:1]
    for speed in slow:
        if (100, speed) in ours and (1000, speed) in ours:
            ratio = ours[(1000, speed)] / ours[(100, speed)]
            row("scaling", "combat frame, 1000 enemies ÷ 100", "≤ 12 (near linear)",
                f"{ratio:.2f}", ratio <= 12)
    shared = sorted(set(ours) & set(bullet))
    for key in shared:
        share = (ours[key] - bullet[key]) / ours[key]
        row("our share above Bullet", f"combat frame minus Bullet alone, {key[0]} enemies at "
            f"{key[1]} m/s", "≤ 50 % of the frame", f"{share * 100:.0f} %", share <= 0.5)
    if not shared:
        row("our share above Bullet", "combat frame minus Bullet alone", "≤ 50 % of the frame",
            "not yet measured (no Bullet-only benchmark)")
    for mine, theirs, limit in (("BM_SaveWrite", "BM_SaveWriteNlohmann", 1.0),
                                ("BM_SaveRead", "BM_SaveReadNlohmann", 1.5)):
        if mine in found and theirs in found:
            ratio = ns_of(found[mine]) / ns_of(found[theirs])
            row(f"`{mine}` ÷ nlohmann", "our time ÷ nlohmann-json's", f"≤ {limit}",
                f"{ratio:.2f}", ratio <= limit)
    demo = found.get("BM_HeadlessDemo", {})
    if "times_real_time" in demo:
        speed = demo["times_real_time"]
        row("headless speed", "game time played ÷ real time, demo scenario", "≥ 60 ×",
            f"{speed:.0f} ×", speed >= 60)
    if "peak_MiB" in demo:
        peak = demo["peak_MiB"]
        row("peak memory", "resident memory of the headless demo run", "≤ 128 MiB",
            f"{peak:.1f} MiB", peak <= 128)
    row("autoplay", "the autoplay playing a level", "—", "not yet built")
    desktop = found.get("BM_DesktopFlightFrame", {})
    if "median_ms" in desktop and not desktop.get("error_occurred"):
        row("desktop frame time", "a drawn frame of the flight range", "≤ 16.7 ms",
            f"{desktop['median_ms']:.1f} ms (p99 {desktop.get('p99_ms', 0):.1f} ms)",
            desktop["median_ms"] <= 16.7)
    else:
        row("desktop frame time", "a drawn frame of the flight range", "≤ 16.7 ms",
            "not measured by this run (needs a display; see below)")
    return rows


def main(report_path, page_path):
    report = json.load(open(report_path))
    try:
        page = open(page_path).read()
    except FileNotFoundError:
        page = ""
    kept = page[page.index("\n## ") + 1:] if "\n## " in page else ""
    ctx = report["context"]
    head = (
        "# Performance\n\n"
        "Every benchmark of `bench/` with its goal and its measured median, written by\n"
        "`bench/run` (which builds and runs `build/contrail_bench`; run it again to\n"
        "refresh this table). ✓ meets the goal, ✗ misses it. Timings are wall time;\n"
        "a machine shared with other work makes them noisy.\n\n"
        f"Measured {ctx.get('date', '')} on {ctx.get('num_cpus', '?')} threads at "
        f"{ctx.get('mhz_per_cpu', '?')} MHz, load average "
        f"{', '.join(f'{x:.1f}' for x in ctx.get('load_avg', []))}.\n\n"
        "| Benchmark | Measures | Goal | Median |\n|---|---|---|---|\n")
    with open(page_path, "w") as out:
        out.write(head + "\n".join(table(report)) + "\n" + ("\n" + kept if kept else ""))


if __name__ == "__main__":
    main(*sys.argv[1:3])
