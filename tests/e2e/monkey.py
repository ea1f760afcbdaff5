"""A restless user: a seeded stream of random real input into the app, checked as it goes.

Clicks on the app's own controls (read off the accessibility bus) and anywhere in its windows,
right clicks, drags, the wheel, typed digits and letters, Escape, Return, Tab, arrows, Page keys,
the common shortcuts, window sizes from tiny to huge, quitting and starting again. Every few
seconds it checks that the app lives and answers, that its preferences file parses and holds a
valid state, and now and then that it still repaints. A crash, a hang, a sanitizer's report or a
damaged file fails the run with the seed and the last actions; every action is written to
monkey-actions.jsonl in the artifacts, and MONKEY_REPLAY=<that file> plays them again.

MONKEY_SEED    the seed (a fresh one, printed, when unset)
MONKEY_MINUTES how long to run (default 2)
MONKEY_REPLAY  a monkey-actions.jsonl to play instead of random input
MONKEY_QUITS=0 never quit (no Ctrl+Q, no Quit item): one process for the whole run, whose
               resident memory at its start and end the run prints
"""

from __future__ import annotations

import datetime as dt
import json
import os
import random
import re
import subprocess
import time
import unittest
from collections import deque
from pathlib import Path

from desktop import (
    App,
    Desktop,
    Element,
    Profile,
    RoadFailure,
    city,
    history_entry,
    new_profile,
    read_tree,
    wait_until,
)

# What a sanitizer prints when it finds something; the app aborts right after.
SANITIZER_REPORT = re.compile(
    r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (UndefinedBehavior|Address|Leak)Sanitizer"
)

# The elements a person clicks on: the app's own controls first, then anything that shows.
CONTROLS = {
    "push button": 6,
    "toggle button": 4,
    "check box": 4,
    "radio button": 3,
    "combo box": 4,
    "menu item": 5,
    "check menu item": 3,
    "radio menu item": 3,
    "menu": 3,
    "page tab": 3,
    "spin button": 4,
    "text": 4,
    "entry": 4,
    "paragraph": 2,
    "list item": 3,
    "table cell": 2,
    "slider": 2,
    "scroll bar": 1,
    "filler": 0.3,
    "label": 0.3,
}

KEYS = [
    "Escape", "Return", "KP_Enter", "Tab", "shift+Tab", "Up", "Down", "Left", "Right", "shift+Left",
    "shift+Right", "Page_Up", "Page_Down", "Home", "End", "BackSpace", "Delete", "space", "Menu", "shift+F10",
]  # fmt: skip
SHORTCUTS = [
    "ctrl+t", "ctrl+shift+e", "ctrl+comma", "ctrl+super+i", "ctrl+c", "ctrl+x", "ctrl+v", "ctrl+a", "ctrl+z",
    "ctrl+shift+z", "shift+Insert", "ctrl+Insert", "shift+Delete", "ctrl+w", "F1", "F10", "alt+v", "alt+f", "alt+c",
]  # fmt: skip
TYPED = "0123456789" * 3 + "abcdefghijklmnopqrstuvwxyz" + "ÄéØ東京 :,.-"

CITIES = [
    city("New York", "United States", "America/New_York"),
    city("London", "United Kingdom", "Europe/London"),
    city("Tokyo", "Japan", "Asia/Tokyo"),
    city("Sydney", "Australia", "Australia/Sydney"),
    city("Kolkata", "India", "Asia/Kolkata"),
    city("Kathmandu", "Nepal", "Asia/Kathmandu"),
    city("Lord Howe Island", "Australia", "Australia/Lord_Howe"),
    city("Honolulu", "United States", "Pacific/Honolulu"),
]


class MonkeyFailure(RoadFailure):
    pass


