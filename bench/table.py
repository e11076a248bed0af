#!/usr/bin/env python3
"""Writes docs/performance.md from a Google Benchmark JSON report.

Usage: bench/table.py REPORT.json OUTPUT.md

Every benchmark in the report gets a row with its median (or, for those that
measure by counters, its counters); those named in GOALS also get their goal
and whether they meet it. Derived rows (our share above Bullet, the combat
frame's scaling, our save against nlohmann-json) follow from the medians.
"""
import glob
import json
import os
import re
import sys

# The combat frames: name -> (goal text, check on the median in ns)
GOALS = {
    "BM_CombatFrame/enemies:10/speed:25": ("≤ 1 ms", lambda ns: ns <= 1e6),
    "BM_CombatFrame/enemies:100/speed:25": ("≤ 2 ms", lambda ns: ns <= 2e6),
    "BM_CombatFrame/enemies:200/speed:25": ("≤ 50 µs", lambda ns: ns <= 5e4),
    "BM_CombatFrame/enemies:200/speed:120": ("≤ 50 µs", lambda ns: ns <= 5e4),
    "BM_CombatFrame/enemies:1000/speed:25": ("≤ 16.7 ms (one 60 Hz frame)",
                                             lambda ns: ns <= 16.7e6),
}
# The others: name -> (what it measures, goal text, check on the median in ns)
OTHERS = {
    "BM_FrameSteps/10000": ("frame over 10,000 components with a frame step", "≤ 1 ms",
                            lambda ns: ns <= 1e6),
    "BM_TagLookup": ("find 10 tagged objects among 100,000", "≤ 0.1 ms", lambda ns: ns <= 1e5),
    "BM_SequenceStartAndResume": ("start a timed sequence, one frame to resume and end it",
                                  "≤ 2 µs", lambda ns: ns <= 2e3),
    "BM_EmptyFrame": ("a frame with nothing to do", "≤ 1 µs", lambda ns: ns <= 1e3),
    "BM_SaveWrite": ("write the initial save as JSON", "≤ nlohmann-json's time", None),
    "BM_SaveWriteNlohmann": ("the same with nlohmann-json (tree → DOM → text)", "reference", None),
    "BM_SaveRead": ("read the initial save: nlohmann-json's parser, then our walk into the tree",
                    "none set", None),
    "BM_StartUp": ("first start: engine, content, splash scene's first frame, exit save",
                   "≤ 100 ms", lambda ns: ns <= 1e8),
    "BM_HeadlessDemo": ("the demo scenario, whole program (wall time)", "≤ 1 s",
                        lambda ns: ns <= 1e9),
    "BM_StartToMenu": ("process start to the menu's first frame (splash played headless)",
                       "≤ 10 ms", lambda ns: ns <= 1e7),
    "BM_Autoplay": ("the autoplay through every level from a fresh device, whole program",
                    "see the two rows below", None),
    "BM_ZipUnpackingStep": ("one step of unpacking a 16 MiB bundle (a frame's share)", "≤ 2 ms",
                            lambda ns: ns <= 2e6),
    "BM_ZipUnpackingWhole": ("the whole of that unpacking (once one frame's wait)", "reference",
                             None),
}
SHARE_LIMIT = 0.10  # of the 200-enemy combat frame
SCALING_LIMIT = 10  # cost(1000) / cost(100)
FRAME_LIMIT_MS = 16.7  # the desktop frame, one 60 Hz frame

NOTES = (
    "## Notes\n\n"
    "`BM_CombatFrame/enemies:N/speed:S` is one frame (one physics step) of the flight range with\n"
    "N enemy drones at S m/s (25: slower than a step's sweep threshold; 120: as fast as the\n"
    "planes, so each of their steps may be swept), the player's plane with its aiming cone,\n"
    "chase mode on and fire held; the median of five runs of 500 frames. Its counters count the\n"
    "colliders the sync reads and the shapes it builds a frame: only the aiming cone is placed\n"
    "each step, and no hull is rebuilt. `BM_BulletOnlyFrame` replays a recording of that run\n"
    "with Bullet alone, set up as the physics world sets it up; the difference is what the game\n"
    "and our sync add: about two fifths the game's components (the drones' speed holder, the\n"
    "gun's ray casts, the chase assist) and three fifths the sync, which compares every body's\n"
    "and collider's fields and transforms each step and writes the bodies' poses back. The two\n"
    "benchmarks run minutes apart, so on a machine shared with other work the share moves by\n"
    "many points from one page to the next. `BM_TrialGround/S` is a new player's run (chase on,\n"
    "fire held) against three AI planes of skill S/100, over 20 seeds of at most 120 s of game\n"
    "time. `BM_ChaseSweep/L` flies mission level L by keys, pressing Chase and holding Fire\n"
    "at one moment of 0, 5, ... 60 s after the first task's OK, and pulling the stick back for\n"
    "2 s whenever the pull-up sign shows; it counts crashes into the ground, not time.\n"
    "`BM_DesktopFlightFrame` draws the flight range at 1280 × 720 with the gun firing,\n"
    "an enemy shot down 250 m ahead every second and the player hit twice a second, so\n"
    "fireballs, smoke, debris, trails, sparks and the hurt edge are always on the screen,\n"
    "without waiting for the display; `bench/run` lends it Xvfb where there is no display, so\n"
    "Mesa's software renderer draws.\n"
    "\n"
    "`BM_StartToMenu` and `BM_Autoplay` time the program itself. A start was mostly the dynamic\n"
    "loader: `contrail` now links only what every run needs and opens libcurl, libarchive and\n"
    "libmicrohttpd (with the forty libraries they bring) at their first use, and Bullet's pools\n"
    "are sized for a level; the splash's 600 headless frames take well under a millisecond.\n"
    "The autoplay's time goes to the physics step (Bullet, our sync and the sweeps of fast\n"
    "bodies), the game's components and the rounds' ray casts (a gun's rounds of a step are\n"
    "cast together, against the few objects near them). The landscapes are Bullet's height\n"
    "fields: no tree is built, the altimeters read the grid, and a ray meets a terrain only\n"
    "where its triangles come near.\n"
    "It keeps the headless frame of 1/60 s that the engine contract fixes: frame steps, timed\n"
    "sequences and the pilot are under a sixth of its time, so not even frames at the 1/3 s\n"
    "cap would reach the goal, and they would fly every level differently.\n"
)

