#include <gtest/gtest.h>

#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"
#include "time/CityClock.h"
#include "time/ClockTexts.h"

namespace horlune {
namespace {

using test::utc;

TimeZone zone(const char* id) {
    return *TimeZoneDatabase::shared().zone(QString::fromLatin1(id));
}

TEST(ClockTexts, TimeWithTheDayPeriodKeptApart) {
    struct Case {
        const char* locale;
        const char* zone;
        Instant t;
        QString time;
        std::optional<QString> dayPeriod;
    };
    const Case cases[] = {
        {"en_US", "UTC", utc(2025, 1, 7, 14, 5), u"2:05"_qs, u"PM"_qs},
        {"en_US", "UTC", utc(2025, 1, 7, 0, 30), u"12:30"_qs, u"AM"_qs},
        {"en_US", "UTC", utc(2025, 1, 7, 12, 0), u"12:00"_qs, u"PM"_qs},
        {"en_US", "America/New_York", utc(2025, 1, 7, 14, 5), u"9:05"_qs, u"AM"_qs},
        {"en_GB", "UTC", utc(2025, 1, 7, 14, 5), u"14:05"_qs, std::nullopt},
        {"de_DE", "UTC", utc(2025, 1, 7, 9, 5), u"09:05"_qs, std::nullopt},
        {"fi_FI", "UTC", utc(2025, 1, 7, 14, 5), u"14.05"_qs, std::nullopt},
        {"ja_JP", "UTC", utc(2025, 1, 7, 14, 5), u"14:05"_qs, std::nullopt},
        // Korean puts the period first; the clock still shows it after the time.
        {"ko_KR", "UTC", utc(2025, 1, 7, 14, 5), u"2:05"_qs, u"오후"_qs},
        {"ko_KR", "UTC", utc(2025, 1, 7, 9, 5), u"9:05"_qs, u"오전"_qs},
    };
    for (const Case& c : cases) {
        const ClockTime got = ClockTexts::clockTimeText(c.t, zone(c.zone), QString::fromLatin1(c.locale));
        EXPECT_EQ(got.time, c.time) << c.locale;
        EXPECT_EQ(got.dayPeriod, c.dayPeriod) << c.locale;
    }
    EXPECT_FALSE(ClockTexts::uses24HourClock(u"en_US"_qs));
    EXPECT_FALSE(ClockTexts::uses24HourClock(u"ko_KR"_qs));
    EXPECT_TRUE(ClockTexts::uses24HourClock(u"en_GB"_qs));
    EXPECT_TRUE(ClockTexts::uses24HourClock(u"de_DE"_qs));  // "HH 'Uhr'": the a is not a field
    EXPECT_TRUE(ClockTexts::uses24HourClock(u"en_US@hours=h23"_qs));
}

TEST(ClockTexts, DateText) {
    EXPECT_EQ(ClockTexts::clockDateText(utc(2025, 1, 7, 12), zone("UTC"), u"en_US"_qs), u"Tue, Jan 7"_qs);
    EXPECT_EQ(ClockTexts::clockDateText(utc(2025, 1, 7, 12), zone("UTC"), u"en_GB"_qs), u"Tue, 7 Jan"_qs);
    EXPECT_EQ(ClockTexts::clockDateText(utc(2025, 1, 7, 20), zone("Asia/Tokyo"), u"en_US"_qs),
              u"Wed, Jan 8"_qs);
}

TEST(ClockTexts, RelationLines) {
    struct Case {
        const char* zone;
        const char* reference;
        Instant t;
        bool converting;
        QString text;
    };
    const Instant noon = utc(2025, 1, 15, 12);
    const Case cases[] = {
        {"Europe/Berlin", "Europe/Berlin", noon, false, u"Today, +0HRS"_qs},
        {"Asia/Kolkata", "UTC", noon, false, u"Today, +5:30HRS"_qs},
        {"Asia/Kathmandu", "UTC", noon, true, u"Same day, +5:45HRS"_qs},
        {"America/St_Johns", "UTC", noon, false, u"Today, -3:30HRS"_qs},
        {"Asia/Tokyo", "America/Los_Angeles", utc(2025, 1, 15, 20), false, u"Tomorrow, +17HRS"_qs},
        {"Asia/Tokyo", "America/Los_Angeles", utc(2025, 1, 15, 20), true, u"Next day, +17HRS"_qs},
        {"America/Los_Angeles", "Asia/Tokyo", utc(2025, 1, 15, 20), false, u"Yesterday, -17HRS"_qs},
        {"America/Los_Angeles", "Asia/Tokyo", utc(2025, 1, 15, 20), true, u"Previous day, -17HRS"_qs},
        // 23:30 in UTC−11 is 00:30 two days on in UTC+14.
        {"Pacific/Kiritimati", "Pacific/Pago_Pago", utc(2025, 1, 16, 10, 30), false, u"+2 days, +25HRS"_qs},
        {"Pacific/Pago_Pago", "Pacific/Kiritimati", utc(2025, 1, 16, 10, 30), true, u"-2 days, -25HRS"_qs},
        // The offsets in force at the instant: New York and London are 5 hours apart, then 4.
        {"Europe/London", "America/New_York", utc(2025, 3, 8, 12), false, u"Today, +5HRS"_qs},
        {"Europe/London", "America/New_York", utc(2025, 3, 10, 12), false, u"Today, +4HRS"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockTexts::dayOffsetText(c.t, zone(c.zone), zone(c.reference), c.converting), c.text)
            << c.zone;
    EXPECT_EQ(ClockTexts::offsetText(noon, zone("UTC"), zone("Asia/Kolkata")), u"-5:30HRS"_qs);
}

TEST(ClockTexts, HandsAndDaylight) {
    struct Case {
        int hour, minute, second;
        HandAngles angles;
        bool daytime;
    };
    const Case cases[] = {
        {3, 30, 0, {105, 180, 0}, false},
        {15, 0, 30, {90.25, 3, 180}, true},
        {5, 59, 59, {179.9916666666667, 359.9, 354}, false},
        {6, 0, 0, {180, 0, 0}, true},
        {17, 59, 59, {179.9916666666667, 359.9, 354}, true},
        {18, 0, 0, {180, 0, 0}, false},
        {0, 0, 0, {0, 0, 0}, false},
    };
    const TimeZone tokyo = zone("Asia/Tokyo");
    for (const Case& c : cases) {
        const Instant t =
            utc(2025, 1, 15, c.hour, c.minute, c.second) - 9 * 3600 + 0.9;  // fractions are ignored
        const HandAngles a = ClockTexts::handAngles(t, tokyo);
        EXPECT_NEAR(a.hour, c.angles.hour, 1e-9) << c.hour << ":" << c.minute;
        EXPECT_NEAR(a.minute, c.angles.minute, 1e-9);
        EXPECT_DOUBLE_EQ(a.second, c.angles.second);
        EXPECT_EQ(ClockTexts::isDaytime(t, tokyo), c.daytime) << c.hour << ":" << c.minute;
    }
}

TEST(CityClock, RelationTextAndIdentity) {
    test::PinnedSystemContext context(0, u"Europe/Berlin"_qs);
    const City tokyo(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs, u"HQ"_qs);
    const Instant t = utc(2025, 1, 15, 20);
    CityClock clock{tokyo, t, zone("America/Los_Angeles"), true, true};
    EXPECT_EQ(clock.relationText(), u"Entered time"_qs);
    clock.isReference = false;
    EXPECT_EQ(clock.relationText(), u"Next day, +17HRS"_qs);
    EXPECT_EQ(clock.id(), u"Tokyo|Asia/Tokyo"_qs);
    EXPECT_EQ(clock.displayName(), u"HQ"_qs);

    // An unknown identifier shows the system zone.
    const CityClock lost{City(u"Atlantis"_qs, {}, u"Atlantis/Capital"_qs), t, zone("Europe/Berlin"), false,
                         false};
    EXPECT_EQ(lost.timeZone().identifier(), u"Europe/Berlin"_qs);
    EXPECT_EQ(lost.relationText(), u"Today, +0HRS"_qs);
}

}  // namespace
}  // namespace horlune
