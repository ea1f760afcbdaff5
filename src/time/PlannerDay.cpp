/*
 * Cuts one day of a reference zone into hour cells and works out, for each city, the local time,
 * the shade and any change of date in each cell. build takes its cells from cellsOfDay, asks each
 * city's WorkingTime for its shifts and waking spans over the whole day, and tests the cells
 * against them. nextOverlap searches later days for a shared working hour without building rows.
 * Cells are steps of absolute time, while dates are counted in the wall-clock zone, so changes of
 * offset do not disturb either.
 */
#include "PlannerDay.h"

#include <QHash>
#include <algorithm>

#include "ClockTexts.h"
#include "WallClockResolution.h"
#include "model/ClockStore.h"
#include "platform/DateFormatter.h"
#include "platform/GregorianCalendar.h"

namespace horlune {
namespace {

constexpr double kHour = 3600;

QList<WorkingTime> workingTimes(const QList<PlannerDay::City>& cities) {
    QList<WorkingTime> out;
    out.reserve(cities.size());
    for (const auto& c : cities) out.append(WorkingTime(c.city.timeZone(), c.hours, c.workingDays));
    return out;
}

}  // namespace

QList<PlannerDay::City> PlannerDay::citiesOf(const ClockStore& store) {
    QList<City> out;
    for (const horlune::City& c : store.cities())
        out.append({c, store.workingHours(c), WorkingTime::workingDaysForZone(c.timeZoneIdentifier)});
    return out;
}

Instant PlannerDay::nextDayStart(const TimeZone& referenceZone, Instant dayStart) {
    // The next date, counted where days are always 86400 s long, then its first instant in the
    // zone (midnight, or the first valid time when midnight is skipped).
    const GregorianCalendar& wall = GregorianCalendar::shared(WallClockResolution::wallClockZone());
    DateComponents date = GregorianCalendar::shared(referenceZone).components(dayStart);
    // A day whose midnight is skipped may start at 01:00. Without this reset that hour would be
    // carried over to the next date.
    date.hour = date.minute = date.second = 0;
    const auto midnight = wall.instant(date);
    if (!midnight) return dayStart + 86400;
    DateComponents next = wall.components(*midnight + 86400);
    return GregorianCalendar::shared(referenceZone).instant(next).value_or(dayStart + 86400);
}

QList<PlannerDay::Cell> PlannerDay::cellsOfDay(const TimeZone& referenceZone, Instant t) {
    const Instant start = GregorianCalendar::shared(referenceZone).startOfDay(t);
    const Instant end = nextDayStart(referenceZone, start);
    QList<Cell> cells;
    // Steps through real hours and cuts the last cell at the day's end: a day of 23 hours gives 23
    // cells, and one of 24.5 hours gives 25, the last of them 1800 s long.
    for (Instant s = start; s < end; s += kHour) cells.append({s, std::min(s + kHour, end)});
    return cells;
}

QList<bool> PlannerDay::whereEveryoneWorks(const QList<Cell>& cells, const QList<WorkingTime>& times) {
    // Cells start out true and each city can only turn them false. With no cities they start
    // false, so an empty list never reads as everyone working.
    QList<bool> out(cells.size(), !times.isEmpty() && !cells.isEmpty());
    if (cells.isEmpty()) return out;
    const Instant from = cells.first().start, to = cells.last().end;
    for (const WorkingTime& w : times) {
        const QList<WorkingTime::Span> shifts = w.shifts(from, to);
        bool any = false;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            out[i] = out[i] && WorkingTime::covers(shifts, cells[i].start, cells[i].end);
            any = any || out[i];
        }
        // Once no cell is left true, the remaining cities cannot change the result.
        if (!any) break;
    }
    return out;
}

PlannerDay PlannerDay::build(const TimeZone& referenceZone, Instant t, const QList<City>& cities,
                             const QString& locale) {
    PlannerDay day;
    day.cells_ = cellsOfDay(referenceZone, t);
    // first() and last() need a cell to exist, which cellsOfDay provides as long as the next day
    // starts after this one.
    day.start_ = day.cells_.first().start;
    day.end_ = day.cells_.last().end;
    const QList<WorkingTime> times = workingTimes(cities);
    day.everyoneWorking_ = whereEveryoneWorks(day.cells_, times);

    // A reading's text depends on its time of day alone: written once per build from the
    // reading itself, as a wall-clock value, and shared by every cell and city that shows it.
    const TimeZone& wallZone = WallClockResolution::wallClockZone();
    const GregorianCalendar& wall = GregorianCalendar::shared(wallZone);
    QHash<int, ClockTime> texts;
    for (qsizetype c = 0; c < cities.size(); ++c) {
        const TimeZone zone = cities[c].city.timeZone();
        const GregorianCalendar& cal = GregorianCalendar::shared(zone);
        // times was built from cities in the same order, so index c refers to the same city in
        // both.
        const QList<WorkingTime::Span> shifts = times[c].shifts(day.start_, day.end_);
        const QList<WorkingTime::Span> waking = times[c].wakingSpans(day.start_, day.end_);
        Row row{cities[c].city, {}};
        row.readings.reserve(day.cells_.size());
        int lastDay = -1;
        for (const Cell& cell : day.cells_) {
            const DateComponents local = cal.components(cell.start);
            // The key for the shared texts: 17:45 gives 17 * 60 + 45 = 1065, whichever city or
            // date it belongs to.
            const int minuteOfDay = local.hour * 60 + local.minute;
            auto text = texts.constFind(minuteOfDay);
            if (text == texts.cend()) {
                const Instant reading = wall.instant(local).value_or(cell.start);
                text = texts.insert(minuteOfDay, ClockTexts::clockTimeText(reading, wallZone, locale));
            }
            Reading r;
            r.time = text->time;
            r.dayPeriod = text->dayPeriod;
            // The order matters: working is tried before waking, and night is what remains. A cell
            // must be covered in full, so with a shift from 9:30 the cell from 9:00 to 10:00 is
            // not shaded as working.
            r.shade = WorkingTime::covers(shifts, cell.start, cell.end)   ? WorkingTime::Shade::working
                      : WorkingTime::covers(waking, cell.start, cell.end) ? WorkingTime::Shade::waking
                                                                          : WorkingTime::Shade::night;
            // The -1 marks the first cell, which has no earlier one to differ from. Cells start at
            // most an hour apart, so the day of the month is enough to notice a new date.
            if (lastDay != -1 && local.day != lastDay)
                r.newDate = DateFormatter::text(locale, zone, QStringLiteral("MMMEd"), cell.start);
            lastDay = local.day;
            row.readings.append(std::move(r));
        }
        day.rows_.append(std::move(row));
    }
    return day;
}

