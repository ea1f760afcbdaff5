// The system's zone files can be cut off or damaged in the middle of an update: reading one
// must never crash, and a zone built from whatever is accepted keeps its offsets finite and
// within a day and two hours of UTC.

#include <unicode/rbtz.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/IcuZoneBuilder.h"
#include "platform/TzifData.h"

namespace {

constexpr double kLimitMs = 26.0 * 3600 * 1000;

void checkOffsetAt(const icu::TimeZone& zone, double udate) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0, dst = 0;
    zone.getOffset(udate, false, raw, dst, status);
    if (U_FAILURE(status)) return;
    const double offset = double(raw) + double(dst);
    if (!std::isfinite(offset) || std::fabs(offset) > kLimitMs) {
        std::fprintf(stderr, "offset %.0f ms at %.0f ms\n", offset, udate);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    horlune::tz::TzifData tzif;
    try {
        tzif = horlune::tz::TzifData::parse(std::span<const unsigned char>(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto zone = horlune::tz::makeIcuZone(icu::UnicodeString(u"Fuzz/Zone"), tzif, status);
    if (U_FAILURE(status) || !zone) return 0;
    // Around the first transitions, and across the years the app shows.
    for (size_t i = 0; i < tzif.transitions.size() && i < 16; ++i)
        // In floating point: a file may put a transition at the very end of int64's range.
        for (double delta : {-1.0, 0.0, 1.0})
            checkOffsetAt(*zone, (double(tzif.transitions[i]) + delta) * 1000.0);
    for (double seconds : {-1e10, -2147483648.0, -1.0, 0.0, 1e9, 1.75e9, 2147483648.0, 4.1e9, 1e10})
        checkOffsetAt(*zone, seconds * 1000.0);
    return 0;
}
