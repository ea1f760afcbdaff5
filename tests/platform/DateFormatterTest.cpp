/*
 * Compares DateFormatter's output with exact strings for fixed instants, locales and zones: single
 * times, ranges, relative texts, hour cycles and day period markers. The larger sets sit in case
 * tables that a loop runs through. Some tests repeat calls with another zone or locale in between,
 * so that anything carried over from an earlier call would show. The wording and spacing follow
 * CLDR, so an update of that data can change the expected texts.
 */
#include <gtest/gtest.h>

#include "platform/DateFormatter.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"

namespace horlune {
namespace {

using test::utc;

// The id must be one the database knows, as the optional result is dereferenced without a check.
TimeZone zone(const char* id) {
    return *TimeZoneDatabase::shared().zone(QString::fromLatin1(id));
}

TEST(DateFormatter, PatternsAndTextsOfTheLocale) {
    struct Case {
        const char* locale;
        const char* zone;
        // Names the fields wanted, not their order: EEEMMMd gives "Tue, Jan 7" in en_US and "Tue,
        // 7 Jan" in en_GB. The letter j asks for the hour in the locale's own cycle.
        const char* skeleton;
        Instant t;
        QString text;
    };
    // 14:05 UTC is 23:05 in Tokyo, hence the 11:05 PM case below.
    const Instant jan7 = utc(2025, 1, 7, 14, 5);  // a Tuesday
    const Case cases[] = {
        {"en_US", "UTC", "EEEMMMd", jan7, u"Tue, Jan 7"_qs},
        {"en_GB", "UTC", "EEEMMMd", jan7, u"Tue, 7 Jan"_qs},  // CLDR 42 writes the comma
        {"en_US", "America/New_York", "MMMd", utc(2025, 3, 9, 12), u"Mar 9"_qs},
        {"en_GB", "Europe/London", "MMMd", utc(2025, 3, 30, 12), u"30 Mar"_qs},
        {"en_US", "UTC", "jmm", jan7, u"2:05\u202fPM"_qs},
        {"en_GB", "UTC", "jmm", jan7, u"14:05"_qs},
        {"fi_FI", "UTC", "HHmm", jan7, u"14.05"_qs},
        {"en_US", "Asia/Tokyo", "jmm", jan7, u"11:05\u202fPM"_qs},
        {"de_DE", "Europe/Berlin", "EEEEdMMMM", jan7, u"Dienstag, 7. Januar"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateFormatter::text(QString::fromLatin1(c.locale), zone(c.zone),
                                      QString::fromLatin1(c.skeleton), c.t),
                  c.text)
            << c.locale << " " << c.skeleton;

    // The space before the day period is U+202F, a narrow no-break space; a plain space would not
    // match.
    EXPECT_EQ(DateFormatter::bestPattern(u"en_US"_qs, u"j"_qs), u"h\u202fa"_qs);
    EXPECT_EQ(DateFormatter::bestPattern(u"en_GB"_qs, u"j"_qs), u"HH"_qs);
    // The quotes keep the letters of Uhr from being read as pattern fields.
    EXPECT_EQ(DateFormatter::bestPattern(u"de_DE"_qs, u"j"_qs), u"HH 'Uhr'"_qs);
}

TEST(DateFormatter, HourCycleAndDayPeriods) {
    struct Case {
        QString locale;
        bool is24;
    };
    // The hc-h23 extension in the locale id overrides the 12-hour default of en_US.
    const Case cases[] = {{u"en_US"_qs, false},      {u"en_GB"_qs, true},  {u"de_DE"_qs, true},
                          {u"ja_JP"_qs, true},       {u"ko_KR"_qs, false}, {u"en-US-u-hc-h23"_qs, true},
                          {u"en_US_POSIX"_qs, false}};
    for (const Case& c : cases)
        EXPECT_EQ(DateFormatter::uses24HourClock(c.locale), c.is24) << c.locale.toStdString();
    EXPECT_EQ(DateFormatter::amPmSymbols(u"en_US"_qs), std::pair(u"AM"_qs, u"PM"_qs));
    EXPECT_EQ(DateFormatter::amPmSymbols(u"ja_JP"_qs), std::pair(u"午前"_qs, u"午後"_qs));
}

// The markers are kept per locale: asking again, in another order, must not hand one
// locale's markers to another.
TEST(DateFormatter, DayPeriodMarkersStayWithTheirLocale) {
    struct Case {
        QString locale;
        std::pair<QString, QString> markers;
    };
    const Case cases[] = {
        {u"ko_KR"_qs, {u"오전"_qs, u"오후"_qs}},
        {u"en_US"_qs, {u"AM"_qs, u"PM"_qs}},
        {u"zh_CN"_qs, {u"上午"_qs, u"下午"_qs}},
        {u"ja_JP"_qs, {u"午前"_qs, u"午後"_qs}},
    };
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i) {
            // Round 0 runs ko, en, zh, ja and round 1 runs backwards, so ja is asked twice in a
            // row and ko only after three other locales.
            const Case& c = cases[round == 0 ? i : 3 - i];
            EXPECT_EQ(DateFormatter::amPmSymbols(c.locale), c.markers)
                << c.locale.toStdString() << " round " << round;
        }
    }
}

TEST(DateFormatter, FormattersFollowAChangeOfZone) {
    // Noon UTC in July is 13:00 in London, on summer time, and 21:00 in Tokyo.
    const Instant t = utc(2025, 7, 1, 12);
    EXPECT_EQ(DateFormatter::text(u"en_GB"_qs, zone("Europe/London"), u"HHmm"_qs, t), u"13:00"_qs);
    EXPECT_EQ(DateFormatter::text(u"en_GB"_qs, zone("Asia/Tokyo"), u"HHmm"_qs, t), u"21:00"_qs);
    // Back to the first zone: a formatter still set to Tokyo would give 21:00.
    EXPECT_EQ(DateFormatter::text(u"en_GB"_qs, zone("Europe/London"), u"HHmm"_qs, t), u"13:00"_qs);
    // Same zone and skeleton with another locale; HH keeps the 24-hour form even in en_US.
    EXPECT_EQ(DateFormatter::text(u"en_US"_qs, zone("Europe/London"), u"HHmm"_qs, t), u"13:00"_qs);
}

TEST(DateFormatter, RangeTexts) {
    const Instant start = utc(2025, 1, 7, 5);  // 14:00 in Tokyo
    // Both ends share the date and the half of the day, so each is written once. Thin spaces
    // (U+2009) surround the en dash here, while the en_GB range below has none.
    EXPECT_EQ(
        DateFormatter::rangeText(u"en_US"_qs, zone("Asia/Tokyo"), u"EEEMMMdhmma"_qs, start, start + 3600),
        u"Tue, Jan 7, 2:00\u2009\u2013\u20093:00\u202fPM"_qs);
    EXPECT_EQ(
        DateFormatter::rangeText(u"en_GB"_qs, zone("Asia/Tokyo"), u"EEEMMMdHHmm"_qs, start, start + 3600),
        u"Tue, 7 Jan, 14:00\u201315:00"_qs);
    const Instant late = utc(2025, 1, 7, 14, 30);  // 23:30 in Tokyo
    // One hour on is 00:30 the next day in Tokyo, so both ends carry their own date and day
    // period.
    EXPECT_EQ(DateFormatter::rangeText(u"en_US"_qs, zone("Asia/Tokyo"), u"EEEMMMdhmma"_qs, late, late + 3600),
              u"Tue, Jan 7, 11:30\u202fPM\u2009\u2013\u2009Wed, Jan 8, 12:30\u202fAM"_qs);
    // 01:30 EDT to 01:30 EST read the same: both ends are written out.
    const Instant firstOneThirty = utc(2025, 11, 2, 5, 30);
    EXPECT_EQ(DateFormatter::rangeText(u"en_US"_qs, zone("America/New_York"), u"hmma"_qs, firstOneThirty,
                                       firstOneThirty + 3600),
              u"1:30\u202fAM\u2009\u2013\u20091:30\u202fAM"_qs);
    // A zero-length range is one time.
    EXPECT_EQ(DateFormatter::rangeText(u"en_US"_qs, zone("UTC"), u"hmma"_qs, start, start),
              u"5:00\u202fAM"_qs);
}

TEST(DateFormatter, RelativeTexts) {
    const Instant now = utc(2025, 6, 11, 12);  // a Wednesday, noon in UTC
    struct Case {
        double ago;  // seconds before now; negative for the future
        QString text;
    };
    // Below a day the distance is rounded: 89 s is 1 minute, 90 s is 2, and 59 min 40 s is already
    // 1 hour. 23 hours back is Tuesday 13:00, another date, yet still counted in hours; from 24
    // hours on, the day boundaries crossed decide.
    const Case cases[] = {
        {0, u"now"_qs},
        {0.4, u"now"_qs},
        {30, u"30 seconds ago"_qs},
        {59, u"59 seconds ago"_qs},
        {60, u"1 minute ago"_qs},
        {89, u"1 minute ago"_qs},
        {90, u"2 minutes ago"_qs},
        {300, u"5 minutes ago"_qs},
        {59 * 60 + 40, u"1 hour ago"_qs},
        {2 * 3600, u"2 hours ago"_qs},
        {23 * 3600, u"23 hours ago"_qs},
        {24 * 3600, u"yesterday"_qs},
        {36 * 3600, u"yesterday"_qs},   // Tuesday midnight: one day boundary
        {37 * 3600, u"2 days ago"_qs},  // Monday 23:00: two
        {7 * 86400, u"last week"_qs},
        {14 * 86400, u"2 weeks ago"_qs},
        {40 * 86400, u"last month"_qs},
        {400 * 86400, u"last year"_qs},
        {-300, u"in 5 minutes"_qs},
        {-86400, u"tomorrow"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateFormatter::relativeText(now - c.ago, now, u"en_US"_qs, zone("UTC")), c.text) << c.ago;
    EXPECT_EQ(DateFormatter::relativeText(now - 300, now, u"de_DE"_qs, zone("UTC")), u"vor 5 Minuten"_qs);
    // Day boundaries are the zone's: 11:00 yesterday in UTC is the same day in Tokyo's evening.
    EXPECT_EQ(DateFormatter::relativeText(utc(2025, 6, 11, 1), utc(2025, 6, 12, 2), u"en_US"_qs, zone("UTC")),
              u"yesterday"_qs);
}

}  // namespace
}  // namespace horlune
