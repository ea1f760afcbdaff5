/*
 * Checks the way from a local reading to the instants it stands for, and back. resolve() turns a
 * reading and a zone into an exact, skipped or repeated result; wallClock() goes from an instant
 * to its reading and names the occurrence, which instant() then needs to pick the right moment.
 * The later tests take resolutions on to their notice texts and check the text helpers directly.
 * Readings and real instants share one type, so each table keeps them apart by building readings
 * with reading() and instants with utc().
 */
#include <gtest/gtest.h>

#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"
#include "time/WallClockResolution.h"

namespace horlune {
namespace {

using test::utc;
using Kind = WallClockResolution::Kind;

// The id must name a zone the database can load, since the lookup result is dereferenced without a
// test.
TimeZone zone(const char* id) {
    return *TimeZoneDatabase::shared().zone(QString::fromLatin1(id));
}
// A reading carried as the UTC instant of the same fields.
Instant reading(int y, int mo, int d, int h, int mi) {
    return utc(y, mo, d, h, mi);
}

TEST(WallClockResolution, ResolvesGapsAndOverlaps) {
    struct Case {
        const char* zone;
        Instant w;
        WallClockResolution expected;
    };
    // A skipped reading takes the offset from before the change: New York's 2:30 less -5 h is
    // 07:30 UTC, which the clock there shows as 3:30. A repeated one has both: 1:30 less -4 h is
    // 05:30, less -5 h is 06:30. Etc/GMT+7 lies seven hours behind UTC despite its plus sign, so
    // 2:30 becomes 09:30.
    const Case cases[] = {
        {"America/New_York", reading(2025, 3, 9, 2, 30),
         WallClockResolution::makeSkipped(utc(2025, 3, 9, 7, 30))},
        {"America/New_York", reading(2025, 11, 2, 1, 30),
         WallClockResolution::makeRepeated(utc(2025, 11, 2, 5, 30), utc(2025, 11, 2, 6, 30))},
        {"America/New_York", reading(2025, 7, 1, 9, 0),
         WallClockResolution::makeExact(utc(2025, 7, 1, 13, 0))},
        {"Europe/London", reading(2025, 3, 30, 1, 30),
         WallClockResolution::makeSkipped(utc(2025, 3, 30, 1, 30))},
        // Lord Howe moves by half an hour: 02:15 in the gap shows as 02:45.
        {"Australia/Lord_Howe", reading(2025, 10, 5, 2, 15),
         WallClockResolution::makeSkipped(utc(2025, 10, 5, 2, 15) - 10.5 * 3600)},
        {"UTC", reading(2025, 3, 9, 2, 30), WallClockResolution::makeExact(utc(2025, 3, 9, 2, 30))},
        {"Etc/GMT+7", reading(2025, 3, 9, 2, 30), WallClockResolution::makeExact(utc(2025, 3, 9, 9, 30))},
    };
    for (const Case& c : cases) {
        const auto r = WallClockResolution::resolve(c.w, zone(c.zone));
        EXPECT_EQ(r, c.expected) << c.zone << " " << c.w;
    }
    // The choice matters only for a repeated reading; the other two kinds hold a single instant
    // and return it even when asked for the second.
    const auto skipped = WallClockResolution::makeSkipped(5);
    const auto exact = WallClockResolution::makeExact(7);
    const auto repeated = WallClockResolution::makeRepeated(1, 2);
    EXPECT_EQ(skipped.instant(RepeatedTimeChoice::second), 5);
    EXPECT_EQ(exact.instant(RepeatedTimeChoice::second), 7);
    EXPECT_EQ(repeated.instant(RepeatedTimeChoice::first), 1);
    EXPECT_EQ(repeated.instant(RepeatedTimeChoice::second), 2);
}

TEST(WallClockResolution, ReadingsOfInstants) {
    const TimeZone ny = zone("America/New_York");
    struct Case {
        Instant t;
        Instant w;
        RepeatedTimeChoice choice;
    };
    const Case cases[] = {
        {utc(2025, 11, 2, 5, 30), reading(2025, 11, 2, 1, 30), RepeatedTimeChoice::first},
        {utc(2025, 11, 2, 6, 30), reading(2025, 11, 2, 1, 30), RepeatedTimeChoice::second},
        {utc(2025, 11, 2, 6, 30) + 0.5, reading(2025, 11, 2, 1, 30), RepeatedTimeChoice::second},
        {utc(2025, 3, 9, 7, 30), reading(2025, 3, 9, 3, 30), RepeatedTimeChoice::first},
        {utc(2025, 7, 1, 13, 0, 59) + 0.99, reading(2025, 7, 1, 9, 0) + 59, RepeatedTimeChoice::first},
    };
    for (const Case& c : cases) {
        const auto [w, choice] = WallClockResolution::wallClock(c.t, ny);
        EXPECT_EQ(w, c.w) << c.t;
        EXPECT_EQ(choice, c.choice) << c.t;
        // Resolving the reading again must lead back to the same instant. wallClock() drops
        // fractions, so 13:00:59.99 returns as 13:00:59 and the comparison needs the floor.
        EXPECT_EQ(WallClockResolution::resolve(w, ny).instant(choice), std::floor(c.t));
    }
}

TEST(WallClockResolution, Notices) {
    const City newYork(u"New York"_qs, u"United States"_qs, u"America/New_York"_qs);
    const City london(u"London"_qs, u"United Kingdom"_qs, u"Europe/London"_qs);
    // Same zone as New York, so only the name in the notice may differ.
    City office = newYork;
    office.customName = u"Office"_qs;
    struct Case {
        City city;
        Instant w;
        const char* locale;
        std::optional<QString> notice;
    };
    const Case cases[] = {
        {newYork, reading(2025, 3, 9, 2, 30), "en_US",
         u"2:30 AM doesn't exist in New York on Mar 9: clocks spring forward. Showing 3:30 AM."_qs},
        {newYork, reading(2025, 11, 2, 1, 30), "en_US",
         u"1:30 AM happens twice in New York on Nov 2: clocks fall back."_qs},
        {london, reading(2025, 3, 30, 1, 30), "en_GB",
         u"01:30 doesn't exist in London on 30 Mar: clocks spring forward. Showing 02:30."_qs},
        {office, reading(2025, 11, 2, 1, 30), "en_US",
         u"1:30 AM happens twice in Office on Nov 2: clocks fall back."_qs},
        {newYork, reading(2025, 7, 1, 9, 0), "en_US", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto r = WallClockResolution::resolve(c.w, c.city.timeZone());
        // The reading is passed in again because a skipped result is made from the shown instant
        // alone, while the notice also quotes the time that doesn't exist.
        EXPECT_EQ(r.notice(c.w, c.city, QString::fromLatin1(c.locale)), c.notice);
    }
}

TEST(WallClockResolution, NoticeTexts) {
    EXPECT_EQ(WallClockResolution::noticeTimeText(utc(2025, 1, 1, 14, 5), zone("UTC"), u"en_US"_qs),
              u"2:05 PM"_qs);
    EXPECT_EQ(WallClockResolution::noticeTimeText(utc(2025, 1, 1, 14, 5), zone("UTC"), u"de_DE"_qs),
              u"14:05"_qs);
    // One minute before midnight, any shift to a zone ahead of UTC would turn this into Mar 10.
    EXPECT_EQ(WallClockResolution::noticeDayText(reading(2025, 3, 9, 23, 59), u"en_US"_qs), u"Mar 9"_qs);
    // Checked in July, when a zone with summer time would give itself away by a non-zero offset.
    EXPECT_EQ(WallClockResolution::wallClockZone().secondsFromUTC(utc(2025, 7, 1)), 0);
}

}  // namespace
}  // namespace horlune
