/*
 * Lays out one day of the reference zone as hourly cells and reads every city against them. A
 * build cuts the day into cells, gives each city a row with its working and waking spans and its
 * readings, and narrows the shared time by one city after another. If no shared time is left, it
 * ranks meeting slots by how many cities they suit. The search for the next overlap works apart
 * from a built day, on the same working times a week at a time. Spans are half-open, and the
 * helpers expect lists that are ordered and do not overlap.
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

// Keeps the order of the cities, because the build and the ranking pair these with cities and rows
// by index.
QList<WorkingTime> workingTimes(const QList<PlannerDay::City>& cities) {
    QList<WorkingTime> out;
    out.reserve(cities.size());
    for (const auto& c : cities) out.append(WorkingTime(c.city.timeZone(), c.hours, c.workingDays));
    return out;
}

}  // namespace

QList<PlannerDay::City> PlannerDay::citiesOf(const ClockStore& store) {
    QList<City> out;
    for (const horlune::City& c : store.cities()) {
        const WorkingHours hours = store.workingHours(c);
        // Days set with the hours win; otherwise the usual working days of the city's zone apply.
        out.append({c, hours, hours.days.value_or(WorkingTime::workingDaysForZone(c.timeZoneIdentifier))});
    }
    return out;
}

// Adding 86400 s to the start would miss midnight when the clocks change: on a 25-hour day it
// lands at 23:00 of the same date.
Instant PlannerDay::nextDayStart(const TimeZone& referenceZone, Instant dayStart) {
    // The next date, counted where days are always 86400 s long, then its first instant in the
    // zone (midnight, or the first valid time when midnight is skipped).
    const GregorianCalendar& wall = GregorianCalendar::shared(WallClockResolution::wallClockZone());
    DateComponents date = GregorianCalendar::shared(referenceZone).components(dayStart);
    date.hour = date.minute = date.second = 0;
    const auto midnight = wall.instant(date);
    if (!midnight) return dayStart + 86400;
    // The calendar carries the date over, so January 31 leads to February 1.
    DateComponents next = wall.components(*midnight + 86400);
    return GregorianCalendar::shared(referenceZone).instant(next).value_or(dayStart + 86400);
}

QList<PlannerDay::Cell> PlannerDay::cellsOfDay(const TimeZone& referenceZone, Instant t) {
    const Instant start = GregorianCalendar::shared(referenceZone).startOfDay(t);
    const Instant end = nextDayStart(referenceZone, start);
    QList<Cell> cells;
    // Cells are steps of elapsed time, not of the clock's hours, so a 23-hour day has 23 cells.
    // The last is cut at the day's end: a day of 23.5 hours ends with a half-hour cell.
    for (Instant s = start; s < end; s += kHour) cells.append({s, std::min(s + kHour, end)});
    return cells;
}

namespace {

QList<WorkingTime::Span> clipped(const QList<WorkingTime::Span>& spans, Instant from, Instant to) {
    QList<WorkingTime::Span> out;
    for (const WorkingTime::Span& s : spans) {
        const Instant a = std::max(s.from, from), b = std::min(s.to, to);
        // Drops spans that lie outside the range or merely touch it.
        if (a < b) out.append({a, b});
    }
    return out;
}

bool contains(const QList<WorkingTime::Span>& spans, Instant t) {
    for (const WorkingTime::Span& s : spans)
        if (s.from <= t && t < s.to) return true;
    return false;
}

// How much of [from, to) the ordered, separate spans cover.
double covered(const QList<WorkingTime::Span>& spans, Instant from, Instant to) {
    double out = 0;
    for (const WorkingTime::Span& s : spans)
        out += std::max(0.0, std::min(s.to, to) - std::max(s.from, from));
    return out;
}

// Both lists' spans as one ordered list of separate spans.
QList<WorkingTime::Span> united(QList<WorkingTime::Span> spans, const QList<WorkingTime::Span>& more) {
    spans.append(more);
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.from < b.from; });
    QList<WorkingTime::Span> out;
    for (const WorkingTime::Span& s : spans) {
        // Touching spans merge too, so that 7 to 9 and 9 to 17 become 7 to 17. The larger end is
        // kept because a later span can lie wholly within the previous one.
        if (!out.isEmpty() && s.from <= out.last().to)
            out.last().to = std::max(out.last().to, s.to);
        else
            out.append(s);
    }
    return out;
}

WorkingTime::Shade shadeIn(const PlannerDay::Row& row, Instant t) {
    // Working is asked first, so it wins where the two kinds of span overlap.
    if (contains(row.working, t)) return WorkingTime::Shade::working;
    if (contains(row.waking, t)) return WorkingTime::Shade::waking;
    return WorkingTime::Shade::night;
}

}  // namespace

// Walks both lists once, which needs them ordered and without overlaps. With 9-12 and 13-17
// against 11-15 it gives 11-12, moves on in the first list, and gives 13-15.
QList<WorkingTime::Span> PlannerDay::intersect(const QList<Span>& a, const QList<Span>& b) {
    QList<Span> out;
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const Instant from = std::max(a[i].from, b[j].from), to = std::min(a[i].to, b[j].to);
        if (from < to) out.append({from, to});
        // The span that ends first cannot meet anything further on in the other list, so that one
        // is left behind.
        if (a[i].to < b[j].to)
            ++i;
        else
            ++j;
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
    // Starts as the whole day, to be narrowed by each city in turn; with no cities it stays empty.
    if (!cities.isEmpty()) day.shared_ = {{day.start_, day.end_}};

    // A reading's text depends on its time of day alone: written once per build from the
    // reading itself, as a wall-clock value, and shared by every cell and city that shows it.
    const TimeZone& wallZone = WallClockResolution::wallClockZone();
    const GregorianCalendar& wall = GregorianCalendar::shared(wallZone);
    QHash<int, ClockTime> texts;
    for (qsizetype c = 0; c < cities.size(); ++c) {
        const TimeZone zone = cities[c].city.timeZone();
        const GregorianCalendar& cal = GregorianCalendar::shared(zone);
        Row row{cities[c].city, {}, {}, {}};
        row.working = clipped(times[c].shifts(day.start_, day.end_), day.start_, day.end_);
        row.waking = clipped(times[c].wakingSpans(day.start_, day.end_), day.start_, day.end_);
        day.shared_ = intersect(day.shared_, row.working);
        row.readings.reserve(day.cells_.size());
        int lastDay = -1;
        for (const Cell& cell : day.cells_) {
            const DateComponents local = cal.components(cell.start);
            const int minuteOfDay = local.hour * 60 + local.minute;
            auto text = texts.constFind(minuteOfDay);
            if (text == texts.cend()) {
                // The local date and time are read as if in the wall-clock zone, so an hour that
                // the city skips or repeats does not disturb the text.
                const Instant reading = wall.instant(local).value_or(cell.start);
                text = texts.insert(minuteOfDay, ClockTexts::clockTimeText(reading, wallZone, locale));
            }
            Reading r;
            r.time = text->time;
            r.dayPeriod = text->dayPeriod;
            // The middle decides the shade of the whole cell: with work from 8:30, a cell from
            // 8:00 to 9:00 counts as working.
            r.shade = shadeIn(row, (cell.start + cell.end) / 2);
            // The first cell has no earlier one to differ from, so it gets no new date.
            if (lastDay != -1 && local.day != lastDay)
                r.newDate = DateFormatter::text(locale, zone, QStringLiteral("MMMEd"), cell.start);
            lastDay = local.day;
            row.readings.append(std::move(r));
        }
        day.rows_.append(std::move(row));
    }
    if (day.shared_.isEmpty() && !cities.isEmpty()) day.findBestTimes(times);
    return day;
}

// Tries a slot every 15 minutes, notes for each city outside its hours why it is outside, and
// keeps at most three slots that do not overlap. They end up in order of rank, not of time.
void PlannerDay::findBestTimes(const QList<WorkingTime>& times) {
    constexpr double kStep = 15 * 60;
    constexpr double kSlot = kMeetingLength;
    QList<QList<Span>> awake;
    // United, so that a slot running from work into free waking time counts as awake throughout.
    for (const Row& row : rows_) awake.append(united(row.working, row.waking));
    struct Candidate {
        BestTime time;
        double outsideSeconds = 0;
    };
    QList<Candidate> candidates;
    for (Instant s = start_; s + kSlot <= end_; s += kStep) {
        Candidate c;
        c.time.slot = {s, s + kSlot};
        for (qsizetype r = 0; r < rows_.size(); ++r) {
            const double working = covered(rows_[r].working, s, s + kSlot);
            c.outsideSeconds += kSlot - working;
            if (working >= kSlot) {
                ++c.time.working;
                ++c.time.awake;
                continue;
            }
            if (covered(awake[r], s, s + kSlot) >= kSlot) ++c.time.awake;
            Absence a{int(r), s, Outside::night};
            const Instant middle = s + kSlot / 2;
            // A slot partly within work is told by its beginning: one that starts at work runs
            // past the end of the shift, any other starts too early.
            if (working > 0)
                a.why = contains(rows_[r].working, s) ? Outside::afterWork : Outside::beforeWork;
            else if (!times[r].isWorkingDay(middle))
                a.why = Outside::dayOff;
            else if (!contains(awake[r], middle))
                a.why = Outside::night;
            else {
                const DateComponents local = GregorianCalendar::shared(times[r].zone()).components(middle);
                // Minutes of the local day: with work from 9:00, a middle at 7:30 compares 450
                // with 540 and is before work.
                a.why = local.hour * 60 + local.minute < times[r].hours().start ? Outside::beforeWork
                                                                                : Outside::afterWork;
            }
            c.time.outside.append(a);
        }
        candidates.append(std::move(c));
    }
    // More cities at work come first, then more awake, then less time outside work summed over the
    // cities. Candidates are made in time order and the sort is stable, so the earlier of two
    // equals stays ahead.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.time.working != b.time.working) return a.time.working > b.time.working;
        if (a.time.awake != b.time.awake) return a.time.awake > b.time.awake;
        return a.outsideSeconds < b.outsideSeconds;
    });
    for (const Candidate& c : candidates) {
        const bool apart = std::none_of(bestTimes_.begin(), bestTimes_.end(), [&](const BestTime& b) {
            // Strict comparisons let one slot begin exactly where another ends.
            return c.time.slot.from < b.slot.to && b.slot.from < c.time.slot.to;
        });
        if (apart) bestTimes_.append(c.time);
        if (bestTimes_.size() == 3) break;
    }
}

// Begins with the day after the one that holds t, and answers with the first meeting length of the
// shared time rather than all of it.
std::optional<WorkingTime::Span> PlannerDay::nextOverlap(const TimeZone& referenceZone, Instant t,
                                                         const QList<City>& cities, double meetingLength,
                                                         int maxDays) {
    if (cities.isEmpty()) return std::nullopt;
    const QList<WorkingTime> times = workingTimes(cities);
    // A week at a time: each city's shifts over the week, intersected, then the first time
    // shared for the meeting's length. The week is read a meeting's length on, so that a
    // shared time running past its last midnight is seen whole.
    constexpr int kChunk = 7;
    const GregorianCalendar& reference = GregorianCalendar::shared(referenceZone);
    const GregorianCalendar& wall = GregorianCalendar::shared(WallClockResolution::wallClockZone());
    Instant dayStart = nextDayStart(referenceZone, reference.startOfDay(t));
    for (int done = 0; done < maxDays; done += kChunk) {
        // The week's dates counted where days are always 86400 s long, then their first instants.
        DateComponents date = reference.components(dayStart);
        date.hour = date.minute = date.second = 0;
        const Instant midnight = wall.instant(date).value_or(0);
        // The last step may be shorter than a week: with 10 days allowed, the steps are 7 and 3.
        const int days = std::min(kChunk, maxDays - done);
        const Instant weekEnd =
            reference.instant(wall.components(midnight + days * 86400.0)).value_or(dayStart + days * 86400.0);
        QList<Span> common{{dayStart, weekEnd + meetingLength}};
        for (const WorkingTime& w : times) {
            common = intersect(common, w.shifts(dayStart, weekEnd + meetingLength));
            if (common.isEmpty()) break;
        }
        for (const Span& s : common) {
            // A time that starts at or after the week's end is left to the next step, which begins
            // there. The spans are ordered, so the rest can be skipped as well.
            if (s.from >= weekEnd) break;
            if (s.to - s.from >= meetingLength) return Span{s.from, s.from + meetingLength};
        }
        dayStart = weekEnd;
    }
    return std::nullopt;
}

double PlannerDay::sharedSeconds() const {
    return covered(shared_, start_, end_);
}

WorkingTime::Shade PlannerDay::shadeAt(int row, Instant t) const {
    // A row outside the list reads as night instead of failing.
    if (row < 0 || row >= rows_.size()) return WorkingTime::Shade::night;
    return shadeIn(rows_[row], t);
}

// An instant on a boundary belongs to the later cell; one outside the day gives -1, as does the
// day's end itself.
int PlannerDay::cellAt(Instant t) const {
    for (qsizetype i = 0; i < cells_.size(); ++i)
        if (cells_[i].start <= t && t < cells_[i].end) return int(i);
    return -1;
}

}  // namespace horlune
