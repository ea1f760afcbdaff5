/*
 * Works out a city's shifts and waking hours as absolute spans and grades a stretch of time by
 * them. Queries walk the local calendar days around the stretch, each day computed once and kept
 * in a cache that const methods fill. Days are counted in the zone of offset 0, while their hours
 * are resolved in the city's own zone.
 */
#include "WorkingTime.h"

#include <cmath>

#include "WallClockResolution.h"
#include "platform/GregorianCalendar.h"
#include "platform/RegionWeekend.h"
#include "platform/ZoneCountries.h"

namespace horlune {
namespace {

constexpr double kDay = 86400;
// Enough for a year of days in eight cities; dropped whole beyond it.
constexpr size_t kMaxCachedDays = 1024;

const GregorianCalendar& wallClockCalendar() {
    return GregorianCalendar::shared(WallClockResolution::wallClockZone());
}

}  // namespace

WorkingTime::WorkingTime(const TimeZone& zone, const WorkingHours& hours, std::uint8_t workingDays)
    : zone_(zone), hours_(hours.isValid() ? hours : WorkingHours{}), workingDays_(workingDays) {}

std::uint8_t WorkingTime::workingDaysForZone(const QString& identifier) {
    const auto country = ZoneCountries::shared().country(identifier);
    return country ? RegionWeekend::workingDays(*country) : RegionWeekend::kMondayToFriday;
}

Instant WorkingTime::at(const DateComponents& date, int minuteOfDay) const {
    DateComponents c = date;
    c.hour = minuteOfDay / 60;
    c.minute = minuteOfDay % 60;
    c.second = 0;
    // Skipped readings move on to the next valid time, repeated ones take the first.
    return GregorianCalendar::shared(zone_).instant(c).value_or(0);
}

WorkingTime::Day& WorkingTime::day(Instant midnight) const {
    const auto key = qint64(std::llround(midnight / kDay));
    if (auto it = days_.find(key); it != days_.end()) return it->second;
    // Clearing invalidates references handed out earlier, so a Day must be used before the next
    // one is asked for, as forEachDay does.
    if (days_.size() >= kMaxCachedDays) days_.clear();

    Day out;
    out.date = wallClockCalendar().components(midnight);
    out.isWorkingDay = workingDays_ & (1u << (out.date.weekday - 1));
    if (out.isWorkingDay) {
        // The end is read from the next date's clock, not added as a duration: 22:00 to 06:00 is
        // normally 8 hours but 7 when clocks skip one that night.
        const DateComponents endDate =
            hours_.crossesMidnight() ? wallClockCalendar().components(midnight + kDay) : out.date;
        out.shift = {at(out.date, hours_.start), at(endDate, hours_.end)};
    }
    return days_.emplace(key, out).first->second;
}

const WorkingTime::Span& WorkingTime::waking(Day& d) const {
    if (!d.waking) d.waking = Span{at(d.date, kWakingStart), at(d.date, kWakingEnd)};
    return *d.waking;
}

template <typename F>
void WorkingTime::forEachDay(Instant from, Instant to, F f) const {
    const GregorianCalendar& local = GregorianCalendar::shared(zone_);
    auto midnightOf = [&](Instant t) {
        DateComponents c = local.components(t);
        c.hour = c.minute = c.second = 0;
        return wallClockCalendar().instant(c).value_or(0);
    };
    const Instant last = midnightOf(to);
    // Starts a day early because the previous day's night shift may still be running at from.
    for (Instant d = midnightOf(from) - kDay; d <= last; d += kDay) f(day(d));
}

QList<WorkingTime::Span> WorkingTime::shifts(Instant from, Instant to) const {
    QList<Span> out;
    forEachDay(from, to, [&](Day& d) {
        // Spans that only touch the range are left out, as are empty shifts; the rest are returned
        // whole, not clipped, which covers() relies on.
        if (d.isWorkingDay && d.shift.to > from && d.shift.from < to && d.shift.from < d.shift.to)
            out.append(d.shift);
    });
    return out;
}

QList<WorkingTime::Span> WorkingTime::wakingSpans(Instant from, Instant to) const {
    QList<Span> out;
    forEachDay(from, to, [&](Day& d) {
        const Span& w = waking(d);
        if (w.to > from && w.from < to) out.append(w);
    });
    return out;
}

bool WorkingTime::covers(const QList<Span>& spans, Instant from, Instant to) {
    // One span must hold the whole range; adjoining spans are not added together.
    for (const Span& s : spans)
        if (s.from <= from && to <= s.to) return true;
    return false;
}

bool WorkingTime::isWorkingDay(Instant t) const {
    // Goes by the date alone: at 02:00 on Saturday, inside Friday's night shift, a Monday to
    // Friday week gives false though shade() gives working.
    return workingDays_ & (1u << (GregorianCalendar::shared(zone_).components(t).weekday - 1));
}

WorkingTime::Shade WorkingTime::shade(Instant from, Instant to) const {
    // With work from 09:00 to 17:00, 08:30 to 09:30 is waking and 06:30 to 07:30 is night.
    if (covers(shifts(from, to), from, to)) return Shade::working;
    if (covers(wakingSpans(from, to), from, to)) return Shade::waking;
    return Shade::night;
}

}  // namespace horlune
