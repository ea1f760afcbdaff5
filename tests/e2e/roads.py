"""Roads through the real app, driven only through the window system and read back as a screen
reader, or another program reading the app's files, would. Run through run.sh, which gives them
an X screen, a session bus and a home of their own."""

from __future__ import annotations

import argparse
import os
import datetime as dt
import re
import xml.etree.ElementTree as ET
import subprocess
import sys
import time
import unittest
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable
from zoneinfo import ZoneInfo

import pyatspi
from gi.repository import Gio, GLib

sys.path.insert(0, str(Path(__file__).resolve().parent))

from monkey import MonkeyRoad  # noqa: E402
from desktop import (  # noqa: E402
    App,
    Desktop,
    Element,
    RoadFailure,
    city,
    clock_element,
    clock_text,
    clocks,
    history_entry,
    instant_from_2001,
    new_profile,
    plain,
    pump_events,
    read_tree,
    recent_rows,
    seconds_since_2001,
    wait_until,
)

BINARY = ""
DESKTOP: Desktop | None = None

# The zones of every city the roads meet; a fresh profile in New York starts with the first four.
ZONES = {
    "New York": "America/New_York",
    "Cupertino": "America/Los_Angeles",
    "London": "Europe/London",
    "Tokyo": "Asia/Tokyo",
    "Sydney": "Australia/Sydney",
    "Springfield": "America/Chicago",
    "Delhi": "Asia/Kolkata",
    "Helsinki": "Europe/Helsinki",
}
NEW_YORK = city("New York", "United States", "America/New_York")
LONDON = city("London", "United Kingdom", "Europe/London")
TOKYO = city("Tokyo", "Japan", "Asia/Tokyo")
SYDNEY = city("Sydney", "Australia", "Australia/Sydney")
DELHI = city("Delhi", "India", "Asia/Kolkata")
HELSINKI = city("Helsinki", "Finland", "Europe/Helsinki")

RECORD_WAIT = 10  # s: the app records after 1.5 s of no change; this only bounds the poll


def now() -> dt.datetime:
    return dt.datetime.now(dt.timezone.utc)


def describe(window: Element | None) -> str:
    if window is None:
        return "no main window"
    bar = window.find("spin button", "Time")
    state = f"converter bar: {plain(bar.text)}" if bar else "converter bar: Showing the current time"
    return "clocks: " + "; ".join(map(str, clocks(window))) + f"; {state}"


def digits_for(hour: int, minute: int) -> str:
    return f"{hour}{minute:02d}"


