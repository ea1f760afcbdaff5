/*
 * Answers offset and naming questions about a zone through ICU, using the immutable data behind a
 * shared pointer. Offsets come straight from the zone's rules, while names come from formatters
 * and name tables cached by locale. Those caches are thread_local, so they need no lock, and each
 * thread builds its own. The generic name takes the most care: it is checked against the rules in
 * force now before it is given out.
 */
#include "TimeZone.h"

#include <QHash>
#include <unordered_map>

#include <unicode/basictz.h>
#include <unicode/tzfmt.h>
#include <unicode/tznames.h>
#include <unicode/tzrule.h>
#include <unicode/tztrans.h>

#include "IcuText.h"
#include "SystemContext.h"
#include "TimeZoneDatabase.h"
#include "TimeZoneImpl.h"

namespace horlune {
namespace {

// The cache keeps ownership, so the pointer must stay on the calling thread. An entry that could
// not be created stays null and is tried again at the next call.
icu::TimeZoneFormat* zoneFormat(const QString& locale) {
    thread_local std::unordered_map<QString, std::unique_ptr<icu::TimeZoneFormat>> formats;
    auto& fmt = formats[locale];
    UErrorCode st = U_ZERO_ERROR;
    if (!fmt) fmt.reset(icu::TimeZoneFormat::createInstance(icuLocale(locale), st));
    return fmt && U_SUCCESS(st) ? fmt.get() : nullptr;
}

}  // namespace

TimeZone::TimeZone(std::shared_ptr<const Impl> impl) : d_(std::move(impl)) {}

const QString& TimeZone::identifier() const {
    return d_->identifier;
}

int TimeZone::secondsFromUTC(Instant t) const {
    int32_t raw = 0, dst = 0;
    UErrorCode st = U_ZERO_ERROR;
    d_->zone->getOffset(toUDate(t), false, raw, dst, st);
    // ICU gives both parts in milliseconds: 3600000 standard plus 3600000 daylight saving makes
    // 7200 seconds. A failure reads as UTC.
    return U_SUCCESS(st) ? (raw + dst) / 1000 : 0;
}

std::optional<QString> TimeZone::abbreviation(Instant t, const QString& locale) const {
    icu::TimeZoneFormat* fmt = zoneFormat(locale);
    if (!fmt) return std::nullopt;
    icu::UnicodeString name;
    fmt->format(UTZFMT_STYLE_SPECIFIC_SHORT, d_->namedZone(), toUDate(t), name);
    if (name.isEmpty()) return std::nullopt;
    return fromIcu(name);
}

std::optional<QString> TimeZone::locationName(const QString& locale) const {
    // ICU would fall back to the offset form for a zone of no country ("001").
    char region[4] = {};
    UErrorCode st = U_ZERO_ERROR;
    // The buffer's four bytes just fit a three-character code such as "001" with its terminator.
    icu::TimeZone::getRegion(toIcu(d_->identifier), region, sizeof region, st);
    icu::TimeZoneFormat* fmt = zoneFormat(locale);
    if (U_FAILURE(st) || qstrcmp(region, "001") == 0 || !fmt) return std::nullopt;
    // A place's name holds whatever rules the zone follows: the zone itself, not namedZone().
    icu::UnicodeString name;
    fmt->format(UTZFMT_STYLE_GENERIC_LOCATION, *d_->zone, toUDate(SystemContext::current().now()), name);
    if (name.isEmpty()) return std::nullopt;
    return fromIcu(name);
}

QString TimeZone::gmtName(Instant t, const QString& locale) const {
    icu::TimeZoneFormat* fmt = zoneFormat(locale);
    if (!fmt) return {};
    UErrorCode st = U_ZERO_ERROR;
    icu::UnicodeString name;
    // The formatter takes milliseconds, so the whole seconds are scaled back up.
    fmt->formatOffsetLocalizedGMT(secondsFromUTC(t) * 1000, name, st);
    return U_SUCCESS(st) ? fromIcu(name) : QString();
}

std::optional<QString> TimeZone::genericName(const QString& locale) const {
    if (!d_->checkNames) return std::nullopt;  // fixed offsets have no name of their own
    UErrorCode st = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    // Names are filed under canonical ids, so an alias such as "US/Pacific" has to be resolved to
    // "America/Los_Angeles" first.
    icu::TimeZone::getCanonicalID(toIcu(d_->identifier), canonical, st);
    if (U_FAILURE(st) || canonical.isEmpty()) return std::nullopt;
    thread_local std::unordered_map<QString, std::unique_ptr<icu::TimeZoneNames>> all;
    auto& names = all[locale];
    if (!names) names.reset(icu::TimeZoneNames::createInstance(icuLocale(locale), st));
    if (!names || U_FAILURE(st)) return std::nullopt;

    const double now = toUDate(SystemContext::current().now());
    const icu::TimeZone& zone = *d_->zone;
    int32_t raw = 0, dst = 0;
    zone.getOffset(now, false, raw, dst, st);

    // A name from a metazone whose rules this zone has left would be wrong (CLDR still puts
    // America/Ojinaga on Mountain time): no name then.
    icu::UnicodeString metazone;
    names->getMetaZoneID(canonical, now, metazone);
    if (!metazone.isEmpty()) {
        icu::UnicodeString golden;
        // "001" asks for the metazone's reference zone for the world as a whole, the one whose
        // rules its name describes.
        names->getReferenceZoneID(metazone, "001", golden);
        if (auto reference = TimeZoneDatabase::shared().zone(fromIcu(golden))) {
            int32_t refRaw = 0, refDst = 0;
            reference->impl().zone->getOffset(now, false, refRaw, refDst, st);
            // Only standard offsets are compared, so a zone that merely differs in daylight saving
            // keeps the name. Against a reference at -25200000 ms, a zone at -21600000 ms gets
            // none. If the database lacks the reference zone, the check is skipped.
            if (refRaw != raw) return std::nullopt;
        }
    }

    icu::UnicodeString name;
    names->getDisplayName(canonical, UTZNM_LONG_GENERIC, now, name);
    if (name.isEmpty() && !observesDaylightSavingNear(now)) {
        // A zone without daylight saving: its standard name is already daylight-neutral
        // ("India Standard Time"), as ICU's own generic format has it.
        names->getDisplayName(canonical, UTZNM_LONG_STANDARD, now, name);
    }
    if (name.isBogus() || name.isEmpty()) return std::nullopt;
    return fromIcu(name);
}

// True if daylight saving applies at the moment itself, starts within 184 days after it, or ended
// within 184 days before it. In mid-January, a zone that moves its clocks in late March passes on
// the next transition, about 70 days ahead.
bool TimeZone::observesDaylightSavingNear(double udate) const {
    // Half a year either side, as ICU's generic names look.
    const double range = 184.0 * 86400000.0;
    UErrorCode st = U_ZERO_ERROR;
    int32_t raw = 0, dst = 0;
    d_->zone->getOffset(udate, false, raw, dst, st);
    if (dst != 0) return true;
    const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(d_->zone.get());
    if (!basic) return false;
    icu::TimeZoneTransition tr;
    // The next transition is searched exclusively and the previous one inclusively, so a change at
    // exactly this moment is seen once, as the previous one. Looking forward, the rule being
    // entered must have savings; looking back, the rule being left.
    if (basic->getNextTransition(udate, false, tr) && tr.getTime() - udate < range &&
        tr.getTo()->getDSTSavings() != 0)
        return true;
    return basic->getPreviousTransition(udate, true, tr) && udate - tr.getTime() < range &&
           tr.getFrom()->getDSTSavings() != 0;
}

bool TimeZone::operator==(const TimeZone& other) const {
    // Handles to the same data are equal without comparing rules. Two identifiers with identical
    // rules still count as different zones, because the names shown for them may differ.
    return d_ == other.d_ ||
           (d_->identifier == other.d_->identifier && d_->zone->hasSameRules(*other.d_->zone));
}

}  // namespace horlune
