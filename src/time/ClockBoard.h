#pragma once

#include <QList>
#include <optional>

#include "model/City.h"
#include "platform/Instant.h"
#include "time/CityClock.h"

namespace horlune {

// What every clock style shows after one change: each city's clock for the one resolved
// instant with its finished reading, the reference city and whether a time is being converted.
// Made once per change by `ClockBoardBuilder` and handed to the style on screen.
struct ClockBoard {
    static constexpr double kHour = 3600;

    QList<CityClock> clocks;
    std::optional<City> reference;
    bool isConverting = false;
    Instant shown = 0;  // the converted instant; the current time in live mode
    double selectionLength = kHour;
    Instant now = 0;
    // Changes with the way times are written (locale, hour cycle) and the system zone: what a
    // view caches beyond the readings (a planner's day, a face's numerals) is stale then.
    quint64 generation = 0;
};

}  // namespace horlune
