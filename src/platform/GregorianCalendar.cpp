/*
 * Converts between instants and wall-clock fields in one time zone, and does day arithmetic there,
 * on top of an ICU calendar. Even const methods move that calendar, so an instance must not be
 * used by two threads at once; shared() keeps a separate set for each thread. Each operation sets
 * the time or clears the fields first, so nothing carries over from the call before. Failures come
 * back as an empty optional, or as a fallback value where the return type has no room for one.
 */
#include "GregorianCalendar.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include <unicode/gregocal.h>

#include "TimeZoneDatabase.h"
#include "TimeZoneImpl.h"

namespace horlune {

struct GregorianCalendar::State {
    std::unique_ptr<icu::GregorianCalendar> cal;
};

namespace {

std::unique_ptr<icu::GregorianCalendar> makeCalendar(const TimeZone& zone) {
    UErrorCode st = U_ZERO_ERROR;
    auto cal = std::make_unique<icu::GregorianCalendar>(zone.impl().cloneZone(), icu::Locale::getRoot(), st);
    // Proleptic: no Julian switch in 1582.
    cal->setGregorianChange(-std::numeric_limits<double>::max(), st);
    // With clocks going from 02:00 to 03:00, a skipped 02:30 resolves to 03:00; a wall time that
    // occurs twice resolves to its first occurrence.
    cal->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    cal->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return cal;
}

}  // namespace

GregorianCalendar::GregorianCalendar(const TimeZone& zone) : zone_(zone), s_(std::make_unique<State>()) {
    s_->cal = makeCalendar(zone_);
}

// The zone is all that needs copying: a fresh ICU calendar gives the same answers, and the two
// objects then share no mutable state.
GregorianCalendar::GregorianCalendar(const GregorianCalendar& other)
    : zone_(other.zone_), s_(std::make_unique<State>()) {
    s_->cal = makeCalendar(zone_);
}

GregorianCalendar& GregorianCalendar::operator=(const GregorianCalendar& other) {
    if (this != &other) {
        zone_ = other.zone_;
        s_->cal = makeCalendar(zone_);
    }
    return *this;
}

GregorianCalendar::~GregorianCalendar() = default;

DateComponents GregorianCalendar::components(Instant t) const {
    auto& cal = *s_->cal;
    UErrorCode st = U_ZERO_ERROR;
    // Whole seconds toward the past, so 09:59:59.7 reads as 09:59:59.
    cal.setTime(toUDate(std::floor(t)), st);
    DateComponents c;
    const int era = cal.get(UCAL_ERA, st);
    const int year = cal.get(UCAL_YEAR, st);
    // Years are astronomical, with a year zero: 1 BC becomes 0 and 2 BC becomes -1. This matches
    // the UCAL_EXTENDED_YEAR that instant() sets, so dates survive the round trip.
    c.year = era == icu::GregorianCalendar::BC ? 1 - year : year;
    // ICU counts months from 0, DateComponents from 1.
    c.month = cal.get(UCAL_MONTH, st) + 1;
    c.day = cal.get(UCAL_DATE, st);
    c.hour = cal.get(UCAL_HOUR_OF_DAY, st);
    c.minute = cal.get(UCAL_MINUTE, st);
    c.second = cal.get(UCAL_SECOND, st);
    c.weekday = cal.get(UCAL_DAY_OF_WEEK, st);
    return c;
}

// Runs the fields through two calendars: a strict one in GMT to validate them, then the lenient
// one in the zone to resolve them. The weekday is ignored.
std::optional<Instant> GregorianCalendar::instant(const DateComponents& c) const {
    // Out-of-range fields are refused here; a strict calendar in the zone itself would also
    // refuse the wall times a daylight-saving change skips, which must resolve instead.
    thread_local std::unique_ptr<icu::GregorianCalendar> strict = [] {
        auto gmt = makeCalendar(TimeZoneDatabase::fixedOffsetZone(0));
        gmt->setLenient(false);
        return gmt;
    }();
    UErrorCode st = U_ZERO_ERROR;
    // Drops the previous call's fields, milliseconds included.
    strict->clear();
    strict->set(UCAL_EXTENDED_YEAR, c.year);
    strict->set(UCAL_MONTH, c.month - 1);
    strict->set(UCAL_DATE, c.day);
    strict->set(UCAL_HOUR_OF_DAY, c.hour);
    strict->set(UCAL_MINUTE, c.minute);
    strict->set(UCAL_SECOND, c.second);
    // set() only stores values; the range check happens here, so 30 February or hour 24 fails at
    // this point.
    strict->getTime(st);
    if (U_FAILURE(st)) return std::nullopt;

    auto& cal = *s_->cal;
    cal.clear();
    cal.set(UCAL_EXTENDED_YEAR, c.year);
    cal.set(UCAL_MONTH, c.month - 1);
    cal.set(UCAL_DATE, c.day);
    cal.set(UCAL_HOUR_OF_DAY, c.hour);
    cal.set(UCAL_MINUTE, c.minute);
    cal.set(UCAL_SECOND, c.second);
    const double ms = cal.getTime(st);
    if (U_FAILURE(st)) return std::nullopt;
    return fromUDate(ms);
}

// Empty when the time is out of range; a time skipped on that day moves to the next valid one.
std::optional<Instant> GregorianCalendar::settingTimeOfDay(Instant day, int hour, int minute,
                                                           int second) const {
    DateComponents c = components(day);
    c.hour = hour;
    c.minute = minute;
    c.second = second;
    return instant(c);
}

Instant GregorianCalendar::startOfDay(Instant t) const {
    DateComponents c = components(t);
    c.hour = c.minute = c.second = 0;
    // Midnight can be skipped (a zone that springs forward at 00:00): the next valid time.
    return instant(c).value_or(t);
}

// Counts full days elapsed, not dates crossed: Monday 10:00 to Tuesday 09:00 gives 0, where
// calendarDaysBetween gives 1. Negative when `to` is at least a day earlier.
int GregorianCalendar::daysBetween(Instant from, Instant to) const {
    auto& cal = *s_->cal;
    UErrorCode st = U_ZERO_ERROR;
    cal.setTime(toUDate(from), st);
    const int days = cal.fieldDifference(toUDate(to), UCAL_DATE, st);
    return U_SUCCESS(st) ? days : 0;
}

int GregorianCalendar::calendarDaysBetween(Instant from, Instant to) const {
    return daysBetweenDates(components(from), components(to));
}

int GregorianCalendar::daysBetweenDates(DateComponents a, DateComponents b) {
    // Both dates as midnights of a zone without daylight saving, where days are 86400 s.
    const GregorianCalendar& gmt = shared(TimeZoneDatabase::fixedOffsetZone(0));
    a.hour = a.minute = a.second = b.hour = b.minute = b.second = 0;
    const auto ta = gmt.instant(a), tb = gmt.instant(b);
    // An impossible date counts as no difference.
    if (!ta || !tb) return 0;
    // 28 February to 1 March 2024 is 172800 s, hence 2.
    return int(std::lround((*tb - *ta) / 86400.0));
}

const GregorianCalendar& GregorianCalendar::shared(const TimeZone& zone) {
    thread_local std::unordered_map<const TimeZone::Impl*, std::unique_ptr<GregorianCalendar>> cache;
    auto& slot = cache[&zone.impl()];
    if (!slot) {
        // The size already includes the empty slot just added, so the 257th zone empties the
        // cache. That destroys the slot too, hence the new emplace. References handed out earlier
        // on this thread die with it, so don't hold on to them.
        if (cache.size() > 256) {
            cache.clear();
            return *cache.emplace(&zone.impl(), std::make_unique<GregorianCalendar>(zone)).first->second;
        }
        slot = std::make_unique<GregorianCalendar>(zone);
    }
    return *slot;
}

std::optional<Instant> GregorianCalendar::addingDays(Instant t, int days) const {
    auto& cal = *s_->cal;
    UErrorCode st = U_ZERO_ERROR;
    cal.setTime(toUDate(t), st);
    // Moves by calendar days, not by 86400 s, so the wall time stays the same across a
    // daylight-saving change unless that time is skipped.
    cal.add(UCAL_DATE, days, st);
    const double ms = cal.getTime(st);
    if (U_FAILURE(st)) return std::nullopt;
    return fromUDate(ms);
}

}  // namespace horlune