namespace {

// Where both lists of spans hold, each list sorted and its spans apart.
QList<WorkingTime::Span> intersect(const QList<WorkingTime::Span>& a, const QList<WorkingTime::Span>& b) {
    QList<WorkingTime::Span> out;
    qsizetype i = 0, j = 0;
    // Walks both lists at once and moves past the span that ends first, since nothing later in the
    // other list can meet it. With 9-17 against 8-10 and 16-18 this gives 9-10 and 16-17.
    while (i < a.size() && j < b.size()) {
        const Instant from = std::max(a[i].from, b[j].from), to = std::min(a[i].to, b[j].to);
        // Spans that only touch share no time and are left out.
        if (from < to) out.append({from, to});
        if (a[i].to < b[j].to)
            ++i;
        else
            ++j;
    }
    return out;
}

}  // namespace

std::optional<Instant> PlannerDay::nextOverlap(const TimeZone& referenceZone, Instant t,
                                               const QList<City>& cities, int maxDays) {
    // With no cities the whole week would remain as common time, and the first hour would be
    // returned as an overlap.
    if (cities.isEmpty()) return std::nullopt;
    const QList<WorkingTime> times = workingTimes(cities);
    // A week at a time: each city's shifts over the week, intersected, then the first day
    // with a whole hour inside what is left.
    constexpr int kChunk = 7;
    const GregorianCalendar& reference = GregorianCalendar::shared(referenceZone);
    const GregorianCalendar& wall = GregorianCalendar::shared(WallClockResolution::wallClockZone());
    // The search begins on the day after the one holding t, so an overlap on t's own day is not
    // reported.
    Instant dayStart = nextDayStart(referenceZone, GregorianCalendar::shared(referenceZone).startOfDay(t));
    for (int done = 0; done < maxDays; done += kChunk) {
        // The week's dates counted where days are always 86400 s long, then their first instants.
        DateComponents date = reference.components(dayStart);
        date.hour = date.minute = date.second = 0;
        const Instant midnight = wall.instant(date).value_or(0);
        QList<Instant> bounds{dayStart};
        // bounds holds one entry more than the days it covers. The second condition shortens the
        // last pass: with maxDays of 10, the first pass covers 7 days and the second only 3.
        for (int i = 1; i <= kChunk && done + i <= maxDays; ++i)
            bounds.append(
                reference.instant(wall.components(midnight + i * 86400.0)).value_or(dayStart + i * 86400.0));
        QList<WorkingTime::Span> common{{bounds.first(), bounds.last()}};
        for (const WorkingTime& w : times) {
            common = intersect(common, w.shifts(bounds.first(), bounds.last()));
            if (common.isEmpty()) break;
        }
        // Hours are counted afresh from each day's start and cut at its end, the same grid as
        // cellsOfDay, so the instant returned is the start of a cell in that day's plan.
        for (qsizetype d = 0; d + 1 < bounds.size() && !common.isEmpty(); ++d) {
            for (Instant s = bounds[d]; s < bounds[d + 1]; s += kHour)
                if (WorkingTime::covers(common, s, std::min(s + kHour, bounds[d + 1]))) return s;
        }
        // The last bound is the start of the first day not yet searched, so passes neither skip
        // nor repeat a day.
        dayStart = bounds.last();
    }
    return std::nullopt;
}

int PlannerDay::everyoneWorkingCount() const {
    return int(std::count(everyoneWorking_.begin(), everyoneWorking_.end(), true));
}

int PlannerDay::cellAt(Instant t) const {
    // Cells include their start but not their end: an instant on a boundary belongs to the later
    // cell, and the day's own end gives -1.
    for (qsizetype i = 0; i < cells_.size(); ++i)
        if (cells_[i].start <= t && t < cells_[i].end) return int(i);
    return -1;
}

}  // namespace horlune
