#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "Instant.h"

namespace horlune {

// A zone of the system's tz database (or a fixed offset), as a cheap shared handle.
// Obtain one from TimeZoneDatabase; the rules are immutable once built.
class TimeZone {
public:
    struct Impl;

    explicit TimeZone(std::shared_ptr<const Impl> impl);

    const QString& identifier() const;
    // Whole seconds east of UTC at the instant, daylight saving included.
    int secondsFromUTC(Instant t) const;
    // The localized short name at the instant ("EST", "CEST", or a "GMT+1" form where the
    // locale has no abbreviation); absent only when ICU produces nothing.
    std::optional<QString> abbreviation(Instant t, const QString& locale) const;
    // Daylight-neutral localized name ("Mountain Time"); absent when the locale data has none.
    std::optional<QString> genericName(const QString& locale) const;

    const Impl& impl() const { return *d_; }

    // Same identifier and the same rules.
    bool operator==(const TimeZone& other) const;

private:
    bool observesDaylightSavingNear(double udate) const;

    std::shared_ptr<const Impl> d_;
};

}  // namespace horlune
