#include "ListFormatter.h"

#include <memory>
#include <vector>

#include <unicode/listformatter.h>

#include "IcuText.h"

namespace horlune {

QString ListFormatter::units(const QString& locale, const QStringList& parts) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::ListFormatter> format(icu::ListFormatter::createInstance(
        icuLocale(locale), ULISTFMT_TYPE_UNITS, ULISTFMT_WIDTH_SHORT, status));
    if (U_FAILURE(status) || !format) return parts.join(QStringLiteral(", "));
    std::vector<icu::UnicodeString> items;
    items.reserve(size_t(parts.size()));
    for (const QString& p : parts) items.push_back(toIcu(p));
    icu::UnicodeString out;
    format->format(items.data(), int32_t(items.size()), out, status);
    return U_SUCCESS(status) ? fromIcu(out) : parts.join(QStringLiteral(", "));
}

}  // namespace horlune
