"""The app as a person and a screen reader meet it.

Input goes through the X server only (XTest, by way of xdotool), so a key press lands wherever
the window system and the app send it. Results come back over the accessibility bus (AT-SPI),
as a screen reader would read them, or from the files the app writes. Runs inside the session
that run.sh sets up: its own X screen, session bus and throw-away home.
"""

from __future__ import annotations

import datetime as dt
import json
import os
import re
import shutil
import signal
import subprocess
import time
import uuid
from dataclasses import dataclass, field
from pathlib import Path
from zoneinfo import ZoneInfo

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

# The app's instants count seconds from this moment.
EPOCH_2001 = dt.datetime(2001, 1, 1, tzinfo=dt.timezone.utc)

# What the app is told about the user: New York, US English.
APP_ENVIRONMENT = {"TZ": "America/New_York", "LANG": "en_US.UTF-8", "LC_ALL": "en_US.UTF-8", "LANGUAGE": "en_US"}


class RoadFailure(AssertionError):
    pass


def wait_until(what: str, probe, timeout: float = 10.0, interval: float = 0.05, explain=None):
    """Polls probe() until it returns something truthy and returns that. On timeout fails naming
    `what` and what explain() says about the state then (else the last thing probe() returned)."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        pump_events()
        try:
            last = probe()
        except GLib.Error as e:  # an element went away while it was read
            last = e
        else:
            if last:
                return last
        if time.monotonic() >= deadline:
            seen = explain() if explain else repr(last)
            raise RoadFailure(f"waited {timeout:g} s for {what}; seen instead: {seen}")
        time.sleep(interval)


def pump_events() -> None:
    """Delivers the accessibility events that arrived meanwhile to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def instant_from_2001(seconds: float) -> dt.datetime:
    return EPOCH_2001 + dt.timedelta(seconds=seconds)


def seconds_since_2001(t: dt.datetime) -> float:
    return (t - EPOCH_2001).total_seconds()


def clock_text(t: dt.datetime, zone: str) -> tuple[str, str]:
    """The time and day period a 12-hour clock in `zone` shows at `t`: ("9:30", "AM")."""
    local = t.astimezone(ZoneInfo(zone))
    hour = local.hour % 12 or 12
    return f"{hour}:{local.minute:02d}", "AM" if local.hour < 12 else "PM"


def plain(text: str) -> str:
    """ICU and Qt put narrow and no-break spaces before AM/PM; a listener hears a space."""
    return text.replace("\u202f", " ").replace("\u00a0", " ")


# --- The accessibility tree ------------------------------------------------------------------


@dataclass
class Element:
    """One showing element as read at one moment, with the live object kept for extents."""

    role: str
    name: str
    description: str
    text: str | None
    states: frozenset[str]
    children: list[Element] = field(default_factory=list)
    accessible: object = field(default=None, repr=False)

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()

    def find_all(self, role: str | None = None, name: str | None = None, where=None) -> list[Element]:
        return [
            e
            for e in self.walk()
            if (role is None or e.role == role) and (name is None or e.name == name) and (where is None or where(e))
        ]

    def find(self, role: str | None = None, name: str | None = None, where=None) -> Element | None:
        found = self.find_all(role, name, where)
        return found[0] if found else None

    @property
    def checked(self) -> bool:
        return "checked" in self.states

    def extents(self) -> tuple[int, int, int, int]:
        e = self.accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def center(self) -> tuple[int, int]:
        x, y, w, h = self.extents()
        return x + w // 2, y + h // 2

    def outline(self, depth: int = 0) -> str:
        text = f" text={self.text!r}" if self.text else ""
        desc = f" description={self.description!r}" if self.description else ""
        states = ",".join(sorted(self.states & {"checked", "focused", "active", "enabled"}))
        line = f"{'  ' * depth}[{self.role}] {self.name!r}{desc}{text} {{{states}}}\n"
        return line + "".join(c.outline(depth + 1) for c in self.children)


_TEXT_ROLES = {"spin button", "text", "entry", "paragraph"}


def read_tree(accessible, include_hidden: bool = False) -> Element | None:
    """What a screen reader can reach from `accessible`: showing elements only, unless asked."""
    try:
        states = frozenset(pyatspi.stateToString(s) for s in accessible.getState().getStates())
        role = accessible.getRoleName()
        if not include_hidden and role not in ("application",) and "showing" not in states:
            return None
        text = None
        if role in _TEXT_ROLES:
            try:
                text = accessible.queryText().getText(0, -1)
            except NotImplementedError:
                text = None
        element = Element(role, accessible.name or "", accessible.description or "", text, states, [], accessible)
        for i in range(accessible.childCount):
            child = accessible.getChildAtIndex(i)
            if child is not None:
                sub = read_tree(child, include_hidden)
                if sub is not None:
                    element.children.append(sub)
        return element
    except GLib.Error:
        return None


