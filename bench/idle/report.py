#!/usr/bin/env python3
"""One line per figure of an idle-bench.sh run: Horlune on a first start's profile and on a
returning user's, beside GNOME Clocks.

usage: report.py RUN_DIR

CPU is the run time the scheduler counted for the process's threads (schedstat, in ns): the
tick-based figure of /proc/PID/stat moves in steps of 10 ms, which over a minute is 0.17 ms/s,
coarser than the digital target. A value with a target is followed by ok or MISSED.
"""
import json, os, re, statistics, sys

RUN = sys.argv[1]
# The calendar store's client libraries: a start that maps any of them connected to the store.
CALENDAR_LIBS = re.compile(r"/(horlune-calendar|libecal|libedataserver|libebackend|libical)[^/]*$")


def idle(name):
    d = os.path.join(RUN, f"idle-{name}")
    try:
        j = json.load(open(os.path.join(d, "idle.json")))
        frames = int(re.search(r"frames=(\d+)", open(os.path.join(d, "damage.txt")).read()).group(1))
    except (OSError, AttributeError, ValueError):
        return None
    a = j["app"]
    libs = a.get("shared_objects")
    return {
        "cpu": a["cpu_ms_per_s_schedstat"],
        "ctx": a["ctx_per_s"],
        "frames": frames * 60 / a["wall_s"],
        "xcpu": j["xvfb"]["cpu_ms_per_s_schedstat"],
        "rss": a["memory"]["VmRSS_kB"] / 1024,
        "pss": a["memory"].get("smaps_Pss_kB", 0) / 1024,
        "libs": None if libs is None else len(libs),
        "calendar_libs": None if libs is None else [os.path.basename(p) for p in libs if CALENDAR_LIBS.search(p)],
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


def median_text(run, key):
    values = run[key] if run else []
    return f"{statistics.median(values):.0f} ms (of {len(values)}: {min(values):.0f}-{max(values):.0f})" if values else "n/a"


def median_draw(run):
    return statistics.median(run["draw"]) if run and run["draw"] else None


def fmt(value, unit, digits=2):
    return "n/a" if value is None else f"{value:.{digits}f} {unit}".rstrip()


def get(run, key):
    return run[key] if run else None


def checked(text, value, target):
    """The text with its verdict."""
    if value is None:
        return text
    return f"{text} {'ok' if value <= target else 'MISSED'}"


def cell(run, key, unit, digits, target=None):
    value = get(run, key)
    text = fmt(value, unit, digits)
    return text if target is None else checked(text, value, target)


def calendar_libs(run):
    names = get(run, "calendar_libs")
    if names is None:
        return "n/a"
    return ", ".join(names) if names else "none"


def ratio(run):
    """First drawing over the bare window's, medians of the same run."""
    draw = median_draw(run)
    return draw / ref_draw if draw is not None and ref_draw else None


def behind(run):
    draw = median_draw(run)
    return f"{draw - ref_draw:+.0f} ms" if draw is not None and ref_draw is not None else "n/a"


fresh_a, fresh_d, returning, peer = (idle(n) for n in ("horlune-analog", "horlune-digital", "horlune-returning", "clocks"))
fresh_p = idle("horlune-planner")
panel = idle("horlune-panel")
s_fresh, s_returning = starts("horlune-analog"), starts("horlune-returning")
s_peer, s_ref, s_empty = starts("clocks"), starts("reference"), starts("empty")
ref_draw = median_draw(s_ref)


# The returning user's profile shows analog clocks, so its figures stand on the analog rows.
rows = [
    # figure, first start, returning user, GNOME Clocks, target
    ("idle CPU, 8 analog clocks with second hands", cell(fresh_a, "cpu", "ms/s", 3, 1.0),
     cell(returning, "cpu", "ms/s", 3, 1.0), "(no analog clocks)", "<= 1 ms/s"),
    ("idle CPU, 8 digital clocks", cell(fresh_d, "cpu", "ms/s", 3, 0.1), "", cell(peer, "cpu", "ms/s", 3),
     "<= 0.1 ms/s"),
    # The planner ticks by the minute as the digital list does, and must cost no more.
    ("idle CPU, planner with 8 rows", cell(fresh_p, "cpu", "ms/s", 3, get(fresh_d, "cpu")), "", "",
     "<= 8 digital clocks'"),
    ("context switches, planner with 8 rows", cell(fresh_p, "ctx", "/s", 2), "", "", ""),
    ("frames drawn, planner with 8 rows", cell(fresh_p, "frames", "/min", 1), "", "", ""),
    ("X server CPU for it, planner with 8 rows", cell(fresh_p, "xcpu", "ms/s", 3), "", "", ""),
    ("resident memory after start, planner with 8 rows", cell(fresh_p, "rss", "MiB", 1, 42.0), "", "",
     "<= 42 MiB"),
    # In the panel with the window closed: a tick a minute, held to the digital list's target; the
    # digital clocks' own figure of the same run stands beside it.
    ("idle CPU, in the panel, window closed", cell(panel, "cpu", "ms/s", 3, 0.1), "", "",
     f"<= 0.1 ms/s (8 digital clocks: {fmt(get(fresh_d, 'cpu'), 'ms/s', 3)})"),
    ("context switches, in the panel, window closed", cell(panel, "ctx", "/s", 2), "", "", ""),
    ("resident memory, in the panel, window closed", cell(panel, "rss", "MiB", 1, 45.0), "", "", "<= 45 MiB"),
    ("context switches, 8 analog clocks", cell(fresh_a, "ctx", "/s", 2), cell(returning, "ctx", "/s", 2), "", ""),
    ("context switches, 8 digital clocks", cell(fresh_d, "ctx", "/s", 2), "", cell(peer, "ctx", "/s", 2), ""),
    ("frames drawn, 8 analog clocks", cell(fresh_a, "frames", "/min", 1), cell(returning, "frames", "/min", 1),
     "", ""),
    ("frames drawn, 8 digital clocks", cell(fresh_d, "frames", "/min", 1), "", cell(peer, "frames", "/min", 1),
     ""),
    ("X server CPU for it, 8 analog clocks", cell(fresh_a, "xcpu", "ms/s", 3), cell(returning, "xcpu", "ms/s", 3),
     "", ""),
    ("X server CPU for it, 8 digital clocks", cell(fresh_d, "xcpu", "ms/s", 3), "",
     cell(peer, "xcpu", "ms/s", 3), ""),
    ("resident memory after start, 8 analog clocks", cell(fresh_a, "rss", "MiB", 1, 42.0),
     cell(returning, "rss", "MiB", 1, 42.0), "", "<= 42 MiB"),
    ("resident memory after start, 8 digital clocks", cell(fresh_d, "rss", "MiB", 1, 42.0), "",
     cell(peer, "rss", "MiB", 1), "<= 42 MiB"),
    ("proportional memory (PSS), 8 analog clocks", cell(fresh_a, "pss", "MiB", 1), cell(returning, "pss", "MiB", 1),
     "", ""),
    ("proportional memory (PSS), 8 digital clocks", cell(fresh_d, "pss", "MiB", 1), "",
     cell(peer, "pss", "MiB", 1), ""),
    ("mapped shared objects, 8 analog clocks", cell(fresh_a, "libs", "", 0), cell(returning, "libs", "", 0), "", ""),
    ("mapped shared objects, 8 digital clocks", cell(fresh_d, "libs", "", 0), "", cell(peer, "libs", "", 0), ""),
    ("calendar store libraries mapped", calendar_libs(fresh_a), calendar_libs(returning), "", "none at start"),
    ("exec to first mapped window (median)", median_text(s_fresh, "map"), median_text(s_returning, "map"),
     median_text(s_peer, "map"), ""),
    ("exec to first drawing (median)", median_text(s_fresh, "draw"), median_text(s_returning, "draw"),
     median_text(s_peer, "draw"), ""),
    ("first drawing / bare window's", checked(fmt(ratio(s_fresh), "x"), ratio(s_fresh), 1.10),
     checked(fmt(ratio(s_returning), "x"), ratio(s_returning), 1.10), fmt(ratio(s_peer), "x"),
     "<= 1.10 x (same run)"),
    ("first drawing minus bare window's", behind(s_fresh), behind(s_returning), behind(s_peer), "(same run)"),
    ("bare Qt 6 window, 8 faces: to mapped window", median_text(s_ref, "map"), "", "", "(same run, for scale)"),
    ("bare Qt 6 window, 8 faces: to first drawing", median_text(s_ref, "draw"), "", "", "(same run, for scale)"),
    ("empty Qt 6 window, 1200x560: to first drawing", median_text(s_empty, "draw"), "", "",
     "(same run, for scale)"),
]

print(f"{'figure':46} {'Horlune, first start':32} {'Horlune, returning user':32} {'GNOME Clocks':32} target")
for figure, fresh, back, theirs, target_text in rows:
    print(f"{figure:46} {fresh:32} {back:32} {theirs:32} {target_text}".rstrip())
