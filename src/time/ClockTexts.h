#pragma once

#include <QString>
#include <optional>

#include "platform/Instant.h"
#include "platform/TimeZone.h"

namespace horlune {

struct ClockTime {
    QString time;
    std::optional<QString> dayPeriod;  // "AM"/"PM" on 12-hour locales, shown after the time
    bool operator==(const ClockTime&) const = default;
};

struct HandAngles {
    double hour = 0, minute = 0, second = 0;  // degrees clockwise from 12 o'clock
    bool operator==(const HandAngles&) const = default;
};

// Every text a clock shows, so that a time reads alike wherever it appears.
class ClockTexts {
public:
    ClockTexts() = delete;

    // True when the locale's preferred hour pattern has no day period.
    static bool uses24HourClock(const QString& locale);
    static ClockTime clockTimeText(Instant t, const TimeZone& zone, const QString& locale);
    // "Tue, Jan 7"
    static QString clockDateText(Instant t, const TimeZone& zone, const QString& locale);
    // Qt's short time format of the locale ("h:mm AP", "HH:mm") for time editors, on the
    // clocks' hour cycle: Qt's own locale data knows nothing of ICU's "hours" keyword.
    static QString timeEditFormat(const QString& locale);
    // Whole calendar days from the reference zone's day to the zone's day at the instant.
    static int calendarDayDifference(Instant t, const TimeZone& zone, const TimeZone& referenceZone);
    // "+9HRS", "-5:30HRS", "+0HRS"
    static QString offsetText(Instant t, const TimeZone& zone, const TimeZone& referenceZone);
    // "Tomorrow, +9HRS", "Same day, -5:30HRS", "+2 days, +25HRS"
    static QString dayOffsetText(Instant t, const TimeZone& zone, const TimeZone& referenceZone,
                                 bool isConverting);
    // 06:00:00 to 17:59:59.
    static bool isDaytime(Instant t, const TimeZone& zone);
    static HandAngles handAngles(Instant t, const TimeZone& zone);
};

}  // namespace horlune
