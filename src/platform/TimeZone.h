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
    // The name of the zone's place ("United Kingdom Time", "Ojinaga Time"); absent for a zone
    // of no country (Etc/GMT-3, UTC).
    std::optional<QString> locationName(const QString& locale) const;
    // The localized offset form at the instant ("GMT+03:00", "GMT").
    QString gmtName(Instant t, const QString& locale) const;

    const Impl& impl() const { return *d_; }

    // Same identifier and the same rules.
    bool operator==(const TimeZone& other) const;

private:
    bool observesDaylightSavingNear(double udate) const;

    std::shared_ptr<const Impl> d_;
};

}  // namespace horlune
