/*
 * Splits a count of minutes into hours and minutes and has ICU join the parts in the locale's own
 * wording. One status runs through the ICU calls, and a failure at any step makes the answer the
 * bare number of minutes.
 */
#include "DurationFormatter.h"

#include <memory>
#include <vector>

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include "IcuText.h"

namespace horlune {

QString DurationFormatter::hoursAndMinutes(const QString& locale, int minutes) {
    UErrorCode status = U_ZERO_ERROR;
    icu::MeasureFormat format(icuLocale(locale), UMEASFMT_WIDTH_WIDE, status);
    if (U_FAILURE(status)) return QString::number(minutes);
    const int hours = minutes / 60, rest = minutes % 60;
    std::vector<icu::Measure> parts;
    const auto add = [&](int amount, icu::MeasureUnit* unit) {
        if (U_SUCCESS(status)) parts.emplace_back(icu::Formattable(amount), unit, status);
    };
    if (hours > 0) add(hours, icu::MeasureUnit::createHour(status));
    // With 0 minutes this part still goes in, so the list is not empty; 90 gives 1 and 30, 120
    // only the 2 hours.
    if (rest > 0 || hours == 0) add(rest, icu::MeasureUnit::createMinute(status));
    if (U_FAILURE(status)) return QString::number(minutes);
    icu::UnicodeString out;
    icu::FieldPosition pos(icu::FieldPosition::DONT_CARE);
    format.formatMeasures(parts.data(), int32_t(parts.size()), out, pos, status);
    return U_SUCCESS(status) ? fromIcu(out) : QString::number(minutes);
}

}  // namespace horlune
