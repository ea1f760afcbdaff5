#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/RegionWeekend.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"
#include "time/PlannerDay.h"

namespace horlune {

void PrintTo(const WorkingTime::Span& s, std::ostream* os) {
    const auto text = [](Instant t) {
        return QDateTime::fromSecsSinceEpoch(qint64(toUnixSeconds(t)), Qt::UTC).toString(Qt::ISODate);
    };
    *os << qPrintable(text(s.from)) << " to " << qPrintable(text(s.to));
}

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

std::optional<Instant> overlapStart(const TimeZone& reference, Instant t,
                                    const QList<PlannerDay::City>& cities) {
    const auto span = PlannerDay::nextOverlap(reference, t, cities);
    return span ? std::optional(span->from) : std::nullopt;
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
    EXPECT_EQ(thursday.sharedSeconds(), 8 * 3600);
    const PlannerDay friday =
        day(u"Pacific/Honolulu"_qs, utc(2025, 6, 13, 22), {u"Pacific/Honolulu"_qs, u"Pacific/Kiritimati"_qs});
    EXPECT_EQ(friday.sharedSeconds(), 0);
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
        EXPECT_EQ(d.sharedSeconds(), c.everyoneWorking * 3600) << c.t;
        EXPECT_EQ(d.rows()[0].readings[12].shade, c.berlinAtNoon) << c.t;
        EXPECT_EQ(d.rows()[1].readings[12].shade, c.jerusalemAtNoon) << c.t;
        if (c.everyoneWorking) {
            EXPECT_EQ(d.shared(), (QList<PlannerDay::Span>{{d.cells()[9].start, d.cells()[16].start}}));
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
    // Kathmandu reads 09:45 at New York's 00:00: a cell's shade is that of its middle, so the
    // cell from 06:45 to 07:45 there reads as waking.
    EXPECT_EQ(kathmandu, u"WWWWWWWwwwwwnnnnnnnnnwwW"_qs);
    // The parts: work until 17:00 there, 07:15 in New York, and again from 09:00, 23:15.
    const auto at = [](int h, int m) { return utc(2025, 6, 12, 4) + h * 3600 + m * 60; };
    EXPECT_EQ(d.rows()[1].working, (QList<PlannerDay::Span>{{at(0, 0), at(7, 15)}, {at(23, 15), at(24, 0)}}));
    EXPECT_EQ(d.rows()[1].waking, (QList<PlannerDay::Span>{{at(0, 0), at(12, 15)}, {at(21, 15), at(24, 0)}}));
    EXPECT_EQ(d.sharedSeconds(), 0);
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
    EXPECT_EQ(d.shared(), (QList<PlannerDay::Span>{{utc(2025, 1, 16, 21), utc(2025, 1, 16, 22)}}));
}

TEST(PlannerDay, NextOverlap) {
    QList<PlannerDay::City> cities{planned(u"Europe/Berlin"_qs), planned(u"Asia/Jerusalem"_qs)};
    const TimeZone berlin = zone(u"Europe/Berlin"_qs);
    // From Thursday: Friday has none (Jerusalem's weekend), nor the weekend; Monday 09:00 Berlin.
    EXPECT_EQ(overlapStart(berlin, utc(2025, 1, 16, 12), cities), utc(2025, 1, 20, 8));
    // From Friday evening likewise; from a Wednesday the next day.
    EXPECT_EQ(overlapStart(berlin, utc(2025, 1, 17, 22, 59), cities), utc(2025, 1, 20, 8));
    EXPECT_EQ(overlapStart(berlin, utc(2025, 1, 15, 12), cities), utc(2025, 1, 16, 8));

    // New York and Tokyo at nine to five never meet.
    QList<PlannerDay::City> apart{planned(u"America/New_York"_qs), planned(u"Asia/Tokyo"_qs)};
    EXPECT_EQ(overlapStart(zone(u"America/New_York"_qs), utc(2025, 1, 16, 12), apart), std::nullopt);
    // Until Tokyo starts at seven and New York stays late: 17:00 to 18:00 in New York is
    // 07:00 to 08:00 the next morning in Tokyo. New York's Thursday is Tokyo's Friday; its
    // Friday is Tokyo's Saturday, so from Thursday the next one is on Monday.
    apart[0].hours = {9 * 60, 18 * 60};
    apart[1].hours = {7 * 60, 16 * 60};
    EXPECT_EQ(overlapStart(zone(u"America/New_York"_qs), utc(2025, 1, 15, 12), apart), utc(2025, 1, 16, 22));
    EXPECT_EQ(overlapStart(zone(u"America/New_York"_qs), utc(2025, 1, 16, 12), apart), utc(2025, 1, 20, 22));
}

// Shared time is found in absolute time: off the reference city's hour grid, and the same
// whichever city is the reference, at half- and quarter-hour offsets and across change days.
TEST(PlannerDay, SharedTimeIsTheSameFromEveryReference) {
    using Spans = QList<PlannerDay::Span>;
    struct Case {
        const char* what;
        Instant t;
        QStringList cities;
        Spans shared;
    };
    const QStringList delhiDay{u"Asia/Kolkata"_qs, u"America/New_York"_qs, u"Europe/Helsinki"_qs};
    const Case cases[] = {
        // 09:00 to 10:00 in New York, 19:30 to 20:30 in Delhi, which works until 17:00 only.
        {"Wednesday",
         utc(2026, 1, 14, 14, 30),
         {u"America/New_York"_qs, u"Europe/Helsinki"_qs},
         {{utc(2026, 1, 14, 14), utc(2026, 1, 14, 15)}}},
        // New York has moved its clocks on, Helsinki not yet: two hours.
        {"US change",
         utc(2026, 3, 9, 14),
         {u"America/New_York"_qs, u"Europe/Helsinki"_qs},
         {{utc(2026, 3, 9, 13), utc(2026, 3, 9, 15)}}},
        // Kathmandu (+5:45) and Adelaide (+10:30 in summer): 09:00 to 12:15 Kathmandu.
        {"quarter hours",
         utc(2026, 1, 14, 4),
         {u"Asia/Kathmandu"_qs, u"Australia/Adelaide"_qs},
         {{utc(2026, 1, 14, 3, 15), utc(2026, 1, 14, 6, 30)}}},
        // Chatham (+12:45) with Adelaide (+9:30) on the Monday and Tuesday after both put their
        // clocks back, on Sunday (a day of 25 hours from either): 09:00 to 13:45 Adelaide.
        {"after the southern change",
         utc(2026, 4, 6, 1),
         {u"Pacific/Chatham"_qs, u"Australia/Adelaide"_qs},
         {{utc(2026, 4, 5, 23, 30), utc(2026, 4, 6, 4, 15)},
          {utc(2026, 4, 6, 23, 30), utc(2026, 4, 7, 4, 15)}}},
    };
    for (const Case& c : cases) {
        QList<PlannerDay::City> cities;
        for (const QString& id : c.cities) cities << planned(id);
        QStringList references = c.cities;
        references << u"Asia/Kolkata"_qs << u"Pacific/Chatham"_qs << u"UTC"_qs;
        for (const QString& reference : references) {
            const PlannerDay d = PlannerDay::build(zone(reference), c.t, cities, u"en_US"_qs);
            // Within this reference's day, which may start or end inside the shared time.
            Spans expected;
            for (const auto& s : c.shared)
                if (std::max(s.from, d.start()) < std::min(s.to, d.end()))
                    expected.append({std::max(s.from, d.start()), std::min(s.to, d.end())});
            EXPECT_EQ(d.shared(), expected) << c.what << " from " << qPrintable(reference);
        }
    }
    // Delhi's day, as on a computer in Delhi with clocks for New York and Helsinki: the header's
    // hour, and the next day's from Next Overlap (not March's).
    const QList<PlannerDay::City> three{planned(delhiDay[0]), planned(delhiDay[1]), planned(delhiDay[2])};
    const TimeZone delhi = zone(delhiDay[0]);
    const PlannerDay wednesday = PlannerDay::build(delhi, utc(2026, 1, 14, 6), three, u"en_US"_qs);
    EXPECT_EQ(wednesday.sharedSeconds(), 0);  // with a clock for Delhi, which stops at 17:00
    const QList<PlannerDay::City> two{planned(delhiDay[1]), planned(delhiDay[2])};
    EXPECT_EQ(PlannerDay::build(delhi, utc(2026, 1, 14, 6), two, u"en_US"_qs).sharedSeconds(), 3600);
    EXPECT_EQ(PlannerDay::nextOverlap(delhi, utc(2026, 1, 14, 6), two),
              (PlannerDay::Span{utc(2026, 1, 15, 14), utc(2026, 1, 15, 15)}));
}

// Next Overlap wants the meeting's length shared: half an hour a day is not enough, an hour
// across the reference's midnight is.
TEST(PlannerDay, NextOverlapWantsTheMeetingsLength) {
    QList<PlannerDay::City> cities{planned(u"America/New_York"_qs),
                                   planned(u"Europe/Helsinki"_qs, {9 * 60, 16 * 60 + 30})};
    const TimeZone newYork = zone(u"America/New_York"_qs);
    const PlannerDay d = PlannerDay::build(newYork, utc(2026, 1, 14, 15), cities, u"en_US"_qs);
    EXPECT_EQ(d.shared(), (QList<PlannerDay::Span>{{utc(2026, 1, 14, 14), utc(2026, 1, 14, 14, 30)}}));
    // From March 8 to 28 New York is an hour nearer: 09:00 to 10:30 there.
    EXPECT_EQ(PlannerDay::nextOverlap(newYork, utc(2026, 1, 14, 15), cities),
              (PlannerDay::Span{utc(2026, 3, 9, 13), utc(2026, 3, 9, 14)}));
    EXPECT_EQ(PlannerDay::nextOverlap(newYork, utc(2026, 1, 14, 15), cities, 2 * 3600), std::nullopt);

    // Shared time across the end of the days looked at is seen whole: New York 18:00 to 19:30
    // (23:00 to 00:30 UTC) against Tokyo 08:00 to 10:00 (23:00 to 01:00 UTC). Tuesday's starts
    // before the first day after t; Wednesday's, looked for on one day only, runs past its end.
    const QList<PlannerDay::City> late{planned(u"America/New_York"_qs, {14 * 60, 19 * 60 + 30}),
                                       planned(u"Asia/Tokyo"_qs, {8 * 60, 10 * 60})};
    EXPECT_EQ(PlannerDay::nextOverlap(zone(u"UTC"_qs), utc(2026, 1, 13, 12), late, 3600, 1),
              (PlannerDay::Span{utc(2026, 1, 14, 23), utc(2026, 1, 15, 0)}));
}

// With nothing shared, the best three hours apart: most at work, then most awake, then the
// least time outside working hours, and who is outside and why.
TEST(PlannerDay, BestTimesWhenNothingIsShared) {
    using Outside = PlannerDay::Outside;
    struct Case {
        const char* reference;
        Instant t;
        QStringList cities;
        QList<Instant> starts;
        QList<QList<Outside>> why;
    };
    const Case cases[] = {
        // London's 07:00 is Tokyo's 16:00; London's 09:00 to 13:00 is Tokyo's evening.
        {"Europe/London",
         utc(2026, 1, 14, 12),
         {u"Europe/London"_qs, u"Asia/Tokyo"_qs},
         {utc(2026, 1, 14, 7), utc(2026, 1, 14, 9), utc(2026, 1, 14, 10)},
         {{Outside::beforeWork}, {Outside::afterWork}, {Outside::afterWork}}},
        // Friday is Jerusalem's weekend.
        {"Europe/Berlin",
         utc(2025, 1, 17, 12),
         {u"Europe/Berlin"_qs, u"Asia/Jerusalem"_qs},
         {utc(2025, 1, 17, 8), utc(2025, 1, 17, 9), utc(2025, 1, 17, 10)},
         {{Outside::dayOff}, {Outside::dayOff}, {Outside::dayOff}}},
    };
    for (const Case& c : cases) {
        QList<PlannerDay::City> cities;
        for (const QString& id : c.cities) cities << planned(id);
        const PlannerDay d =
            PlannerDay::build(zone(QString::fromLatin1(c.reference)), c.t, cities, u"en_US"_qs);
        ASSERT_EQ(d.bestTimes().size(), 3) << c.reference;
        for (qsizetype i = 0; i < 3; ++i) {
            const PlannerDay::BestTime& b = d.bestTimes()[i];
            EXPECT_EQ(b.slot.from, c.starts[i]) << c.reference << " " << i;
            EXPECT_EQ(b.slot.to - b.slot.from, 3600);
            EXPECT_EQ(b.working, 1);
            EXPECT_EQ(b.awake, 2);
            QList<Outside> why;
            for (const auto& a : b.outside) why << a.why;
            EXPECT_EQ(why, c.why[i]) << c.reference << " " << i;
        }
    }
    // New York and Tokyo: Tokyo's mornings are New York's evenings.
    const PlannerDay d =
        day(u"America/New_York"_qs, utc(2026, 1, 14, 17), {u"America/New_York"_qs, u"Asia/Tokyo"_qs});
    ASSERT_FALSE(d.bestTimes().isEmpty());
    EXPECT_EQ(d.bestTimes()[0].slot.from, utc(2026, 1, 15, 0));  // 19:00 in New York
    EXPECT_EQ(d.bestTimes()[0].outside,
              (QList<PlannerDay::Absence>{{0, utc(2026, 1, 15, 0), Outside::afterWork}}));
    // A day with shared time has none to suggest.
    EXPECT_TRUE(day(u"Europe/Berlin"_qs, utc(2025, 1, 16, 12), {u"Europe/Berlin"_qs}).bestTimes().isEmpty());
}

}  // namespace
}  // namespace horlune
