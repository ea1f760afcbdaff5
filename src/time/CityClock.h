#pragma once

#include "model/City.h"
#include "platform/Instant.h"
#include "platform/TimeZone.h"
#include "time/ClockTexts.h"

namespace horlune {

// What one clock shows, finished once per change by `ClockBoardBuilder` so that every style
// binds to the same texts instead of formatting its own.
struct ClockReading {
    ClockTime time;
    QString date;      // "Tue, Jan 7"
    QString weekday;   // "Tuesday"
    QString relation;  // "Entered time", "Tomorrow, +9HRS"
    // Name, time, date and relation as one list in the locale's way, for assistive technologies.
    QString accessibleName;
    HandAngles hands;
    bool isDaytime = true;

    // "11:15 PM", "23:15"
    QString timeWithDayPeriod() const {
        return time.dayPeriod ? time.time + u' ' + *time.dayPeriod : time.time;
    }
    bool operator==(const ClockReading&) const = default;
};

// One clock of one redraw: the city, the instant shown, the zone its relation line is
// measured against and, once the board is made, what it reads.
struct CityClock {
    CityClock(City city, Instant date, TimeZone referenceTimeZone, bool isConverting = false,
              bool isReference = false)
        : city(std::move(city)),
          date(date),
          referenceTimeZone(std::move(referenceTimeZone)),
          isConverting(isConverting),
          isReference(isReference) {}

    City city;
    Instant date = 0;
    TimeZone referenceTimeZone;
    bool isConverting = false;
    bool isReference = false;
    ClockReading reading;

    QString id() const { return city.id(); }
    TimeZone timeZone() const { return city.timeZone(); }
    QString displayName() const { return city.displayName(); }
    // "Entered time" on the reference clock, else "Tomorrow, +9HRS" and the like.
    QString relationText() const;

    bool operator==(const CityClock&) const = default;
};

}  // namespace horlune
