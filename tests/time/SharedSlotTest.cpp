/*
 * Checks the plain text and the calendar file made for one slot of time. The text is compared with
 * literal strings for three zones and two languages. The bytes from CalendarFile::write() go to
 * libical instead of a reader of our own, so a mistake in writing can't be hidden by the same
 * mistake in reading. parse() copies the timed cases' values out of libical's tree and frees it,
 * while the all-day test walks the tree itself because it also needs date flags, the place, the
 * link and the alarm.
 */
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <tuple>

#include "support/PinnedSystemContext.h"
#include "time/CalendarFile.h"
#include "time/SharedSlot.h"

namespace horlune {
namespace {

using test::utc;

City city(const QString& name, const QString& id) {
    return City(name, QString(), id);
}

// The order matters: the text has one line per city in this order, and the German check picks
// Delhi by its index.
const QList<City> kTeam{city(u"New York"_qs, u"America/New_York"_qs),
                        city(u"Helsinki"_qs, u"Europe/Helsinki"_qs), city(u"Delhi"_qs, u"Asia/Kolkata"_qs)};

// Each city's reading of the slot with its zone, in the user's language.
TEST(SharedSlot, TextHasEveryCitysTime) {
    // 14:00 UTC is 9:00 in New York (UTC-5), 16:00 in Helsinki (UTC+2) and 19:30 in Delhi
    // (UTC+5:30). The expected strings spell the thin and narrow no-break spaces as escapes
    // because they look like ordinary ones.
    const SharedSlot slot(utc(2026, 1, 14, 14), utc(2026, 1, 14, 15), kTeam, u"en_US"_qs);
    EXPECT_EQ(slot.text(),
              u"New York: Wed, Jan 14, 9:00\u2009\u2013\u200910:00\u202fAM EST\n"
              u"Helsinki: Wed, Jan 14, 4:00\u2009\u2013\u20095:00\u202fPM GMT+2\n"
              u"Delhi: Wed, Jan 14, 7:30\u2009\u2013\u20098:30\u202fPM GMT+5:30"_qs);
    // 22:30 UTC plus 5:30 is 04:00 the next day, so Delhi's date must move to the 15th while the
    // UTC date is still the 14th.
    const SharedSlot german(utc(2026, 1, 14, 22, 30), utc(2026, 1, 14, 23, 30), kTeam, u"de_DE"_qs);
    EXPECT_EQ(german.text().section(u'\n', 2, 2), u"Delhi: Do., 15. Jan., 04:00\u201305:00 Uhr GMT+5:30"_qs);
}

struct Parsed {
    Instant start = 0, end = 0;
    QString summary, description, uid;
};

// Input that libical rejects, or a calendar without an event, gives the default Parsed; its null
// uid then fails the caller's comparison.
Parsed parse(const QByteArray& file) {
    Parsed out;
    icalcomponent* calendar = icalparser_parse_string(file.constData());
    if (!calendar) return out;
    icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    if (event) {
        // icaltime_as_timet() takes the fields as UTC whatever zone they carry, so a time written
        // as a local reading would come back as another instant.
        const auto instant = [](icaltimetype t) { return fromUnixSeconds(double(icaltime_as_timet(t))); };
        out.start = instant(icalcomponent_get_dtstart(event));
        out.end = instant(icalcomponent_get_dtend(event));
        out.summary = QString::fromUtf8(icalcomponent_get_summary(event));
        out.description = QString::fromUtf8(icalcomponent_get_description(event));
        out.uid = QString::fromUtf8(icalcomponent_get_uid(event));
    }
    // Frees the event along with the calendar. The strings above are already QString copies and
    // outlive it.
    icalcomponent_free(calendar);
    return out;
}

// What a calendar program reads back is what was written: times in UTC, text with the
// characters iCalendar escapes, long lines folded between characters.
TEST(CalendarFile, ReadsBackAsWritten) {
    struct Case {
        const char* what;
        Instant start, end;
        QString title, description;
    };
    // New York's clocks jump at 07:00 UTC on 8 March 2026, so the first slot reads 1:30 to 3:30
    // there though it lasts one hour. The long title is 12 times 25 bytes, 300 before escaping,
    // and must be folded several times.
    const Case cases[] = {
        {"across New York's change", utc(2026, 3, 8, 6, 30), utc(2026, 3, 8, 7, 30), u"Plan"_qs,
         u"one line"_qs},
        {"escapes", utc(2026, 1, 14, 14), utc(2026, 1, 14, 15), u"Review, part 1; notes \\ more"_qs,
         u"New York: 9:00\nDelhi: 19:30\r\nend"_qs},
        {"long non-Latin", utc(2026, 1, 14, 14), utc(2026, 1, 14, 15),
         QString(u"東京、大阪と会議,"_qs).repeated(12), u"حجز الاجتماع\n"_qs.repeated(10)},
    };
    for (const Case& c : cases) {
        const QUuid id = QUuid::createUuid();
        CalendarFile::Event event;
        event.id = id;
        event.title = c.title;
        event.start = c.start;
        event.end = c.end;
        event.description = c.description;
        event.stamp = c.start;
        const QByteArray file = CalendarFile::write(event);
        for (const QByteArray& line : file.split('\n')) {
            EXPECT_LE(line.size(), 76) << c.what;  // 75 octets and the CR
            // A fold inside a UTF-8 sequence would decode to the replacement character here.
            // Reading the file back can't show it, since unfolding joins the bytes again.
            EXPECT_FALSE(QString::fromUtf8(line).contains(QChar::ReplacementCharacter)) << c.what;
        }
        const Parsed p = parse(file);
        EXPECT_EQ(p.start, c.start) << c.what;
        EXPECT_EQ(p.end, c.end) << c.what;
        EXPECT_EQ(p.summary, c.title) << c.what;
        // iCalendar has one escape for a line break, so CRLF comes back as a plain LF. The copy is
        // needed because replace() changes the string in place.
        EXPECT_EQ(p.description, QString(c.description).replace(u"\r\n"_qs, u"\n"_qs)) << c.what;
        EXPECT_EQ(p.uid, id.toString(QUuid::WithoutBraces)) << c.what;
    }
}

// An all-day event keeps its dates (the last exclusive), and the place, the link and the
// reminder reach the calendar program.
TEST(CalendarFile, AllDayWithPlaceLinkAndReminder) {
    CalendarFile::Event event;
    event.id = QUuid::createUuid();
    event.title = u"Offsite, day 1; Tōkyō"_qs;
    event.stamp = utc(2026, 1, 2, 9);
    event.firstDay = QDate(2026, 3, 7);
    // The event covers 7 and 8 March; the 9th is the first day after it.
    event.endDayExclusive = QDate(2026, 3, 9);
    event.location = u"Room 4, floor 2"_qs;
    event.url = u"https://example.com/meet?a=1,b=2"_qs;
    // In seconds from the start; negative means before it, here 900 seconds.
    event.alarmOffset = -15 * 60;
    const QByteArray file = CalendarFile::write(event);
    icalcomponent* calendar = icalparser_parse_string(file.constData());
    // ASSERT leaves the test at once, so the libical calls below never get a null calendar.
    ASSERT_NE(calendar, nullptr);
    icalcomponent* vevent = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    ASSERT_NE(vevent, nullptr);
    const icaltimetype start = icalcomponent_get_dtstart(vevent), end = icalcomponent_get_dtend(vevent);
    EXPECT_TRUE(start.is_date);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::tuple{start.year, start.month, start.day}), (std::tuple{2026, 3, 7}));
    EXPECT_TRUE(end.is_date);
    EXPECT_EQ((std::tuple{end.year, end.month, end.day}), (std::tuple{2026, 3, 9}));
    EXPECT_EQ(QString::fromUtf8(icalcomponent_get_summary(vevent)), event.title);
    EXPECT_EQ(QString::fromUtf8(icalcomponent_get_location(vevent)), event.location);
    icalproperty* url = icalcomponent_get_first_property(vevent, ICAL_URL_PROPERTY);
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(QString::fromUtf8(icalproperty_get_url(url)), event.url);
    icalcomponent* alarm = icalcomponent_get_first_component(vevent, ICAL_VALARM_COMPONENT);
    ASSERT_NE(alarm, nullptr);
    const icaltriggertype trigger =
        icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
    EXPECT_EQ(icaldurationtype_as_int(trigger.duration), -15 * 60);
    icalcomponent_free(calendar);
}

}  // namespace
}  // namespace horlune
