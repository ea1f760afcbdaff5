#include "IcuZoneBuilder.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <tuple>

#include <unicode/dtrule.h>
#include <unicode/tzrule.h>

#include "PosixTzRule.h"

namespace horlune::tz {

std::vector<IcuPeriod> toIcuPeriods(const TzifData& d) {
    struct In {
        int64_t start;
        const LocalTimeType* t;
    };
    std::vector<In> in;
    in.push_back({INT64_MIN, &d.types.at(0)});
    for (size_t i = 0; i < d.transitions.size(); ++i)
        in.push_back({d.transitions[i], &d.types[d.typeIndex[i]]});

    const size_t n = in.size();
    std::vector<IcuPeriod> out(n);
    std::vector<bool> negative(n, false);
    for (size_t i = 0; i < n; ++i) {
        const auto& t = *in[i].t;
        out[i] = {in[i].start, t.utoff, 0, t.abbr};
        if (!t.isdst) continue;
        std::optional<int32_t> prevSave, nextSave;
        for (size_t j = i; j-- > 0;)
            if (!in[j].t->isdst) {
                prevSave = t.utoff - in[j].t->utoff;
                break;
            }
        for (size_t j = i + 1; j < n; ++j)
            if (!in[j].t->isdst) {
                nextSave = t.utoff - in[j].t->utoff;
                break;
            }
        // When the standard offset changes at the same instant DST starts or ends
        // (e.g. America/Indiana/Winamac 2007, Pacific/Apia 2011, Asia/Tehran 1977) both
        // neighbours give a positive saving. The tz source (and ICU's data) agree best
        // with: a one-hour saving if either gives one, else the smaller saving.
        int32_t save;
        if (prevSave && *prevSave > 0 && nextSave && *nextSave > 0)
            save = (*prevSave == 3600 || *nextSave == 3600) ? 3600 : std::min(*prevSave, *nextSave);
        else if (prevSave && *prevSave > 0)
            save = *prevSave;
        else if (nextSave && *nextSave > 0)
            save = *nextSave;
        else if ((prevSave && *prevSave < 0) || (nextSave && *nextSave < 0))
            save = -1;  // negative DST
        else
            save = 3600;  // no usable neighbour: assume one hour (as CPython's zoneinfo does)
        if (save < 0) {
            negative[i] = true;  // becomes standard time, raw = its own offset
        } else {
            out[i].raw = t.utoff - save;
            out[i].dst = save;
        }
    }
    // Standard periods that follow a negative-DST period are "summer time" in
    // ICU's (rearguard) view: raw = offset of the negative period.
    for (size_t i = 1; i < n; ++i) {
        if (!in[i].t->isdst && negative[i - 1] && in[i].t->utoff > in[i - 1].t->utoff) {
            out[i].raw = in[i - 1].t->utoff;
            out[i].dst = in[i].t->utoff - out[i].raw;
        }
    }
    // The footer is authoritative for the last period.
    if (auto p = PosixTzRule::parse(d.footer); p && n > 1) {
        auto& last = out.back();
        const int32_t total = last.raw + last.dst;
        if (!p->hasDst) {
            if (total == p->stdOff) {
                last.raw = p->stdOff;
                last.dst = 0;
            }
        } else {
            const int32_t stdOff = std::min(p->stdOff, p->dstOff);
            if (total == stdOff) {
                last.raw = stdOff;
                last.dst = 0;
            } else if (total == std::max(p->stdOff, p->dstOff)) {
                last.raw = stdOff;
                last.dst = total - stdOff;
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// RuleBasedTimeZone construction

namespace {

constexpr double kMs = 1000.0;
// Keep away from ICU's supported range limits (MIN_MILLIS is about -5.8 million years);
// TZif "big bang" transitions at -2^59 s fall below this and are folded into the initial rule.
constexpr int64_t kMinSeconds = -184303902528LL;
// 9999-12-31 23:59:59 UTC, the last instant a calendar of ours shows.
constexpr int64_t kMaxSeconds = 253402300799LL;
// The years a footer rule can start in. Real files end their transitions long after 1900; an
// earlier start only costs years of explicit transitions nobody reads.
constexpr int kFirstRuleYear = 1900;
constexpr int kLastRuleYear = 9999;

using Key = std::tuple<std::string, int32_t, int32_t>;  // abbr, raw, dst

icu::UnicodeString us(const std::string& s) {
    return icu::UnicodeString::fromUTF8(s);
}

std::optional<icu::DateTimeRule> toDateTimeRule(const PosixDate& d) {
    using icu::DateTimeRule;
    const int32_t ms = d.secs * 1000;  // may be < 0 or >= 24h; ICU adds it to the day start
    switch (d.kind) {
        case PosixDate::Kind::MonthWeekDay:
            return DateTimeRule(d.month - 1, d.week == 5 ? -1 : d.week, d.wday + 1, ms,
                                DateTimeRule::WALL_TIME);
        case PosixDate::Kind::Julian1: {  // fixed calendar date (Feb 29 never counted)
            static const int cum[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
            int m = 0;
            while (d.day > cum[m + 1]) ++m;
            return DateTimeRule(m, d.day - cum[m], ms, DateTimeRule::WALL_TIME);
        }
        case PosixDate::Kind::Julian0:
            return std::nullopt;  // day-of-year counting Feb 29: not an ICU DateTimeRule
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<icu::RuleBasedTimeZone> makeIcuZone(const icu::UnicodeString& id, const TzifData& d,
                                                    UErrorCode& status, BuildInfo* info, int horizonYear) {
    if (U_FAILURE(status)) return nullptr;
    std::vector<IcuPeriod> periods = toIcuPeriods(d);

    // Fold transitions outside ICU's range into the initial period. Ones past the last day a
    // calendar of ours shows are damage: ICU would walk the years up to them.
    while (periods.size() > 1 && periods.back().start > kMaxSeconds) periods.pop_back();
    size_t first = 1;
    while (first < periods.size() && periods[first].start < kMinSeconds) ++first;
    const IcuPeriod& init = periods[first - 1];

    std::map<Key, std::vector<UDate>> groups;
    for (size_t i = first; i < periods.size(); ++i)
        groups[{periods[i].abbr, periods[i].raw, periods[i].dst}].push_back(periods[i].start * kMs);

    // Footer rule for instants after the last transition.
    std::optional<PosixTzRule> footer = PosixTzRule::parse(d.footer);
    std::unique_ptr<icu::AnnualTimeZoneRule> finalDst, finalStd;
    BuildInfo bi;
    if (footer && footer->hasDst) {
        const bool neg = footer->dstOff < footer->stdOff;
        const int32_t raw = neg ? footer->dstOff : footer->stdOff;
        const int32_t save = neg ? footer->stdOff - footer->dstOff : footer->dstOff - footer->stdOff;
        // Labels of the period entered at the POSIX start / end rule.
        const Key toPosixDst = neg ? Key{footer->dstAbbr, raw, 0} : Key{footer->dstAbbr, raw, save};
        const Key toPosixStd = neg ? Key{footer->stdAbbr, raw, save} : Key{footer->stdAbbr, raw, 0};

        std::optional<icu::DateTimeRule> rStart = toDateTimeRule(footer->start);
        std::optional<icu::DateTimeRule> rEnd = toDateTimeRule(footer->end);
        const bool annual = rStart && rEnd;
        const int64_t lastT = periods.size() > first ? periods.back().start : INT64_MIN;
        // The rule takes over in the year of the last transition; a damaged file can put that
        // long before any clock.
        const int y0 =
            lastT == INT64_MIN ? kFirstRuleYear : std::clamp(yearOfUtc(lastT), kFirstRuleYear, kLastRuleYear);
        const int yExplicitEnd = annual ? y0 + 1 : horizonYear;
        for (int y = y0; y <= yExplicitEnd; ++y) {
            const int64_t ts = posixDateToUtc(footer->start, y, footer->stdOff);
            const int64_t te = posixDateToUtc(footer->end, y, footer->dstOff);
            if (ts > lastT) groups[toPosixDst].push_back(ts * kMs);
            if (te > lastT) groups[toPosixStd].push_back(te * kMs);
        }
        if (annual) {
            auto mk = [&](const Key& k, const icu::DateTimeRule& r) {
                return std::make_unique<icu::AnnualTimeZoneRule>(us(std::get<0>(k)), std::get<1>(k) * 1000,
                                                                 std::get<2>(k) * 1000, r, y0 + 2,
                                                                 icu::AnnualTimeZoneRule::MAX_YEAR);
            };
            finalDst = mk(toPosixDst, *rStart);
            finalStd = mk(toPosixStd, *rEnd);
            bi.annualFinalRules = true;
            bi.finalRulesFromYear = y0 + 2;
        }
    }

    auto zone = std::make_unique<icu::RuleBasedTimeZone>(
        id, new icu::InitialTimeZoneRule(us(init.abbr), init.raw * 1000, init.dst * 1000));
    for (auto& [key, times] : groups) {
        std::sort(times.begin(), times.end());
        bi.explicitTransitions += int(times.size());
        ++bi.ruleCount;
        zone->addTransitionRule(new icu::TimeArrayTimeZoneRule(
                                    us(std::get<0>(key)), std::get<1>(key) * 1000, std::get<2>(key) * 1000,
                                    times.data(), int32_t(times.size()), icu::DateTimeRule::UTC_TIME),
                                status);
    }
    if (finalDst) {
        zone->addTransitionRule(finalDst.release(), status);
        zone->addTransitionRule(finalStd.release(), status);
        bi.ruleCount += 2;
    }
    zone->complete(status);
    if (U_FAILURE(status)) return nullptr;
    if (info) *info = bi;
    return zone;
}

}  // namespace horlune::tz
