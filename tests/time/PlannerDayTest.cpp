#include <gtest/gtest.h>

#include "platform/RegionWeekend.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"
#include "time/PlannerDay.h"

namespace horlune {
namespace {

using test::utc;
using Shade = WorkingTime::Shade;

TimeZone zone(const QString& id) {
    return *TimeZoneDatabase::shared().zone(id);
}

PlannerDay::City planned(const QString& id, WorkingHours hours = {}) {
    return {City(id.section('/', -1), QString(), id), hours, WorkingTime::workingDaysForZone(id)};
}

PlannerDay day(const QString& reference, Instant t, const QStringList& ids) {
    QList<PlannerDay::City> cities;
    for (const QString& id : ids) cities << planned(id);
    return PlannerDay::build(zone(reference), t, cities, u"en_US"_qs);
}

QStringList times(const PlannerDay::Row& row) {
    QStringList out;
    for (const auto& r : row.readings) out << r.time;
    return out;
}

// Daylight-saving days of the tz database: the day's cells follow absolute time, so a change
// of the reference city's clocks gives a day of 23 or 25 hours, or a short last cell where the
// change is half an hour (Lord Howe).
TEST(PlannerDay, CellsOfChangeDays) {
    struct Case {
        const char* zone;
        Instant t;  // midday of the local day
        int cells;
        double lastCell;  // seconds
        double dayLength;
    };
    const Case cases[] = {
        {"America/New_York", utc(2025, 3, 9, 17), 23, 3600, 23 * 3600},
        {"America/New_York", utc(2025, 11, 2, 17), 25, 3600, 25 * 3600},
        {"America/New_York", utc(2025, 6, 12, 16), 24, 3600, 24 * 3600},
        {"Europe/Berlin", utc(2025, 3, 30, 11), 23, 3600, 23 * 3600},
        {"Europe/Berlin", utc(2025, 10, 26, 11), 25, 3600, 25 * 3600},
        // 02:00 LHDT -> 01:30 LHST on 6 April, 02:00 -> 02:30 on 5 October.
        {"Australia/Lord_Howe", utc(2025, 4, 6, 1), 25, 1800, 24.5 * 3600},
        {"Australia/Lord_Howe", utc(2025, 10, 5, 1), 24, 1800, 23.5 * 3600},
        // Apia skipped 30 December 2011 whole: the day before is an ordinary one.
        {"Pacific/Apia", utc(2011, 12, 29, 22), 24, 3600, 24 * 3600},
    };
    for (const Case& c : cases) {
        const PlannerDay d = day(QString::fromLatin1(c.zone), c.t, {});
        ASSERT_EQ(d.cells().size(), c.cells) << c.zone;
        EXPECT_EQ(d.end() - d.start(), c.dayLength) << c.zone;
        EXPECT_EQ(d.cells().last().end - d.cells().last().start, c.lastCell) << c.zone;
        for (qsizetype i = 1; i < d.cells().size(); ++i)
            EXPECT_EQ(d.cells()[i].start, d.cells()[i - 1].end) << c.zone << " cell " << i;
    }
    // The New York spring day: midnight is 05:00 UTC, the clocks read 1 AM, then 3 AM.
    const PlannerDay spring = day(u"America/New_York"_qs, utc(2025, 3, 9, 17), {u"America/New_York"_qs});
    EXPECT_EQ(spring.start(), utc(2025, 3, 9, 5));
    EXPECT_EQ(times(spring.rows()[0]).mid(0, 4),
              (QStringList{u"12:00"_qs, u"1:00"_qs, u"3:00"_qs, u"4:00"_qs}));
    const PlannerDay fall = day(u"America/New_York"_qs, utc(2025, 11, 2, 17), {u"America/New_York"_qs});
    EXPECT_EQ(times(fall.rows()[0]).mid(0, 4),
              (QStringList{u"12:00"_qs, u"1:00"_qs, u"1:00"_qs, u"2:00"_qs}));
}

// Each cell reads every city's clock at the same instant.
TEST(PlannerDay, ReadingsAtTheSameInstant) {
    const PlannerDay d =
        day(u"America/New_York"_qs, utc(2025, 6, 12, 16),
            {u"America/New_York"_qs, u"Asia/Kolkata"_qs, u"Asia/Kathmandu"_qs, u"Pacific/Chatham"_qs});
    struct Case {
        int row;
        QString time;
        std::optional<QString> dayPeriod;
    };
    // 8:00 EDT is 12:00 UTC.
    const Case at8[] = {{0, u"8:00"_qs, u"AM"_qs},
                        {1, u"5:30"_qs, u"PM"_qs},
                        {2, u"5:45"_qs, u"PM"_qs},
                        // Chatham +12:45 in June: 00:45 on the 13th.
                        {3, u"12:45"_qs, u"AM"_qs}};
    for (const Case& c : at8) {
        EXPECT_EQ(d.rows()[c.row].readings[8].time, c.time) << c.row;
        EXPECT_EQ(d.rows()[c.row].readings[8].dayPeriod, c.dayPeriod) << c.row;
    }
    // Chatham's date turns at the cell that starts at its midnight + 45 min, and only there.
    QList<int> marks;
    for (int i = 0; i < d.cells().size(); ++i)
        if (d.rows()[3].readings[i].newDate) marks << i;
    EXPECT_EQ(marks, QList<int>{8});
    EXPECT_EQ(d.rows()[3].readings[8].newDate, u"Fri, Jun 13"_qs);
}

// Kiritimati (+14) and Apia (+13) beside Honolulu (-10): across the date line Kiritimati reads
// Honolulu's clock on the next day all day, Apia turns its date an hour into Honolulu's day.
TEST(PlannerDay, AcrossTheDateLine) {
    const PlannerDay d = day(u"Pacific/Honolulu"_qs, utc(2025, 6, 12, 22),
                             {u"Pacific/Honolulu"_qs, u"Pacific/Kiritimati"_qs, u"Pacific/Apia"_qs});
    EXPECT_EQ(times(d.rows()[1]), times(d.rows()[0]));
    for (const auto& r : d.rows()[1].readings) EXPECT_FALSE(r.newDate);
    EXPECT_EQ(d.rows()[2].readings[0].time, u"11:00"_qs);
    EXPECT_EQ(d.rows()[2].readings[1].time, u"12:00"_qs);
    EXPECT_EQ(d.rows()[2].readings[1].newDate, u"Fri, Jun 13"_qs);
    // Both work at Honolulu's working hours, on their own Friday: Kiritimati's Friday is
    // Honolulu's Thursday, so on Honolulu's Thursday all three share 9 to 5.
    const PlannerDay thursday =
        day(u"Pacific/Honolulu"_qs, utc(2025, 6, 12, 22), {u"Pacific/Honolulu"_qs, u"Pacific/Kiritimati"_qs});
    EXPECT_EQ(thursday.everyoneWorkingCount(), 8);
    const PlannerDay friday =
        day(u"Pacific/Honolulu"_qs, utc(2025, 6, 13, 22), {u"Pacific/Honolulu"_qs, u"Pacific/Kiritimati"_qs});
    EXPECT_EQ(friday.everyoneWorkingCount(), 0);
}

// Each city's working days come from its country's weekend: Friday and Saturday in Israel,
// Saturday and Sunday in Germany.
TEST(PlannerDay, WeekendsOfTheirCountries) {
    EXPECT_EQ(WorkingTime::workingDaysForZone(u"Asia/Jerusalem"_qs), 0b0011111);  // Sunday..Thursday
    EXPECT_EQ(WorkingTime::workingDaysForZone(u"Asia/Tel_Aviv"_qs), 0b0011111);   // a link to it
    EXPECT_EQ(WorkingTime::workingDaysForZone(u"Europe/Berlin"_qs), RegionWeekend::kMondayToFriday);
    EXPECT_EQ(WorkingTime::workingDaysForZone(u"Etc/GMT-3"_qs), RegionWeekend::kMondayToFriday);

    struct Case {
        Instant t;
        int everyoneWorking;
        Shade berlinAtNoon, jerusalemAtNoon;
    };
    // Winter: Berlin +1, Jerusalem +2, so both work from 09:00 to 16:00 Berlin time.
    const Case cases[] = {
        {utc(2025, 1, 16, 12), 7, Shade::working, Shade::working},  // Thursday
        {utc(2025, 1, 17, 12), 0, Shade::working, Shade::waking},   // Friday
        {utc(2025, 1, 18, 12), 0, Shade::waking, Shade::waking},    // Saturday
        {utc(2025, 1, 19, 12), 0, Shade::waking, Shade::working},   // Sunday
        {utc(2025, 1, 20, 12), 7, Shade::working, Shade::working},  // Monday
    };
    for (const Case& c : cases) {
        const PlannerDay d = day(u"Europe/Berlin"_qs, c.t, {u"Europe/Berlin"_qs, u"Asia/Jerusalem"_qs});
        EXPECT_EQ(d.everyoneWorkingCount(), c.everyoneWorking) << c.t;
        EXPECT_EQ(d.rows()[0].readings[12].shade, c.berlinAtNoon) << c.t;
        EXPECT_EQ(d.rows()[1].readings[12].shade, c.jerusalemAtNoon) << c.t;
        if (c.everyoneWorking) {
            EXPECT_TRUE(d.everyoneWorking()[9]);
            EXPECT_TRUE(d.everyoneWorking()[15]);
            EXPECT_FALSE(d.everyoneWorking()[8]);
            EXPECT_FALSE(d.everyoneWorking()[16]);
        }
    }
}

// Shades by the city's own clock; a cell is working or waking only when all of it is.
TEST(PlannerDay, ShadesOfOneDay) {
    const PlannerDay d =
        day(u"America/New_York"_qs, utc(2025, 6, 12, 16), {u"America/New_York"_qs, u"Asia/Kathmandu"_qs});
    QString newYork, kathmandu;
    const char letter[] = {'n', 'w', 'W'};
    for (const auto& r : d.rows()[0].readings) newYork += QLatin1Char(letter[int(r.shade)]);
    for (const auto& r : d.rows()[1].readings) kathmandu += QLatin1Char(letter[int(r.shade)]);
    //                 0     6     12    18
    EXPECT_EQ(newYork, u"nnnnnnnwwWWWWWWWWwwwwwnn"_qs);
    // Kathmandu reads 09:45 at New York's 00:00: eight working hours cover seven whole cells,
    // and 06:45 to 07:45 is not all waking.
    EXPECT_EQ(kathmandu, u"WWWWWWWwwwwwnnnnnnnnnnww"_qs);
    EXPECT_EQ(d.everyoneWorkingCount(), 0);
}

// Working hours across midnight belong to the day they start on.
TEST(PlannerDay, NightShifts) {
    const WorkingHours night{22 * 60, 6 * 60};
    ASSERT_TRUE(night.crossesMidnight());
    const TimeZone berlin = zone(u"Europe/Berlin"_qs);
    const WorkingTime shift(berlin, night, RegionWeekend::kMondayToFriday);
    struct Case {
        Instant from;
        Shade shade;
    };
    const Case cases[] = {
        {utc(2025, 1, 17, 21), Shade::working},  // Friday 22:00
        {utc(2025, 1, 18, 4), Shade::working},   // Saturday 05:00, the Friday shift
        {utc(2025, 1, 18, 5), Shade::night},     // Saturday 06:00
        {utc(2025, 1, 18, 21), Shade::night},    // Saturday 22:00: no shift starts
        {utc(2025, 1, 20, 1), Shade::night},     // Monday 02:00: Sunday started none
        {utc(2025, 1, 20, 21), Shade::working},  // Monday 22:00
        {utc(2025, 1, 16, 20), Shade::waking},   // Thursday 21:00
    };
    for (const Case& c : cases) EXPECT_EQ(shift.shade(c.from, c.from + 3600), c.shade) << c.from;

    // Beside New York's day: only 16:00 to 17:00 there is 22:00 to 23:00 in Berlin.
    QList<PlannerDay::City> cities{planned(u"America/New_York"_qs), planned(u"Europe/Berlin"_qs, night)};
    const PlannerDay d =
        PlannerDay::build(zone(u"America/New_York"_qs), utc(2025, 1, 16, 17), cities, u"en_US"_qs);
    EXPECT_EQ(d.everyoneWorkingCount(), 1);
    EXPECT_TRUE(d.everyoneWorking()[16]);
}

TEST(PlannerDay, NextOverlap) {
    QList<PlannerDay::City> cities{planned(u"Europe/Berlin"_qs), planned(u"Asia/Jerusalem"_qs)};
    const TimeZone berlin = zone(u"Europe/Berlin"_qs);
    // From Thursday: Friday has none (Jerusalem's weekend), nor the weekend; Monday 09:00 Berlin.
    EXPECT_EQ(PlannerDay::nextOverlap(berlin, utc(2025, 1, 16, 12), cities), utc(2025, 1, 20, 8));
    // From Friday evening likewise; from a Wednesday the next day.
    EXPECT_EQ(PlannerDay::nextOverlap(berlin, utc(2025, 1, 17, 22, 59), cities), utc(2025, 1, 20, 8));
    EXPECT_EQ(PlannerDay::nextOverlap(berlin, utc(2025, 1, 15, 12), cities), utc(2025, 1, 16, 8));

    // New York and Tokyo at nine to five never meet.
    QList<PlannerDay::City> apart{planned(u"America/New_York"_qs), planned(u"Asia/Tokyo"_qs)};
    EXPECT_EQ(PlannerDay::nextOverlap(zone(u"America/New_York"_qs), utc(2025, 1, 16, 12), apart),
              std::nullopt);
    // Until Tokyo starts at seven and New York stays late: 17:00 to 18:00 in New York is
    // 07:00 to 08:00 the next morning in Tokyo. New York's Thursday is Tokyo's Friday; its
    // Friday is Tokyo's Saturday, so from Thursday the next one is on Monday.
    apart[0].hours = {9 * 60, 18 * 60};
    apart[1].hours = {7 * 60, 16 * 60};
    EXPECT_EQ(PlannerDay::nextOverlap(zone(u"America/New_York"_qs), utc(2025, 1, 15, 12), apart),
              utc(2025, 1, 16, 22));
    EXPECT_EQ(PlannerDay::nextOverlap(zone(u"America/New_York"_qs), utc(2025, 1, 16, 12), apart),
              utc(2025, 1, 20, 22));
}

}  // namespace
}  // namespace horlune
