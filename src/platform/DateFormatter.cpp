#include "DateFormatter.h"

#include <QHash>
#include <cmath>
#include <unordered_map>

#include <unicode/dtfmtsym.h>
#include <unicode/dtitvfmt.h>
#include <unicode/dtitvinf.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>

#include "GregorianCalendar.h"
#include "IcuText.h"
#include "TimeZoneImpl.h"

namespace horlune {
namespace {

// Bounded: a pathological run through many locales or zones must not grow forever.
template <typename V>
class FormatterCache {
public:
    V* find(const QString& key) {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : it->second.value.get();
    }
    // The map keeps ownership. The returned pointer is good only until a later insert replaces the
    // entry or, at 512 entries, clears the whole map, so callers use it at once and do not store
    // it.
    V* insert(const QString& key, std::unique_ptr<V> value, std::optional<TimeZone> zone = std::nullopt) {
        if (map_.size() >= 512) map_.clear();
        return map_.insert_or_assign(key, Entry{std::move(value), std::move(zone)}).first->second.value.get();
    }

private:
    struct Entry {
        std::unique_ptr<V> value;
        std::optional<TimeZone> zone;  // keeps the zone alive, so its address stays unique in keys
    };
    std::unordered_map<QString, Entry> map_;
};

// The address of the rules is part of the key, so two zones with the same identifier but different
// rule objects do not share a formatter.
QString zoneKey(const TimeZone& zone) {
    return zone.identifier() + '@' + QString::number(reinterpret_cast<quintptr>(&zone.impl()), 16);
}

icu::DateTimePatternGenerator* generator(const QString& locale) {
    thread_local FormatterCache<icu::DateTimePatternGenerator> cache;
    if (auto* g = cache.find(locale)) return g;
    UErrorCode st = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> g(
        icu::DateTimePatternGenerator::createInstance(icuLocale(locale), st));
    // A failure is not cached: the next call tries again, and callers must handle null.
    if (U_FAILURE(st)) return nullptr;
    return cache.insert(locale, std::move(g));
}

// Only zone fields print the zone's names; for every other pattern its rules are enough, and
// the names (which take ICU's zone-name data, half a megabyte) are not looked at.
bool printsZone(const QString& pattern) {
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && QStringView(u"zZOvVXx").contains(c))
            return true;
    }
    return false;
}

const icu::TimeZone& formattingZone(const TimeZone& zone, const QString& pattern) {
    return printsZone(pattern) ? zone.impl().namedZone() : *zone.impl().zone;
}

// One per locale and pattern, moved between zones as it is asked: one per zone gave every
// clock its own copy of the locale's symbols and number formats (some 60 KB) at start.
icu::SimpleDateFormat* patternFormat(const QString& locale, const TimeZone& zone, const QString& pattern) {
    struct Format {
        std::unique_ptr<icu::SimpleDateFormat> format;
        TimeZone zone;  // kept alive, so the address of its rules identifies them
    };
    thread_local FormatterCache<Format> cache;
    const QString key = locale + QChar(0x1f) + pattern;
    Format* f = cache.find(key);
    if (!f) {
        UErrorCode st = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), icuLocale(locale), st);
        if (U_FAILURE(st)) return nullptr;
        UErrorCode gst = U_ZERO_ERROR;
        // Proleptic Gregorian whatever the locale's calendar.
        made->adoptCalendar(
            new icu::GregorianCalendar(formattingZone(zone, pattern).clone(), icuLocale(locale), gst));
        if (auto* g = dynamic_cast<icu::GregorianCalendar*>(const_cast<icu::Calendar*>(made->getCalendar())))
            g->setGregorianChange(-std::numeric_limits<double>::max(), gst);
        return cache.insert(key, std::make_unique<Format>(Format{std::move(made), zone}))->format.get();
    }
    if (&f->zone.impl() != &zone.impl()) {
        f->format->setTimeZone(formattingZone(zone, pattern));
        f->zone = zone;
    }
    return f->format.get();
}

