#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"
#include "time/EventDraft.h"

namespace horlune {
namespace {

using test::utc;
using Alert = EventDraft::Alert;

TimeZone zone(const char* id) {
    return *TimeZoneDatabase::shared().zone(QString::fromLatin1(id));
}

const City kTokyo(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs);
const City kLondon(u"London"_qs, u"United Kingdom"_qs, u"Europe/London"_qs);
const City kNewYork(u"New York"_qs, u"United States"_qs, u"America/New_York"_qs, u"HQ"_qs);
const City kBerlin(u"Berlin"_qs, u"Germany"_qs, u"Europe/Berlin"_qs);
const City kKiritimati(u"Kiritimati"_qs, u"Kiribati"_qs, u"Pacific/Kiritimati"_qs);  // UTC+14
const City kAtlantis(u"Atlantis"_qs, QString(), u"Ocean/Atlantis"_qs);               // no such zone

TEST(EventDraftAlert, RawValuesTitlesAndOffsets) {
    struct Case {
        Alert alert;
        int raw;
        QString title;
        std::optional<int> offset;
    };
    const Case cases[] = {
        {Alert::none, -1, u"None"_qs, std::nullopt},
        {Alert::atStart, 0, u"At time of event"_qs, 0},
        {Alert::fiveMinutes, 5, u"5 minutes before"_qs, -300},
        {Alert::fifteenMinutes, 15, u"15 minutes before"_qs, -900},
        {Alert::thirtyMinutes, 30, u"30 minutes before"_qs, -1800},
        {Alert::oneHour, 60, u"1 hour before"_qs, -3600},
        {Alert::oneDay, 1440, u"1 day before"_qs, -86400},
    };
    QList<Alert> inOrder;
    for (const Case& c : cases) {
        inOrder.append(c.alert);
        EXPECT_EQ(c.alert.rawValue(), c.raw);
        EXPECT_EQ(c.alert.title(), c.title) << c.raw;
        EXPECT_EQ(c.alert.alarmOffset(), c.offset) << c.raw;
        EXPECT_EQ(Alert::fromRawValue(c.raw), c.alert) << c.raw;
    }
    EXPECT_EQ(Alert::allCases(), inOrder);

    for (int raw : {-2, 1, 10, 14, 45, 120, 1439, 2880, -60})
        EXPECT_EQ(Alert::fromRawValue(raw), std::nullopt) << raw;
}

TEST(EventDraft, NewDraftIsAnHourWithFifteenMinuteAlertAndWorldTimes) {
    const Instant start = utc(2025, 1, 7, 14);
    const EventDraft a(start, kTokyo), b(start, kTokyo);
    EXPECT_FALSE(a.id.isNull());
    EXPECT_NE(a.id, b.id);
    EXPECT_NE(a, b);  // the ids alone tell them apart
    EXPECT_EQ(a.start, start);
    EXPECT_EQ(a.end, start + 3600);
    EXPECT_EQ(a.city, kTokyo);
    EXPECT_TRUE(a.title.isEmpty() && a.location.isEmpty() && a.url.isEmpty() && a.notes.isEmpty());
    EXPECT_FALSE(a.isAllDay);
    EXPECT_EQ(a.alert, Alert::fifteenMinutes);
    EXPECT_TRUE(a.includeWorldTimes);
}

TEST(EventDraft, EqualityTakesEveryField) {
    const EventDraft base(utc(2025, 1, 7, 14), kTokyo);
    EXPECT_EQ(EventDraft(base), base);
    const std::function<void(EventDraft&)> changes[] = {
        [](EventDraft& d) { d.id = QUuid::createUuid(); },
        [](EventDraft& d) { d.title = u"Standup"_qs; },
        [](EventDraft& d) { d.location = u"Room 4"_qs; },
        [](EventDraft& d) { d.url = u"example.com"_qs; },
        [](EventDraft& d) { d.notes = u" "_qs; },
        [](EventDraft& d) { d.start += 0.5; },
        [](EventDraft& d) { d.end += 60; },
        [](EventDraft& d) { d.city.customName = u"Office"_qs; },
        [](EventDraft& d) { d.isAllDay = true; },
        [](EventDraft& d) { d.alert = Alert::none; },
        [](EventDraft& d) { d.includeWorldTimes = false; },
    };
    int index = 0;
    for (const auto& change : changes) {
        EventDraft changed = base;
        change(changed);
        EXPECT_NE(changed, base) << "change " << index++;
    }
}

TEST(EventDraft, ForNowStartsAtTheNextHalfHour) {
    test::PinnedSystemContext context(0, u"Europe/Berlin"_qs);
    struct Case {
        Instant now;
        Instant start;
    };
    const Case cases[] = {
        {utc(2025, 1, 7, 10, 7, 30), utc(2025, 1, 7, 10, 30)},
        {utc(2025, 1, 7, 10, 30), utc(2025, 1, 7, 10, 30)},
        {utc(2025, 1, 7, 10, 30) + 0.001, utc(2025, 1, 7, 11)},
        {utc(2025, 1, 7, 10, 30) - 0.001, utc(2025, 1, 7, 10, 30)},
        {utc(2025, 1, 7, 23, 45), utc(2025, 1, 8)},
        // Before the reference date.
        {utc(2000, 12, 31, 23, 45), 0},
        {-0.5, 0},
        {-1800, -1800},
        {-1800.5, -1800},
        {-1799.5, 0},
        {utc(1990, 6, 15, 8, 1), utc(1990, 6, 15, 8, 30)},
    };
    for (const Case& c : cases) {
        const EventDraft d = EventDraft::forNow(c.now, {kBerlin}, zone("Europe/Berlin"));
        EXPECT_EQ(d.start, c.start) << std::fixed << c.now;
        EXPECT_FALSE(std::signbit(d.start) && d.start == 0) << "negative zero from " << c.now;
        EXPECT_EQ(d.end, c.start + 3600);
    }
}

TEST(EventDraft, ForNowTakesTheFirstCityOfTheCurrentZone) {
    test::PinnedSystemContext context(0, u"Europe/Berlin"_qs);
    const TimeZone berlin = zone("Europe/Berlin");
    const City otherBerlin(u"Office"_qs, u"Germany"_qs, u"Europe/Berlin"_qs);
    struct Case {
        const char* name;
        QList<City> cities;
        City expected;
    };
    const Case cases[] = {
        {"first match", {kTokyo, kBerlin, otherBerlin}, kBerlin},
        {"unknown identifier falls back to the current zone", {kTokyo, kAtlantis, kBerlin}, kAtlantis},
        {"none in the zone", {kTokyo, kNewYork}, City::localCity(berlin)},
        {"empty list", {}, City::localCity(berlin)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventDraft::forNow(utc(2025, 1, 7, 10), c.cities, berlin).city, c.expected) << c.name;

    // The fallback is the zone's own city, not some city of the list.
    const City local = EventDraft::forNow(0, {kTokyo, kNewYork}, berlin).city;
    EXPECT_EQ(local.timeZoneIdentifier, u"Europe/Berlin"_qs);
}

TEST(EventDraft, ForConversionKeepsTheDisplayedMinute) {
    test::PinnedSystemContext context(0, u"America/New_York"_qs);
    struct Case {
        Instant displayed;
        Instant start;
    };
    const Case cases[] = {
        {utc(2025, 1, 7, 14, 23, 45), utc(2025, 1, 7, 14, 23)},
        {utc(2025, 1, 7, 14, 23), utc(2025, 1, 7, 14, 23)},
        {utc(2025, 1, 7, 14, 23, 59) + 0.999, utc(2025, 1, 7, 14, 23)},
        {-0.5, -60},
        {-60, -60},
        {-59.5, -60},
    };
    for (const Case& c : cases) {
        const EventDraft d = EventDraft::forConversion(c.displayed, kTokyo, zone("America/New_York"));
        EXPECT_EQ(d.start, c.start) << std::fixed << c.displayed;
        EXPECT_EQ(d.end, c.start + 3600);
    }

    const City renamed(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs, u"Branch"_qs);
    EXPECT_EQ(EventDraft::forConversion(0, renamed, zone("America/New_York")).city, renamed);
    EXPECT_EQ(EventDraft::forConversion(0, std::nullopt, zone("America/New_York")).city,
              City::localCity(zone("America/New_York")));
}

TEST(EventDraft, ForCheckedTimeTakesTheEntrysMinuteAndCity) {
    const CheckedTime entry(utc(2025, 3, 30, 1, 30), kLondon, utc(2025, 3, 1));
    const EventDraft d = EventDraft::forCheckedTime(entry);
    EXPECT_EQ(d.start, entry.date);
    EXPECT_EQ(d.end, entry.date + 3600);
    EXPECT_EQ(d.city, kLondon);
    EXPECT_NE(d.id, entry.id);
}

TEST(EventDraft, Validity) {
    struct Case {
        const char* name;
        City city;
        bool isAllDay;
        Instant start;
        Instant end;
        bool valid;
    };
    const Instant t = utc(2025, 1, 7, 14);
    const Case cases[] = {
        {"timed, an hour", kTokyo, false, t, t + 3600, true},
        {"timed, a second", kTokyo, false, t, t + 1, true},
        {"timed, ends as it starts", kTokyo, false, t, t, false},
        {"timed, ends before", kTokyo, false, t, t - 60, false},
        {"all day, one day", kTokyo, true, t, t, true},
        {"all day, earlier hour of the same day", kTokyo, true, t, t - 3600, true},
        {"all day, three days", kTokyo, true, t, t + 2 * 86400, true},
        {"all day, the day before", kTokyo, true, t, t - 86400, false},
        // Kiritimati is UTC+14: 12:00 UTC is already 02:00 the next day there, 09:00 UTC is 23:00
        // of the day before. The same UTC day, but the end day is before the start day.
        {"all day, earlier day only in the event zone", kKiritimati, true, utc(2025, 1, 7, 12),
         utc(2025, 1, 7, 9), false},
        // And the reverse: different UTC days, the same day in Kiritimati (15:00 and 13:00).
        {"all day, earlier day only in UTC", kKiritimati, true, utc(2025, 1, 8, 1), utc(2025, 1, 7, 23),
         true},
    };
    for (const Case& c : cases) {
        EventDraft d(c.start, c.city);
        d.end = c.end;
        d.isAllDay = c.isAllDay;
        EXPECT_EQ(d.isValid(), c.valid) << c.name;
    }
}

TEST(EventDraft, AllDayDaysAreDaysOfTheEventZone) {
    EventDraft d(utc(2025, 1, 7, 12), kKiritimati);  // 02:00 on Jan 8 there
    d.end = utc(2025, 1, 9, 9);                      // 23:00 on Jan 9 there
    d.isAllDay = true;
    EXPECT_EQ(d.allDayStartDay(), utc(2025, 1, 7, 10));
    EXPECT_EQ(d.allDayEndDay(), utc(2025, 1, 8, 10));
}

TEST(EventDraft, WorldTimesInEachCity) {
    struct Case {
        const char* locale;
        Instant start;
        City city;
        QString text;
    };
    const Instant afternoonInTokyo = utc(2025, 1, 7, 5);
    const Instant lateInTokyo = utc(2025, 1, 7, 14, 30);
    const Case cases[] = {
        {"en_US", afternoonInTokyo, kTokyo, u"Tue, Jan 7, 2:00\u2009\u2013\u20093:00\u202fPM"_qs},
        {"en_US", afternoonInTokyo, kLondon, u"Tue, Jan 7, 5:00\u2009\u2013\u20096:00\u202fAM"_qs},
        {"en_US", afternoonInTokyo, kNewYork, u"Tue, Jan 7, 12:00\u2009\u2013\u20091:00\u202fAM"_qs},
        {"en_GB", afternoonInTokyo, kTokyo, u"Tue, 7 Jan, 14:00\u201315:00"_qs},
        {"en_GB", afternoonInTokyo, kNewYork, u"Tue, 7 Jan, 00:00\u201301:00"_qs},
        {"en_US", lateInTokyo, kTokyo,
         u"Tue, Jan 7, 11:30\u202fPM\u2009\u2013\u2009Wed, Jan 8, 12:30\u202fAM"_qs},
        {"en_GB", lateInTokyo, kTokyo, u"Tue, 7 Jan, 23:30\u2009\u2013\u2009Wed, 8 Jan, 00:30"_qs},
        // 01:30 EDT to 01:30 EST: both ends read the same, so both are written.
        {"en_US", utc(2025, 11, 2, 5, 30), kNewYork,
         u"Sun, Nov 2, 1:30\u202fAM\u2009\u2013\u2009Sun, Nov 2, 1:30\u202fAM"_qs},
    };
    for (const Case& c : cases) {
        const EventDraft d(c.start, kTokyo);
        const auto times = d.worldTimes({c.city}, QString::fromLatin1(c.locale));
        ASSERT_EQ(times.size(), 1);
        EXPECT_EQ(times[0].text, c.text) << c.locale << " " << c.city.name.toStdString();
    }
}

TEST(EventDraft, WorldTimesFollowTheListAndKeepTheEventsCity) {
    const EventDraft d(utc(2025, 1, 7, 5), kTokyo);
    EXPECT_TRUE(d.worldTimes({}, u"en_US"_qs).isEmpty());

    const auto times = d.worldTimes({kNewYork, kTokyo, kLondon}, u"en_US"_qs);
    ASSERT_EQ(times.size(), 3);
    EXPECT_EQ(times[0].city, kNewYork);
    EXPECT_EQ(times[1].city, kTokyo);
    EXPECT_EQ(times[2].city, kLondon);
    EXPECT_EQ(times[0].id(), kNewYork.id());
    EXPECT_EQ(times[1].text, u"Tue, Jan 7, 2:00\u2009\u2013\u20093:00\u202fPM"_qs);
}

TEST(EventDraft, NormalizedURL) {
    struct Case {
        QString typed;
        std::optional<QString> url;
    };
    const Case cases[] = {
        {u"example.com"_qs, u"https://example.com"_qs},
        {u"  example.com/path?q=1\t"_qs, u"https://example.com/path?q=1"_qs},
        {u"\t http://example.com \t"_qs, u"http://example.com"_qs},
        {u"localhost:8080"_qs, u"https://localhost:8080"_qs},
        {u"ftp://files.example.com/a.txt"_qs, u"ftp://files.example.com/a.txt"_qs},
        {u""_qs, std::nullopt},
        {u" \t  "_qs, std::nullopt},
        {u"://"_qs, std::nullopt},
        {u"  ://  "_qs, std::nullopt},
        {u"https://"_qs, std::nullopt},
        {u"file:///etc/passwd"_qs, std::nullopt},  // no host
        // Spaces inside are not URL text.
        {u"example.com/a b"_qs, std::nullopt},
        {u"exa mple.com"_qs, std::nullopt},
        // Blanks of every kind are trimmed (no-break, ideographic), line breaks are not.
        {u"\u00a0example.com\u3000"_qs, u"https://example.com"_qs},
        {u"\u2009https://example.com/x\u202f"_qs, u"https://example.com/x"_qs},
        {u"\nexample.com"_qs, std::nullopt},
        {u"example.com\r\n"_qs, std::nullopt},
        // Typed without "://", these become https addresses or nothing.
        {u"javascript:alert(1)"_qs, std::nullopt},
        {u"javascript:void(0)"_qs, std::nullopt},
        {u"data:text/html,hi"_qs, std::nullopt},
        {u"mailto:someone@example.com"_qs, u"https://mailto:someone@example.com"_qs},
    };
    for (const Case& c : cases) {
        EventDraft d(0, kTokyo);
        d.url = c.typed;
        const std::optional<QUrl> got = d.normalizedURL();
        EXPECT_EQ(got.has_value(), c.url.has_value()) << c.typed.toStdString();
        if (got && c.url) {
            EXPECT_EQ(got->toString(), *c.url);
        }
        if (got && !c.typed.contains(u"://"_qs)) {
            EXPECT_EQ(got->scheme(), u"https"_qs) << c.typed.toStdString();
        }
    }
}

TEST(EventDraft, ComposedNotes) {
    const QString header = u"Times in other cities:\n"_qs;
    const QString tokyo = u"Tokyo: Tue, Jan 7, 2:00\u2009\u2013\u20093:00\u202fPM"_qs;
    const QString london = u"London: Tue, Jan 7, 5:00\u2009\u2013\u20096:00\u202fAM"_qs;
    const QString hq = u"HQ: Tue, Jan 7, 12:00\u2009\u2013\u20091:00\u202fAM"_qs;
    const QList<City> three = {kTokyo, kLondon, kNewYork};
    struct Case {
        const char* name;
        QString notes;
        bool includeWorldTimes;
        bool isAllDay;
        QList<City> cities;
        const char* locale;
        std::optional<QString> composed;
    };
    const Case cases[] = {
        {"blank notes, world times off", u" \n\t\n "_qs, false, false, three, "en_US", std::nullopt},
        {"blank notes, no cities", u" \n "_qs, true, false, {}, "en_US", std::nullopt},
        {"world times only", u"  \n"_qs, true, false, three, "en_US",
         header + tokyo + u'\n' + london + u'\n' + hq},
        {"notes trimmed, inner breaks kept", u"\n  Bring slides\n\n  and coffee \n\n"_qs, false, false, three,
         "en_US", u"Bring slides\n\n  and coffee"_qs},
        {"notes then world times",
         u" Agenda \n"_qs,
         true,
         false,
         {kLondon},
         "en_US",
         u"Agenda\n\n"_qs + header + london},
        {"all day never gets world times", u"Holiday"_qs, true, true, three, "en_US", u"Holiday"_qs},
        {"all day, blank notes", QString(), true, true, three, "en_US", std::nullopt},
        {"24-hour locale",
         QString(),
         true,
         false,
         {kNewYork, kTokyo},
         "en_GB",
         header + u"HQ: Tue, 7 Jan, 00:00\u201301:00\nTokyo: Tue, 7 Jan, 14:00\u201315:00"_qs},
    };
    for (const Case& c : cases) {
        EventDraft d(utc(2025, 1, 7, 5), kTokyo);
        d.notes = c.notes;
        d.includeWorldTimes = c.includeWorldTimes;
        d.isAllDay = c.isAllDay;
        EXPECT_EQ(d.composedNotes(c.cities, QString::fromLatin1(c.locale)), c.composed) << c.name;
    }
}

}  // namespace
}  // namespace horlune
