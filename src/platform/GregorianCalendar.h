#pragma once

#include <memory>
#include <optional>

#include "Instant.h"
#include "TimeZone.h"

namespace horlune {

struct DateComponents {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 1;  // 1 = Sunday .. 7 = Saturday; ignored when building an instant

    bool operator==(const DateComponents&) const = default;
};

// A proleptic Gregorian calendar evaluating in one zone. Skipped wall times resolve to the
// next valid time and repeated ones to their first occurrence.
class GregorianCalendar {
public:
    explicit GregorianCalendar(const TimeZone& zone);
    // One calendar per zone and thread, kept for redraws that ask many times a second.
    static const GregorianCalendar& shared(const TimeZone& zone);
    GregorianCalendar(const GregorianCalendar& other);
    GregorianCalendar& operator=(const GregorianCalendar& other);
    ~GregorianCalendar();

    const TimeZone& zone() const { return zone_; }

    DateComponents components(Instant t) const;
    // Absent when the fields are out of range (month 13, day 32 ...) or beyond the calendar.
    std::optional<Instant> instant(const DateComponents& c) const;
    // The instant of that wall time on the day of `day`.
    std::optional<Instant> settingTimeOfDay(Instant day, int hour, int minute, int second) const;
    Instant startOfDay(Instant t) const;
    // Whole days elapsed from `from` to `to` (negative when `to` is earlier).
    int daysBetween(Instant from, Instant to) const;
    // Calendar days from the day of `from` to the day of `to` in this zone.
    int calendarDaysBetween(Instant from, Instant to) const;
    // Days from one civil date to another (times of day are ignored).
    static int daysBetweenDates(DateComponents from, DateComponents to);
    std::optional<Instant> addingDays(Instant t, int days) const;

private:
    struct State;
    TimeZone zone_;
    std::unique_ptr<State> s_;
};

}  // namespace horlune