UNITS = [(1e9, "s"), (1e6, "ms"), (1e3, "µs"), (1, "ns")]


def duration(ns):
    for scale, unit in UNITS:
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def to_ns(value, unit):
    return value * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[unit]


def base_name(run_name):
    return re.sub(r"/(iterations|repeats|min_time|real_time|manual_time)(:[^/]*)?", "", run_name)


def medians(report):
    """The median of each benchmark, or its single run, by name without run options."""
    found = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        # The median aggregate, where there are repetitions, comes after the runs.
        found[base_name(b["run_name"])] = b
    return found


def failure(b):
    if b.get("error_occurred") or b.get("skipped"):
        return b.get("error_message") or b.get("skip_message") or "skipped"
    return None


def args_of(name):
    """{'enemies': 200, 'speed': 25} from BM_X/enemies:200/speed:25."""
    return {k: int(v) for k, v in re.findall(r"/(\w+):(\d+)", name)}


def bench_files(folder):
    """The bench/ file that defines each benchmark function."""
    files = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.cpp"))):
        for function in re.findall(r"^void (BM_\w+)\(", open(path).read(), re.M):
            files[function] = os.path.basename(path)
    return files


def main(report_path, out_path):
    report = json.load(open(report_path))
    found = medians(report)
    cpus = report["context"].get("num_cpus", "?")
    files = bench_files(os.path.dirname(os.path.abspath(__file__)))
    time_of = {n: to_ns(b["real_time"], b["time_unit"]) for n, b in found.items() if not failure(b)}
    rows = []
    done = set()

    def row(name, what, goal, median, met=None, sources=None, threads=None):
        mark = "" if met is None else (" ✓" if met else " ✗")
        names = sources or [name.strip("`")]
        where = ", ".join(dict.fromkeys(f"`{files.get(n.split('/')[0], '?')}`" for n in names))
        rows.append(f"| {name} | {where} | {threads or 1} of {cpus} | {what} | {goal} | "
                    f"{median}{mark} |")

    def timed(name, what, goal, check):
        done.add(name)
        b = found[name]
        if failure(b):
            row(f"`{name}`", what, goal, f"not measured ({failure(b)})")
        else:
            row(f"`{name}`", what, goal, duration(time_of[name]), check(time_of[name]) if check else None)

    # The combat frame beside Bullet alone, argument for argument.
    frames = sorted((n for n in found if n.startswith("BM_CombatFrame/")),
                    key=lambda n: (args_of(n).get("speed", 0), args_of(n).get("enemies", 0)))
    for name in frames:
        a = args_of(name)
        b = found[name]
        work = ""
        if "reads" in b and "builds" in b:
            work = f"; colliders read a frame: {b['reads']:.3g}, shapes built: {b['builds']:.3g}"
        goal, check = GOALS.get(name, ("none set", None))
        timed(name, f"combat frame, {a.get('enemies')} enemies at {a.get('speed')} m/s{work}",
              goal, check)
        bullet = name.replace("BM_CombatFrame", "BM_BulletOnlyFrame")
        if bullet in found:
            timed(bullet, "the same frames stepped by Bullet alone", "reference", None)
    for name in frames:
        a = args_of(name)
        bullet = name.replace("BM_CombatFrame", "BM_BulletOnlyFrame")
        if a.get("enemies") == 200 and name in time_of and bullet in time_of:
            share = (time_of[name] - time_of[bullet]) / time_of[name]
            row("our share above Bullet",
                f"(combat frame − Bullet alone) ÷ combat frame, 200 enemies at {a['speed']} m/s",
                f"≤ {SHARE_LIMIT * 100:.0f} %", f"{share * 100:.0f} %", share <= SHARE_LIMIT,
                [name, bullet])
    small, large = "BM_CombatFrame/enemies:100/speed:25", "BM_CombatFrame/enemies:1000/speed:25"
    if small in time_of and large in time_of:
        ratio = time_of[large] / time_of[small]
        row("scaling", "combat frame, 1000 enemies ÷ 100 enemies", f"≤ {SCALING_LIMIT}",
            f"{ratio:.2f}", ratio <= SCALING_LIMIT, [large])

    for name, (what, goal, check) in OTHERS.items():
        if name in found:
            timed(name, what, goal, check)
    for ours, theirs, limit in (("BM_SaveWrite", "BM_SaveWriteNlohmann", 1.0),):
        if ours in time_of and theirs in time_of:
            ratio = time_of[ours] / time_of[theirs]
            row(f"`{ours}` ÷ nlohmann", "our time ÷ nlohmann-json's", f"≤ {limit}",
                f"{ratio:.2f}", ratio <= limit, [ours, theirs])
    demo = found.get("BM_HeadlessDemo")
    if demo and not failure(demo):
        row("headless speed", "game time played ÷ real time, demo scenario", "≥ 60 ×",
            f"{demo['times_real_time']:.0f} ×", demo["times_real_time"] >= 60, ["BM_HeadlessDemo"])
        row("peak memory", "resident memory of the demo run", "≤ 128 MiB",
            f"{demo['peak_MiB']:.1f} MiB", demo["peak_MiB"] <= 128, ["BM_HeadlessDemo"])

    autoplay = found.get("BM_Autoplay")
    if autoplay and not failure(autoplay):
        speed, peak = autoplay["game_s_per_s"], autoplay["peak_MiB"]
        row("autoplay speed", "game seconds per wall second, whole autoplay process", "≥ 4,000",
            f"{speed:.0f}", speed >= 4000, ["BM_Autoplay"])
        row("autoplay memory", "peak resident memory of the autoplay process", "≤ 32 MiB",
            f"{peak:.1f} MiB", peak <= 32, ["BM_Autoplay"])

    # Measured by counters, not by time.
    for name in sorted((n for n in found if n.startswith("BM_TrialGround/")),
                       key=lambda n: int(n.split("/")[1])):
        done.add(name)
        b = found[name]
        skill = int(name.split("/")[1]) / 100
        what = f"trial ground against three AI planes of skill {skill:g}: kill rate, time to clear"
        if failure(b):
            row(f"`{name}`", what, "none set", f"not measured ({failure(b)})")
            continue
        clear = b["median_clear_s"]
        cleared = f"{clear:.1f} s median" if clear >= 0 else "never all cleared"
        row(f"`{name}`", what, "none set", f"{b['kill_rate']:.2f}, {cleared}")
    for name in sorted((n for n in found if n.startswith("BM_ChaseSweep/")),
                       key=lambda n: int(n.split("/")[1])):
        done.add(name)
        b = found[name]
        level = int(name.split("/")[1])
        what = (f"level {level}: chase and fire pressed every 5 s from 0 to 60 s, "
                "pulling up 2 s at each pull-up sign")
        if failure(b):
            row(f"`{name}`", what, "0 crashes", f"not measured ({failure(b)})")
            continue
        row(f"`{name}`", what, "0 crashes",
            f"{b['crashes']:.0f} crashes in {b['runs']:.0f} runs ({b['won']:.0f} won, "
            f"{b['shot_down']:.0f} shot down)", b["crashes"] == 0)
    desktop = found.get("BM_DesktopFlightFrame")
    if desktop:
        done.add("BM_DesktopFlightFrame")
        what = "a frame of the desktop window in flight, median of 600"
        if failure(desktop):
            row("`BM_DesktopFlightFrame`", what, f"≤ {FRAME_LIMIT_MS} ms",
                f"not measured ({failure(desktop)})")
        else:
            what += f" (p99 {desktop['p99_ms']:.3g} ms, peak {desktop['peak_rss_mb']:.0f} MB)"
            drawing = int(desktop.get("render_threads", 0))
            threads = f"1 + {drawing} llvmpipe" if drawing else None
            row("`BM_DesktopFlightFrame`", what, f"≤ {FRAME_LIMIT_MS} ms",
                f"{desktop['median_ms']:.3g} ms", desktop["median_ms"] <= FRAME_LIMIT_MS,
                threads=threads)

    # Whatever else bench/ holds, with no goal yet.
    for name in found:
        if name not in done and name not in OTHERS:
            timed(name, "", "none set", None)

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
            "Threads: the benchmark's own, of the machine's. The desktop frame's adds the\n"
            "rendering threads Mesa's llvmpipe drew with.\n\n"
            "| Benchmark | Bench | Threads | Measures | Goal | Median |\n"
            "|---|---|---|---|---|---|\n")
        out.write("\n".join(rows) + "\n\n" + NOTES)


if __name__ == "__main__":
    main(*sys.argv[1:3])
