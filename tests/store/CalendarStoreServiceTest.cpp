// Against Evolution Data Server on a private session bus (see support/with-private-bus.sh):
// a fresh store holds the built-in "Personal" calendar (the default) and the read-only
// "Birthdays & Anniversaries".
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "calendar/CalendarService.h"
#include "platform/TimeZoneDatabase.h"
#include "support/BuiltInCities.h"
#include "support/PinnedSystemContext.h"
#include "support/SourceRegistryClient.h"

using namespace horlune;
using test::SourceRegistryClient;

namespace {

// Saves drafts through CalendarService into a live store, then exports the calendar as iCalendar
// text and checks what was really written. The parsing helpers at the top turn such an export into
// Component values, whose look-ups give a property with or without its parameters. Store calls
// answer through callbacks, so the fixture wraps them in waits that keep the event loop running
// and hand back plain results. Tests that save usually call startAllowed() first and then
// savedEvent(), which finds the new event by comparing the UIDs before and after. The later tests
// change calendars from outside, through SourceRegistryClient, or work on the recorded access
// answer.
constexpr int kPatience = 20000;  // ms; only ever reached when something is broken
const QString kPersonal = QStringLiteral("system-calendar");

using test::builtIn;

// One component of an iCalendar text, its folded lines joined; nested components stay in
// `lines` but are skipped by the property look-ups.
struct Component {
    // The component's own BEGIN and END lines are left out by both functions that fill this, so
    // counting nesting from depth 0 is right.
    QStringList lines;

    // Depth goes up before the test and down after it, so a nested component loses its BEGIN and
    // END lines along with its content. From SUMMARY, BEGIN:VALARM, TRIGGER, END:VALARM only
    // SUMMARY is left, and an alarm's own DESCRIPTION can't be taken for the event's.
    QStringList ownLines() const {
        QStringList own;
        int depth = 0;
        for (const QString& l : lines) {
            if (l.startsWith(QStringLiteral("BEGIN:"))) ++depth;
            if (depth == 0) own << l;
            if (l.startsWith(QStringLiteral("END:"))) --depth;
        }
        return own;
    }
    // The whole line, parameters included.
    std::optional<QString> line(const QString& name) const {
        // The name must be followed by a colon or a semicolon, so a longer name with the same
        // beginning doesn't match. The first match wins.
        for (const QString& l : ownLines())
            if (l.startsWith(name + u':') || l.startsWith(name + u';')) return l;
        return std::nullopt;
    }
    std::optional<QString> property(const QString& name) const {
        const auto l = line(name);
        if (!l) return std::nullopt;
        return l->mid(l->indexOf(u':') + 1);
    }
    // Collects the components of one kind inside this one, each without its BEGIN and END lines.
    // Lines outside such a block are skipped, and the result is empty when there is none.
    QList<Component> nested(const QString& kind) const {
        QList<Component> found;
        bool inside = false;
        for (const QString& l : lines) {
            if (l == QStringLiteral("BEGIN:") + kind) {
                found.append(Component{});
                inside = true;
            } else if (l == QStringLiteral("END:") + kind) {
                inside = false;
            } else if (inside) {
                found.last().lines << l;
            }
        }
        return found;
    }
};

QString unescapeText(const QString& value);

// An absent property stays absent instead of turning into an empty string, so a test can tell "not
// written" from "written empty".
std::optional<QString> unescaped(const std::optional<QString>& value) {
    if (!value) return std::nullopt;
    return unescapeText(*value);
}

// Undoes the escaping of iCalendar text: a backslash with n or N becomes a line break, and before
// another character the backslash is dropped, so "first\; then" reads "first; then". A lone
// backslash at the very end is kept.
QString unescapeText(const QString& value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            // Steps over the escaped character as well, so an escaped backslash followed by n
            // gives a backslash and an n, not a line break.
            const QChar c = value[++i];
            out += (c == u'n' || c == u'N') ? QChar(u'\n') : c;
        } else {
            out += value[i];
        }
    }
    return out;
}

