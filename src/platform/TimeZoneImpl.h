// Inside of TimeZone, shared by the ICU adapters of this folder only.
#pragma once

#include <memory>
#include <mutex>

#include <unicode/timezone.h>

#include "TimeZone.h"

namespace horlune {

struct TimeZone::Impl {
    QString identifier;
    // ID = identifier; what calendars compute with.
    std::unique_ptr<const icu::TimeZone> zone;
    // Decides once whether ICU's names for this identifier fit our rules (see namedZone()).
    bool checkNames = false;

    // Zone to hand to formatters: ID = identifier, or "Etc/Unknown" where ICU's CLDR data
    // names the zone after rules it no longer follows (ICU then prints GMT offsets).
    const icu::TimeZone& namedZone() const;
    // A fresh copy for ICU calls that adopt their zone.
    icu::TimeZone* cloneZone() const { return zone->clone(); }

private:
    mutable std::once_flag namedOnce_;
    mutable std::unique_ptr<const icu::TimeZone> named_;
};

// ICU's UDate (ms since 1970) from our instants and back.
inline double toUDate(Instant t) {
    return toUnixSeconds(t) * 1000.0;
}
inline Instant fromUDate(double ms) {
    return fromUnixSeconds(ms / 1000.0);
}

}  // namespace horlune
