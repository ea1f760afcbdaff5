#include "NumberFormatter.h"

#include <unicode/numberformatter.h>

#include "IcuText.h"

namespace horlune {
namespace {

QString formatted(const icu::number::LocalizedNumberFormatter& format, double n) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString out = format.formatDouble(n, status).toString(status);
    if (U_FAILURE(status)) return QString();
    // Arabic signs come with an Arabic letter mark, which Qt draws from a fallback font twice
    // the line's height (a wrapped offset left a blank line); a right-to-left mark orders the
    // sign the same way.
    return fromIcu(out).replace(QChar(0x061C), QChar(0x200F));
}

}  // namespace

QString NumberFormatter::integer(const QString& locale, long long n, int minimumDigits) {
    const auto format = icu::number::NumberFormatter::withLocale(icuLocale(locale))
                            .grouping(UNUM_GROUPING_OFF)
                            .integerWidth(icu::number::IntegerWidth::zeroFillTo(std::max(minimumDigits, 1)));
    const QString out = formatted(format, double(n));
    return out.isEmpty() ? QString::number(n).rightJustified(minimumDigits, u'0') : out;
}

QString NumberFormatter::signedInteger(const QString& locale, long long n, bool negative) {
    const auto format = icu::number::NumberFormatter::withLocale(icuLocale(locale))
                            .grouping(UNUM_GROUPING_OFF)
                            .sign(UNUM_SIGN_ALWAYS);
    const double value = n == 0 && negative ? -0.0 : double(n);
    const QString out = formatted(format, value);
    if (!out.isEmpty()) return out;
    return (n < 0 || (n == 0 && negative) ? QStringLiteral("-") : QStringLiteral("+")) +
           QString::number(std::abs(n));
}

}  // namespace horlune
