#pragma once

#include <memory>

#include <unicode/rbtz.h>

namespace horlune::tz {

// A RuleBasedTimeZone whose rules live in a shared, immutable, completed prototype.
// ICU clones zones all the time (DateFormat::format(UDate) clones its Calendar, the
// generic-name code clones the zone, DateIntervalFormat clones calendars), and
// RuleBasedTimeZone's copy constructor recomputes every transition (complete()):
// 0.2-0.5 ms per clone for a DST zone. This subclass makes clone() a shared_ptr copy.
// It stays a RuleBasedTimeZone, which matters: Calendar uses getOffsetFromLocal (and so
// honours the skipped/repeated wall-time options) and the generic-name code checks DST
// around a date only for OlsonTimeZone/SimpleTimeZone/RuleBasedTimeZone/VTimeZone.
class SharedRuleBasedTimeZone final : public icu::RuleBasedTimeZone {
public:
    SharedRuleBasedTimeZone(const icu::UnicodeString& id, std::shared_ptr<const icu::RuleBasedTimeZone> impl);
    SharedRuleBasedTimeZone(const SharedRuleBasedTimeZone&) = default;
    SharedRuleBasedTimeZone* clone() const override { return new SharedRuleBasedTimeZone(*this); }
    bool operator==(const icu::TimeZone& that) const override;

    int32_t getOffset(uint8_t era, int32_t year, int32_t month, int32_t day, uint8_t dow, int32_t millis,
                      UErrorCode& st) const override {
        return impl_->getOffset(era, year, month, day, dow, millis, st);
    }
    int32_t getOffset(uint8_t era, int32_t year, int32_t month, int32_t day, uint8_t dow, int32_t millis,
                      int32_t monthLength, UErrorCode& st) const override {
        return impl_->getOffset(era, year, month, day, dow, millis, monthLength, st);
    }
    void getOffset(UDate date, UBool local, int32_t& raw, int32_t& dst, UErrorCode& st) const override {
        impl_->getOffset(date, local, raw, dst, st);
    }
    void getOffsetFromLocal(UDate date, UTimeZoneLocalOption nonExisting, UTimeZoneLocalOption duplicated,
                            int32_t& raw, int32_t& dst, UErrorCode& st) const override {
        impl_->getOffsetFromLocal(date, nonExisting, duplicated, raw, dst, st);
    }
    void setRawOffset(int32_t) override {}  // immutable, like RuleBasedTimeZone
    int32_t getRawOffset() const override { return impl_->getRawOffset(); }
    UBool useDaylightTime() const override { return impl_->useDaylightTime(); }
    UBool inDaylightTime(UDate date, UErrorCode& st) const override {
        return impl_->inDaylightTime(date, st);
    }
    UBool hasSameRules(const icu::TimeZone& other) const override;
    UBool getNextTransition(UDate base, UBool inclusive, icu::TimeZoneTransition& r) const override {
        return impl_->getNextTransition(base, inclusive, r);
    }
    UBool getPreviousTransition(UDate base, UBool inclusive, icu::TimeZoneTransition& r) const override {
        return impl_->getPreviousTransition(base, inclusive, r);
    }
    int32_t countTransitionRules(UErrorCode& st) const override { return impl_->countTransitionRules(st); }
    void getTimeZoneRules(const icu::InitialTimeZoneRule*& initial, const icu::TimeZoneRule* rules[],
                          int32_t& count, UErrorCode& st) const override {
        impl_->getTimeZoneRules(initial, rules, count, st);
    }
    const icu::RuleBasedTimeZone& rules() const { return *impl_; }

private:
    std::shared_ptr<const icu::RuleBasedTimeZone> impl_;
};

}  // namespace horlune::tz