// Fills the locale's own range pattern, so "01:30" twice becomes "01:30 – 01:30" with the default
// pattern, which also stands in when ICU has none.
QString applyFallback(const QString& locale, const QString& a, const QString& b) {
    UErrorCode st = U_ZERO_ERROR;
    icu::DateIntervalInfo info(icuLocale(locale), st);
    icu::UnicodeString pattern;
    info.getFallbackIntervalPattern(pattern);
    QString p = U_SUCCESS(st) && !pattern.isEmpty() ? fromIcu(pattern) : QStringLiteral("{0} \u2013 {1}");
    return p.replace(QLatin1String("{0}"), a).replace(QLatin1String("{1}"), b);
}

}  // namespace

QString DateFormatter::bestPattern(const QString& locale, const QString& skeleton) {
    // Asked for by every clock text, always of a handful of skeletons: the generator's search
    // is the cost, its answer never changes.
    thread_local QHash<QString, QString> found;
    const QString key = locale + QChar(0x1f) + skeleton;
    if (auto it = found.constFind(key); it != found.cend()) return *it;
    auto* g = generator(locale);
    // Without a generator the skeleton itself serves as the pattern and is not remembered, so a
    // later call can still find the real one.
    if (!g) return skeleton;
    UErrorCode st = U_ZERO_ERROR;
    const icu::UnicodeString p = g->getBestPattern(toIcu(skeleton), st);
    const QString pattern = U_SUCCESS(st) ? fromIcu(p) : skeleton;
    if (found.size() > 1000) found.clear();
    found.insert(key, pattern);
    return pattern;
}

QString DateFormatter::textWithPattern(const QString& locale, const TimeZone& zone, const QString& pattern,
                                       Instant t) {
    auto* f = patternFormat(locale, zone, pattern);
    if (!f) return {};
    icu::UnicodeString out;
    f->format(toUDate(t), out);
    return fromIcu(out);
}

QString DateFormatter::text(const QString& locale, const TimeZone& zone, const QString& skeleton, Instant t) {
    return textWithPattern(locale, zone, bestPattern(locale, skeleton), t);
}

QString DateFormatter::rangeText(const QString& locale, const TimeZone& zone, const QString& skeleton,
                                 Instant from, Instant to) {
    const GregorianCalendar& cal = GregorianCalendar::shared(zone);
    DateComponents a = cal.components(from), b = cal.components(to);
    a.second = b.second = 0;
    // ICU collapses ends with equal fields into a single text. Two 01:30 readings an hour apart
    // would lose their range, and so would 10:00:05 to 10:00:40 once the seconds are zeroed; both
    // are joined by hand. Ends less than a second apart go on to ICU.
    if (a == b && std::abs(to - from) >= 1)
        return applyFallback(locale, text(locale, zone, skeleton, from), text(locale, zone, skeleton, to));

    thread_local FormatterCache<icu::DateIntervalFormat> cache;
    const QString key = locale + QChar(0x1f) + zoneKey(zone) + QChar(0x1f) + skeleton;
    auto* f = cache.find(key);
    if (!f) {
        UErrorCode st = U_ZERO_ERROR;
        std::unique_ptr<icu::DateIntervalFormat> made(
            icu::DateIntervalFormat::createInstance(toIcu(skeleton), icuLocale(locale), st));
        if (U_FAILURE(st) || !made) return {};
        made->setTimeZone(zone.impl().namedZone());
        f = cache.insert(key, std::move(made), zone);
    }
    UErrorCode st = U_ZERO_ERROR;
    icu::DateInterval interval(toUDate(from), toUDate(to));
    icu::UnicodeString out;
    icu::FieldPosition pos;
    f->format(&interval, out, pos, st);
    return U_SUCCESS(st) ? fromIcu(out) : QString();
}

