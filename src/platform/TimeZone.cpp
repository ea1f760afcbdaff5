#include "TimeZone.h"

#include <QHash>
#include <unordered_map>

#include <unicode/tzfmt.h>
#include <unicode/tznames.h>

#include "IcuText.h"
#include "SystemContext.h"
#include "TimeZoneImpl.h"

namespace horlune {

TimeZone::TimeZone(std::shared_ptr<const Impl> impl) : d_(std::move(impl)) {}

const QString& TimeZone::identifier() const {
    return d_->identifier;
}

int TimeZone::secondsFromUTC(Instant t) const {
    int32_t raw = 0, dst = 0;
    UErrorCode st = U_ZERO_ERROR;
    d_->zone->getOffset(toUDate(t), false, raw, dst, st);
    return U_SUCCESS(st) ? (raw + dst) / 1000 : 0;
}

std::optional<QString> TimeZone::abbreviation(Instant t, const QString& locale) const {
    thread_local std::unordered_map<QString, std::unique_ptr<icu::TimeZoneFormat>> formats;
    auto& fmt = formats[locale];
    UErrorCode st = U_ZERO_ERROR;
    if (!fmt) fmt.reset(icu::TimeZoneFormat::createInstance(icuLocale(locale), st));
    if (!fmt || U_FAILURE(st)) return std::nullopt;
    icu::UnicodeString name;
    fmt->format(UTZFMT_STYLE_SPECIFIC_SHORT, d_->namedZone(), toUDate(t), name);
    if (name.isEmpty()) return std::nullopt;
    return fromIcu(name);
}

std::optional<QString> TimeZone::genericName(const QString& locale) const {
    const icu::TimeZone& named = d_->namedZone();
    icu::UnicodeString id;
    named.getID(id);
    UErrorCode st = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    icu::TimeZone::getCanonicalID(id, canonical, st);
    if (U_FAILURE(st) || canonical.isEmpty() || canonical == icu::UnicodeString(u"Etc/Unknown"))
        return std::nullopt;
    thread_local std::unordered_map<QString, std::unique_ptr<icu::TimeZoneNames>> all;
    auto& names = all[locale];
    if (!names) names.reset(icu::TimeZoneNames::createInstance(icuLocale(locale), st));
    if (!names || U_FAILURE(st)) return std::nullopt;
    icu::UnicodeString name;
    names->getDisplayName(canonical, UTZNM_LONG_GENERIC, toUDate(SystemContext::current().now()), name);
    if (name.isBogus() || name.isEmpty()) return std::nullopt;
    return fromIcu(name);
}

bool TimeZone::operator==(const TimeZone& other) const {
    return d_ == other.d_ ||
           (d_->identifier == other.d_->identifier && d_->zone->hasSameRules(*other.d_->zone));
}

}  // namespace horlune
