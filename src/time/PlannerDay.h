#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "WorkingTime.h"
#include "model/City.h"
#include "model/WorkingHours.h"
#include "platform/Instant.h"
#include "platform/TimeZone.h"

namespace horlune {

class ClockStore;

// One calendar day of the reference city cut into hours of absolute time, and every city's
// reading of each hour: 23 or 25 cells on a day its clocks change, a short last cell where
// they change by half an hour. What is shared is found in absolute time, so it is the same
// whichever city is the reference; the cells only show it.
class PlannerDay {
public:
    using Span = WorkingTime::Span;
    static constexpr double kMeetingLength = 3600;

    struct City {
        horlune::City city;
        WorkingHours hours;
        std::uint8_t workingDays = 0;
        bool operator==(const City&) const = default;
    };

    struct Cell {
        Instant start = 0;
        Instant end = 0;
        bool operator==(const Cell&) const = default;
    };

    // One city's reading of one cell, at the cell's start.
    struct Reading {
        QString time;  // "5:30", "17:45"
        std::optional<QString> dayPeriod;
        // At the cell's middle, where its text is; the row's spans give the exact parts.
        WorkingTime::Shade shade = WorkingTime::Shade::night;
        // Where the city's date differs from the previous cell's: that date ("Fri, Dec 18").
        std::optional<QString> newDate;
        bool operator==(const Reading&) const = default;
    };

    struct Row {
        horlune::City city;
        QList<Reading> readings;
        // Within the day, in order.
        QList<Span> working;
        QList<Span> waking;
    };

    // Why a city is not working through a slot.
    enum class Outside { beforeWork, afterWork, dayOff, night };
    struct Absence {
        int row = 0;
        Instant localStart = 0;  // the slot's start, to be read in the row's city
        Outside why = Outside::night;
        bool operator==(const Absence&) const = default;
    };
    // An hour when not everyone can be at work, with who is not and why.
    struct BestTime {
        Span slot;
        int working = 0;
        int awake = 0;
        QList<Absence> outside;
    };

    // The store's cities with their working hours and their country's working days.
    static QList<City> citiesOf(const ClockStore& store);

    // The day of the reference zone that holds t.
    static PlannerDay build(const TimeZone& referenceZone, Instant t, const QList<City>& cities,
                            const QString& locale);

    // On the first day after t's day, at most maxDays ahead, the first time when everyone works
    // for at least the meeting's length: that length from its start. Absent when none is.
    static std::optional<Span> nextOverlap(const TimeZone& referenceZone, Instant t,
                                           const QList<City>& cities, double meetingLength = kMeetingLength,
                                           int maxDays = 366);

    // The cells of the day of the reference zone holding t.
    static QList<Cell> cellsOfDay(const TimeZone& referenceZone, Instant t);
    // The first instant of the day after the one that starts at dayStart.
    static Instant nextDayStart(const TimeZone& referenceZone, Instant dayStart);

    Instant start() const { return start_; }
    Instant end() const { return end_; }
    const QList<Cell>& cells() const { return cells_; }
    const QList<Row>& rows() const { return rows_; }
    // When every city works, within the day, in order; nothing without cities.
    const QList<Span>& shared() const { return shared_; }
    double sharedSeconds() const;
    // On a day with nothing shared: the three best hours that do not overlap, best first, ranked
    // by how many cities work through them, then how many are awake, then the least time
    // outside working hours, then the earliest.
    const QList<BestTime>& bestTimes() const { return bestTimes_; }
    // The cell holding t; -1 outside the day.
    int cellAt(Instant t) const;
    // The row's shade at t, from its spans.
    WorkingTime::Shade shadeAt(int row, Instant t) const;

    // Where both lists of ordered, separate spans hold.
    static QList<Span> intersect(const QList<Span>& a, const QList<Span>& b);

private:
    void findBestTimes(const QList<WorkingTime>& times);

    Instant start_ = 0;
    Instant end_ = 0;
    QList<Cell> cells_;
    QList<Row> rows_;
    QList<Span> shared_;
    QList<BestTime> bestTimes_;
};

}  // namespace horlune