// The top-level components of one kind (VEVENT, VTIMEZONE), nested ones left inside.
QList<Component> components(const QString& ics, const QString& kind) {
    // Folding breaks a long line with CRLF and one space or tab. The pieces have to be joined
    // before the split below, or the rest of a long value would look like a line of its own.
    QString unfolded = ics;
    unfolded.replace(QStringLiteral("\r\n "), QString()).replace(QStringLiteral("\r\n\t"), QString());
    QList<Component> found;
    // Points into `found`, which is safe to hold because nothing is appended to the list while a
    // component is open.
    Component* current = nullptr;
    for (const QString& line : unfolded.split(QStringLiteral("\r\n"))) {
        if (!current && line == QStringLiteral("BEGIN:") + kind) {
            found.append(Component{});
            current = &found.last();
            continue;
        }
        // Only the END of the requested kind closes the component. The END of a nested VALARM
        // falls through and is kept as a line, which nested() relies on.
        if (current && line == QStringLiteral("END:") + kind) {
            current = nullptr;
            continue;
        }
        if (current) current->lines.append(line);
    }
    return found;
}

// GoogleTest builds a new fixture for each test, so each starts with its own access record and no
// service. Members are destroyed in reverse order: the service goes first, while the directory and
// the pinned clock, zone and locale still exist.
class CalendarStoreService : public ::testing::Test {
protected:
    // Thursday 2025-03-06 12:00 UTC.
    test::PinnedSystemContext context{test::utc(2025, 3, 6, 12), QStringLiteral("Europe/Berlin"),
                                      QStringLiteral("en_US")};
    QTemporaryDir dir;
    // Null until startAllowed() or the test itself creates one. Replacing it stands for a new
    // start of the application.
    std::unique_ptr<CalendarService> service;

    // Each call makes a new record object over the same file. A test can therefore set the answer
    // before the service starts, or read back what the service has stored.
    CalendarAccessRecord record() const {
        return CalendarAccessRecord(dir.filePath(QStringLiteral("access.conf")));
    }

    // The answer is recorded before the service is built, so no question is asked. A failed ASSERT
    // here leaves just this helper, and the calling test goes on with the failure noted.
    void startAllowed() {
        CalendarAccessRecord r = record();
        r.setAnswer(CalendarAccessRecord::Answer::allowed);
        service = std::make_unique<CalendarService>(r);
        // Connected on first need only.
        ASSERT_EQ(service->store().state(), CalendarStore::State::closed);
        // With access allowed, a store that is still closed already counts as loading. The sheet
        // can thus say so instead of claiming that there are no calendars.
        ASSERT_TRUE(service->isLoading());
        service->openStore();
        // Opening finishes later, through the event loop, so the state has to be waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return service->store().state() == CalendarStore::State::open; },
                                    kPatience));
        ASSERT_FALSE(service->isLoading());
    }

    // Runs the event loop while it waits, which lets the store's answers and signals arrive. It
    // returns as soon as the condition holds, and false once kPatience has run out.
    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kPatience); }

    // Keeps the order of the service's list, so tests can check the sorting along with the titles.
    QStringList calendarTitles() const {
        QStringList titles;
        for (const auto& c : service->calendars()) titles << c.title;
        return titles;
    }

    // Turns the callback into a return value. If no answer comes in time, the wait is reported as
    // a failure and the caller gets a SaveError reading "no answer", so it can look at the result
    // without a further check.
    CalendarService::SaveResult save(const EventDraft& draft, const std::optional<QString>& id,
                                     const QList<City>& cities = {}) {
        std::optional<CalendarService::SaveResult> result;
        service->save(draft, id, cities, [&](CalendarService::SaveResult r) { result = r; });
        EXPECT_TRUE(waitFor([&] { return result.has_value(); }));
        return result.value_or(CalendarService::SaveError{QStringLiteral("no answer"), {}});
    }

    QString exportOf(const QString& id) {
        // Two layers: the outer optional tells whether the callback has run, the inner one is the
        // store's answer. With a single layer, a failed export would look like one still under
        // way.
        std::optional<std::optional<QString>> text;
        service->store().exportCalendar(id, [&](std::optional<QString> t) { text = t; });
        EXPECT_TRUE(waitFor([&] { return text.has_value(); }));
        // No answer and a failed export both come back as an empty string, in which components()
        // finds nothing.
        return text && *text ? **text : QString();
    }

    // The one event that saving the draft added to the calendar.
    std::optional<Component> savedEvent(const EventDraft& draft, const QList<City>& cities,
                                        QString* ics = nullptr) {
        // The UIDs present before saving. Tests save several drafts in a loop to the same
        // calendar, so events of earlier cases have to be told apart from the new one.
        const QStringList before = [&] {
            QStringList uids;
            for (const Component& e : components(exportOf(kPersonal), QStringLiteral("VEVENT")))
                uids << e.property(QStringLiteral("UID")).value_or(QString());
            return uids;
        }();
        const auto result = save(draft, kPersonal, cities);
        // A refused save is reported with the service's own message. The caller then gets nothing
        // and stops at its own ASSERT.
        if (!std::holds_alternative<CalendarService::Calendar>(result)) {
            ADD_FAILURE() << std::get<CalendarService::SaveError>(result).message.toStdString();
            return std::nullopt;
        }
        const QString after = exportOf(kPersonal);
        // The whole export is handed out because a VTIMEZONE stands beside the VEVENT, not inside
        // it, and so isn't part of the returned component.
        if (ics) *ics = after;
        std::optional<Component> added;
        for (const Component& e : components(after, QStringLiteral("VEVENT"))) {
            if (before.contains(e.property(QStringLiteral("UID")).value_or(QString()))) continue;
            // Checked before `added` is overwritten, so a save that writes two events fails here
            // and doesn't pass with one of them.
            EXPECT_FALSE(added.has_value()) << "more than one new event";
            added = e;
        }
        return added;
    }
};

