// Builds ICU zones from the system's compiled tz files, so that ICU computes with the
// operating system's current rules instead of its own built-in copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <unicode/rbtz.h>

#include "TzifData.h"

namespace horlune::tz {

// One period of local time in ICU terms: raw (standard) offset + DST savings >= 0.
struct IcuPeriod {
    int64_t start;     // UTC seconds; INT64_MIN for the initial period
    int32_t raw;       // seconds
    int32_t dst;       // seconds, >= 0 after normalisation
    std::string abbr;  // TZif abbreviation, e.g. "EDT", "+03"
};

// Splits TZif total offsets into ICU's (raw, dst) pairs. TZif stores only the
// total offset and an isdst flag; the split is inferred from neighbouring
// standard-time periods. Negative DST ("main" tzdata: Europe/Dublin, Africa/
// Casablanca, Africa/Windhoek) is rewritten to positive DST the way ICU's own
// (rearguard) data has it, so CLDR "standard"/"daylight" names come out right.
std::vector<IcuPeriod> toIcuPeriods(const TzifData& d);

struct BuildInfo {
    int ruleCount = 0;              // TimeArray + annual rules
    int explicitTransitions = 0;    // transitions given as UTC instants
    bool annualFinalRules = false;  // footer expressed as two AnnualTimeZoneRules
    int finalRulesFromYear = 0;
};

// Builds a completed RuleBasedTimeZone whose getID() is `id`.
// `horizonYear` is only used when the footer cannot be expressed as ICU annual
// rules (never the case in tzdata 2025b): explicit transitions are generated up to it.
std::unique_ptr<icu::RuleBasedTimeZone> makeIcuZone(const icu::UnicodeString& id, const TzifData& d,
                                                    UErrorCode& status, BuildInfo* info = nullptr,
                                                    int horizonYear = 2100);

}  // namespace horlune::tz
