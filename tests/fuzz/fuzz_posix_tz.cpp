// The POSIX TZ rule at the foot of a zone file says how the zone goes on after its last
// transition. A rule the parser accepts has offsets within a day and two hours of UTC, and the
// zone it makes keeps them so in every year the app can show.

#include <unicode/rbtz.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/IcuZoneBuilder.h"
#include "platform/PosixTzRule.h"
#include "platform/TzifData.h"

namespace {

constexpr int32_t kLimitSeconds = 26 * 3600;

[[noreturn]] void fail(const char* what, std::string_view rule) {
    std::fprintf(stderr, "%s for rule \"%.*s\"\n", what, int(rule.size()), rule.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto rule = horlune::tz::PosixTzRule::parse(text);
    if (!rule) return 0;
    if (std::abs(rule->stdOff) > kLimitSeconds || (rule->hasDst && std::abs(rule->dstOff) > kLimitSeconds))
        fail("offset beyond 26 hours", text);

    // A zone file with no transitions of its own: the rule decides every year.
    horlune::tz::TzifData tzif;
    tzif.version = 3;
    tzif.types.push_back({rule->stdOff, false, rule->stdAbbr});
    tzif.footer = std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const auto zone = horlune::tz::makeIcuZone(icu::UnicodeString(u"Fuzz/Rule"), tzif, status);
    if (U_FAILURE(status) || !zone) return 0;
    for (int year = 1900; year <= 2200; year += 37) {
        for (int month = 0; month < 12; month += 3) {
            const double udate =
                (double(horlune::tz::daysFromCivil(year, unsigned(month + 1), 15)) * 86400.0) * 1000.0;
            int32_t raw = 0, dst = 0;
            zone->getOffset(udate, false, raw, dst, status);
            if (U_FAILURE(status)) return 0;
            if (std::abs(double(raw) + double(dst)) > kLimitSeconds * 1000.0)
                fail("zone offset beyond 26 hours", text);
        }
    }
    return 0;
}
