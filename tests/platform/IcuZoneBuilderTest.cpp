#include <gtest/gtest.h>

#include <unicode/rbtz.h>

#include "platform/IcuZoneBuilder.h"
#include "platform/TzifData.h"

namespace horlune::tz {
namespace {

// Offset in hours at a UTC second, as the zone built from `d` has it.
double hoursAt(const icu::TimeZone& zone, int64_t seconds) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0, dst = 0;
    zone.getOffset(double(seconds) * 1000.0, false, raw, dst, status);
    EXPECT_TRUE(U_SUCCESS(status));
    return (raw + dst) / 3600000.0;
}

constexpr int64_t kJuly2025 = 1751371200;     // 2025-07-01 12:00 UTC
constexpr int64_t kJanuary2025 = 1736942400;  // 2025-01-15 12:00 UTC

// A zone at UTC-3 since 1990 whose footer keeps daylight saving at UTC-2 in the southern summer.
TzifData southern(std::vector<int64_t> transitions) {
    TzifData d;
    d.version = 3;
    d.types = {{-12416, false, "LMT"}, {-10800, false, "-03"}};
    d.transitions = std::move(transitions);
    d.typeIndex.assign(d.transitions.size(), 1);
    d.footer = "<-03>3<-02>,M10.1.0/0,M2.3.0/0";
    return d;
}

// Damaged files put transitions anywhere in 2^63 seconds; the footer rule still decides the
// years a clock shows, from the last transition a calendar can reach.
TEST(IcuZoneBuilder, TransitionsBeyondAnyCalendarAreIgnored) {
    const struct {
        const char* what;
        std::vector<int64_t> transitions;
        int rulesFrom;
    } cases[] = {
        {"a last transition in 1990", {631152000}, 1992},
        {"then one some billion years on", {631152000, 40532398793818111}, 1992},
        {"then one at the end of time", {631152000, INT64_MAX}, 1992},
        {"only one in 1700: the rule from 1900", {-8520336000}, 1902},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UErrorCode status = U_ZERO_ERROR;
        BuildInfo info;
        const auto zone =
            makeIcuZone(icu::UnicodeString(u"Test/Southern"), southern(c.transitions), status, &info);
        ASSERT_TRUE(U_SUCCESS(status) && zone);
        EXPECT_EQ(info.finalRulesFromYear, c.rulesFrom);
        EXPECT_EQ(hoursAt(*zone, kJuly2025), -3);
        EXPECT_EQ(hoursAt(*zone, kJanuary2025), -2);
    }
}

}  // namespace
}  // namespace horlune::tz