TEST_F(CalendarStoreService, FreshStoreOffersPersonalAsTheDefault) {
    startAllowed();
    EXPECT_EQ(service->access(), CalendarService::Access::granted);
    // One entry, although the store also knows the birthdays calendar: the service lists what can
    // be written to.
    ASSERT_EQ(service->calendars().size(), 1);
    const CalendarService::Calendar& personal = service->calendars().first();
    EXPECT_EQ(personal.calendarIdentifier, kPersonal);
    EXPECT_EQ(personal.title, QStringLiteral("Personal"));
    EXPECT_EQ(personal.sourceTitle, QStringLiteral("On This Computer"));
    EXPECT_TRUE(personal.color.startsWith(u'#'));
    EXPECT_EQ(service->defaultCalendarID(), kPersonal);
    // The read-only birthdays calendar is known to the store but offered nowhere.
    bool birthdaysKnown = false;
    for (const auto& c : service->store().calendars())
        if (c.calendarIdentifier == QStringLiteral("birthdays"))
            birthdaysKnown = !c.allowsContentModifications;
    // Stays false both when the calendar is missing and when it allows changes, so this one check
    // covers presence and read-only state.
    EXPECT_TRUE(birthdaysKnown);
}

TEST_F(CalendarStoreService, TimedEventsReadBackWithZoneAlarmAndNotes) {
    startAllowed();
    const City tokyo = builtIn(QStringLiteral("Tokyo"));
    City london = builtIn(QStringLiteral("London"));
    // The custom name has to show up in the world times in place of London.
    london.customName = QStringLiteral("Office");
    const QList<City> cities{builtIn(QStringLiteral("New York")), london, tokyo};
    // The TZID the store writes is asked for, not spelled out, so the expected lines below don't
    // depend on how it is formed.
    const QString tokyoTzid = CalendarStore::tzidFor(QStringLiteral("Asia/Tokyo"));
    ASSERT_FALSE(tokyoTzid.isEmpty());

    // The first fields go into the draft; `summary` and `trigger` are what must come back. The
    // trigger is a duration relative to the start, so "-PT15M" is fifteen minutes before it.
    struct Case {
        const char* name;
        QString title, location, url, notes;
        EventDraft::Alert alert;
        bool includeWorldTimes;
        QString summary;
        std::optional<QString> trigger;  // absent: no alarm
    };
    // The first case has spaces to trim around title, location and address, and notes with a
    // comma, a semicolon and a line break, which iCalendar text must escape. The second is blank
    // where the first is filled.
    const QList<Case> cases = {
        {"everything", QStringLiteral("  Call with Tokyo  "), QStringLiteral(" Room 3 "),
         QStringLiteral(" example.org/call?id=42 "), QStringLiteral("Agenda, first; then the rest\n"),
         EventDraft::Alert::fifteenMinutes, true, QStringLiteral("Call with Tokyo"),
         QStringLiteral("-PT15M")},
        {"blank title and location", QStringLiteral("   "), QStringLiteral("  \t "), QString(), QString(),
         EventDraft::Alert::atStart, true, QStringLiteral("New Event"), QStringLiteral("PT0S")},
        {"a day before, no world times", QStringLiteral("Deadline"), QString(), QString(),
         QStringLiteral("  "), EventDraft::Alert::oneDay, false, QStringLiteral("Deadline"),
         QStringLiteral("-P1D")},
        {"no alert", QStringLiteral("Quiet"), QString(), QStringLiteral("ftp://files.example.org/a"),
         QString(), EventDraft::Alert::none, true, QStringLiteral("Quiet"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 2025-03-10 09:00-10:30 in Tokyo.
        EventDraft draft(test::utc(2025, 3, 10, 0), tokyo);
        // 5400 seconds are 90 minutes: from 00:00 to 01:30 UTC, which is 09:00 to 10:30 in Tokyo,
        // nine hours ahead.
        draft.end = draft.start + 5400;
        draft.title = c.title;
        draft.location = c.location;
        draft.url = c.url;
        draft.notes = c.notes;
        draft.alert = c.alert;
        draft.includeWorldTimes = c.includeWorldTimes;
        QString ics;
        const auto event = savedEvent(draft, cities, &ics);
        ASSERT_TRUE(event.has_value());

        EXPECT_EQ(unescaped(event->property(QStringLiteral("SUMMARY"))), c.summary);
        const QString location = c.location.trimmed();
        // A location of nothing but white space must leave the property out altogether, not write
        // it empty.
        EXPECT_EQ(unescaped(event->property(QStringLiteral("LOCATION"))),
                  location.isEmpty() ? std::nullopt : std::optional(location));
        EXPECT_EQ(event->property(QStringLiteral("URL")),
                  draft.normalizedURL() ? std::optional(draft.normalizedURL()->toString(QUrl::FullyEncoded))
                                        : std::nullopt);
        // The expected text comes from the draft itself, with the pinned locale, so this checks
        // that the notes survive the store. Their wording is checked in NotesCarryTheWorldTimes.
        EXPECT_EQ(unescaped(event->property(QStringLiteral("DESCRIPTION"))),
                  draft.composedNotes(cities, QStringLiteral("en_US")));

        // Compares the whole line, because the time 09:00 means nothing without its TZID
        // parameter.
        EXPECT_EQ(event->line(QStringLiteral("DTSTART")),
                  QStringLiteral("DTSTART;TZID=%1:20250310T090000").arg(tokyoTzid));
        EXPECT_EQ(event->line(QStringLiteral("DTEND")),
                  QStringLiteral("DTEND;TZID=%1:20250310T103000").arg(tokyoTzid));
        // The export may describe several zones, so one match among them is enough. A TZID without
        // its VTIMEZONE would leave a reader of the calendar without the zone's rules.
        bool zoneDescribed = false;
        for (const Component& zone : components(ics, QStringLiteral("VTIMEZONE")))
            zoneDescribed |= zone.property(QStringLiteral("TZID")) == tokyoTzid;
        EXPECT_TRUE(zoneDescribed) << "no VTIMEZONE for " << tokyoTzid.toStdString();

        const QList<Component> alarms = event->nested(QStringLiteral("VALARM"));
        EXPECT_EQ(alarms.size(), c.trigger ? 1 : 0);
        if (c.trigger && alarms.size() == 1) {
            EXPECT_EQ(alarms[0].property(QStringLiteral("ACTION")), QStringLiteral("DISPLAY"));
            const auto trigger = alarms[0].line(QStringLiteral("TRIGGER"));
            ASSERT_TRUE(trigger.has_value());
            // Compares just the end of the line, which leaves room for parameters before the
            // value.
            EXPECT_TRUE(trigger->endsWith(u':' + *c.trigger)) << trigger->toStdString();
            // A trigger counts from the start unless RELATED=END is given, which would move the
            // alarm by the event's length.
            EXPECT_FALSE(trigger->contains(QStringLiteral("RELATED=END")));
        }
    }
}

// Checks the layout of the notes: the person's text, an empty line, a heading, then one line per
// city in the order of the list. Only the name at the start of each city line is compared, not the
// time after it.
TEST_F(CalendarStoreService, NotesCarryTheWorldTimes) {
    startAllowed();
    City london = builtIn(QStringLiteral("London"));
    london.customName = QStringLiteral("Office");
    const QList<City> cities{builtIn(QStringLiteral("New York")), london};
    EventDraft draft(test::utc(2025, 3, 10, 14), builtIn(QStringLiteral("New York")));
    draft.notes = QStringLiteral("Bring slides");
    const auto event = savedEvent(draft, cities);
    ASSERT_TRUE(event.has_value());
    const QString notes = unescaped(event->property(QStringLiteral("DESCRIPTION"))).value_or(QString());
    const QStringList lines = notes.split(u'\n');
    // Has to be an ASSERT, since the lines below are read by index.
    ASSERT_EQ(lines.size(), 5) << notes.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Bring slides"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("Times in other cities:"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("New York: "))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Office: "))) << lines[4].toStdString();
}

