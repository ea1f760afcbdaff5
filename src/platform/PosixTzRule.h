// The POSIX TZ string found in the footer of a TZif file. No ICU here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace horlune::tz {

// One date rule: Jn, n or Mm.w.d, with a time of day that may be negative or beyond
// 24 hours (TZif v3 extension, e.g. "M3.5.0/-1", "M3.4.4/50").
struct PosixDate {
    enum class Kind { Julian1, Julian0, MonthWeekDay } kind = Kind::MonthWeekDay;
    int month = 0, week = 0, wday = 0;  // Mm.w.d (month 1..12, week 1..5, wday 0 = Sunday)
    int day = 0;                        // Jn (1..365) or n (0..365)
    int32_t secs = 7200;                // local wall time of the transition
};

struct PosixTzRule {
    std::string stdAbbr;
    int32_t stdOff = 0;  // seconds east of UTC (sign already flipped)
    bool hasDst = false;
    std::string dstAbbr;
    int32_t dstOff = 0;    // seconds east of UTC
    PosixDate start, end;  // DST starts at `start` (standard wall time), ends at `end` (DST wall time)

    static std::optional<PosixTzRule> parse(std::string_view s);
};

// UTC second at which `d` occurs in `year`, given the offset in force just before.
int64_t posixDateToUtc(const PosixDate& d, int year, int32_t offsetBefore);

// Proleptic Gregorian helpers.
int64_t daysFromCivil(int y, unsigned m, unsigned d);
int yearOfUtc(int64_t utcSeconds);

}  // namespace horlune::tz
