// The calendar service's rules that need no calendar store; the store itself is tested in
// store/ on a private session bus.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "calendar/CalendarService.h"
#include "platform/CalendarAppLauncher.h"
#include "support/BuiltInCities.h"
#include "support/PinnedSystemContext.h"
#include "support/TempPreferences.h"

using namespace horlune;

namespace {

using test::builtIn;

// Sets the year, month and day and leaves every other field at its default, which is how the
// all-day cases write their expected dates.
DateComponents day(int year, int month, int d) {
    DateComponents c;
    c.year = year;
    c.month = month;
    c.day = d;
    return c;
}

// Compares the date alone, so whatever the other fields of either value hold has no effect on the
// result.
bool sameDay(const DateComponents& a, const DateComponents& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Colour and the last flag are the same for each calendar built here, so the sorting and grouping
// cases differ in identifier, title and source alone. A source of nullopt is the case that ends up
// under "Other".
CalendarService::Calendar calendar(const QString& id, const QString& title, std::optional<QString> source) {
    return {id, title, QStringLiteral("#ff0000"), std::move(source), true};
}

// Keeps the list's order, so one comparison of the result checks both which calendars are there
// and how they are ordered.
QStringList ids(const QList<CalendarService::Calendar>& calendars) {
    QStringList out;
    for (const auto& c : calendars) out << c.calendarIdentifier;
    return out;
}

class CalendarServiceRules : public ::testing::Test {
protected:
    // The pinned zone is Berlin while the drafts below belong to London, New York and Tokyo. A
    // date worked out in the system's zone would show in the Tokyo case: 20:00 UTC is still 5
    // March in Berlin but already 6 March in Tokyo.
    test::PinnedSystemContext context{test::utc(2025, 3, 6, 12), QStringLiteral("Europe/Berlin"),
                                      QStringLiteral("en_US")};
    // Must stay declared before the record, whose initializer takes its path from this directory.
    // Each test gets a new fixture and so a new directory, with no answer left over from another
    // test.
    QTemporaryDir dir;
    CalendarAccessRecord record{dir.filePath(QStringLiteral("access.conf"))};
};

// Checks how newEvent turns the draft's free text into the store's fields: surrounding white space
// is cut, a title with nothing left becomes "New Event", and an empty location or link becomes
// nullopt, not an empty string.
TEST_F(CalendarServiceRules, EventTexts) {
    const QList<City> cities{builtIn(QStringLiteral("London")), builtIn(QStringLiteral("Tokyo"))};
    struct Case {
        const char* name;
        QString title, location, url, notes;
        bool includeWorldTimes;
        QString summary;
        std::optional<QString> expectedLocation, expectedUrl;
    };
    const QList<Case> cases = {
        {"trimmed", QStringLiteral(" \n Standup \t"), QStringLiteral("  Room 1 "),
         QStringLiteral(" example.org "), QStringLiteral("x"), true, QStringLiteral("Standup"),
         QStringLiteral("Room 1"), QStringLiteral("https://example.org")},
        {"blank", QStringLiteral(" \n\t "), QStringLiteral("   "), QStringLiteral("  "), QString(), true,
         QStringLiteral("New Event"), std::nullopt, std::nullopt},
        {"link with a path and a query", QStringLiteral("A"), QString(),
         QStringLiteral("example.org/a b?q=1&r=\u00e4"), QString(), false, QStringLiteral("A"), std::nullopt,
         std::nullopt},
        {"non-ASCII link", QStringLiteral("A"), QString(), QStringLiteral("example.org/\u00e4"), QString(),
         false, QStringLiteral("A"), std::nullopt, QStringLiteral("https://example.org/%C3%A4")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventDraft draft(test::utc(2025, 3, 10, 9), builtIn(QStringLiteral("London")));
        draft.title = c.title;
        draft.location = c.location;
        draft.url = c.url;
        draft.notes = c.notes;
        draft.includeWorldTimes = c.includeWorldTimes;
        const CalendarStore::NewEvent e = CalendarService::newEvent(draft, cities, QStringLiteral("en_US"));
        EXPECT_EQ(e.summary, c.summary);
        EXPECT_EQ(e.location, c.expectedLocation);
        EXPECT_EQ(e.url, c.expectedUrl);
        // The expected text comes from the draft itself with the same cities and locale, so this
        // pins that newEvent passes the composed notes on unchanged, with and without world times.
        // It does not pin their wording.
        EXPECT_EQ(e.description, draft.composedNotes(cities, QStringLiteral("en_US")));
    }
}

// A timed event carries the draft's two instants as they are, plus the zone of its city. The alarm
// is an offset in seconds from the start, negative when it comes earlier: one day before is -24 *
// 3600 = -86400.
TEST_F(CalendarServiceRules, EventTimesAndAlarm) {
    const City newYork = builtIn(QStringLiteral("New York"));
    EventDraft timed(test::utc(2025, 3, 10, 13), newYork);
    timed.alert = EventDraft::Alert::oneDay;
    const CalendarStore::NewEvent t = CalendarService::newEvent(timed, {}, QStringLiteral("en_US"));
    EXPECT_FALSE(t.isAllDay);
    EXPECT_EQ(t.start, timed.start);
    EXPECT_EQ(t.end, timed.end);
    ASSERT_TRUE(t.zone.has_value());
    EXPECT_EQ(t.zone->identifier(), QStringLiteral("America/New_York"));
    EXPECT_EQ(t.alarmOffset, -86400);

    // The same draft is used again with another alert. No alert must give nullopt and an alert at
    // the start must give 0; testing the offset for zero would mix the two up.
    timed.alert = EventDraft::Alert::none;
    EXPECT_EQ(CalendarService::newEvent(timed, {}, QStringLiteral("en_US")).alarmOffset, std::nullopt);
    timed.alert = EventDraft::Alert::atStart;
    EXPECT_EQ(CalendarService::newEvent(timed, {}, QStringLiteral("en_US")).alarmOffset, 0);
}

// An all-day event is stored as dates, with an end that is not part of the event. Both dates are
// read from the instants in the zone of the draft's city, and one day is then added to the last.
TEST_F(CalendarServiceRules, AllDayEndIsTheDayAfterTheLastDay) {
    struct Case {
        const char* name;
        QString city;
        Instant start, end;
        DateComponents first, endExclusive;
    };
    // Two traces: in Tokyo, 20:00 UTC on 5 March is 05:00 on 6 March, so the event starts on the
    // 6th and ends before the 7th. For the leap day the last date is 29 February 2024, and the day
    // after it is 1 March, not 30 February.
    const QList<Case> cases = {
        {"one day", QStringLiteral("New York"), test::utc(2025, 3, 5, 15), test::utc(2025, 3, 5, 15),
         day(2025, 3, 5), day(2025, 3, 6)},
        {"two days", QStringLiteral("New York"), test::utc(2025, 3, 5, 15), test::utc(2025, 3, 6, 15),
         day(2025, 3, 5), day(2025, 3, 7)},
        {"the zone's days", QStringLiteral("Tokyo"), test::utc(2025, 3, 5, 20), test::utc(2025, 3, 5, 20),
         day(2025, 3, 6), day(2025, 3, 7)},
        {"year end", QStringLiteral("London"), test::utc(2025, 12, 31, 12), test::utc(2025, 12, 31, 12),
         day(2025, 12, 31), day(2026, 1, 1)},
        {"leap day", QStringLiteral("London"), test::utc(2024, 2, 28, 12), test::utc(2024, 2, 29, 12),
         day(2024, 2, 28), day(2024, 3, 1)},
        // A day of 23 hours: the dates do not care.
        {"spring forward", QStringLiteral("New York"), test::utc(2025, 3, 9, 15), test::utc(2025, 3, 9, 15),
         day(2025, 3, 9), day(2025, 3, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventDraft draft(c.start, builtIn(c.city));
        // Replaces the end the constructor chose. In the one-day cases it equals the start, which
        // for an all-day event still means one whole day.
        draft.end = c.end;
        draft.isAllDay = true;
        draft.notes = QStringLiteral("n");
        const CalendarStore::NewEvent e =
            CalendarService::newEvent(draft, {builtIn(QStringLiteral("London"))}, QStringLiteral("en_US"));
        EXPECT_TRUE(e.isAllDay);
        EXPECT_TRUE(sameDay(e.startDay, c.first));
        // The date is streamed because a failed check of a bool would otherwise say no more than
        // false.
        EXPECT_TRUE(sameDay(e.endDayExclusive, c.endExclusive))
            << e.endDayExclusive.year << '-' << e.endDayExclusive.month << '-' << e.endDayExclusive.day;
        // Dates belong to no zone, so none is passed on. The notes stay exactly "n" although a
        // city is given: world times are not added to an all-day event.
        EXPECT_FALSE(e.zone.has_value());
        EXPECT_EQ(e.description, QStringLiteral("n"));
    }
}

TEST_F(CalendarServiceRules, CalendarsByTitleAndSectionsBySource) {
    const QList<CalendarService::Calendar> calendars{
        calendar(QStringLiteral("w"), QStringLiteral("Work"), QStringLiteral("Google")),
        calendar(QStringLiteral("t10"), QStringLiteral("Team 10"), QStringLiteral("On This Computer")),
        calendar(QStringLiteral("p"), QStringLiteral("personal"), std::nullopt),
        calendar(QStringLiteral("t9"), QStringLiteral("Team 9"), QStringLiteral("On This Computer")),
        calendar(QStringLiteral("w2"), QStringLiteral("Work"), QStringLiteral("On This Computer")),
        calendar(QStringLiteral("a"), QStringLiteral("\u00c9t\u00e9"), QStringLiteral("google")),
    };
    // The order follows the locale: case and accents do not push a title to the end, and digits
    // compare as numbers, so Team 9 precedes Team 10. Plain code unit order would give Team 10,
    // Team 9, Work, Work, personal, Été. The two equal titles come out as w, then w2, as they went
    // in.
    const auto sorted = CalendarService::sortedByTitle(calendars, QStringLiteral("en_US"));
    EXPECT_EQ(ids(sorted), (QStringList{QStringLiteral("a"), QStringLiteral("p"), QStringLiteral("t9"),
                                        QStringLiteral("t10"), QStringLiteral("w"), QStringLiteral("w2")}));

    // Takes the sorted list, since the sections take over the order of what they are given. The
    // calendar without a source is put under "Other".
    const auto groups = CalendarService::groupedBySource(sorted, QStringLiteral("en_US"));
    QStringList titles;
    // Flattens a section to "title:id,id", so that one list comparison covers the sections, their
    // order and their contents.
    for (const auto& g : groups) titles << g.title + u':' + ids(g.calendars).join(u',');
    // "google" and "Google" are two sources; each section keeps the service's order.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("google:a"), QStringLiteral("Google:w"),
                                   QStringLiteral("On This Computer:t9,t10,w2"), QStringLiteral("Other:p")}));
    EXPECT_TRUE(CalendarService::groupedBySource({}, QStringLiteral("en_US")).isEmpty());
}

// The record starts at notAsked because nothing has been written to its path yet.
TEST_F(CalendarServiceRules, AccessRecordKeepsTheAnswerBesideThePreferences) {
    EXPECT_EQ(record.answer(), CalendarAccessRecord::Answer::notAsked);
    for (auto answer : {CalendarAccessRecord::Answer::allowed, CalendarAccessRecord::Answer::refused,
                        CalendarAccessRecord::Answer::notAsked}) {
        // A second record on the same path reads the answer back, which shows that it reached the
        // disk. Ending with notAsked shows that an earlier answer can be taken back as well.
        record.setAnswer(answer);
        EXPECT_EQ(CalendarAccessRecord(record.filePath()).answer(), answer);
    }
    QFile damaged(record.filePath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[calendar]\nevents=perhaps\n");
    // Closing flushes the text to the disk, and it has to happen before the record reads the file.
    // A word the record does not know counts as notAsked, so a damaged file can never pass for
    // permission.
    damaged.close();
    EXPECT_EQ(record.answer(), CalendarAccessRecord::Answer::notAsked);

    test::TempPreferences preferences;
    const CalendarAccessRecord beside = CalendarAccessRecord::besidePreferences(*preferences.store);
    // Same folder but another file name, so that writing the answer cannot overwrite the
    // preferences.
    EXPECT_NE(beside.filePath(), preferences.store->filePath());
    EXPECT_EQ(QFileInfo(beside.filePath()).dir(), QFileInfo(preferences.store->filePath()).dir());
}

// Never asked or refused: the store is never opened, so none of this needs one.
TEST_F(CalendarServiceRules, WithoutAllowingNothingTouchesTheStore) {
    CalendarService notAsked(record);
    EXPECT_EQ(notAsked.access(), CalendarService::Access::notDetermined);
    EXPECT_TRUE(notAsked.calendars().isEmpty());
    EXPECT_FALSE(notAsked.defaultCalendarID().has_value());
    // With no one to ask, the request ends without an answer.
    bool done = false;
    // No prompt has been set on this service. The callback then runs before requestAccess returns,
    // which is why done can be checked without an event loop.
    notAsked.requestAccess([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(notAsked.access(), CalendarService::Access::notDetermined);
    EXPECT_EQ(notAsked.store().state(), CalendarStore::State::closed);

    // Written before the second service is built, which then starts out as denied.
    record.setAnswer(CalendarAccessRecord::Answer::refused);
    CalendarService refused(record);
    EXPECT_EQ(refused.access(), CalendarService::Access::denied);
    bool opened = false;
    refused.setPrivacySettingsOpener([&] { opened = true; });
    refused.openPrivacySettings();
    EXPECT_TRUE(opened);
    // Stays empty until the callback has run. The first assertion below guards the dereference and
    // the second guards std::get, so the order of the three checks matters.
    std::optional<CalendarService::SaveResult> result;
    // The draft's start of 0 and the calendar's name play no part: without access, save answers
    // with an error at once and leaves the store closed.
    refused.save(EventDraft(0, builtIn(QStringLiteral("London"))), QStringLiteral("system-calendar"), {},
                 [&](CalendarService::SaveResult r) { result = r; });
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(std::holds_alternative<CalendarService::SaveError>(*result));
    EXPECT_EQ(std::get<CalendarService::SaveError>(*result).message,
              QStringLiteral("Horlune doesn't have full access to your calendars."));
    EXPECT_EQ(refused.store().state(), CalendarStore::State::closed);
}

// The desktop's handler wins even when it is not in the installed list. Without one, GNOME
// Calendar is preferred to Evolution wherever they stand in that list, and an unrelated
// application is not chosen: with gedit alone the result is empty.
TEST(CalendarAppLauncherChoice, HandlerFirstThenInstalledFallbacks) {
    const QString gnome = QStringLiteral("org.gnome.Calendar.desktop");
    const QString evolution = QStringLiteral("org.gnome.Evolution.desktop");
    struct Case {
        QString handler;
        QStringList installed;
        QString chosen;
    };
    for (const Case& c : {
             Case{QStringLiteral("thunderbird.desktop"),
                  {gnome, evolution},
                  QStringLiteral("thunderbird.desktop")},
             Case{{}, {QStringLiteral("gedit.desktop"), evolution, gnome}, gnome},
             Case{{}, {evolution}, evolution},
             Case{{}, {QStringLiteral("gedit.desktop")}, {}},
         }) {
        EXPECT_EQ(CalendarAppLauncher::chooseApplicationID(c.handler, c.installed), c.chosen);
    }
}

}  // namespace
