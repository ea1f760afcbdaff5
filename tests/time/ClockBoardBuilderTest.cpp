#include <gtest/gtest.h>

#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"
#include "time/ClockBoardBuilder.h"

namespace horlune {
namespace {

using test::utc;

TimeZone zone(const char* id) {
    return *TimeZoneDatabase::shared().zone(QString::fromLatin1(id));
}

const Instant kNoon = utc(2025, 1, 15, 12, 7, 30);

QList<CityClock> twoClocks(Instant t, bool converting = false, const QString& tokyoName = {}) {
    return {CityClock{City(u"London"_qs, {}, u"Europe/London"_qs), t, zone("UTC"), converting, converting},
            CityClock{tokyoName.isEmpty() ? City(u"Tokyo"_qs, {}, u"Asia/Tokyo"_qs)
                                          : City(u"Tokyo"_qs, {}, u"Asia/Tokyo"_qs, tokyoName),
                      t, zone("UTC"), converting, false}};
}

// Each change's board: texts made once per minute and context, the hands every time.
TEST(ClockBoardBuilder, ReadingsFollowTheMinuteTheClocksAndTheContext) {
    test::PinnedSystemContext context(kNoon, u"UTC"_qs, u"en_US"_qs);
    ClockBoardBuilder builder;
    ClockBoard board = builder.build(twoClocks(kNoon), std::nullopt, false, kNoon, 3600, kNoon);
    ASSERT_EQ(board.clocks.size(), 2);
    const ClockReading& tokyo = board.clocks[1].reading;
    EXPECT_EQ(tokyo.time.time, u"9:07"_qs);
    EXPECT_EQ(tokyo.time.dayPeriod, u"PM"_qs);
    EXPECT_EQ(tokyo.date, u"Wed, Jan 15"_qs);
    EXPECT_EQ(tokyo.weekday, u"Wednesday"_qs);
    EXPECT_EQ(tokyo.relation, u"Today, +9HRS"_qs);
    EXPECT_EQ(tokyo.accessibleName, u"Tokyo, 9:07 PM, Wed, Jan 15, Today, +9HRS"_qs);
    EXPECT_FALSE(tokyo.isDaytime);
    EXPECT_EQ(builder.readingsMade(), 2);
    const quint64 first = board.generation;

    struct Case {
        const char* what;
        Instant t;
        bool converting;
        QString tokyoName, locale, zone;
        int made;  // readings formatted for the change
        bool newGeneration;
        QString tokyoTime;
    };
    const Case cases[] = {
        {"next second", kNoon + 1, false, {}, u"en_US"_qs, u"UTC"_qs, 0, false, u"9:07"_qs},
        {"last second of the minute", kNoon + 29.9, false, {}, u"en_US"_qs, u"UTC"_qs, 0, false, u"9:07"_qs},
        {"next minute", kNoon + 30, false, {}, u"en_US"_qs, u"UTC"_qs, 2, false, u"9:08"_qs},
        {"converting the same minute", kNoon + 30, true, {}, u"en_US"_qs, u"UTC"_qs, 2, false, u"9:08"_qs},
        {"one city renamed", kNoon + 30, true, u"HQ"_qs, u"en_US"_qs, u"UTC"_qs, 1, false, u"9:08"_qs},
        {"the hour cycle switched", kNoon + 30, true, u"HQ"_qs, u"en_US@hours=h23"_qs, u"UTC"_qs, 2, true,
         u"21:08"_qs},
        {"another language", kNoon + 30, true, u"HQ"_qs, u"de_DE"_qs, u"UTC"_qs, 2, true, u"21:08"_qs},
        {"the system zone moved", kNoon + 30, true, u"HQ"_qs, u"de_DE"_qs, u"Asia/Tokyo"_qs, 2, true,
         u"21:08"_qs},
        {"nothing changed", kNoon + 30, true, u"HQ"_qs, u"de_DE"_qs, u"Asia/Tokyo"_qs, 0, false, u"21:08"_qs},
    };
    quint64 generation = first;
    for (const Case& c : cases) {
        context.locale_ = c.locale;
        context.zone_ = c.zone;
        const int before = builder.readingsMade();
        board = builder.build(twoClocks(c.t, c.converting, c.tokyoName), std::nullopt, c.converting, c.t,
                              3600, c.t);
        EXPECT_EQ(builder.readingsMade() - before, c.made) << c.what;
        EXPECT_EQ(board.generation != generation, c.newGeneration) << c.what;
        generation = board.generation;
        EXPECT_EQ(board.clocks[1].reading.time.time, c.tokyoTime) << c.what;
        // Made afresh, a reading says the same, hands included.
        for (const CityClock& clock : board.clocks)
            EXPECT_EQ(clock.reading, ClockBoardBuilder::readingOf(clock, c.locale)) << c.what;
    }
}

}  // namespace
}  // namespace horlune
