/*
 * Orders names with two ICU collators built for one locale: the secondary one decides first, the
 * tertiary one settles its ties, and a plain QString comparison settles what is left.
 */
#include "LocalizedOrder.h"

#include <unicode/coll.h>

#include "IcuText.h"

namespace horlune {

struct LocalizedOrder::State {
    std::unique_ptr<icu::Collator> secondary;
    std::unique_ptr<icu::Collator> tertiary;
};

LocalizedOrder::LocalizedOrder(const QString& locale) : s_(std::make_unique<State>()) {
    UErrorCode st = U_ZERO_ERROR;
    s_->secondary.reset(icu::Collator::createInstance(icuLocale(locale), st));
    // Without a collator both pointers stay null, and compare() goes straight to the plain QString
    // comparison.
    if (U_FAILURE(st) || !s_->secondary) {
        s_->secondary.reset();
        return;
    }
    s_->secondary->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, st);
    // Cloned after numeric collation is set, so both collators share that setting and differ only
    // in strength.
    s_->tertiary.reset(s_->secondary->clone());
    s_->secondary->setStrength(icu::Collator::SECONDARY);
    s_->tertiary->setStrength(icu::Collator::TERTIARY);
}

LocalizedOrder::~LocalizedOrder() = default;

int LocalizedOrder::compare(const QString& a, const QString& b) const {
    if (s_->secondary) {
        UErrorCode st = U_ZERO_ERROR;
        const icu::UnicodeString ua = toIcu(a), ub = toIcu(b);
        if (int r = s_->secondary->compare(ua, ub, st); r != 0) return r;
        if (int r = s_->tertiary->compare(ua, ub, st); r != 0) return r;
    }
    return QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace horlune