TEST_F(CalendarStoreService, UtcAndUnknownZonesAreWrittenInUtc) {
    startAllowed();
    // Neither has a VTIMEZONE of its own: UTC needs none, an offset zone has none in libical.
    for (const QString& identifier : {QStringLiteral("UTC"), QStringLiteral("Etc/GMT-5")}) {
        SCOPED_TRACE(identifier.toStdString());
        // No end is set, so the expected DTEND an hour after the start also fixes the default
        // length of a draft.
        EventDraft draft(test::utc(2025, 3, 10, 9, 30), City(QStringLiteral("Somewhere"), {}, identifier));
        const auto event = savedEvent(draft, {});
        ASSERT_TRUE(event.has_value());
        // Takes either outcome for the offset zone. If a TZID is found, local time is expected:
        // the sign in Etc names is reversed, so Etc/GMT-5 is five hours ahead of UTC and 09:30 UTC
        // becomes 14:30.
        if (identifier == QStringLiteral("Etc/GMT-5") && !CalendarStore::tzidFor(identifier).isEmpty()) {
            EXPECT_EQ(
                event->line(QStringLiteral("DTSTART")),
                QStringLiteral("DTSTART;TZID=%1:20250310T143000").arg(CalendarStore::tzidFor(identifier)));
            // The UTC lines below would be wrong for a zone that was written by name.
            continue;
        }
        EXPECT_EQ(event->line(QStringLiteral("DTSTART")), QStringLiteral("DTSTART:20250310T093000Z"));
        EXPECT_EQ(event->line(QStringLiteral("DTEND")), QStringLiteral("DTEND:20250310T103000Z"));
    }
}