# --- What the main window shows ----------------------------------------------------------------

_TIME = re.compile(r"^\d{1,2}:\d{2}$")


@dataclass(frozen=True)
class Clock:
    city: str
    time: str  # "9:30"
    day_period: str | None  # "AM", "PM"; the analog faces say none
    date: str  # "Thu, Dec 17"
    relation: str  # "Entered time", "Today, +5HRS", ...

    def __str__(self) -> str:
        period = f" {self.day_period}" if self.day_period else ""
        return f"{self.city} {self.time}{period} ({self.relation})"


def clocks(window: Element) -> list[Clock]:
    """Every clock's reading, in the order a person sees them (top to bottom, then left to
    right; the bus keeps the order the clocks were made in, which a reorder leaves behind):
    analog cards (a face named by its time, then the city, date and relation) or digital rows
    (named "City, 9:30 AM, date, relation", their parts as labels)."""
    found = []
    for e in window.walk():
        kids = e.children
        if len(kids) == 4 and kids[0].role == "filler" and _TIME.match(kids[0].name):
            found.append((e, Clock(kids[1].name, kids[0].name, None, kids[2].name, kids[3].name)))
        elif e.role == "filler" and kids and any(k.role == "label" and _TIME.match(k.name) for k in kids):
            city = e.name.split(", ")[0]
            time_label = next(k.name for k in kids if k.role == "label" and _TIME.match(k.name))
            period = next((k.name for k in kids if k.name in ("AM", "PM")), None)
            relation = kids[0].name
            date = next((k.name for k in kids[1:] if k.name not in (city, time_label, period)), "")
            found.append((e, Clock(city, time_label, period, date, relation)))
    placed = [(e.extents(), c) for e, c in found]
    return [c for (x, y, _, _), c in sorted(placed, key=lambda p: (p[0][1], p[0][0]))]


def clock_element(window: Element, city: str) -> Element | None:
    """The card or row of the clock of `city`: what a click on that clock lands on."""
    for e in window.walk():
        kids = e.children
        if len(kids) == 4 and kids[0].role == "filler" and _TIME.match(kids[0].name) and kids[1].name == city:
            return e
        if e.role == "filler" and e.name.startswith(city + ", ") and any(_TIME.match(k.name) for k in kids):
            return e
    return None


def recent_rows(window: Element) -> list[str]:
    """The Recent list's rows as a person sees them, top to bottom, each as its spoken text.
    (By position: the bus lists the rows in the order they were made.)"""
    row = re.compile(r"^\d{1,2}:\d{2}( [AP]M)?, ")
    rows = window.find_all("push button", where=lambda e: row.match(plain(e.name)))
    return [plain(e.name) for e in sorted(rows, key=lambda e: e.extents()[1])]


# --- The throw-away profile --------------------------------------------------------------------


def _ini_unescape(value: str) -> str:
    """QSettings' INI quoting: a quoted value with C-style escapes, \\xNN for other code units."""
    value = value.strip()
    if value.startswith('"') and value.endswith('"'):
        value = value[1:-1]
    out, i = [], 0
    simple = {"a": "\a", "b": "\b", "f": "\f", "n": "\n", "r": "\r", "t": "\t", "v": "\v", '"': '"', "'": "'"}
    while i < len(value):
        ch = value[i]
        if ch != "\\" or i + 1 == len(value):
            out.append(ch)
            i += 1
            continue
        nxt = value[i + 1]
        if nxt in simple:
            out.append(simple[nxt])
            i += 2
        elif nxt == "\\":
            out.append("\\")
            i += 2
        elif nxt == "x":
            j = i + 2
            while j < len(value) and value[j] in "0123456789abcdefABCDEF":
                j += 1
            out.append(chr(int(value[i + 2 : j], 16)))
            i = j
        elif nxt in "01234567":
            j = i + 1
            while j < len(value) and j < i + 4 and value[j] in "01234567":
                j += 1
            out.append(chr(int(value[i + 1 : j], 8)))
            i = j
        else:
            out.append(nxt)
            i += 2
    return "".join(out)


def _ini_escape_bytes(data: bytes) -> str:
    out = []
    for b in data:
        ch = chr(b)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 0x20 <= b < 0x7F:
            out.append(ch)
        else:
            out.append(f"\\x{b:02x}")
    return "".join(out)


