/*
 * Wraps a completed rule-based zone so that copies share its rules. The base class gets just an
 * initial rule to be valid, while queries and comparisons go to the shared zone.
 */
#include "SharedRuleBasedTimeZone.h"

namespace horlune::tz {

namespace {
// Passing a count of 0 asks for no transition rules. The initial rule is cloned because the base
// class takes ownership of what it is given.
icu::InitialTimeZoneRule* placeholderRule(const icu::RuleBasedTimeZone& impl) {
    const icu::InitialTimeZoneRule* init = nullptr;
    int32_t n = 0;
    UErrorCode st = U_ZERO_ERROR;
    impl.getTimeZoneRules(init, nullptr, n, st);
    return init ? init->clone() : new icu::InitialTimeZoneRule(icu::UnicodeString(u"GMT"), 0, 0);
}
}  // namespace

SharedRuleBasedTimeZone::SharedRuleBasedTimeZone(const icu::UnicodeString& id,
                                                 std::shared_ptr<const icu::RuleBasedTimeZone> impl)
    : icu::RuleBasedTimeZone(id, placeholderRule(*impl)), impl_(std::move(impl)) {
    UErrorCode st = U_ZERO_ERROR;
    complete(st);  // the base part holds only the initial rule; all queries go to impl_
}

bool SharedRuleBasedTimeZone::operator==(const icu::TimeZone& that) const {
    if (this == &that) return true;
    auto* o = dynamic_cast<const SharedRuleBasedTimeZone*>(&that);
    if (!o || !icu::TimeZone::operator==(that)) return false;
    return impl_ == o->impl_ || impl_->hasSameRules(*o->impl_);
}

UBool SharedRuleBasedTimeZone::hasSameRules(const icu::TimeZone& other) const {
    // Unwraps the other side too, since its base part lacks the transition rules; a shared pointer
    // match skips the comparison.
    if (auto* o = dynamic_cast<const SharedRuleBasedTimeZone*>(&other))
        return impl_ == o->impl_ || impl_->hasSameRules(*o->impl_);
    return impl_->hasSameRules(other);
}

}  // namespace horlune::tz