def passed_through(digits: str) -> list[tuple[int, int]]:
    """The times an entry reads as on its way to the whole of it: 930 passes 9:00 (93 is no
    time). None of them is left alone long enough to be recorded."""
    times = []
    for n in range(1, len(digits)):
        value = int(digits[:n])
        hour, minute = (value, 0) if n <= 2 else (value // 100, value % 100)
        if hour <= 23 and minute <= 59:
            times.append((hour, minute))
    return times


def typed_time_apart_from(moments: list[tuple[dt.datetime, str]]) -> tuple[int, int]:
    """9:30, unless a clock could already read it before anything is typed (the hour buttons
    and the conversion start near now): then another time, so typing has to change something."""
    for hour, minute in ((9, 30), (10, 45), (16, 15), (20, 5), (3, 20)):
        clash = False
        for moment, zone in moments:
            local = moment.astimezone(ZoneInfo(zone))
            for shift in (-1, 0, 1):
                shown = local + dt.timedelta(hours=shift)
                if abs((shown.hour * 60 + shown.minute) - (hour * 60 + minute)) < 5:
                    clash = True
        if not clash:
            return hour, minute
    raise AssertionError("no time to type is clear of the current ones")


class Road(unittest.TestCase):
    """Helpers shared by the roads: start an app on a fresh profile, read what it shows."""

    maxDiff = None

    @property
    def desktop(self) -> Desktop:
        return DESKTOP

    def launch(self, name: str, profile=None, environment=None, **seed) -> App:
        if profile is None:
            profile = new_profile(self.desktop, name)
            if seed:
                profile.seed(**seed)
        return App(self.desktop, BINARY, profile, name, environment)

    def main(self, app: App) -> Element:
        return wait_until("the main window", app.main_window)

    def expect_conversion(self, app: App, reference: str, hour: int, minute: int, dates: set[dt.date]) -> dt.datetime:
        """Waits until every clock shows the instant at which `reference` reads hour:minute on one
        of `dates`, the reference clock saying so, and the converter bar showing that time in
        that city. Returns the instant."""
        candidates = []
        for day in sorted(dates):
            t = dt.datetime(day.year, day.month, day.day, hour, minute, tzinfo=ZoneInfo(ZONES[reference]))
            candidates.append(t.astimezone(dt.timezone.utc))

        def shown():
            window = app.main_window()
            if window is None:
                return None
            readings = clocks(window)
            if not readings:
                return None
            references = [c.city for c in readings if c.relation == "Entered time"]
            if references != [reference]:
                return None
            for t in candidates:
                if all(self._reads(c, t) for c in readings):
                    if self._bar_reads(window, reference, t):
                        return t
            return None

        return wait_until(
            f"every clock to show {hour}:{minute:02d} in {reference}",
            shown,
            timeout=5,
            explain=lambda: describe(app.main_window()),
        )

    @staticmethod
    def _reads(clock, t: dt.datetime) -> bool:
        time_text, period = clock_text(t, ZONES[clock.city])
        return clock.time == time_text and clock.day_period in (None, period)

    @staticmethod
    def _bar_reads(window: Element, reference: str, t: dt.datetime) -> bool:
        field = window.find("spin button", "Time")
        menu = window.find("combo box", where=lambda e: e.description.startswith("The city whose local time"))
        if field is None or menu is None or menu.name != reference:
            return False
        local = t.astimezone(ZoneInfo(ZONES[reference]))
        time_text, period = clock_text(t, ZONES[reference])
        return plain(field.text or "") == f"{local.month}/{local.day}/{local.year} {time_text} {period}"

    def add_to_calendar(self, app: App, t: dt.datetime) -> dict:
        """In the open Add to Calendar sheet, with access allowed: Add, the confirmation, Done.
        Returns the event the store then holds at `t`."""
        def sheet():
            return app.window("dialog", "Add to Calendar")

        def enabled(e):
            return "enabled" in e.states

        def confirmation(e):
            return e.name.startswith("Added \u201c") and e.name.endswith("\u201d to Personal")

        add = wait_until(
            "an enabled Add to Calendar button",
            lambda: (s := sheet()) and s.find("push button", "Add to Calendar", where=enabled),
        )
        self.desktop.click(add)
        wait_until(
            "the confirmation",
            lambda: (s := sheet()) and s.find("label", where=confirmation),
            timeout=15,
            explain=lambda: (s := sheet()) and s.outline(),
        )
        event = wait_until(
            f"an event at {t.isoformat()} in the calendar store's files",
            lambda: next((e for e in stored_events(self.desktop.scratch / "data") if e.get("start") == t), None),
            timeout=30,
            explain=lambda: stored_events(self.desktop.scratch / "data"),
        )
        self.desktop.click(sheet().find("push button", "Done"))
        wait_until("the sheet to close", lambda: sheet() is None)
        return event

    def expect_recorded(self, app: App, reference: str, t: dt.datetime, typed: str = "") -> None:
        """The shown time becomes the newest Recent entry, in the file and in the pane, and
        none of the times the typed digits passed through does."""
        time_text, period = clock_text(t, ZONES[reference])

        def newest_entry():
            history = app.profile.preferences().get("history") or []
            if not history:
                return None
            e = history[0]
            return e["city"]["name"] == reference and e["date"] == seconds_since_2001(t)

        def saved_history():
            entries = app.profile.preferences().get("history") or []
            return [(e["city"]["name"], instant_from_2001(e["date"]).isoformat()) for e in entries]

        wait_until(
            f"Recent to get {time_text} {period} in {reference} ({t.isoformat()}) in the preferences file",
            newest_entry,
            timeout=RECORD_WAIT,
            explain=lambda: f"history {saved_history()}",
        )
        wait_until(
            f"the Recent pane to list {time_text} {period}, {reference} first",
            lambda: (rows := recent_rows(app.main_window()))
            and rows[0].startswith(f"{time_text} {period}, {reference}, "),
            timeout=5,
            explain=lambda: f"rows {recent_rows(app.main_window())}",
        )
        local = t.astimezone(ZoneInfo(ZONES[reference]))
        on_the_way = {seconds_since_2001(local.replace(hour=h, minute=m)) for h, m in passed_through(typed)}
        recorded = [e for e in app.profile.preferences().get("history") or [] if e["date"] in on_the_way]
        self.assertEqual(recorded, [], f"times passed through while typing {typed} were recorded")

    def expect_live(self, app: App) -> None:
        """Every clock shows the current time again, and the bar says so."""

        def live():
            window = app.main_window()
            if window is None or window.find("spin button", "Time"):
                return False
            if not window.find("label", "Showing the current time"):
                return False
            readings = clocks(window)
            if not readings or any(c.relation == "Entered time" for c in readings):
                return False
            moments = [now(), now() - dt.timedelta(minutes=1)]
            return any(all(self._reads(c, m) for c in readings) for m in moments)

        wait_until(
            "the current time on every clock and 'Showing the current time'",
            live,
            timeout=5,
            explain=lambda: describe(app.main_window()),
        )


def dates_near(moment: dt.datetime, *zones: str) -> set[dt.date]:
    """The calendar days a conversion started around `moment` can be on in those zones."""
    days = set()
    for zone in zones:
        for hours in (-2, 0, 2):
            days.add((moment + dt.timedelta(hours=hours)).astimezone(ZoneInfo(zone)).date())
    return days


# --- Road 1 and 2: typed digits convert, whatever was clicked before -------------------------

# A Recent entry for the row to click: London, yesterday evening.
SEEDED_ENTRY_TIME = (dt.datetime.now(ZoneInfo("Europe/London")) - dt.timedelta(days=1)).replace(
    hour=19, minute=15, second=0, microsecond=0
)


def click_named(role: str, name: str):
    def act(road: Road, app: App) -> None:
        target = wait_until(f"the {role} {name!r}", lambda: road.main(app).find(role, name))
        road.desktop.click(target)

    return act


def click_between_clocks(road: Road, app: App) -> None:
    window = road.main(app)
    cards = sorted((clock_element(window, c.city).extents() for c in clocks(window)), key=lambda e: (e[1], e[0]))
    (x0, y0, w0, h0), (x1, _, _, _) = cards[0], cards[1]
    gap = x1 - (x0 + w0)
    if gap < 8:
        raise AssertionError(f"no empty space between the first two clocks: {cards[:2]}")
    road.desktop.click((x0 + w0 + gap // 2, y0 + h0 // 2))


def switch_style(road: Road, app: App) -> None:
    click_named("check box", "Digital")(road, app)
    wait_until("the Digital style to be chosen", lambda: road.main(app).find("check box", "Digital").checked)
    wait_until("digital clocks", lambda: all(c.day_period for c in clocks(road.main(app)) or [None]))


def click_clock(name: str):
    def act(road: Road, app: App) -> None:
        road.desktop.click(wait_until(f"the {name} clock", lambda: clock_element(road.main(app), name)))

    return act


def click_recent_row(road: Road, app: App) -> None:
    time_text, period = clock_text(SEEDED_ENTRY_TIME, "Europe/London")
    row = wait_until(
        "the seeded Recent row",
        lambda: road.main(app).find(
            "push button", where=lambda e: plain(e.name).startswith(f"{time_text} {period}, London, ")
        ),
    )
    road.desktop.click(row)


def choose_in_city_menu(name: str):
    def act(road: Road, app: App) -> None:
        def menu():
            return road.main(app).find("combo box", where=lambda e: e.description.startswith("The city whose"))

        road.desktop.click(wait_until("the converter bar's city menu", menu))
        wait_until("the city menu to open", lambda: menu().find("list", where=lambda e: "focused" in e.states))
        road.desktop.click(menu().find("list item", name))
        wait_until(f"{name} in the city menu", lambda: menu().name == name)

    return act


def context_menu_convert(name: str):
    def act(road: Road, app: App) -> None:
        road.desktop.click(wait_until(f"the {name} clock", lambda: clock_element(road.main(app), name)), button=3)
        road.desktop.click(road.desktop.popup_menu(f"Convert Time from {name}"))

    return act


@dataclass
class Click:
    name: str
    act: Callable[[Road, App], None] | None
    reference: str = "New York"  # the city the typed time is read in afterwards
    converting: bool = False  # convert first (Ctrl+T): the clicked control is there only then
    seed: dict = field(default_factory=dict)
    dates: Callable[[dt.datetime], set[dt.date]] | None = None  # days the entered time can be on


CLICKS = [
    Click("fresh start", None),
    Click("Convert a Time… in the side pane", click_named("push button", "Convert a Time…")),
    Click("empty clocks area between clocks", click_between_clocks),
    Click("Analog/Digital style switch", switch_style),
    Click("Hour Earlier", click_named("push button", "Hour Earlier"), converting=True),
    Click("Hour Later", click_named("push button", "Hour Later"), converting=True),
    Click("a clock (London)", click_clock("London"), reference="London", converting=True),
    Click(
        "a Recent row (London)",
        click_recent_row,
        reference="London",
        seed={"history": [history_entry(SEEDED_ENTRY_TIME, LONDON, SEEDED_ENTRY_TIME)]},
        dates=lambda _: {SEEDED_ENTRY_TIME.date()},
    ),
    Click(
        "converter bar city menu (Tokyo)",
        choose_in_city_menu("Tokyo"),
        reference="Tokyo",
        converting=True,
        # The menu keeps the entered date and time and reads them in Tokyo.
        dates=lambda start: dates_near(start, "America/New_York"),
    ),
    Click("context menu 'Convert Time from London'", context_menu_convert("London"), reference="London"),
]


class TypingRoads(Road):
    def test_typed_digits_convert_after_each_click(self):
        """Digits typed right after each click convert every clock, the time reaches Recent once
        left alone, and Escape brings the current time back."""
        for case in CLICKS:
            with self.subTest(click=case.name):
                self.type_after(case)

    def type_after(self, case: Click) -> None:
        with self.launch(f"typing after {case.name}", **case.seed) as app:
            start = now()
            if case.converting:
                self.desktop.key("ctrl+t")
                wait_until("conversion to start (Ctrl+T)", lambda: app.main_window().find("spin button", "Time"))
            if case.act:
                case.act(self, app)
            hour, minute = typed_time_apart_from([(start, ZONES[case.reference]), (SEEDED_ENTRY_TIME, "Europe/London")])
            digits = digits_for(hour, minute)
            self.desktop.type(digits)
            dates = case.dates(start) if case.dates else dates_near(start, ZONES[case.reference], "America/New_York")
            try:
                shown = self.expect_conversion(app, case.reference, hour, minute, dates)
            except RoadFailure as failure:
                raise RoadFailure(f"after the click, typing {digits} did nothing: {failure}") from None
            self.expect_recorded(app, case.reference, shown, digits)
            self.desktop.key("Escape")
            self.expect_live(app)


class AddCityRoad(Road):
    def test_add_city_from_the_toolbar(self):
        """Add City, a search typed into the picker, Return: the place becomes a clock and is
        stored."""
        with self.launch("add city") as app:
            add = wait_until("the Add City button", lambda: self.main(app).find("push button", "Add City"))
            self.desktop.click(add)
            app.wait_for_window("dialog", "Choose a City")
            self.desktop.type("Springfield, Ill")
            # Return takes the first result; a person presses it once the place is listed.
            wait_until(
                "Springfield, Illinois among the results",
                lambda: (p := app.window("dialog", "Choose a City"))
                and p.find("list item", where=lambda e: e.name.startswith("Springfield, Illinois")),
                timeout=15,
                explain=lambda: (p := app.window("dialog", "Choose a City")) and p.outline(),
            )
            search = app.window("dialog", "Choose a City").find("text", "Search")
            self.assertEqual(search.text, "Springfield, Ill", "the typed text went to the search field")
            self.desktop.key("Return")
            wait_until("the picker to close", lambda: app.window("dialog", "Choose a City") is None)

            def springfield():
                readings = clocks(app.main_window())
                here = [c for c in readings if c.city == "Springfield"]
                moments = [now(), now() - dt.timedelta(minutes=1)]
                return here and any(self._reads(here[0], m) for m in moments)

            wait_until(
                "a Springfield clock showing the time in Chicago",
                springfield,
                explain=lambda: describe(app.main_window()),
            )

            def stored():
                cities = app.profile.preferences().get("cities") or []
                return [c for c in cities if c["name"] == "Springfield"]

            saved = wait_until(
                "Springfield in the preferences file",
                stored,
                explain=lambda: app.profile.preferences().get("cities"),
            )
            self.assertEqual(saved[0]["timeZoneIdentifier"], "America/Chicago")
            self.assertIn("Illinois", saved[0]["region"])


class CalendarRoad(Road):
    def test_add_a_converted_time_to_the_calendar(self):
        """Add to Calendar on a converted time: the access question, Allow, the default calendar
        offered without a "No editable calendars" in between, Add: the event is in the store with
        the time in every city in its notes."""
        with self.launch("calendar") as app:
            start = now()
            hour, minute = typed_time_apart_from([(start, "America/New_York")])
            self.desktop.type(digits_for(hour, minute))
            t = self.expect_conversion(app, "New York", hour, minute, dates_near(start, "America/New_York"))
            self.desktop.key("shift+ctrl+e")
            question = wait_until(
                "the calendar access question",
                lambda: next((w for w in app.windows() if w.name == "Calendar Access"), None),
            )
            allow = question.find("push button", "Allow")
            self.assertIsNotNone(allow, question.outline())
            app.wait_for_window("dialog", "Add to Calendar")
            row = self.calendar_row(app)
            self.desktop.move(*allow.center())
            seen = self.watch_calendar_row(row, lambda: self.desktop.xdotool("click", "1"))
            # A step of its own: the rest of the road still runs when it fails.
            with self.subTest(step="the calendar row from Allow on"):
                self.assertFalse(
                    any(what.startswith("No editable calendars") for _, what in seen),
                    f"the calendar row went through: {seen}",
                )

            event = self.add_to_calendar(app, t)
            notes = event.get("DESCRIPTION", "")
            self.assertIn("Times in other cities:\n", notes, f"the stored event: {event}")
            block = notes.split("Times in other cities:\n", 1)[1].splitlines()
            for name in ("New York", "Cupertino", "London", "Tokyo"):
                time_text, period = clock_text(t, ZONES[name])
                line = next((l for l in block if l.startswith(f"{name}: ")), None)
                self.assertIsNotNone(line, f"no {name} line in the notes: {notes!r}")
                self.assertIn(time_text, plain(line), f"{name}'s line does not start at {time_text} {period}")

    def calendar_row(self, app: App) -> dict[str, object]:
        """The live objects of the sheet's calendar row, hidden ones too: the access button, the
        calendar picker and the "No editable calendars" text share one row."""
        def find():
            sheet = app.window("dialog", "Add to Calendar")
            if sheet is None:
                return None
            whole = read_tree(sheet.accessible, include_hidden=True)
            holder = whole.find(where=lambda e: any(c.name == "No editable calendars" for c in e.children))
            if holder is None:
                return None
            parts = {c.role: c.accessible for c in holder.children}
            none = next(c.accessible for c in holder.children if c.name == "No editable calendars")
            return {"picker": parts.get("combo box"), "none": none, "allow": parts.get("push button")}

        return wait_until("the sheet's calendar row", find)

    def watch_calendar_row(self, row: dict[str, object], act, settle: float = 1.0, timeout: float = 30):
        """Does `act`, then reads the calendar row as often as the bus allows until the picker
        has shown "Personal" for `settle` seconds. Returns what the row showed, in order, as
        (seconds since act, what)."""
        def showing(accessible) -> bool:
            return accessible.getState().contains(pyatspi.STATE_SHOWING)

        flashes = []

        def on_showing(element):
            if element.name == "No editable calendars":
                flashes.append(time.monotonic())

        self.desktop.showing_watchers.append(on_showing)
        try:
            began = time.monotonic()
            act()
            seen, since, shot = [], None, None
            while True:
                pump_events()
                elapsed = time.monotonic() - began
                if showing(row["none"]):
                    state = "No editable calendars"
                elif row["picker"] is not None and showing(row["picker"]):
                    state = f"picker: {row['picker'].name}"
                elif row["allow"] is not None and showing(row["allow"]):
                    state = "Allow Calendar Access…"
                else:
                    state = "(nothing)"
                if not seen or seen[-1][1] != state:
                    seen.append((round(elapsed, 3), state))
                    since = time.monotonic()
                    if state == "No editable calendars" and not shot:
                        shot = self.desktop.screenshot("calendar row after Allow")
                if state == "picker: Personal" and time.monotonic() - since >= settle:
                    break
                if elapsed > timeout:
                    raise RoadFailure(f"the calendar picker did not settle on Personal: {seen}")
                time.sleep(0.002)
        finally:
            self.desktop.showing_watchers.remove(on_showing)
        for at in flashes:
            seen.append((round(at - began, 3), "No editable calendars (its showing event)"))
        return sorted(seen)


class PasteRoad(Road):
    def test_paste_into_the_notes_of_a_sheet(self):
        """Pasting into the calendar sheet's Notes: with nothing on the clipboard or in the
        primary selection (a fresh session) Ctrl+V, Shift+Insert and a middle click insert
        nothing and the app lives on; a title cut from one sheet pastes into the next one's
        Notes."""
        with self.launch("paste") as app:
            notes = self.open_sheet(app, asks=True).center()
            pastes = [("ctrl+v", lambda: self.desktop.key("ctrl+v")),
                      ("shift+Insert", lambda: self.desktop.key("shift+Insert")),
                      ("a middle click", lambda: self.desktop.click(notes, button=2))]  # fmt: skip
            for typed, (how, paste) in enumerate(pastes, start=1):
                self.desktop.click(notes)
                paste()
                self.desktop.type("x")
                wait_until(
                    f"a typed x after {how} with nothing to paste",
                    lambda: (n := self.notes(app)) and n.text == "x" * typed,
                    explain=lambda: "the app is running" if app.running() else "the app ended",
                )

            title = app.window("dialog", "Add to Calendar").find("text", "Title")
            self.desktop.click(title)
            self.desktop.type("Standup, Tokyo")
            self.desktop.key("ctrl+a", "ctrl+x")
            wait_until("the title to be cut", lambda: self.title(app).text == "")
            self.desktop.key("Escape")
            wait_until("the sheet to close", lambda: app.window("dialog", "Add to Calendar") is None)

            notes = self.open_sheet(app, asks=False)
            self.desktop.click(notes)
            self.desktop.key("ctrl+v")
            wait_until("the cut title in the new sheet's Notes", lambda: self.notes(app).text == "Standup, Tokyo")

    def open_sheet(self, app: App, asks: bool) -> Element:
        """Opens the sheet; the first time on a profile it asks for calendar access first: not
        allowed, which keeps the store out of this road."""
        self.desktop.key("shift+ctrl+e")
        if asks:
            question = wait_until(
                "the calendar access question",
                lambda: next((w for w in app.windows() if w.name == "Calendar Access"), None),
            )
            self.desktop.click(question.find("push button", "Don't Allow"))
        app.wait_for_window("dialog", "Add to Calendar")
        return wait_until("the Notes field", lambda: self.notes(app))

    @staticmethod
    def notes(app: App) -> Element | None:
        sheet = app.window("dialog", "Add to Calendar")
        return sheet and sheet.find(name="Notes", where=lambda e: e.text is not None)

    @staticmethod
    def title(app: App) -> Element | None:
        sheet = app.window("dialog", "Add to Calendar")
        return sheet and sheet.find("text", "Title")


def stored_events(data_home: Path) -> list[dict]:
    """The events in the calendar store's iCalendar files, each property by name (lines
    unfolded, text unescaped), with "start" and "end" as aware datetimes."""
    events = []
    for path in sorted(data_home.glob("evolution/calendar/**/*.ics")):
        try:
            raw = path.read_text(encoding="utf-8")
        except (OSError, UnicodeDecodeError):
            continue
        lines = raw.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "").split("\n")
        event, depth = None, 0
        for line in lines:
            if line == "BEGIN:VEVENT":
                event, depth = {}, 1
            elif event is not None and line.startswith("BEGIN:"):
                depth += 1  # an alarm inside the event: its properties are not the event's
            elif event is not None and line.startswith("END:"):
                depth -= 1
                if depth == 0:
                    events.append(event)
                    event = None
            elif event is not None and depth == 1 and ":" in line:
                head, value = line.split(":", 1)
                name, *params = head.split(";")
                value = value.replace("\\n", "\n").replace("\\N", "\n").replace("\\,", ",").replace("\\;", ";")
                event[name] = value.replace("\\\\", "\\")
                if name in ("DTSTART", "DTEND"):
                    event["start" if name == "DTSTART" else "end"] = ical_time(value, params)
    return events


def ical_time(value: str, params: list[str]) -> dt.datetime | None:
    try:
        if value.endswith("Z"):
            return dt.datetime.strptime(value, "%Y%m%dT%H%M%SZ").replace(tzinfo=dt.timezone.utc)
        local = dt.datetime.strptime(value, "%Y%m%dT%H%M%S")
    except ValueError:
        return None
    zone = next((p.split("=", 1)[1] for p in params if p.startswith("TZID=")), None)
    if zone is None:
        return None
    # The store may name the zone by a longer path ending in the tz database's name.
    parts = zone.strip('"').split("/")
    for i in range(len(parts)):
        try:
            return local.replace(tzinfo=ZoneInfo("/".join(parts[i:]))).astimezone(dt.timezone.utc)
        except (KeyError, ValueError):
            continue
    return None


class RecentRoad(Road):
    # Two checked times; the road clicks the older, lower one.
    LONDON_TIME = SEEDED_ENTRY_TIME
    TOKYO_TIME = (dt.datetime.now(ZoneInfo("Asia/Tokyo")) - dt.timedelta(days=2)).replace(
        hour=8, minute=5, second=0, microsecond=0
    )

    def test_a_recent_row_shows_its_time_on_every_clock(self):
        """A click on a Recent row puts its moment on every clock, read in its city, and adds
        nothing to Recent."""
        history = [
            history_entry(self.LONDON_TIME, LONDON, self.LONDON_TIME),
            history_entry(self.TOKYO_TIME, TOKYO, self.TOKYO_TIME),
        ]
        with self.launch("recent row", history=history) as app:
            time_text, period = clock_text(self.TOKYO_TIME, "Asia/Tokyo")
            row = wait_until(
                "the Tokyo row",
                lambda: self.main(app).find(
                    "push button", where=lambda e: plain(e.name).startswith(f"{time_text} {period}, Tokyo, ")
                ),
            )
            self.desktop.click(row)
            local = self.TOKYO_TIME
            shown = self.expect_conversion(app, "Tokyo", local.hour, local.minute, {local.date()})
            self.assertEqual(shown, self.TOKYO_TIME.astimezone(dt.timezone.utc))
            # Nothing is written while the clocks stay on it: past the 1.5 s the app waits.
            time.sleep(2.5)
            self.assertEqual(app.profile.preferences().get("history"), history)
            self.assertEqual(len(recent_rows(app.main_window())), 2)


class RestartRoad(Road):
    def test_style_and_order_survive_a_restart(self):
        """The Digital style and an order made by dragging a clock are there after Ctrl+Q and a
        new start, on screen and in the preferences file."""
        seeded = [NEW_YORK, LONDON, TOKYO, SYDNEY]
        expected = ["Tokyo", "New York", "London", "Sydney"]
        profile = new_profile(self.desktop, "restart")
        profile.seed(cities=seeded)
        with self.launch("restart, first run", profile) as app:
            window = self.main(app)
            self.assertEqual([c.city for c in clocks(window)], ["New York", "London", "Tokyo", "Sydney"])
            self.desktop.drag(clock_element(window, "Tokyo").center(), clock_element(window, "New York").center())
            wait_until(
                f"the clocks in the order {expected}",
                lambda: [c.city for c in clocks(app.main_window())] == expected,
                explain=lambda: describe(app.main_window()),
            )
            switch_style(self, app)
            self.assertEqual(app.quit(), 0, "the app's exit status after Ctrl+Q")
        prefs = profile.preferences()
        self.assertEqual(prefs.get("clockStyle"), "digital")
        self.assertEqual([c["name"] for c in prefs.get("cities") or []], expected)

        with self.launch("restart, second run", profile) as app:
            window = self.main(app)
            readings = clocks(window)
            self.assertEqual([c.city for c in readings], expected)
            self.assertTrue(all(c.day_period for c in readings), f"not digital clocks: {readings}")
            self.assertTrue(window.find("check box", "Digital").checked)
            self.assertFalse(window.find("check box", "Analog").checked)


class PlannerRoad(Road):
    ROW = re.compile(r"^(New York|London|Tokyo), \d{1,2}:\d{2} [AP]M \w+day(, (night|waking hours|working hours))?$")
    NAME_COLUMN = 150  # px: the rows' name column, before the strip of hours
    STRIP_END = 12  # px left after the strip

    def rows(self, window: Element) -> list[Element]:
        found = window.find_all(where=lambda e: bool(self.ROW.match(plain(e.name))))
        return sorted(found, key=lambda e: e.extents()[1])

    def test_a_clicked_hour_converts_and_books(self):
        """A click on an hour of the planner's strip converts that hour of the reference city's
        day: the converter bar and every row show it, and after the usual wait it is the newest
        Recent entry, in the pane and in the preferences file. Shift+Right makes it two hours,
        and Add to Calendar books them."""
        with self.launch("planner", cities=[NEW_YORK, LONDON, TOKYO], clockStyle="planner") as app:
            rows = wait_until(
                "the planner's three rows",
                lambda: (r := self.rows(self.main(app))) and len(r) == 3 and r,
                explain=lambda: self.main(app).outline(),
            )
            self.assertEqual([plain(r.name).split(", ")[0] for r in rows], ["New York", "London", "Tokyo"])
            # Today in New York, cut into hours of absolute time (23 or 25 on a change day).
            zone = ZoneInfo(ZONES["New York"])
            today = now().astimezone(zone).date()
            midnight = dt.datetime(today.year, today.month, today.day, tzinfo=zone).astimezone(dt.timezone.utc)
            tomorrow = today + dt.timedelta(days=1)
            end = dt.datetime(tomorrow.year, tomorrow.month, tomorrow.day, tzinfo=zone).astimezone(dt.timezone.utc)
            hours = int(-(-(end - midnight).total_seconds() // 3600))
            cell = 10
            x, y, w, h = rows[1].extents()
            strip = w - self.NAME_COLUMN - self.STRIP_END
            target = (x + self.NAME_COLUMN + int((cell + 0.5) * strip / hours), y + h // 2)
            self.desktop.click(target)

            t = midnight + dt.timedelta(hours=cell)
            time_text, period = clock_text(t, ZONES["New York"])
            wait_until(
                f"the converter bar to show {time_text} {period} in New York",
                lambda: self._bar_reads(self.main(app), "New York", t),
                timeout=5,
                explain=lambda: describe(app.main_window()),
            )
            for row in self.rows(self.main(app)):
                name = plain(row.name).split(", ")[0]
                shown, shown_period = clock_text(t, ZONES[name])
                self.assertTrue(
                    plain(row.name).startswith(f"{name}, {shown} {shown_period} "),
                    f"{row.name!r} does not read {shown} {shown_period}",
                )
            self.expect_recorded(app, "New York", t)

            # A two-hour meeting from there, booked: the event starts and ends with the selection.
            self.desktop.key("shift+Right")
            self.desktop.key("shift+ctrl+e")
            question = wait_until(
                "the calendar access question",
                lambda: next((w for w in app.windows() if w.name == "Calendar Access"), None),
            )
            self.desktop.click(question.find("push button", "Allow"))
            app.wait_for_window("dialog", "Add to Calendar")
            event = self.add_to_calendar(app, t)
            self.assertEqual(event.get("end"), t + dt.timedelta(hours=2), f"the stored event: {event}")


def shared_time(day: dt.date, reference: str, cities: dict) -> list[tuple[dt.datetime, dt.datetime]]:
    """When every city works within the reference city's day, from zoneinfo alone: each city's
    shifts (minutes of its local day, on its working days, Monday = 0) that start on the local
    dates around the day, intersected."""
    zone = ZoneInfo(ZONES[reference])
    start = dt.datetime(day.year, day.month, day.day, tzinfo=zone).astimezone(dt.timezone.utc)
    after = day + dt.timedelta(days=1)
    end = dt.datetime(after.year, after.month, after.day, tzinfo=zone).astimezone(dt.timezone.utc)
    common = [(start, end)]
    for name, (begin, finish, weekdays) in cities.items():
        local = ZoneInfo(ZONES[name])
        shifts = []
        for k in range(-2, 3):
            d = day + dt.timedelta(days=k)
            if d.weekday() not in weekdays:
                continue
            last = d + dt.timedelta(days=1) if finish <= begin else d
            a = dt.datetime(d.year, d.month, d.day, begin // 60, begin % 60, tzinfo=local)
            b = dt.datetime(last.year, last.month, last.day, finish // 60, finish % 60, tzinfo=local)
            shifts.append((a.astimezone(dt.timezone.utc), b.astimezone(dt.timezone.utc)))
        common = [
            (max(a, c), min(b, e)) for a, b in common for c, e in shifts if max(a, c) < min(b, e)
        ]
    return sorted(common)


class SharedTimeRoad(Road):
    def test_shared_time_off_the_reference_grid(self):
        """On a computer in Delhi with clocks for Delhi (its office works 18:00 to 02:00), New
        York and Helsinki, the three share 19:30 to 20:30 in Delhi on weekdays: off Delhi's hour
        grid. Next Overlap selects the next day's, the header says how long it is, and Ctrl+C puts
        it on the X clipboard as text and as a calendar event in UTC."""
        cities = {
            "Delhi": (18 * 60, 2 * 60, {0, 1, 2, 3, 4, 5}),
            "New York": (9 * 60, 17 * 60, {0, 1, 2, 3, 4}),
            "Helsinki": (9 * 60, 17 * 60, {0, 1, 2, 3, 4}),
        }
        with self.launch(
            "shared time",
            environment={"TZ": "Asia/Kolkata"},
            cities=[DELHI, NEW_YORK, HELSINKI],
            clockStyle="planner",
            workingHours={"Delhi|Asia/Kolkata": {"start": 18 * 60, "end": 2 * 60}},
        ) as app:
            main = self.main(app)
            button = wait_until("the Next Overlap button", lambda: self.main(app).find("push button", "Next Overlap"))
            today = now().astimezone(ZoneInfo(ZONES["Delhi"])).date()
            # The first later day with an hour shared, by zoneinfo.
            expected = None
            for k in range(1, 15):
                day = today + dt.timedelta(days=k)
                spans = [s for s in shared_time(day, "Delhi", cities) if s[1] - s[0] >= dt.timedelta(hours=1)]
                if spans:
                    expected = (day, spans[0][0], sum((b - a for a, b in shared_time(day, "Delhi", cities)), dt.timedelta()))
                    break
            self.assertIsNotNone(expected, "no shared hour in two weeks")
            day, start, length = expected
            self.desktop.click(button)
            wait_until(
                f"the converter bar to show {start} in Delhi",
                lambda: self._bar_reads(self.main(app), "Delhi", start),
                timeout=5,
                explain=lambda: describe(app.main_window()),
            )
            hours, minutes = divmod(int(length.total_seconds()) // 60, 60)
            words = ([f"{hours} hour" + ("s" if hours != 1 else "")] if hours else []) + (
                [f"{minutes} minutes"] if minutes else []
            )
            header = ", ".join(words) + " when everyone is working"
            label = wait_until(
                f"the header to read {header!r}",
                lambda: self.main(app).find("label", header),
                explain=lambda: self.main(app).outline(),
            )

            # Ctrl+C in the planner (a click on its header gives it the keyboard and leaves the
            # selection): the slot on the clipboard, as the X clipboard hands it out.
            self.desktop.click(label)
            self.desktop.key("ctrl+c")

            def clipboard(target: str) -> str:
                out = subprocess.run(
                    ["xclip", "-selection", "clipboard", "-o", "-t", target],
                    capture_output=True, text=True, timeout=10,
                )  # fmt: skip
                return out.stdout if out.returncode == 0 else ""

            stamp = start.strftime("%Y%m%dT%H%M%SZ")
            calendar = wait_until(
                "a calendar event on the clipboard",
                lambda: (c := clipboard("text/calendar")) and f"DTSTART:{stamp}" in c and c,
                timeout=5,
            )
            self.assertIn("BEGIN:VEVENT", calendar)
            text = clipboard("UTF8_STRING")
            lines = text.splitlines()
            self.assertEqual([line.split(":")[0] for line in lines], ["Delhi", "New York", "Helsinki"], text)
            self.assertIn("7:30", lines[0])


class BestTimesRoad(Road):
    def test_a_best_time_chosen(self):
        """New York and Tokyo at nine to five never share an hour: the planner lists its best
        times, each saying who is outside working hours, and a click on the first converts it
        in New York."""
        with self.launch("best times", cities=[NEW_YORK, TOKYO], clockStyle="planner") as app:
            best = wait_until(
                "three best times",
                lambda: (
                    b := self.main(app).find_all(
                        "push button", where=lambda e: re.match(r"^\d{1,2}:\d{2}\D.*: ", plain(e.name))
                    )
                )
                and len(b) == 3
                and b,
                explain=lambda: self.main(app).outline(),
            )
            first = plain(best[0].name)
            self.assertRegex(first, r"(New York|Tokyo) \d{1,2}:\d{2} [AP]M, (before work|after work|day off|at night)")
            hour, minute = re.match(r"^(\d{1,2}):(\d{2})", first).groups()
            self.desktop.click(best[0])
            wait_until(
                f"the converter bar to read {hour}:{minute}",
                lambda: (f := self.main(app).find("spin button", "Time")) and f" {hour}:{minute} " in plain(f.text or "") + " ",
                timeout=5,
                explain=lambda: describe(app.main_window()),
            )


class WorkingDaysRoad(Road):
    def test_hours_typed_and_a_working_saturday(self):
        """From a planner row's menu, Working Hours…: the times typed as a person writes them
        ("8am", "6:00 PM") and Saturday made a working day; the preferences file then holds
        them with the city, the days beside the hours."""
        with self.launch("working days", cities=[NEW_YORK, TOKYO], clockStyle="planner") as app:
            tokyo = wait_until(
                "Tokyo's planner row",
                lambda: self.main(app).find(where=lambda e: plain(e.name).startswith("Tokyo, ")),
                explain=lambda: self.main(app).outline(),
            )
            x, y, w, h = tokyo.extents()
            self.desktop.click((x + 40, y + h // 2), button=3)
            self.desktop.click(self.desktop.popup_menu("Working Hours\u2026"))
            dialog = app.wait_for_window("dialog", "Working Hours")
            for field, typed in (("Start", "8am"), ("End", "6:00 PM")):
                self.desktop.click(wait_until(f"the {field} field", lambda: dialog.find(name=field)))
                self.desktop.key("ctrl+a")
                self.desktop.type(typed)
            self.desktop.click(wait_until("Saturday", lambda: dialog.find(name="Saturday")))
            self.desktop.click(dialog.find("push button", "Save"))
            stored = wait_until(
                "Tokyo's hours in the preferences file",
                lambda: (app.profile.preferences().get("workingHours") or {}).get("Tokyo|Asia/Tokyo"),
            )
            self.assertEqual(stored, {"start": 8 * 60, "end": 18 * 60, "days": [2, 3, 4, 5, 6, 7]})


class SearchRoad(Road):
    """The desktop's search, as GNOME Shell calls it over the session bus: the bus starts the
    real search provider beside the app's binary, and a chosen result opens in the app."""

    PROVIDER = "io.github.horlune.Horlune.SearchProvider"
    PATH = "/io/github/horlune/Horlune/SearchProvider"
    SHELL = "org.gnome.Shell.SearchProvider2"

    def setUp(self):
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        services = self.desktop.scratch / "data" / "dbus-1" / "services"
        services.mkdir(parents=True, exist_ok=True)
        provider = Path(BINARY).resolve().parent / "horlune-search-provider"
        (services / f"{self.PROVIDER}.service").write_text(
            f"[D-BUS Service]\nName={self.PROVIDER}\nExec={provider}\n"
        )
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ReloadConfig",
                      None, None, Gio.DBusCallFlags.NONE, 5000, None)
        self.bus = bus

    def shell(self, method: str, signature: str, args: tuple, reply: str | None):
        result = self.bus.call_sync(self.PROVIDER, self.PATH, self.SHELL, method, GLib.Variant(signature, args),
                                    GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 20000, None)
        return result.unpack()[0] if reply else None

    def search(self, app: App, query: str) -> tuple[str, dict]:
        # The provider reads the clocks of the profile the app runs on, as on a desktop.
        self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "UpdateActivationEnvironment",
                           GLib.Variant("(a{ss})", ({"XDG_CONFIG_HOME": str(app.profile.config)},)),
                           None, Gio.DBusCallFlags.NONE, 5000, None)
        terms = query.split()
        ids = self.shell("GetInitialResultSet", "(as)", (terms,), "(as)")
        self.assertTrue(ids, f"no result for {query!r}")
        metas = self.shell("GetResultMetas", "(as)", (ids[:1],), "(aa{sv})")
        self.shell("ActivateResult", "(sasu)", (ids[0], terms, 0), None)
        return ids[0], metas[0]

    def test_a_conversion_opens_on_every_clock(self):
        """"9:30 tokyo": every clock shows the next 9:30 in Tokyo (today's, or tomorrow's once
        today's has passed), and Recent has it."""
        with self.launch("search conversion", cities=[NEW_YORK, LONDON, TOKYO]) as app:

            def next_930() -> dt.date:
                now = dt.datetime.now(ZoneInfo("Asia/Tokyo"))
                return now.date() + dt.timedelta(days=1) if (now.hour, now.minute) > (9, 30) else now.date()

            # Read on both sides of the search, which may answer in the minute 9:30 passes.
            before = next_930()
            _, meta = self.search(app, "9:30 tokyo")
            self.assertRegex(meta["name"], r"^9:30 AM \w{3} in Tokyo = ")
            t = self.expect_conversion(app, "Tokyo", 9, 30, {before, next_930()})
            self.expect_recorded(app, "Tokyo", t)

    def test_a_place_shows_its_time_and_can_be_added(self):
        """"sydney" shows Sydney's time; Add City makes it a clock."""
        with self.launch("search place", cities=[NEW_YORK, LONDON]) as app:
            _, meta = self.search(app, "sydney")
            self.assertTrue(meta["name"].startswith("Sydney \u2014 "), meta["name"])
            view = app.wait_for_window("dialog", "Sydney")
            time_text, period = clock_text(now(), "Australia/Sydney")
            earlier, earlier_period = clock_text(now() - dt.timedelta(minutes=1), "Australia/Sydney")
            self.assertTrue(view.find("label", f"{time_text} {period}") or view.find("label", f"{earlier} {earlier_period}"),
                            view.outline())
            self.desktop.screenshot("search place")
            self.desktop.click(view.find("push button", "Add City"))
            wait_until("the view to close", lambda: app.window("dialog", "Sydney") is None)
            wait_until(
                "Sydney in the preferences file",
                lambda: "Sydney" in [c["name"] for c in app.profile.preferences().get("cities") or []],
            )
            wait_until("a Sydney clock", lambda: "Sydney" in [c.city for c in clocks(app.main_window())],
                       explain=lambda: describe(app.main_window()))


class PlaceRoads(Road):
    """The picker finds the place a person means however it is typed, and names it in their
    language; the stored city stays as older versions stored it."""

    def picker_rows(self, app: App, title: str) -> list[str]:
        picker = app.window("dialog", title)
        if picker is None:
            return []
        sections = {"Cities", "Time Zones", "都市", "タイムゾーン"}
        return [e.name for e in picker.find_all("list item") if e.name not in sections and e.name]

    def open_picker(self, app: App, button: str, title: str) -> None:
        add = wait_until(f"the {button} button", lambda: self.main(app).find("push button", button))
        self.desktop.click(add)
        app.wait_for_window("dialog", title)

    def search(self, app: App, title: str, query: str, first: str) -> None:
        """Clears the search field, types the query and waits for its first result."""
        self.desktop.key("ctrl+a", "BackSpace")
        self.desktop.type(query)
        wait_until(
            f"{first!r} first for {query!r}",
            lambda: (rows := self.picker_rows(app, title)) and rows[0] == first,
            timeout=20,
            explain=lambda: self.picker_rows(app, title)[:5],
        )

    def test_an_english_session_finds_what_people_type(self):
        with self.launch("places in english", cities=[LONDON, TOKYO]) as app:
            self.open_picker(app, "Add City", "Choose a City")
            for query, first in [
                ("Atlanta, GA", "Atlanta, Georgia, United States"),
                ("portland oregon", "Portland, Oregon, United States"),
                ("München", "Munich, Bavaria, Germany"),
                ("nyc", "New York, United States"),
            ]:
                self.search(app, "Choose a City", query, first)
            # Two Londons read apart; the one that is a clock is not offered.
            self.search(app, "Choose a City", "london", "London, Ontario, Canada")
            self.desktop.key("ctrl+a", "BackSpace")
            self.desktop.type("Portland, ME")
            wait_until(
                "Portland, Maine first",
                lambda: (rows := self.picker_rows(app, "Choose a City")) and rows[0] == "Portland, Maine, United States",
                timeout=20,
                explain=lambda: self.picker_rows(app, "Choose a City")[:5],
            )
            self.desktop.key("Return")
            wait_until("the picker to close", lambda: app.window("dialog", "Choose a City") is None)
            saved = wait_until(
                "Portland, Maine in the preferences file",
                lambda: [c for c in app.profile.preferences().get("cities") or [] if c["name"] == "Portland"],
            )
            self.assertEqual(saved[0]["timeZoneIdentifier"], "America/New_York")
            self.assertEqual(saved[0]["region"], "Maine, United States")

    def test_a_japanese_session_names_and_finds_tokyo(self):
        japanese = {"LANGUAGE": "ja", "LC_ALL": "ja_JP.UTF-8"}
        with self.launch("places in japanese", environment=japanese, cities=[NEW_YORK, LONDON]) as app:
            window = self.main(app)
            wait_until("ロンドン on a clock", lambda: [c.city for c in clocks(app.main_window())] == ["ニューヨーク", "ロンドン"],
                       explain=lambda: describe(app.main_window()))
            title = "都市を選択"
            self.open_picker(app, "都市を追加", title)
            self.search(app, title, "東京", "東京、日本")
            self.search(app, title, "tokyo", "東京、日本")
            self.desktop.key("Return")
            wait_until("the picker to close", lambda: app.window("dialog", title) is None)
            wait_until("東京 on a clock", lambda: "東京" in [c.city for c in clocks(app.main_window())],
                       explain=lambda: describe(app.main_window()))
            # Stored as every version stores it.
            saved = wait_until(
                "Tokyo in the preferences file",
                lambda: [c for c in app.profile.preferences().get("cities") or [] if c["timeZoneIdentifier"] == "Asia/Tokyo"],
            )
            self.assertEqual((saved[0]["name"], saved[0]["region"]), ("Tokyo", "Japan"))
            self.assertIsNotNone(window)
class AccessibilityRoad(Road):
    def test_a_child_asked_for_past_the_end_is_none(self):
        """A screen reader reads a parent's child count, then asks for a child by index; when
        children went in between (a scroll bar hidden by a resize), the index is past the end.
        Every element of every style answers with no child, and the app lives on. Qt 6.4's
        scroll areas read past their list's end and crashed the app (the monkey found it)."""
        with self.launch("stale children", cities=[NEW_YORK, LONDON, TOKYO]) as app:

            def ask_every_element(windows: list[Element], what: str) -> None:
                asked = 0
                for window in windows:
                    for element in window.walk():
                        acc = element.accessible
                        try:
                            count = acc.childCount
                            for index in (count, count + 1, count + 7):
                                self.assertIsNone(acc.getChildAtIndex(index), f"{element.role} {element.name!r} [{index}]")
                                asked += 1
                        except GLib.Error:
                            pass  # gone meanwhile
                        self.assertTrue(app.running(), f"the app ended when {element.role} {element.name!r} was asked")
                self.assertGreater(asked, 30, what)

            for style in ("Digital", "Planner", "Analog"):
                control = wait_until(f"the {style} control", lambda: self.main(app).find(name=style))
                self.desktop.click(control)
                time.sleep(0.5)
                ask_every_element([self.main(app)], style)
            # The sheets and the settings, with their lists and forms.
            self.desktop.key("ctrl+comma")
            wait_until("the settings window", lambda: len(app.windows()) > 1)
            self.desktop.key("Escape")
            self.desktop.click(wait_until("the Add City button", lambda: self.main(app).find("push button", "Add City")))
            app.wait_for_window("dialog", "Choose a City")
            self.desktop.type("san")
            time.sleep(0.5)
            ask_every_element(app.windows(), "the picker and the settings")


class LanguageRoads(Road):
    def test_german_from_the_environment(self):
        """LANGUAGE=de: the toolbar, the clocks' relation lines and the picker speak German."""
        german = {"LANGUAGE": "de", "LC_ALL": "de_DE.UTF-8"}
        with self.launch("german", environment=german, cities=[NEW_YORK, LONDON, TOKYO]) as app:
            add = wait_until("the Add City button in German", lambda: self.main(app).find("push button", "Stadt hinzufügen"))
            self.desktop.type("930")
            relation = re.compile(r"^(Vortag|Gleicher Tag|Folgetag|[+-]\d+ Tage), [+-][\d:]+\sStd\.$")

            def converted():
                readings = clocks(app.main_window())
                entered = [c.city for c in readings if c.relation == "Eingegebene Zeit"]
                return entered == ["New York"] and all(
                    relation.match(c.relation) for c in readings if c.city != "New York"
                )

            wait_until("the clocks to convert, in German", converted, explain=lambda: describe(app.main_window()))
            self.desktop.key("Escape")
            self.desktop.click(add)
            app.wait_for_window("dialog", "Stadt auswählen")
            self.desktop.key("Escape")
            wait_until("the picker to close", lambda: app.window("dialog", "Stadt auswählen") is None)

    def test_arabic_mirrors_the_window(self):
        """LANGUAGE=ar: Arabic texts, and the Recent pane on the left of the clocks."""
        arabic = {"LANGUAGE": "ar", "LC_ALL": "ar_EG.UTF-8"}
        with self.launch("arabic", environment=arabic, cities=[NEW_YORK, LONDON]) as app:
            window = self.main(app)
            wait_until("the Add City button in Arabic", lambda: self.main(app).find("push button", "إضافة مدينة"))
            recent = wait_until("the empty Recent pane's title", lambda: self.main(app).find("label", "السجل فارغ"))
            clock = clock_element(window, "نيويورك")  # New York, as Arabic names it
            self.assertIsNotNone(clock, describe(window))
            self.assertLess(recent.extents()[0], clock.extents()[0], "the pane is not left of the clocks")

    def test_arabic_move_left_and_a_typed_time(self):
        """Arabic, right to left: "Move Left" in a clock's menu moves its card left on screen, and
        930 typed shows ٩:٣٠ in the converter in the locale's order, date first."""
        arabic = {"LANGUAGE": "ar", "LC_ALL": "ar_EG.UTF-8"}
        names = {"نيويورك": "New York", "لندن": "London", "طوكيو": "Tokyo"}
        profile = new_profile(self.desktop, "arabic-move-left")
        profile.seed(cities=[NEW_YORK, LONDON, TOKYO])
        with self.launch("arabic, move left", profile, environment=arabic) as app:
            window = self.main(app)

            def left_to_right() -> list[str]:
                shown = [clock_element(app.main_window(), n) for n in names]
                return [n for _, n in sorted((e.extents()[0], n) for e, n in zip(shown, names) if e)]

            self.assertEqual(left_to_right(), ["طوكيو", "لندن", "نيويورك"], "the first city is not rightmost")
            london = clock_element(window, "لندن")
            before = london.extents()[0]
            self.desktop.click(london, button=3)
            self.desktop.click(self.desktop.popup_menu(translated("ar", "horlune::ContentView", "Move &Left")))
            wait_until(
                "London's card to move left of Tokyo's",
                lambda: left_to_right() == ["لندن", "طوكيو", "نيويورك"],
                explain=lambda: describe(app.main_window()),
            )
            self.assertLess(clock_element(app.main_window(), "لندن").extents()[0], before)
            stored = wait_until(
                "the new order stored",
                lambda: [c["name"] for c in profile.preferences().get("cities") or []]
                == ["New York", "Tokyo", "London"],
            )
            self.assertTrue(stored)

            self.desktop.type("930")
            field_name = translated("ar", "horlune::TimeConverterBar", "Time")

            def field_text() -> str:
                field = app.main_window().find("spin button", field_name)
                return plain(field.text or "") if field else ""

            wait_until("٩:٣٠ in the converter", lambda: "٩:٣٠" in field_text(), explain=field_text)
            # Logical order as the locale writes it: the date, then hours before minutes and the
            # day period last; the layout then runs it right to left.
            self.assertRegex(field_text(), r"^[٠-٩]+\u200f?/[٠-٩]+\u200f?/[٠-٩]{4} ٩:٣٠ ص$")


class NoStoreRoad(Road):
    def test_without_a_store_the_event_is_saved_as_a_file(self):
        """A desktop without a calendar store (its services fail to start on this bus): the
        sheet says so and saves the event through the file dialog as a calendar file that holds
        it."""
        # The session's own service files come first: these stand in for a store not installed.
        services = Path(os.environ["XDG_DATA_HOME"]) / "dbus-1" / "services"
        services.mkdir(parents=True, exist_ok=True)
        for name in ("Sources5", "Calendar8"):
            bus_name = f"org.gnome.evolution.dataserver.{name}"
            (services / f"{bus_name}.service").write_text(f"[D-BUS Service]\nName={bus_name}\nExec=/bin/false\n")
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ReloadConfig",
                      None, None, Gio.DBusCallFlags.NONE, 10000, None)  # fmt: skip
        saved = self.desktop.scratch / "saved" / "standup.ics"
        saved.parent.mkdir(parents=True, exist_ok=True)
        with self.launch("no store", cities=[NEW_YORK, TOKYO]) as app:
            self.desktop.type("930")
            self.expect_conversion(app, "New York", 9, 30, dates_near(now(), "America/New_York"))
            self.desktop.key("shift+ctrl+e")
            question = wait_until(
                "the calendar access question",
                lambda: next((w for w in app.windows() if w.name == "Calendar Access"), None),
            )
            self.desktop.click(question.find("push button", "Allow"))
            sheet = app.wait_for_window("dialog", "Add to Calendar")
            self.desktop.click(sheet.find("text", "Title"))
            self.desktop.type("Standup, Tokyo")
            save = wait_until(
                "Save as Calendar File… offered",
                lambda: (s := app.window("dialog", "Add to Calendar")) and s.find("push button", "Save as Calendar File…"),
                timeout=20,
                explain=lambda: describe(app.window("dialog", "Add to Calendar")),
            )
            self.desktop.click(save)
            chooser = app.wait_for_window("dialog", "Save as Calendar File")
            self.desktop.key("ctrl+a")
            self.desktop.type(str(saved))
            self.desktop.key("Return")
            wait_until("the file dialog to close", lambda: app.window("dialog", "Save as Calendar File") is None)
            wait_until(f"{saved}", saved.exists)
            text = saved.read_text(encoding="utf-8").replace("\r\n ", "")
            self.assertIn("SUMMARY:Standup\\, Tokyo", text)
            start = re.search(r"^DTSTART:(\d{8}T\d{6}Z)", text, re.M)
            self.assertIsNotNone(start, text)
            expected = dt.datetime.strptime(start.group(1), "%Y%m%dT%H%M%SZ").replace(tzinfo=dt.timezone.utc)
            local = expected.astimezone(ZoneInfo("America/New_York"))
            self.assertEqual((local.hour, local.minute), (9, 30), text)
            self.assertIn("Tokyo", text.split("DESCRIPTION:", 1)[-1], "every city's time in the notes")
            self.assertIsNotNone(app.window("dialog", "Add to Calendar"), "the sheet closed")
            del chooser


class PanelRoad(Road):
    """The panel item: switched on in Settings with real clicks, the window closed, and Horlune
    still there in the panel, its label read over the bus as a panel reads it."""

    WATCHER = Path(__file__).resolve().parents[2] / "bench" / "idle" / "watcher.py"

    def setUp(self):
        # The desktop's panel: a watcher that writes down the items that register.
        self.registered = self.desktop.scratch / "panel-items.txt"
        self.registered.unlink(missing_ok=True)
        log = open(self.desktop.artifacts / "watcher.log", "ab")
        self.watcher = subprocess.Popen(["/usr/bin/python3", str(self.WATCHER), "--registered", str(self.registered)],
                                        stdout=log, stderr=subprocess.STDOUT)
        log.close()
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        wait_until("the panel's watcher on the bus", lambda: self._has_owner("org.kde.StatusNotifierWatcher"))

    def tearDown(self):
        self.watcher.terminate()
        self.watcher.wait(10)

    def _has_owner(self, name: str) -> bool:
        reply = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                   "NameHasOwner", GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                   Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack()[0]

    def items(self) -> list[str]:
        return self.registered.read_text().split() if self.registered.exists() else []

    def label(self, item: str) -> str:
        reply = self.bus.call_sync(item, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                                   GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", "XAyatanaLabel")),
                                   GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack()[0]

    def test_switched_on_in_settings_it_stays_in_the_panel(self):
        with self.launch("panel", cities=[NEW_YORK, LONDON, TOKYO]) as app:
            file_menu = wait_until("the File menu", lambda: self.main(app).find("menu item", "File"))
            self.desktop.click(file_menu)
            self.desktop.click(self.desktop.popup_menu("Settings\u2026"))
            settings = app.wait_for_window("filler", "Settings")
            check = wait_until("Show in the panel, enabled",
                               lambda: (lambda c: c if c and "enabled" in c.states else None)(
                                   app.window("filler", "Settings").find("check box", "Show in the panel")),
                               explain=lambda: settings.outline())
            self.assertFalse(check.checked)
            self.desktop.click(check)
            wait_until("the option stored", lambda: app.profile.preferences().get("showInPanel") == "true",
                       explain=lambda: str(app.profile.preferences()))
            wait_until("the item registered with the panel", lambda: len(self.items()) == 1)
            item = self.items()[0]

            # Both windows closed as a person closes them, through the window manager.
            self.desktop.key("alt+F4")
            wait_until("the settings window to close", lambda: app.window("filler", "Settings") is None)
            wait_until("the main window active again",
                       lambda: (lambda w: w is not None and "active" in w.states)(app.main_window()))
            self.desktop.key("alt+F4")
            wait_until("the main window to close", lambda: app.main_window() is None)
            time.sleep(2)
            self.assertTrue(app.running(), "the app ended with its window")
            self.assertEqual(self.items(), [item])

            expected = set()
            for moment in (now() - dt.timedelta(minutes=1), now(), now() + dt.timedelta(minutes=1)):
                t, period = clock_text(moment, "America/New_York")
                expected.add(f"New York {t} {period}")
            self.assertIn(self.label(item), expected)
            self.desktop.screenshot("panel, window closed")

            # Quit from the panel's menu: the app ends and its item leaves the bus.
            self.bus.call_sync(item, "/MenuBar", "com.canonical.dbusmenu", "Event",
                               GLib.Variant("(isvu)", (4, "clicked", GLib.Variant("i", 0), 0)), None,
                               Gio.DBusCallFlags.NONE, 5000, None)
            self.assertEqual(app.process.wait(15), 0)
            wait_until("the item off the bus", lambda: not self._has_owner(item))


def translated(language: str, context: str, source: str) -> str:
    """A text of the app as its catalog for `language` has it, as a listener hears it: without
    the "&" of its access key ("(&L)" and all in Japanese and Chinese)."""
    ts = Path(__file__).resolve().parents[2] / "translations" / f"horlune_{language}.ts"
    for ctx in ET.parse(ts).getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == source:
                text = message.findtext("translation") or source
                return re.sub(r"\(&(\w)\)|&(?=\w)", "", text)
    raise AssertionError(f"no {source!r} in {ts.name}")


def main() -> int:
    global BINARY, DESKTOP
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--app", required=True)
    parser.add_argument("--artifacts", required=True, type=Path)
    parser.add_argument("--scratch", required=True, type=Path)
    parser.add_argument("roads", nargs="*")
    args = parser.parse_args()
    BINARY = args.app
    DESKTOP = Desktop(args.artifacts, args.scratch)
    MonkeyRoad.desktop, MonkeyRoad.binary = DESKTOP, BINARY
    DESKTOP.start()
    try:
        loader = unittest.TestLoader()
        module = sys.modules[__name__]
        suite = loader.loadTestsFromNames(args.roads, module) if args.roads else loader.loadTestsFromModule(module)
        result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    finally:
        DESKTOP.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