@dataclass
class Profile:
    """One user's settings: the folder the app gets as XDG_CONFIG_HOME."""

    config: Path

    @property
    def preferences_file(self) -> Path:
        return self.config / "Horlune" / "Horlune.conf"

    def preferences(self) -> dict[str, object]:
        """The [General] keys, byte arrays decoded as JSON where they hold it."""
        result: dict[str, object] = {}
        try:
            lines = self.preferences_file.read_text(encoding="utf-8").splitlines()
        except FileNotFoundError:
            return result
        for line in lines:
            if "=" not in line or line.startswith("["):
                continue
            key, raw = line.split("=", 1)
            value = _ini_unescape(raw)
            if value.startswith("@ByteArray(") and value.endswith(")"):
                data = value[len("@ByteArray(") : -1].encode("latin-1").decode("utf-8")
                try:
                    result[key] = json.loads(data)
                except ValueError:
                    result[key] = data
            else:
                result[key] = value
        return result

    def seed(self, **values) -> None:
        """Writes preferences as the app stores them: lists and objects as JSON byte arrays."""
        self.preferences_file.parent.mkdir(parents=True, exist_ok=True)
        lines = ["[General]"]
        for key, value in values.items():
            if isinstance(value, (list, dict)):
                data = json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode("utf-8")
                lines.append(f'{key}="@ByteArray({_ini_escape_bytes(data)})"')
            else:
                lines.append(f"{key}={value}")
        self.preferences_file.write_text("\n".join(lines) + "\n", encoding="utf-8")


def city(name: str, region: str, zone: str) -> dict:
    return {"name": name, "region": region, "timeZoneIdentifier": zone}


def history_entry(when: dt.datetime, where: dict, checked_at: dt.datetime) -> dict:
    return {
        "id": str(uuid.uuid4()).upper(),
        "date": seconds_since_2001(when),
        "city": where,
        "checkedAt": seconds_since_2001(checked_at),
    }


# --- The session --------------------------------------------------------------------------------


class Desktop:
    """The X screen and session bus that run.sh made, with a window manager and the
    accessibility bus turned on, as on a desktop with a screen reader running."""

    def __init__(self, artifacts: Path, scratch: Path):
        self.artifacts = artifacts
        self.scratch = scratch
        self.artifacts.mkdir(parents=True, exist_ok=True)
        self._wm: subprocess.Popen | None = None
        self._menus: list = []
        # Called with each element that comes into view. One listener on the bus for the whole
        # run: taking a listener off the bus can make the app stop sending that event at all.
        self.showing_watchers: list = []

    def _shown(self, event) -> None:
        try:
            if not event.detail1 or event.source is None:
                return
            if event.source.getRoleName() == "popup menu":
                self._menus.append(event.source)
            for watcher in list(self.showing_watchers):
                watcher(event.source)
        except GLib.Error:  # gone again before it was read
            pass

    def popup_menu(self, item: str, timeout: float = 10) -> Element:
        """The item `item` of the pop-up menu shown last. A pop-up is no child of any window on
        the accessibility bus; a screen reader learns of it from the event of its showing."""

        def probe():
            for menu in reversed(self._menus):
                tree = read_tree(menu)
                found = tree.find("menu item", item) if tree else None
                if found:
                    return found
            return None

        return wait_until(f"a pop-up menu with {item!r}", probe, timeout)

    def start(self) -> None:
        self._enable_accessibility()
        pyatspi.Registry.registerEventListener(self._shown, "object:state-changed:showing")
        # The X server answers before anything else is started on it.
        wait_until("the X server", self._x_answers, timeout=30)
        # Without a window manager nothing gives the new window the keyboard, and when a
        # dialog closes the focus falls back to the root window: keys would go nowhere. On a
        # loaded machine its start can fail: once more, each attempt with its own log.
        for attempt in (1, 2):
            log = self.artifacts / ("openbox.log" if attempt == 1 else f"openbox-{attempt}.log")
            self._wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=open(log, "wb"), stderr=subprocess.STDOUT)
            try:
                wait_until("the window manager", self._wm_running, timeout=30)
                return
            except RoadFailure as failure:
                print(f"desktop: window manager start {attempt} failed ({failure}); log: {log}", flush=True)
                self.close()
                if attempt == 2:
                    raise

    def close(self) -> None:
        if self._wm and self._wm.poll() is None:
            self._wm.terminate()
            try:
                self._wm.wait(5)
            except subprocess.TimeoutExpired:
                self._wm.kill()
                self._wm.wait()

    @staticmethod
    def _x_answers() -> bool:
        return subprocess.run(["xprop", "-root", "-len", "0"], capture_output=True).returncode == 0

    def _wm_running(self) -> bool:
        if self._wm.poll() is not None:
            raise RoadFailure(f"openbox exited with {self._wm.returncode}")
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
        return "window id" in out.stdout

    @staticmethod
    def _enable_accessibility() -> None:
        # Starts the accessibility bus and says an assistive technology is listening, which is
        # what makes Qt put its widgets on it.
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, GLib.VariantType("(s)"),
            Gio.DBusCallFlags.NONE, 30000, None,
        )  # fmt: skip
        bus.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
            GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
            None, Gio.DBusCallFlags.NONE, 30000, None,
        )  # fmt: skip

    # Input: XTest events through xdotool, the way a keyboard and a mouse deliver them.

    @staticmethod
    def xdotool(*args: str) -> str:
        done = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=30)
        if done.returncode != 0:
            raise RoadFailure(f"xdotool {' '.join(args)} failed: {done.stderr.strip()}")
        return done.stdout

    def key(self, *keys: str) -> None:
        self.xdotool("key", "--delay", "60", *keys)

    def type(self, text: str) -> None:
        # A person's pace: well inside the 2-second window that joins digits into one time.
        self.xdotool("type", "--delay", "90", text)

    def move(self, x: int, y: int) -> None:
        self.xdotool("mousemove", "--sync", str(x), str(y))

    def click(self, target, button: int = 1) -> None:
        x, y = target.center() if isinstance(target, Element) else target
        self.move(x, y)
        self.xdotool("click", str(button))

    def drag(self, start: tuple[int, int], end: tuple[int, int], steps: int = 24) -> None:
        """Press, move in small steps as a hand does, release."""
        self.move(*start)
        self.xdotool("mousedown", "1")
        try:
            for i in range(1, steps + 1):
                x = start[0] + (end[0] - start[0]) * i // steps
                y = start[1] + (end[1] - start[1]) * i // steps
                self.xdotool("mousemove", str(x), str(y))
                time.sleep(0.03)
            time.sleep(0.2)  # the drop target answers the last move before the release
        finally:
            self.xdotool("mouseup", "1")

    def screenshot(self, name: str) -> Path:
        path = self.artifacts / f"{_file_name(name)}.png"
        subprocess.run(["import", "-window", "root", str(path)], capture_output=True, timeout=30)
        return path


