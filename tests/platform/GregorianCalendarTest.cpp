/*
 * Checks GregorianCalendar's conversions between instants and wall times, and its day arithmetic,
 * mostly in New York around the clock change of 9 March 2025. There 02:00 EST, 07:00 UTC, becomes
 * 03:00 EDT, so that day has 23 hours.
 */
#include <gtest/gtest.h>

#include "platform/GregorianCalendar.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"

namespace horlune {
namespace {

using test::utc;

GregorianCalendar calendar(const char* id) {
    return GregorianCalendar(*TimeZoneDatabase::shared().zone(QString::fromLatin1(id)));
}

TEST(GregorianCalendar, ComponentsInTheZone) {
    const auto ny = calendar("America/New_York");
    // The added 0.7 s is dropped, not rounded up to 03:31:00. The last component is the weekday,
    // with Sunday as 1.
    EXPECT_EQ(ny.components(utc(2025, 3, 9, 7, 30, 59) + 0.7), (DateComponents{2025, 3, 9, 3, 30, 59, 1}));
    EXPECT_EQ(calendar("Asia/Kathmandu").components(utc(2025, 1, 1)),
              (DateComponents{2025, 1, 1, 5, 45, 0, 4}));
    // Proleptic: no Julian days before 1582.
    EXPECT_EQ(calendar("UTC").components(utc(1500, 3, 1)).day, 1);
}

TEST(GregorianCalendar, InstantsFromWallTimes) {
    const auto ny = calendar("America/New_York");
    struct Case {
        DateComponents wall;
        std::optional<Instant> instant;
    };
    // Fields out of range give no instant instead of rolling over: 30 February does not become 2
    // March, nor 24:00 the next midnight.
    const Case cases[] = {
        {{2025, 1, 15, 9, 30, 0}, utc(2025, 1, 15, 14, 30)},
        {{2025, 3, 9, 2, 30, 0}, utc(2025, 3, 9, 7, 0)},     // skipped: the next valid time
        {{2025, 11, 2, 1, 30, 0}, utc(2025, 11, 2, 5, 30)},  // repeated: the first
        {{2025, 2, 30, 12, 0, 0}, std::nullopt},
        {{2025, 13, 1, 12, 0, 0}, std::nullopt},
        {{2025, 1, 1, 24, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ny.instant(c.wall), c.instant) << c.wall.month << "/" << c.wall.day;
    // 02:15 is skipped that day, so the result is 03:00 EDT, not 03:15.
    EXPECT_EQ(ny.settingTimeOfDay(utc(2025, 3, 9, 12), 2, 15, 0), utc(2025, 3, 9, 7, 0));
}

TEST(GregorianCalendar, DaysAndDayStarts) {
    const auto ny = calendar("America/New_York");
    EXPECT_EQ(ny.startOfDay(utc(2025, 3, 9, 20)), utc(2025, 3, 9, 5));
    // A zone that skipped midnight (Havana, spring 2025): the day starts at 01:00.
    EXPECT_EQ(calendar("America/Havana").startOfDay(utc(2025, 3, 9, 12)), utc(2025, 3, 9, 5));
    EXPECT_EQ(ny.daysBetween(utc(2025, 3, 8, 17), utc(2025, 3, 9, 16)), 1);  // 23 hours across the change
    EXPECT_EQ(ny.daysBetween(utc(2025, 3, 9, 16), utc(2025, 3, 8, 17)), -1);
    // Counts changes of date, not elapsed time: 23:59 to midnight is one minute but one day.
    EXPECT_EQ(ny.calendarDaysBetween(utc(2025, 1, 1, 4, 59), utc(2025, 1, 1, 5)), 1);
    EXPECT_EQ(ny.calendarDaysBetween(utc(2024, 12, 31, 12), utc(2025, 3, 1, 12)), 60);
    EXPECT_EQ(ny.addingDays(utc(2025, 3, 8, 14), 1), utc(2025, 3, 9, 13));  // same wall time, one hour less
}

}  // namespace
}  // namespace horlune
