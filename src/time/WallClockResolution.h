#pragma once

#include <cstdint>

#include <QString>
#include <optional>
#include <utility>

#include "RepeatedTimeChoice.h"
#include "model/City.h"
#include "platform/Instant.h"
#include "platform/TimeZone.h"

namespace horlune {

// A local wall-clock reading (date and time of day) is carried as the instant whose reading
// in wallClockZone(), the fixed zone of offset 0, is that date and time. This resolves such
// a reading in a real zone, where it may name one instant, none (a spring-forward gap) or
// two (a fall-back overlap).
struct WallClockResolution {
    enum class Kind { exact, skipped, repeated };

    Kind kind = Kind::exact;
    Instant exact = 0;   // exact
    Instant shown = 0;   // skipped: the instant shown in place of the missing reading
    Instant first = 0;   // repeated: the earlier instant
    Instant second = 0;  // repeated: the later instant

    static WallClockResolution makeExact(Instant t) { return {Kind::exact, t, 0, 0, 0}; }
    static WallClockResolution makeSkipped(Instant shown) { return {Kind::skipped, 0, shown, 0, 0}; }
    static WallClockResolution makeRepeated(Instant a, Instant b) { return {Kind::repeated, 0, 0, a, b}; }

    bool operator==(const WallClockResolution&) const = default;

    // The fixed zone of offset 0 in which wall-clock values are built and read.
    static const TimeZone& wallClockZone();
    static WallClockResolution resolve(Instant wallClock, const TimeZone& zone);
    // How many readings were resolved since the start: what a benchmark counts per key press.
    static std::uint64_t resolutions();
    // The reading of an instant and which occurrence it is; resolving the reading and taking
    // that occurrence gives the instant back to the second.
    static std::pair<Instant, RepeatedTimeChoice> wallClock(Instant t, const TimeZone& zone);

    Instant instant(RepeatedTimeChoice choice) const;
    // The line under the converter for a skipped or repeated reading; absent when exact.
    std::optional<QString> notice(Instant wallClock, const City& city, const QString& locale) const;

    // "2:30 AM", "01:30"
    static QString noticeTimeText(Instant t, const TimeZone& zone, const QString& locale);
    // "Mar 9", "30 Mar"
    static QString noticeDayText(Instant wallClock, const QString& locale);
};

}  // namespace horlune