def _file_name(name: str) -> str:
    return re.sub(r"[^A-Za-z0-9_.-]+", "_", name).strip("_")


class App:
    """One run of the app on a profile. Leaving the block quits it; a failure inside leaves a
    screenshot and the accessibility tree in the artifacts first."""

    def __init__(self, desktop: Desktop, binary: str, profile: Profile, name: str, environment=None):
        self.desktop = desktop
        self.environment = dict(APP_ENVIRONMENT, **(environment or {}))
        self.binary = binary
        self.profile = profile
        self.name = name
        self.process: subprocess.Popen | None = None

    def __enter__(self) -> App:
        env = dict(os.environ, XDG_CONFIG_HOME=str(self.profile.config), **self.environment)
        log = open(self.log, "ab")
        self.process = subprocess.Popen([self.binary], env=env, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        wait_until("the main window to be shown and active", self._ready, timeout=30)
        return self

    @property
    def log(self) -> Path:
        return self.desktop.artifacts / f"{_file_name(self.name)}.log"

    def __exit__(self, kind, error, trace) -> None:
        if kind is not None and self.running():
            shot = self.desktop.screenshot(self.name)
            tree = self.application()
            (self.desktop.artifacts / f"{_file_name(self.name)}.tree.txt").write_text(
                tree.outline() if tree else "(the app is not on the accessibility bus)\n"
            )
            print(f"\n  screenshot: {shot}")
        self.stop()
        if self.log.exists() and self.log.stat().st_size == 0:
            self.log.unlink()

    def running(self) -> bool:
        return self.process is not None and self.process.poll() is None

    def _ready(self) -> bool:
        if not self.running():
            raise RoadFailure(f"{self.binary} exited with {self.process.returncode} before showing its window")
        main = self.main_window()
        shown = clocks(main) or main.find(name="No Cities") or main.find(name="Planner") if main else None
        return main is not None and "active" in main.states and bool(shown)

    def application(self) -> Element | None:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return read_tree(app)
            except GLib.Error:
                continue
        return None

    def windows(self) -> list[Element]:
        app = self.application()
        return app.children if app else []

    def main_window(self) -> Element | None:
        return next((w for w in self.windows() if w.role == "frame" and w.name == "Horlune"), None)

    def window(self, role: str, name: str | None = None) -> Element | None:
        return next((w for w in self.windows() if w.role == role and (name is None or w.name == name)), None)

    def wait_for_window(self, role: str, name: str | None = None, timeout: float = 10) -> Element:
        return wait_until(f"a {role} {name or ''} window", lambda: self.window(role, name), timeout)

    def quit(self, timeout: float = 15) -> int:
        """Quits as a person does (Ctrl+Q) and returns the exit status."""
        self.desktop.key("ctrl+q")
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise RoadFailure(f"the app did not quit within {timeout:g} s of Ctrl+Q") from None

    def stop(self) -> None:
        if not self.running():
            return
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def new_profile(desktop: Desktop, name: str) -> Profile:
    config = desktop.scratch / "profiles" / _file_name(name)
    if config.exists():
        shutil.rmtree(config)
    config.mkdir(parents=True)
    return Profile(config)
