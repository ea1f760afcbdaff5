#pragma once

namespace horlune {

// Seconds since 2001-01-01 00:00:00 UTC. Every instant in the application uses this
// scale; only the ICU adapter converts to milliseconds since 1970.
using Instant = double;

inline constexpr double kReferenceDateUnixSeconds = 978307200.0;

inline constexpr double toUnixSeconds(Instant t) {
    return t + kReferenceDateUnixSeconds;
}
inline constexpr Instant fromUnixSeconds(double s) {
    return s - kReferenceDateUnixSeconds;
}

}  // namespace horlune