TEST_F(CalendarStoreService, SecondOccurrenceOfARepeatedHourIsWrittenInUtc) {
    startAllowed();
    const City newYork = builtIn(QStringLiteral("New York"));
    const QString tzid = CalendarStore::tzidFor(QStringLiteral("America/New_York"));
    ASSERT_FALSE(tzid.isEmpty());
    // 2025-11-02 01:30 happens twice in New York: 05:30Z (EDT), then 06:30Z (EST).
    struct Case {
        const char* name;
        Instant start;
        QString dtstart, dtend;
    };
    // A local time that occurs twice is read as the first occurrence, so the second can be given
    // only in UTC. Start and end are decided separately: the second case starts at 06:30Z, in UTC,
    // but ends at 07:30Z, which is an unambiguous 02:30 in EST and keeps its zone.
    const QList<Case> cases = {
        {"first occurrence", test::utc(2025, 11, 2, 5, 30),
         QStringLiteral("DTSTART;TZID=%1:20251102T013000").arg(tzid),
         // An hour later is 01:30 again, the second time.
         QStringLiteral("DTEND:20251102T063000Z")},
        {"second occurrence", test::utc(2025, 11, 2, 6, 30), QStringLiteral("DTSTART:20251102T063000Z"),
         QStringLiteral("DTEND;TZID=%1:20251102T023000").arg(tzid)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventDraft draft(c.start, newYork);
        const auto event = savedEvent(draft, {});
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->line(QStringLiteral("DTSTART")), c.dtstart);
        EXPECT_EQ(event->line(QStringLiteral("DTEND")), c.dtend);
    }
}

