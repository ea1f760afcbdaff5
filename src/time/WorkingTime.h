#pragma once

#include <QList>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "model/WorkingHours.h"
#include "platform/GregorianCalendar.h"
#include "platform/Instant.h"
#include "platform/TimeZone.h"

namespace horlune {

// When one city works, is awake or sleeps, by its own local time: its working hours on its
// working days, waking hours from 07:00 to 22:00 every day, and night otherwise.
class WorkingTime {
public:
    enum class Shade { night, waking, working };
    static constexpr int kWakingStart = 7 * 60;
    static constexpr int kWakingEnd = 22 * 60;

    struct Span {
        Instant from = 0;
        Instant to = 0;
        bool operator==(const Span&) const = default;
    };

    // workingDays: bit (weekday - 1) set for each working day, 1 = Sunday .. 7 = Saturday.
    WorkingTime(const TimeZone& zone, const WorkingHours& hours, std::uint8_t workingDays);

    // The working days of the zone's country: its weekend from the calendar data of the region
    // the tz database's zone tables give the zone; Monday to Friday when it has none.
    static std::uint8_t workingDaysForZone(const QString& identifier);

    const TimeZone& zone() const { return zone_; }
    const WorkingHours& hours() const { return hours_; }
    std::uint8_t workingDays() const { return workingDays_; }

    // Shifts (working hours of a working day, the night after it included) and waking hours
    // that meet [from, to), in order.
    QList<Span> shifts(Instant from, Instant to) const;
    QList<Span> wakingSpans(Instant from, Instant to) const;
    // What the whole of [from, to) is: working or waking only when all of it is.
    Shade shade(Instant from, Instant to) const;

    static bool covers(const QList<Span>& spans, Instant from, Instant to);
    // Whether the local date at t is one of the working days.
    bool isWorkingDay(Instant t) const;

private:
    struct Day {
        DateComponents date;
        bool isWorkingDay = false;
        Span shift;                  // on working days
        std::optional<Span> waking;  // made when first asked for
    };
    // Local calendar days meeting [from, to) and the day before, as days of the zone of
    // offset 0 (a day there is always 86400 s).
    template <typename F>
    void forEachDay(Instant from, Instant to, F f) const;
    Day& day(Instant midnight) const;
    const Span& waking(Day& day) const;
    Instant at(const DateComponents& date, int minuteOfDay) const;

    TimeZone zone_;
    WorkingHours hours_;
    std::uint8_t workingDays_;
    mutable std::unordered_map<qint64, Day> days_;
};

}  // namespace horlune
