#include "PlannerDay.h"

#include <algorithm>

#include "ClockTexts.h"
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

QList<PlannerDay::Cell> PlannerDay::cellsOfDay(const TimeZone& referenceZone, Instant t) {
    const GregorianCalendar& cal = GregorianCalendar::shared(referenceZone);
    const Instant start = cal.startOfDay(t);
    const Instant end = cal.startOfDay(cal.addingDays(start, 1).value_or(start + 86400) + 1);
    QList<Cell> cells;
    for (Instant s = start; s < end; s += kHour) cells.append({s, std::min(s + kHour, end)});
    return cells;
}

QList<bool> PlannerDay::whereEveryoneWorks(const QList<Cell>& cells, const QList<WorkingTime>& times) {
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
        if (!any) break;
    }
    return out;
}

PlannerDay PlannerDay::build(const TimeZone& referenceZone, Instant t, const QList<City>& cities,
                             const QString& locale) {
    PlannerDay day;
    day.cells_ = cellsOfDay(referenceZone, t);
    day.start_ = day.cells_.first().start;
    day.end_ = day.cells_.last().end;
    const QList<WorkingTime> times = workingTimes(cities);
    day.everyoneWorking_ = whereEveryoneWorks(day.cells_, times);

    for (qsizetype c = 0; c < cities.size(); ++c) {
        const TimeZone zone = cities[c].city.timeZone();
        const GregorianCalendar& cal = GregorianCalendar::shared(zone);
        const QList<WorkingTime::Span> shifts = times[c].shifts(day.start_, day.end_);
        const QList<WorkingTime::Span> waking = times[c].wakingSpans(day.start_, day.end_);
        Row row{cities[c].city, {}};
        row.readings.reserve(day.cells_.size());
        int lastDay = -1;
        for (const Cell& cell : day.cells_) {
            Reading r;
            const ClockTime time = ClockTexts::clockTimeText(cell.start, zone, locale);
            r.time = time.time;
            r.dayPeriod = time.dayPeriod;
            r.shade = WorkingTime::covers(shifts, cell.start, cell.end)   ? WorkingTime::Shade::working
                      : WorkingTime::covers(waking, cell.start, cell.end) ? WorkingTime::Shade::waking
                                                                          : WorkingTime::Shade::night;
            const int dayOfMonth = cal.components(cell.start).day;
            if (lastDay != -1 && dayOfMonth != lastDay)
                r.newDate = DateFormatter::text(locale, zone, QStringLiteral("MMMEd"), cell.start);
            lastDay = dayOfMonth;
            row.readings.append(std::move(r));
        }
        day.rows_.append(std::move(row));
    }
    return day;
}

std::optional<Instant> PlannerDay::nextOverlap(const TimeZone& referenceZone, Instant t,
                                               const QList<City>& cities, int maxDays) {
    if (cities.isEmpty()) return std::nullopt;
    const QList<WorkingTime> times = workingTimes(cities);
    const GregorianCalendar& cal = GregorianCalendar::shared(referenceZone);
    Instant dayStart = cal.startOfDay(t);
    for (int n = 0; n < maxDays; ++n) {
        const auto next = cal.addingDays(dayStart, 1);
        if (!next) return std::nullopt;
        // Noon is on the next day whatever its first hour does.
        dayStart = cal.startOfDay(*next + 12 * kHour);
        const QList<Cell> cells = cellsOfDay(referenceZone, dayStart);
        const QList<bool> all = whereEveryoneWorks(cells, times);
        for (qsizetype i = 0; i < cells.size(); ++i)
            if (all[i]) return cells[i].start;
    }
    return std::nullopt;
}

int PlannerDay::everyoneWorkingCount() const {
    return int(std::count(everyoneWorking_.begin(), everyoneWorking_.end(), true));
}

int PlannerDay::cellAt(Instant t) const {
    for (qsizetype i = 0; i < cells_.size(); ++i)
        if (cells_[i].start <= t && t < cells_[i].end) return int(i);
    return -1;
}

}  // namespace horlune
