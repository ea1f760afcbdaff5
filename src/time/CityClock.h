#pragma once

#include "model/City.h"
#include "platform/Instant.h"
#include "platform/TimeZone.h"

namespace horlune {

// One clock of one redraw: the city, the instant shown and the zone its relation line is
// measured against.
struct CityClock {
    City city;
    Instant date = 0;
    TimeZone referenceTimeZone;
    bool isConverting = false;
    bool isReference = false;

    QString id() const { return city.id(); }
    TimeZone timeZone() const { return city.timeZone(); }
    QString displayName() const { return city.displayName(); }
    // "Entered time" on the reference clock, else "Tomorrow, +9HRS" and the like.
    QString relationText() const;

    bool operator==(const CityClock&) const = default;
};

}  // namespace horlune
