#!/usr/bin/env python3
"""The search provider over D-Bus, as GNOME Shell and KRunner call it.

usage: bench/search-provider-bench.py [BUILD_DIR]      (default build-bench; run it through
       bench/search-provider-bench.sh, which gives it a private bus and a throw-away home)

For each of COLD_RUNS starts: the bus starts the provider on a query ("tokyo"), and the time
from sending it to the answer with its texts (GetInitialResultSet then GetResultMetas) is the
first answer. Then, once the whole directory of places is made, every query kind WARM_ROUNDS
times through both interfaces: the median and worst time per query. The provider's resident
memory is read from /proc after the first answer and after the warm rounds. Exits 1 when a
target is missed: first answer 200 ms, warm query 5 ms (both the median over the runs).
"""
import os
import statistics
import sys
import time

from gi.repository import Gio, GLib

NAME = "io.github.horlune.Horlune.SearchProvider"
PATH = "/io/github/horlune/Horlune/SearchProvider"
GNOME = "org.gnome.Shell.SearchProvider2"
KRUNNER = "org.kde.krunner1"
QUERIES = ["tokyo", "springfield, illinois", "Portland, ME", "portland oregon", "münchen", "東京", "nyc",
           "mountain time", "EST", "utc+5:30", "cest", "9:30 tokyo", "9:30am in tokyo", "17:00 london",
           "930 berlin", "noon sydney", "2:30 new york", "san", "xyzzyqw", "9:30 xyzzyqw", "", "a" * 10000]
COLD_RUNS = int(os.environ.get("COLD_RUNS", "5"))
WARM_ROUNDS = int(os.environ.get("WARM_ROUNDS", "30"))


def call(bus, interface, method, args, reply):
    return bus.call_sync(NAME, PATH, interface, method, args, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 20000, None).unpack()[0]


def gnome(bus, query):
    ids = call(bus, GNOME, "GetInitialResultSet", GLib.Variant("(as)", (query.split(),)), "(as)")
    metas = call(bus, GNOME, "GetResultMetas", GLib.Variant("(as)", (ids,)), "(aa{sv})") if ids else []
    return ids, metas


def krunner(bus, query):
    return call(bus, KRUNNER, "Match", GLib.Variant("(s)", (query,)), "(a(sssida{sv}))")


def provider_pid(bus):
    return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "GetConnectionUnixProcessID", GLib.Variant("(s)", (NAME,)), GLib.VariantType("(u)"),
                         Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def owned(bus):
    return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                         GLib.Variant("(s)", (NAME,)), GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 5000,
                         None).unpack()[0]


def stop(bus):
    pid = provider_pid(bus)
    os.kill(pid, 15)
    while owned(bus):
        time.sleep(0.01)


def ms(seconds):
    return seconds * 1000


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    missed = False

    firsts, rss_first = [], []
    for run in range(COLD_RUNS):
        if owned(bus):
            stop(bus)
        t0 = time.perf_counter()
        ids, metas = gnome(bus, "tokyo")
        firsts.append(time.perf_counter() - t0)
        if not metas:
            print("FAIL: no answer for tokyo", file=sys.stderr)
            return 1
        rss_first.append(rss_mib(provider_pid(bus)))
        if run < COLD_RUNS - 1:
            stop(bus)
    first = statistics.median(firsts)
    print(f"first answer after bus start: median {ms(first):.1f} ms (min {ms(min(firsts)):.1f}, "
          f"max {ms(max(firsts)):.1f}, {COLD_RUNS} starts)  target 200 ms  {'ok' if first <= 0.2 else 'MISSED'}")
    missed |= first > 0.2
    print(f"resident memory at the first answer: median {statistics.median(rss_first):.1f} MiB")

    # The whole directory is made in the background from the start; the catalog lacks Springfield.
    deadline = time.time() + 60
    while not gnome(bus, "springfield, illinois")[0]:
        if time.time() > deadline:
            print("FAIL: the whole directory never answered", file=sys.stderr)
            return 1
        time.sleep(0.05)

    print(f"\nwarm, {WARM_ROUNDS} rounds per query (median / worst, ms; GNOME: result set + metas)")
    print(f"{'query':<24} {'results':>7} {'GNOME':>15} {'KRunner':>15}")
    worst_median = 0
    for query in QUERIES:
        g, k = [], []
        for _ in range(WARM_ROUNDS):
            t0 = time.perf_counter()
            ids, _ = gnome(bus, query)
            t1 = time.perf_counter()
            krunner(bus, query)
            t2 = time.perf_counter()
            g.append(t1 - t0)
            k.append(t2 - t1)
        label = query if len(query) <= 24 else f"{query[:10]}... ({len(query)})"
        mg, mk = statistics.median(g), statistics.median(k)
        worst_median = max(worst_median, mg, mk)
        print(f"{label:<24} {len(ids):>7} {ms(mg):>6.2f} / {ms(max(g)):>6.2f} {ms(mk):>6.2f} / {ms(max(k)):>6.2f}")
    print(f"slowest warm median: {ms(worst_median):.2f} ms  target 5 ms  {'ok' if worst_median <= 0.005 else 'MISSED'}")
    missed |= worst_median > 0.005
    pid = provider_pid(bus)
    print(f"resident memory after the warm rounds (the whole directory made): {rss_mib(pid):.1f} MiB")
    with open(f"/proc/{pid}/maps") as f:
        libs = sorted({line.split()[-1] for line in f if ".so" in line})
    gui = [l for l in libs if "Qt6Gui" in l or "Qt6Widgets" in l]
    print(f"shared objects mapped: {len(libs)}; Qt Gui/Widgets among them: {len(gui)}")
    missed |= bool(gui)
    stop(bus)
    return 1 if missed else 0


sys.exit(main())