class Monkey:
    """One run: the app on a profile, the random stream, the checks and the action log."""

    CHECK_EVERY = 5.0  # s between the cheap checks
    PROBE_EVERY = 30.0  # s between repaint probes
    ANSWER_WITHIN = 10.0  # s the accessibility bus may take to read the app

    def __init__(
        self, desktop: Desktop, binary: str, seed: int, seconds: float, replay: list[dict] | None, quits: bool = True
    ):
        self.desktop = desktop
        self.binary = binary
        self.seed = seed
        self.rng = random.Random(seed)
        self.seconds = seconds
        self.replay = replay
        self.quits = quits
        self.rss_at_start: int | None = None
        self.recent: deque[str] = deque(maxlen=50)
        self.log_path = desktop.artifacts / "monkey-actions.jsonl"
        self.log_path.unlink(missing_ok=True)
        self.count = 0
        self.app: App | None = None
        self.profile: Profile | None = None
        self.log_offset = 0
        self.tree: Element | None = None
        self.tree_age = 0
        self.probes = {"judged": 0, "skipped": 0}
        width, height = desktop.xdotool("getdisplaygeometry").split()
        self.screen = (int(width), int(height))

    # --- The run ------------------------------------------------------------------------------

    def run(self) -> None:
        if self.replay and self.replay[0]["op"] == "begin":
            self.seed = self.replay[0]["seed"]
            self.rng = random.Random(self.seed)
        self.perform({"op": "begin", "seed": self.seed, "pause": 0})
        self.profile = new_profile(self.desktop, "monkey")
        self.seed_profile()
        self.start()
        began = time.monotonic()
        next_check = began + self.CHECK_EVERY
        next_probe = began + self.PROBE_EVERY
        try:
            steps = iter(a for a in self.replay if a["op"] != "begin") if self.replay is not None else None
            while True:
                if steps is not None:
                    action = next(steps, None)
                    if action is None:
                        break
                elif time.monotonic() - began >= self.seconds:
                    break
                else:
                    action = self.choose()
                self.perform(action)
                if time.monotonic() >= next_check:
                    self.check()
                    next_check = time.monotonic() + self.CHECK_EVERY
                if steps is None and time.monotonic() >= next_probe:
                    self.perform({"op": "probe"})
                    next_probe = time.monotonic() + self.PROBE_EVERY
            self.check()
            self.report_memory()
            self.quit()  # a last clean quit, with the leak check at its exit
        finally:
            if self.app is not None:
                self.app.__exit__(None, None, None)
        print(
            f"monkey: seed {self.seed}: {self.count} actions, {self.probes['judged']} repaint probes "
            f"({self.probes['skipped']} more found the pane's toggle off), nothing found"
        )

    def seed_profile(self) -> None:
        """A fresh start, or a returning user's cities and Recent list: the seed decides."""
        kind = self.rng.choice(["fresh", "returning", "full"])
        if kind == "fresh":
            return
        cities = CITIES[:] if kind == "full" else self.rng.sample(CITIES, 4)
        now = dt.datetime.now(dt.timezone.utc).replace(second=0, microsecond=0)
        history = [
            history_entry(now - dt.timedelta(hours=7 * i + 1), self.rng.choice(cities), now - dt.timedelta(minutes=i))
            for i in range(20 if kind == "full" else 5)
        ]
        style = self.rng.choice(["analog", "digital", "planner"])
        self.profile.seed(cities=cities, history=history, clockStyle=style)

    def start(self) -> None:
        self.app = App(self.desktop, self.binary, self.profile, "monkey app")
        self.log_offset = self.app.log.stat().st_size if self.app.log.exists() else 0
        self.app.__enter__()
        self.tree = None
        self.rss_at_start = self.resident()
        self.started_at = time.monotonic()

    def resident(self) -> int | None:
        """The app's resident memory in KiB."""
        try:
            status = Path(f"/proc/{self.app.process.pid}/status").read_text()
        except OSError:
            return None
        match = re.search(r"^VmRSS:\s+(\d+) kB", status, re.M)
        return int(match.group(1)) if match else None

    def report_memory(self) -> None:
        rss = self.resident()
        if rss and self.rss_at_start:
            minutes = (time.monotonic() - self.started_at) / 60
            print(
                f"monkey: resident memory {self.rss_at_start / 1024:.1f} MiB after start, "
                f"{rss / 1024:.1f} MiB after {minutes:.1f} minutes",
                flush=True,
            )

    # --- Choosing ----------------------------------------------------------------------------

    def choose(self) -> dict:
        pause = round(self.rng.choice([0.05, 0.1, 0.2, 0.3, 0.5, 0.8, 1.5]), 2)
        kinds = [
            ("control", 34), ("context", 5), ("point", 8), ("drag", 5), ("wheel", 5), ("type", 12),
            ("key", 16), ("shortcut", 9), ("resize", 3), ("close", 2), ("restart", 1 if self.quits else 0),
        ]  # fmt: skip
        kind = self.rng.choices([k for k, _ in kinds], [w for _, w in kinds])[0]
        action = getattr(self, f"choose_{kind}")()
        if action is None:  # nothing to aim at: a key instead
            action = self.choose_key()
        action["pause"] = pause
        return action

    def targets(self) -> list[Element]:
        if self.tree is None or self.tree_age >= 4:
            self.tree = self.app.application()
            self.tree_age = 0
        self.tree_age += 1
        found = []
        if self.tree is not None:
            found += [e for e in self.tree.walk() if e.role in CONTROLS]
        for menu in self.desktop._menus[-3:]:
            tree = read_tree(menu)
            if tree is not None:
                found += [e for e in tree.walk() if e.role in CONTROLS]
        if not self.quits:
            found = [e for e in found if e.name != "Quit"]
        return found

    def choose_control(self) -> dict | None:
        found = self.targets()
        weights = [CONTROLS[e.role] for e in found]
        while found:
            i = self.rng.choices(range(len(found)), weights)[0]
            try:
                x, y, w, h = found[i].extents()
            except Exception:  # gone since it was read
                x = y = w = h = -1
            if w > 0 and h > 0 and self.on_screen(x + w // 2, y + h // 2):
                px = x + w // 2 if self.rng.random() < 0.7 else x + self.rng.randrange(w)
                py = y + h // 2 if self.rng.random() < 0.7 else y + self.rng.randrange(h)
                repeat = 2 if self.rng.random() < 0.08 else 1
                return {"op": "click", "x": px, "y": py, "button": 1, "repeat": repeat, "what": found[i].role + " " + found[i].name[:40]}
            del found[i], weights[i]
        return None

    def window_point(self) -> tuple[int, int] | None:
        windows = [w for w in (self.tree.children if self.tree else []) if w.role in ("frame", "dialog", "window", "alert")]
        if not windows:
            return None
        try:
            x, y, w, h = self.rng.choice(windows).extents()
        except Exception:
            return None
        if w <= 0 or h <= 0:
            return None
        # Within the part on the screen: a window can be larger than it, or partly off it.
        left, top = max(0, x), max(0, y)
        right, bottom = min(x + w, self.screen[0]), min(y + h, self.screen[1])
        if right <= left or bottom <= top:
            return None
        return left + self.rng.randrange(right - left), top + self.rng.randrange(bottom - top)

    def on_screen(self, x: int, y: int) -> bool:
        return 0 <= x < self.screen[0] and 0 <= y < self.screen[1]

    def choose_context(self) -> dict | None:
        if self.rng.random() < 0.5:
            action = self.choose_control()
            if action:
                action["button"] = 3
            return action
        point = self.window_point()
        return point and {"op": "click", "x": point[0], "y": point[1], "button": 3, "repeat": 1}

    def choose_point(self) -> dict | None:
        point = self.window_point()
        return point and {"op": "click", "x": point[0], "y": point[1], "button": 1, "repeat": self.rng.choice([1, 1, 1, 2])}

    def choose_drag(self) -> dict | None:
        a, b = self.window_point(), self.window_point()
        return a and b and {"op": "drag", "from": list(a), "to": list(b)}

    def choose_wheel(self) -> dict | None:
        point = self.window_point()
        button = self.rng.choice([4, 5, 4, 5, 6, 7])
        return point and {"op": "click", "x": point[0], "y": point[1], "button": button, "repeat": self.rng.randint(1, 6)}

    def choose_type(self) -> dict:
        text = "".join(self.rng.choice(TYPED) for _ in range(self.rng.randint(1, 4)))
        return {"op": "type", "text": text}

    def choose_key(self) -> dict:
        return {"op": "key", "keys": self.rng.choice(KEYS)}

    def choose_shortcut(self) -> dict:
        return {"op": "key", "keys": self.rng.choice(SHORTCUTS)}

    def choose_resize(self) -> dict:
        w = self.rng.choice([40, 200, 480, 640, 800, 1024, 1280, 1600, 2600])
        h = self.rng.choice([40, 150, 360, 480, 600, 800, 1000, 1800])
        return {"op": "resize", "w": w, "h": h}

    def choose_close(self) -> dict:
        return {"op": "close"}

    def choose_restart(self) -> dict:
        return {"op": "restart"}

    # --- Acting ------------------------------------------------------------------------------

    def perform(self, action: dict) -> None:
        self.count += 1
        line = json.dumps(action, ensure_ascii=False)
        self.recent.append(f"#{self.count} {line}")
        with self.log_path.open("a", encoding="utf-8") as log:
            log.write(line + "\n")
        op = action["op"]
        x = self.desktop.xdotool
        try:
            if op == "click":
                x("mousemove", str(action["x"]), str(action["y"]))
                x("click", "--repeat", str(action["repeat"]), "--delay", "80", str(action["button"]))
            elif op == "drag":
                self.desktop.drag(tuple(action["from"]), tuple(action["to"]), steps=12)
            elif op == "type":
                x("type", "--delay", "60", action["text"])
            elif op == "key":
                x("key", "--clearmodifiers", action["keys"])
            elif op == "resize":
                window = x("getactivewindow").strip()
                if window:
                    x("windowsize", window, str(action["w"]), str(action["h"]))
            elif op == "close":
                self.close_dialogs()
            elif op == "restart":
                self.restart()
            elif op == "probe":
                self.probe_repaint()
        except MonkeyFailure:
            raise
        except (RoadFailure, subprocess.TimeoutExpired):
            # xdotool refuses an action on a window that went away meanwhile: a person's click
            # would land on nothing too. The checks decide whether the app is still well.
            pass
        time.sleep(action.get("pause", 0.2))
        if op in ("click", "key", "type", "drag", "close"):
            self.tree = None if self.tree_age > 1 else self.tree

    def top_levels(self) -> dict[str, str]:
        """The app's shown windows a window manager manages, X id to title."""
        out = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.app.process.pid), "--name", ""],
            capture_output=True,
            text=True,
            timeout=10,
        )
        found = {}
        for window in out.stdout.split():
            props = subprocess.run(
                ["xprop", "-id", window, "_NET_WM_WINDOW_TYPE", "WM_NAME"], capture_output=True, text=True, timeout=10
            ).stdout
            if "_NET_WM_WINDOW_TYPE_NORMAL" in props or "_NET_WM_WINDOW_TYPE_DIALOG" in props:
                name = re.search(r'WM_NAME\(\w+\) = "(.*)"', props)
                found[window] = name.group(1) if name else ""
        return found

    def restore_minimized(self) -> bool:
        """Brings back the app's windows that the window manager holds minimized, as a
        taskbar does; whether there were any."""
        out = subprocess.run(
            ["xdotool", "search", "--pid", str(self.app.process.pid), "--name", ""],
            capture_output=True,
            text=True,
            timeout=10,
        )
        restored = False
        for window in out.stdout.split():
            state = subprocess.run(["xprop", "-id", window, "WM_STATE"], capture_output=True, text=True, timeout=10)
            if "Iconic" in state.stdout:
                subprocess.run(["xdotool", "windowactivate", window], capture_output=True, timeout=10)
                restored = True
        if restored:
            time.sleep(0.5)
        return restored

    def main_window_id(self) -> str | None:
        return next((w for w, name in self.top_levels().items() if name == "Horlune"), None)

    def activate(self, window: str) -> None:
        subprocess.run(["xdotool", "windowactivate", window], capture_output=True, timeout=10)
        time.sleep(0.2)

    def close_dialogs(self) -> None:
        """Escape in every window but the main one, then Alt+F4 (the window manager's close)
        where that did not close it; a menu left open goes with the first Escape."""
        self.desktop.xdotool("key", "--clearmodifiers", "Escape")
        for attempt in range(3):
            others = [w for w, name in self.top_levels().items() if name != "Horlune"]
            if not others:
                break
            for window in others:
                self.activate(window)
                self.desktop.xdotool("key", "--clearmodifiers", "Escape" if attempt < 2 else "alt+F4")
                time.sleep(0.3)
        main = self.main_window_id()
        if main:
            self.activate(main)

    def restart(self) -> None:
        self.quit()
        self.start()

    def quit(self) -> None:
        """Quits as a person does (Ctrl+Q in the main window) and checks what was stored."""
        self.close_dialogs()
        self.desktop.xdotool("key", "--clearmodifiers", "ctrl+q")
        try:
            code = self.app.process.wait(20)
        except subprocess.TimeoutExpired:
            self.fail("the app did not quit within 20 s of Ctrl+Q")
        self.check_log()
        if code != 0:
            self.fail(f"the app quit with status {code}")
        self.check_preferences()

    def probe_repaint(self) -> None:
        """Shows or hides the Recent pane: the window must say so and its pixels must change."""
        self.close_dialogs()
        main = self.main_window_id()
        if main is None:
            return
        # The whole window on the screen, where its pixels can be read.
        self.desktop.xdotool("windowsize", main, str(self.screen[0] * 3 // 4), str(self.screen[1] * 3 // 4))
        self.desktop.xdotool("windowmove", main, "0", "0")
        time.sleep(0.5)
        before_pane = self.pane_shown()
        before = self.grab(main)
        self.desktop.xdotool("key", "--clearmodifiers", "ctrl+super+i")
        try:
            wait_until("the pane to change", lambda: self.pane_shown() != before_pane, timeout=self.ANSWER_WITHIN)
        except RoadFailure:
            self.probes["skipped"] += 1
            return  # the toggle did not apply in this state (a sheet, a rename): nothing to judge
        time.sleep(0.8)  # the pane's spring settles
        self.probes["judged"] += 1
        after = self.grab(main)
        if before and after and before == after:
            self.fail("the Recent pane was toggled but the window's pixels did not change: it does not repaint")

    def pane_shown(self) -> bool | None:
        window = self.app.main_window()
        if window is None:
            return None
        return window.find(where=lambda e: e.name in ("Recent", "No Recent Times")) is not None

    def grab(self, window: str) -> bytes | None:
        done = subprocess.run(["import", "-window", window, "rgb:-"], capture_output=True, timeout=30)
        return done.stdout if done.returncode == 0 else None

    # --- Checking -----------------------------------------------------------------------------

    def check(self) -> None:
        self.check_log()
        if not self.app.running():
            code = self.app.process.returncode
            if code != 0:
                self.fail(f"the app ended with status {code}")
            # Quit from its menu or by closing its window: a person may; start it again.
            self.recent.append(f"(the app quit with status 0 after #{self.count})")
            self.check_preferences()
            self.start()
            return
        try:
            wait_until("the app to answer on the accessibility bus", self.app.main_window, timeout=self.ANSWER_WITHIN)
        except RoadFailure:
            if self.app.running() and self.restore_minimized():
                # A click on a title bar's minimize button hides a dialog and, with it, the window
                # it belongs to: a person brings them back from the taskbar.
                self.recent.append(f"(restored the minimized windows after #{self.count})")
                self.check()
                return
            if self.app.running():
                self.fail(f"the app did not answer on the accessibility bus within {self.ANSWER_WITHIN:g} s")
            self.check()
            return
        self.check_preferences()

    def check_log(self) -> None:
        if not self.app.log.exists():
            return
        with self.app.log.open("rb") as f:
            f.seek(self.log_offset)
            text = f.read().decode("utf-8", "replace")
        match = SANITIZER_REPORT.search(text)
        if match:
            start = max(0, match.start() - 200)
            self.fail("a sanitizer reported:\n" + text[start : start + 6000])

    def check_preferences(self) -> None:
        problems = preference_problems(self.profile)
        if problems:
            self.fail("the preferences file holds an invalid state: " + "; ".join(problems))

    def fail(self, what: str) -> None:
        shot = self.desktop.screenshot(f"monkey seed {self.seed}")
        last = "\n".join(self.recent)
        raise MonkeyFailure(
            f"{what}\nseed {self.seed}, after {self.count} actions (replay: MONKEY_SEED={self.seed}, or "
            f"MONKEY_REPLAY={self.log_path})\nscreenshot: {shot}\nthe last {len(self.recent)} actions:\n{last}"
        )


def preference_problems(profile: Profile) -> list[str]:
    """What is wrong with the stored state, as the app's rules have it: empty when all is well."""
    if not profile.preferences_file.exists():
        return []
    try:
        prefs = profile.preferences()
    except (UnicodeDecodeError, ValueError) as e:
        return [f"the file does not parse: {e}"]
    problems = []

    def valid_city(c) -> bool:
        return (
            isinstance(c, dict)
            and isinstance(c.get("name"), str)
            and c["name"].strip() != ""
            and isinstance(c.get("region"), str)
            and isinstance(c.get("timeZoneIdentifier"), str)
            and isinstance(c.get("customName", ""), str)
        )

    cities = prefs.get("cities")
    if cities is not None:
        if not isinstance(cities, list) or len(cities) > 8 or not all(valid_city(c) for c in cities):
            problems.append(f"cities: {cities!r}")
        else:
            ids = [f"{c['name']}|{c['timeZoneIdentifier']}" for c in cities]
            if len(set(ids)) != len(ids):
                problems.append(f"cities repeat: {ids}")
    history = prefs.get("history")
    if history is not None:
        entries_ok = isinstance(history, list) and len(history) <= 20
        if entries_ok:
            for e in history:
                if not (
                    isinstance(e, dict)
                    and isinstance(e.get("id"), str)
                    and isinstance(e.get("date"), (int, float))
                    and e["date"] % 60 == 0
                    and isinstance(e.get("checkedAt"), (int, float))
                    and valid_city(e.get("city"))
                ):
                    entries_ok = False
        if not entries_ok:
            problems.append(f"history: {history!r}")
        else:
            dates = [e["date"] for e in history]
            if len(set(dates)) != len(dates) or len({e["id"] for e in history}) != len(history):
                problems.append(f"history repeats a minute or an id: {dates}")
    hours = prefs.get("workingHours")
    if hours is not None:
        ok = isinstance(hours, dict) and all(
            isinstance(h, dict)
            and all(isinstance(h.get(k), int) and 0 <= h[k] < 1440 for k in ("start", "end"))
            and h["start"] != h["end"]
            for h in hours.values()
        )
        if not ok:
            problems.append(f"workingHours: {hours!r}")
    if prefs.get("clockStyle", "analog") not in ("analog", "digital", "planner"):
        problems.append(f"clockStyle: {prefs['clockStyle']!r}")
    if prefs.get("appearance", "system") not in ("system", "light", "dark"):
        problems.append(f"appearance: {prefs['appearance']!r}")
    if str(prefs.get("showHistory", "true")) not in ("true", "false"):
        problems.append(f"showHistory: {prefs['showHistory']!r}")
    width = prefs.get("conversionPaneWidth")
    if width is not None:
        try:
            float(width)
        except ValueError:
            problems.append(f"conversionPaneWidth: {width!r}")
    return problems


class MonkeyRoad(unittest.TestCase):
    """Set by roads.main before the run."""

    desktop: Desktop | None = None
    binary = ""

    def test_random_input_never_breaks_it(self):
        replay_file = os.environ.get("MONKEY_REPLAY")  # empty: none
        replay = None
        if replay_file:
            replay = [json.loads(line) for line in Path(replay_file).read_text(encoding="utf-8").splitlines() if line]
        seed_text = os.environ.get("MONKEY_SEED", "")
        seed = int(seed_text) if seed_text else random.SystemRandom().randrange(1, 2**31)
        minutes = float(os.environ.get("MONKEY_MINUTES") or "2")
        if replay is None:
            print(f"\nmonkey: seed {seed}, {minutes:g} minutes (MONKEY_SEED={seed} runs it again)", flush=True)
        else:
            print(f"\nmonkey: replaying {len(replay)} actions of {replay_file}", flush=True)
        quits = os.environ.get("MONKEY_QUITS") != "0"
        Monkey(self.desktop, self.binary, seed, minutes * 60, replay, quits).run()
