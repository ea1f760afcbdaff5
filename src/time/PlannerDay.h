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
// they change by half an hour.
class PlannerDay {
public:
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
        WorkingTime::Shade shade = WorkingTime::Shade::night;
        // Where the city's date differs from the previous cell's: that date ("Fri, Dec 18").
        std::optional<QString> newDate;
        bool operator==(const Reading&) const = default;
    };

    struct Row {
        horlune::City city;
        QList<Reading> readings;
    };

    // The store's cities with their working hours and their country's working days.
    static QList<City> citiesOf(const ClockStore& store);

    // The day of the reference zone that holds t.
    static PlannerDay build(const TimeZone& referenceZone, Instant t, const QList<City>& cities,
                            const QString& locale);

    // The start of the first hour when everyone works on the first day after t's day that
    // has one, looking at most maxDays ahead; absent when none has.
    static std::optional<Instant> nextOverlap(const TimeZone& referenceZone, Instant t,
                                              const QList<City>& cities, int maxDays = 366);

    // The cells of the day of the reference zone holding t.
    static QList<Cell> cellsOfDay(const TimeZone& referenceZone, Instant t);
    // The first instant of the day after the one that starts at dayStart.
    static Instant nextDayStart(const TimeZone& referenceZone, Instant dayStart);

    Instant start() const { return start_; }
    Instant end() const { return end_; }
    const QList<Cell>& cells() const { return cells_; }
    const QList<Row>& rows() const { return rows_; }
    // Per cell: every city is inside its working hours for the whole cell.
    const QList<bool>& everyoneWorking() const { return everyoneWorking_; }
    int everyoneWorkingCount() const;
    // The cell holding t; -1 outside the day.
    int cellAt(Instant t) const;

private:
    static QList<bool> whereEveryoneWorks(const QList<Cell>& cells, const QList<WorkingTime>& times);

    Instant start_ = 0;
    Instant end_ = 0;
    QList<Cell> cells_;
    QList<Row> rows_;
    QList<bool> everyoneWorking_;
};

}  // namespace horlune