TEST_F(CalendarStoreService, AllDayEventsEndTheDayAfterTheirLastDay) {
    startAllowed();
    const City tokyo = builtIn(QStringLiteral("Tokyo"));
    const City newYork = builtIn(QStringLiteral("New York"));
    // `start` and `end` are instants within the first and last day. `dtstart` and `dtend` are the
    // dates expected in the file, where the end date itself is no longer part of the event. An
    // event on 5 and 6 March therefore ends on the 7th.
    struct Case {
        const char* name;
        City city;
        Instant start, end;
        QString dtstart, dtend;
    };
    const QList<Case> cases = {
        // Valid with start and end on one day: one whole day, not an empty one.
        {"one day", newYork, test::utc(2025, 3, 5, 15), test::utc(2025, 3, 5, 16), QStringLiteral("20250305"),
         QStringLiteral("20250306")},
        {"5 to 6 March", newYork, test::utc(2025, 3, 5, 15), test::utc(2025, 3, 6, 15),
         QStringLiteral("20250305"), QStringLiteral("20250307")},
        // 20:00 UTC is already the next day in Tokyo: the days are the event zone's.
        {"days of the event zone", tokyo, test::utc(2025, 3, 5, 20), test::utc(2025, 3, 5, 21),
         QStringLiteral("20250306"), QStringLiteral("20250307")},
        {"across the month end", newYork, test::utc(2025, 2, 28, 15), test::utc(2025, 2, 28, 15),
         QStringLiteral("20250228"), QStringLiteral("20250301")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventDraft draft(c.start, c.city);
        draft.end = c.end;
        draft.isAllDay = true;
        draft.notes = QStringLiteral("Holiday");
        // Checked before saving because the last case starts and ends at the same instant, which
        // has to be valid for an all-day event.
        ASSERT_TRUE(draft.isValid());
        // Cities are passed although none may appear, so the notes check below can't pass merely
        // because the list was empty.
        const auto event = savedEvent(draft, {tokyo, newYork});
        ASSERT_TRUE(event.has_value());
        // VALUE=DATE marks a plain date with neither time nor zone, so the day doesn't shift for a
        // reader elsewhere.
        EXPECT_EQ(event->line(QStringLiteral("DTSTART")), QStringLiteral("DTSTART;VALUE=DATE:") + c.dtstart);
        EXPECT_EQ(event->line(QStringLiteral("DTEND")), QStringLiteral("DTEND;VALUE=DATE:") + c.dtend);
        // No world times in an all-day event's notes.
        EXPECT_EQ(event->property(QStringLiteral("DESCRIPTION")), QStringLiteral("Holiday"));
        // The draft's alert is left at its default, which must give one alarm for an all-day event
        // too.
        EXPECT_EQ(event->nested(QStringLiteral("VALARM")).size(), 1);
    }
}

TEST_F(CalendarStoreService, ReadOnlyCalendarsRefuseAndNothingIsWritten) {
    startAllowed();
    const QString path = dir.filePath(QStringLiteral("readonly.ics"));
    const QByteArray empty = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nEND:VCALENDAR\r\n";
    {
        // The inner block closes the file, and so writes it out, before the store is pointed at
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(empty);
    }
    // The last argument says whether the calendar is writable; here it isn't.
    ASSERT_TRUE(SourceRegistryClient::createFileCalendar(QStringLiteral("readonly-cal"),
                                                         QStringLiteral("Archive"), path, false));
    // Waits on the store's own list, since the service leaves read-only calendars out and would
    // never show this one.
    ASSERT_TRUE(waitFor([&] {
        for (const auto& c : service->store().calendars())
            if (c.calendarIdentifier == QStringLiteral("readonly-cal")) return true;
        return false;
    }));
    EXPECT_EQ(calendarTitles(), QStringList{QStringLiteral("Personal")});

    // Compared again at the end: a refused save must not land in the default calendar either.
    const QString personalBefore = exportOf(kPersonal);
    EventDraft draft(test::utc(2025, 3, 10, 9), builtIn(QStringLiteral("London")));
    draft.title = QStringLiteral("Must not be written");
    struct Case {
        QString id, title;
    };
    for (const Case& c : {Case{QStringLiteral("readonly-cal"), QStringLiteral("Archive")},
                          Case{QStringLiteral("birthdays"), QStringLiteral("Birthdays & Anniversaries")}}) {
        SCOPED_TRACE(c.id.toStdString());
        const auto result = save(draft, c.id);
        ASSERT_TRUE(std::holds_alternative<CalendarService::SaveError>(result));
        // The message names the calendar by its title, not its identifier, even though the service
        // doesn't list it.
        EXPECT_EQ(std::get<CalendarService::SaveError>(result).message,
                  QStringLiteral("The calendar \u201c%1\u201d is read-only.").arg(c.title));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Must not be written"));
    EXPECT_EQ(exportOf(kPersonal), personalBefore);
}

TEST_F(CalendarStoreService, CalendarsOfOtherApplicationsFollowWithoutAsking) {
    startAllowed();
    int changes = 0;
    QObject::connect(service.get(), &CalendarService::calendarsChanged, [&] { ++changes; });
    // Created out of order on purpose, so that the expected order can only come from sorting.
    for (const auto& [uid, title] : {std::pair{"work", "Work"}, std::pair{"errands", "errands"},
                                     std::pair{"team10", "Team 10"}, std::pair{"team9", "Team 9"}})
        ASSERT_TRUE(SourceRegistryClient::createCalendar(QString::fromLatin1(uid), QString::fromLatin1(title),
                                                         QStringLiteral("#3465a4")));
    // Case-insensitive, digits by value, stable.
    const QStringList sorted{QStringLiteral("errands"), QStringLiteral("Personal"), QStringLiteral("Team 9"),
                             QStringLiteral("Team 10"), QStringLiteral("Work")};
    // Waits for the complete list, because the calendars are added one by one and shorter lists
    // may show up in between.
    ASSERT_TRUE(waitFor([&] { return calendarTitles() == sorted; }))
        << calendarTitles().join(u',').toStdString();
    EXPECT_GT(changes, 0);
    // Index 2 is "Team 9" in the sorted list, one of the calendars created with this colour.
    EXPECT_EQ(service->calendars()[2].color, QStringLiteral("#3465a4"));

    // Switching a calendar off, switching it on and removing it must each reach the running
    // service. Every step is waited for before the next, so that changes can't hide one another.
    ASSERT_TRUE(SourceRegistryClient::setEnabled(QStringLiteral("work"), QStringLiteral("Work"), false));
    ASSERT_TRUE(waitFor([&] { return !calendarTitles().contains(QStringLiteral("Work")); }));
    ASSERT_TRUE(SourceRegistryClient::setEnabled(QStringLiteral("work"), QStringLiteral("Work"), true));
    ASSERT_TRUE(waitFor([&] { return calendarTitles().contains(QStringLiteral("Work")); }));
    ASSERT_TRUE(SourceRegistryClient::remove(QStringLiteral("team9")));
    ASSERT_TRUE(waitFor([&] { return !calendarTitles().contains(QStringLiteral("Team 9")); }));
}

TEST_F(CalendarStoreService, CalendarTurningReadOnlyLeavesTheList) {
    startAllowed();
    const QString path = dir.filePath(QStringLiteral("shared.ics"));
    ASSERT_TRUE(SourceRegistryClient::createFileCalendar(QStringLiteral("shared"), QStringLiteral("Shared"),
                                                         path, true));
    ASSERT_TRUE(waitFor([&] { return calendarTitles().contains(QStringLiteral("Shared")); }));
    // The same calendar is written again with the writable flag now false. It stays in the
    // registry but has to leave the list of the service.
    ASSERT_TRUE(SourceRegistryClient::rewriteFileCalendar(QStringLiteral("shared"), QStringLiteral("Shared"),
                                                          path, false));
    ASSERT_TRUE(waitFor([&] { return !calendarTitles().contains(QStringLiteral("Shared")); }));
}

TEST_F(CalendarStoreService, DeletedCalendarFallsBackToTheDefault) {
    startAllowed();
    ASSERT_TRUE(SourceRegistryClient::createCalendar(QStringLiteral("gone"), QStringLiteral("Gone"),
                                                     QStringLiteral("#ff0000")));
    ASSERT_TRUE(waitFor([&] { return calendarTitles().contains(QStringLiteral("Gone")); }));
    ASSERT_TRUE(SourceRegistryClient::remove(QStringLiteral("gone")));
    // The service must have noticed the removal before the save, or the identifier would still
    // belong to a listed calendar.
    ASSERT_TRUE(waitFor([&] { return !calendarTitles().contains(QStringLiteral("Gone")); }));

    EventDraft draft(test::utc(2025, 3, 10, 9), builtIn(QStringLiteral("London")));
    draft.title = QStringLiteral("Lands in Personal");
    const auto result = save(draft, QStringLiteral("gone"));
    ASSERT_TRUE(std::holds_alternative<CalendarService::Calendar>(result));
    // The result names the calendar really used, not the one asked for. An unknown identifier
    // falls back to the default, whereas a known read-only one is refused.
    EXPECT_EQ(std::get<CalendarService::Calendar>(result).calendarIdentifier, kPersonal);
    EXPECT_TRUE(exportOf(kPersonal).contains(QStringLiteral("SUMMARY:Lands in Personal")));
}

TEST_F(CalendarStoreService, AccessIsAskedOnceAndRemembered) {
    struct Case {
        bool allow;
        CalendarService::Access access;
        int calendars;
    };
    for (const Case& c :
         {Case{true, CalendarService::Access::granted, 1}, Case{false, CalendarService::Access::denied, 0}}) {
        SCOPED_TRACE(c.allow ? "allowed" : "refused");
        // Both cases share one access file, so the answer left by the first has to be cleared.
        record().setAnswer(CalendarAccessRecord::Answer::notAsked);
        service = std::make_unique<CalendarService>(record());
        EXPECT_EQ(service->access(), CalendarService::Access::notDetermined);
        EXPECT_EQ(service->store().state(), CalendarStore::State::closed);
        EXPECT_FALSE(service->defaultCalendarID().has_value());

        int asked = 0;
        // Keeps the prompt's callback, so the test decides when the question is answered and can
        // look at the state while it is open.
        std::function<void(bool)> answer;
        service->setAccessPrompt([&](std::function<void(bool)> a) {
            ++asked;
            answer = std::move(a);
        });
        int done = 0;
        service->requestAccess([&] { ++done; });
        service->requestAccess([&] { ++done; });  // while the question is open: asked once
        ASSERT_EQ(asked, 1);
        EXPECT_EQ(done, 0);
        answer(c.allow);
        // One answer completes both waiting requests.
        ASSERT_TRUE(waitFor([&] { return done == 2; }));
        EXPECT_EQ(service->access(), c.access);
        EXPECT_EQ(service->calendars().size(), c.calendars);
        EXPECT_EQ(service->defaultCalendarID(), c.allow ? std::optional(kPersonal) : std::nullopt);

        // Asked once: later requests and later starts take the recorded answer.
        service->requestAccess([&] { ++done; });
        ASSERT_TRUE(waitFor([&] { return done == 3; }));
        // A new service over the same file stands for the next start of the application. Its
        // prompt would raise `asked`, which must stay at 1.
        service = std::make_unique<CalendarService>(record());
        service->setAccessPrompt([&](std::function<void(bool)>) { ++asked; });
        service->requestAccess();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(service->access(), c.access);
        if (!c.allow) {
            EXPECT_EQ(service->store().state(), CalendarStore::State::closed)
                << "refused, yet the store was opened";
            std::optional<CalendarService::SaveResult> result;
            service->save(EventDraft(0, builtIn(QStringLiteral("London"))), kPersonal, {},
                          [&](CalendarService::SaveResult r) { result = r; });
            // Looked at without waiting: with access refused, the error has to be there by the
            // time save() returns.
            ASSERT_TRUE(result && std::holds_alternative<CalendarService::SaveError>(*result));
        }
    }
}

TEST_F(CalendarStoreService, RevokingAndAllowingAgainTakeEffectAtOnce) {
    startAllowed();
    service->setAccessAllowed(false);
    EXPECT_EQ(service->access(), CalendarService::Access::denied);
    // Withdrawing access empties the list at once, with no wait, and the refusal is stored for the
    // next start.
    EXPECT_TRUE(service->calendars().isEmpty());
    EXPECT_EQ(record().answer(), CalendarAccessRecord::Answer::refused);
    service->setAccessAllowed(true);
    EXPECT_EQ(service->access(), CalendarService::Access::granted);
    // Access is granted at once, but the calendars may take a moment to come back, hence the wait.
    ASSERT_TRUE(waitFor([&] { return service->calendars().size() == 1; }));
}

// Runs itself again with a bus address that leads nowhere: the store is unreachable. That is
// the store's problem, told in its words, not a matter of access.
TEST_F(CalendarStoreService, NoStoreIsToldAsSuchAndSavingSaysSo) {
    // Set only in the child process started below. It selects the checks and also keeps the child
    // from starting another one.
    if (qEnvironmentVariableIsSet("HORLUNE_NO_STORE")) {
        CalendarAccessRecord r = record();
        r.setAnswer(CalendarAccessRecord::Answer::allowed);
        service = std::make_unique<CalendarService>(r);
        int done = 0;
        service->requestAccess([&] { ++done; });
        ASSERT_TRUE(waitFor([&] { return done == 1; }));
        EXPECT_EQ(service->store().state(), CalendarStore::State::unreachable);
        // An unreachable store leaves the access answer alone and ends the loading state, so the
        // person is told about the store and not about permission.
        EXPECT_EQ(service->access(), CalendarService::Access::granted);
        EXPECT_FALSE(service->isLoading());
        EXPECT_FALSE(service->storeProblem().isEmpty());
        EXPECT_TRUE(service->calendars().isEmpty());
        const auto result = save(EventDraft(0, builtIn(QStringLiteral("London"))), kPersonal);
        ASSERT_TRUE(std::holds_alternative<CalendarService::SaveError>(result));
        EXPECT_EQ(std::get<CalendarService::SaveError>(result).message,
                  QStringLiteral("No calendar store is running."));
        return;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HORLUNE_NO_STORE"), QStringLiteral("1"));
    // Nothing creates a socket at this path inside the test's own directory, so connecting fails.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-bus")));
    child.setProcessEnvironment(env);
    // Lets the child's output through, so a failed check in there can be read in this test's log.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CalendarStoreService.NoStoreIsToldAsSuchAndSavingSaysSo")});
    // Longer than the two waits the child can go through, 20 seconds each, so it can report its
    // own timeout before it is given up.
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0);
}

}  // namespace