QString DateFormatter::relativeText(Instant t, Instant now, const QString& locale, const TimeZone& zone) {
    UErrorCode st = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter fmt(icuLocale(locale), nullptr, UDAT_STYLE_LONG,
                                       UDISPCTX_CAPITALIZATION_NONE, st);
    if (U_FAILURE(st)) return {};
    auto say = [&](double offset, URelativeDateTimeUnit unit) {
        icu::UnicodeString out;
        UErrorCode fst = U_ZERO_ERROR;
        fmt.format(offset, unit, out, fst);
        return U_SUCCESS(fst) ? fromIcu(out) : QString();
    };
    const double sign = t > now ? 1 : -1;
    const double elapsed = std::abs(now - t);

    // From a whole day on, count the boundaries between the two calendar days; the first
    // non-zero unit wins.
    const GregorianCalendar& cal = GregorianCalendar::shared(zone);
    if (cal.daysBetween(std::min(t, now), std::max(t, now)) > 0) {
        UErrorCode cst = U_ZERO_ERROR;
        icu::GregorianCalendar c(zone.impl().cloneZone(), icu::Locale::getRoot(), cst);
        // Both ends are moved to the start of their day, so the time of day does not count: 23:00
        // yesterday seen from 08:00 today is one full day.
        c.setTime(toUDate(cal.startOfDay(std::min(t, now))), cst);
        const double end = toUDate(cal.startOfDay(std::max(t, now)));
        const std::pair<UCalendarDateFields, URelativeDateTimeUnit> units[] = {
            {UCAL_YEAR, UDAT_REL_UNIT_YEAR},
            {UCAL_MONTH, UDAT_REL_UNIT_MONTH},
            {UCAL_WEEK_OF_YEAR, UDAT_REL_UNIT_WEEK},
            {UCAL_DATE, UDAT_REL_UNIT_DAY}};
        for (auto [field, unit] : units) {
            // fieldDifference moves the calendar forward by what it counted, which is harmless
            // here because a zero count moves nothing and a positive one returns. Ten days give 0
            // years, 0 months and 1 week, so the text speaks of one week.
            const int n = c.fieldDifference(end, field, cst);
            if (U_SUCCESS(cst) && n > 0) return say(sign * n, unit);
        }
    }
    // Under a day: elapsed time, rounded half up at the next smaller unit.
    if (elapsed >= 3600 - 30)
        return say(sign * std::max(1.0, std::floor((elapsed + 1800) / 3600)), UDAT_REL_UNIT_HOUR);
    // Each unit takes over half a smaller unit early, so "60 seconds" and "60 minutes" do not
    // appear: 59.4 s stays 59 seconds, 59.5 s gives floor(89.5 / 60) = 1 minute, and 3570 s
    // already gives floor(5370 / 3600) = 1 hour.
    if (elapsed >= 59.5) return say(sign * std::floor((elapsed + 30) / 60), UDAT_REL_UNIT_MINUTE);
    // Zero is passed on without the sign, since -1 times 0 would be a negative zero; 0.3 s rounds
    // to 0 and reads as "now".
    const double seconds = std::floor(elapsed + 0.5);
    return say(seconds == 0 ? 0 : sign * seconds, UDAT_REL_UNIT_SECOND);
}

std::pair<QString, QString> DateFormatter::amPmSymbols(const QString& locale) {
    // Loading the symbols reads all of the locale's calendar data: tens of microseconds,
    // asked of every 12-hour clock at every redraw.
    thread_local FormatterCache<std::pair<QString, QString>> cache;
    if (auto* cached = cache.find(locale)) return *cached;
    UErrorCode st = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(icuLocale(locale), st);
    int32_t count = 0;
    const icu::UnicodeString* s = symbols.getAmPmStrings(count);
    // The plain "AM" and "PM" are cached as well, so a locale without usable markers is looked up
    // once and not at every redraw.
    auto out = U_FAILURE(st) || count < 2
                   ? std::make_unique<std::pair<QString, QString>>(QStringLiteral("AM"), QStringLiteral("PM"))
                   : std::make_unique<std::pair<QString, QString>>(fromIcu(s[0]), fromIcu(s[1]));
    return *cache.insert(locale, std::move(out));
}

bool DateFormatter::uses24HourClock(const QString& locale) {
    auto* g = generator(locale);
    if (!g) return false;
    UErrorCode st = U_ZERO_ERROR;
    const UDateFormatHourCycle cycle = g->getDefaultHourCycle(st);
    // Any failure counts as a 12-hour clock.
    return U_SUCCESS(st) && (cycle == UDAT_HOUR_CYCLE_23 || cycle == UDAT_HOUR_CYCLE_24);
}

}  // namespace horlune
