#!/usr/bin/env python3
"""One line per figure of an idle-bench.sh run, Horlune beside GNOME Clocks.

usage: report.py RUN_DIR

CPU is the run time the scheduler counted for the process's threads (schedstat, in ns): the
tick-based figure of /proc/PID/stat moves in steps of 10 ms, which over a minute is 0.17 ms/s,
coarser than the digital target.
"""
import json, os, re, statistics, sys

RUN = sys.argv[1]


def idle(name):
    d = os.path.join(RUN, f"idle-{name}")
    try:
        j = json.load(open(os.path.join(d, "idle.json")))
        frames = int(re.search(r"frames=(\d+)", open(os.path.join(d, "damage.txt")).read()).group(1))
    except (OSError, AttributeError, ValueError):
        return None
    a = j["app"]
    return {
        "cpu": a["cpu_ms_per_s_schedstat"],
        "ctx": a["ctx_per_s"],
        "frames": frames * 60 / a["wall_s"],
        "xcpu": j["xvfb"]["cpu_ms_per_s_schedstat"],
        "rss": a["memory"]["VmRSS_kB"] / 1024,
        "pss": a["memory"].get("smaps_Pss_kB", 0) / 1024,
    }


def starts(name):
    maps, draws = [], []
    try:
        lines = open(os.path.join(RUN, f"start-{name}", "raw.txt")).read().splitlines()
    except OSError:
        return None
    for line in lines:  # warm-up launches went to warmup.txt
        m = re.search(r"map_ms=([\d.]+) damage_ms=([-\d.]+)", line)
        if m:
            maps.append(float(m.group(1)))
            if float(m.group(2)) >= 0:
                draws.append(float(m.group(2)))
    return {"map": maps, "draw": draws}


def median(values):
    return f"{statistics.median(values):.0f} ms (of {len(values)}: {min(values):.0f}-{max(values):.0f})" if values else "n/a"


def fmt(value, unit, digits=2):
    return "n/a" if value is None else f"{value:.{digits}f} {unit}"


def verdict(value, target):
    if value is None or target is None:
        return ""
    return "ok" if value <= target else "MISSED"


ours_a, ours_d, peer = idle("horlune-analog"), idle("horlune-digital"), idle("clocks")
s_ours, s_peer, s_ref, s_empty = starts("horlune-analog"), starts("clocks"), starts("reference"), starts("empty")
get = lambda run, key: run[key] if run else None

rows = [
    # figure, Horlune value, its text, GNOME Clocks text, target
    ("idle CPU, 8 analog clocks with second hands", get(ours_a, "cpu"), fmt(get(ours_a, "cpu"), "ms/s", 3),
     "(no analog clocks)", 2.0, "<= 2 ms/s"),
    ("idle CPU, 8 digital clocks", get(ours_d, "cpu"), fmt(get(ours_d, "cpu"), "ms/s", 3),
     fmt(get(peer, "cpu"), "ms/s", 3), 0.1, "<= 0.1 ms/s"),
    ("context switches, 8 analog clocks", None, fmt(get(ours_a, "ctx"), "/s"), "", None, ""),
    ("context switches, 8 digital clocks", None, fmt(get(ours_d, "ctx"), "/s"), fmt(get(peer, "ctx"), "/s"),
     None, ""),
    ("frames drawn, 8 analog clocks", None, fmt(get(ours_a, "frames"), "/min", 1), "", None, ""),
    ("frames drawn, 8 digital clocks", None, fmt(get(ours_d, "frames"), "/min", 1), fmt(get(peer, "frames"), "/min", 1),
     None, ""),
    ("X server CPU for it, 8 analog clocks", None, fmt(get(ours_a, "xcpu"), "ms/s", 3), "", None, ""),
    ("X server CPU for it, 8 digital clocks", None, fmt(get(ours_d, "xcpu"), "ms/s", 3),
     fmt(get(peer, "xcpu"), "ms/s", 3), None, ""),
    ("resident memory after start, 8 analog clocks", get(ours_a, "rss"), fmt(get(ours_a, "rss"), "MiB", 1), "",
     45.0, "<= 45 MiB"),
    ("resident memory after start, 8 digital clocks", get(ours_d, "rss"), fmt(get(ours_d, "rss"), "MiB", 1),
     fmt(get(peer, "rss"), "MiB", 1), 45.0, "<= 45 MiB"),
    ("proportional memory (PSS), 8 analog clocks", None, fmt(get(ours_a, "pss"), "MiB", 1), "", None, ""),
    ("proportional memory (PSS), 8 digital clocks", None, fmt(get(ours_d, "pss"), "MiB", 1),
     fmt(get(peer, "pss"), "MiB", 1), None, ""),
    ("exec to first mapped window (median)", None, median(s_ours["map"]) if s_ours else "n/a",
     median(s_peer["map"]) if s_peer else "n/a", None, ""),
    ("exec to first drawing (median)", statistics.median(s_ours["draw"]) if s_ours and s_ours["draw"] else None,
     median(s_ours["draw"]) if s_ours else "n/a", median(s_peer["draw"]) if s_peer else "n/a", 150.0, "<= 150 ms"),
    ("bare Qt 6 window, 8 faces: to mapped window", None, median(s_ref["map"]) if s_ref else "n/a", "", None,
     "(same run, for scale)"),
    ("bare Qt 6 window, 8 faces: to first drawing", None, median(s_ref["draw"]) if s_ref else "n/a", "", None,
     "(same run, for scale)"),
    ("empty Qt 6 window, 1200x560: to first drawing", None, median(s_empty["draw"]) if s_empty else "n/a", "",
     None, "(same run, for scale)"),
    ("first drawing, Horlune minus bare window", None,
     f"{statistics.median(s_ours['draw']) - statistics.median(s_ref['draw']):+.0f} ms"
     if s_ours and s_ref and s_ours["draw"] and s_ref["draw"] else "n/a", "", None, "(same run)"),
]

print(f"{'figure':48} {'Horlune':34} {'GNOME Clocks':34} target")
for name, value, ours, theirs, target, target_text in rows:
    print(f"{name:48} {ours:34} {theirs:34} {target_text} {verdict(value, target)}".rstrip())
