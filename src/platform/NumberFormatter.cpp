#include "NumberFormatter.h"

#include <unicode/numberformatter.h>

#include <string>
#include <unordered_map>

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

// A formatter per locale and form, kept: ICU makes one fast only after its first uses, and
// building one cost more than every other part of a clock's texts together.
const icu::number::LocalizedNumberFormatter& formatterFor(const QString& locale, int minimumDigits) {
    thread_local std::unordered_map<std::u16string, icu::number::LocalizedNumberFormatter> kept;
    // minimumDigits 0 stands for the signed form.
    std::u16string key(reinterpret_cast<const char16_t*>(locale.utf16()), size_t(locale.size()));
    key += char16_t(u'|' + minimumDigits);
    auto it = kept.find(key);
    if (it == kept.end()) {
        const auto base =
            icu::number::NumberFormatter::withLocale(icuLocale(locale)).grouping(UNUM_GROUPING_OFF);
        it = kept.emplace(key, minimumDigits == 0
                                   ? base.sign(UNUM_SIGN_ALWAYS)
                                   : base.integerWidth(icu::number::IntegerWidth::zeroFillTo(minimumDigits)))
                 .first;
    }
    return it->second;
}

}  // namespace

QString NumberFormatter::integer(const QString& locale, long long n, int minimumDigits) {
    const QString out = formatted(formatterFor(locale, std::max(minimumDigits, 1)), double(n));
    return out.isEmpty() ? QString::number(n).rightJustified(minimumDigits, u'0') : out;
}

QString NumberFormatter::signedInteger(const QString& locale, long long n, bool negative) {
    const double value = n == 0 && negative ? -0.0 : double(n);
    const QString out = formatted(formatterFor(locale, 0), value);
    if (!out.isEmpty()) return out;
    return (n < 0 || (n == 0 && negative) ? QStringLiteral("-") : QStringLiteral("+")) +
           QString::number(std::abs(n));
}

}  // namespace horlune
