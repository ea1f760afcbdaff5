#pragma once

#include <QString>
#include <utility>

#include "Instant.h"
#include "TimeZone.h"

namespace horlune {

// Localized date and time texts from ICU. Formatters are kept per (locale, zone, skeleton or
// pattern), exactly the inputs that change their output, so a change of any of them shows
// at the next call while a steady redraw costs microseconds.
class DateFormatter {
public:
    // The locale's best pattern for a skeleton ("j" -> "h a" in en_US, "HH" in en_GB).
    static QString bestPattern(const QString& locale, const QString& skeleton);
    static QString text(const QString& locale, const TimeZone& zone, const QString& skeleton, Instant t);
    static QString textWithPattern(const QString& locale, const TimeZone& zone, const QString& pattern,
                                   Instant t);
    // One localized range. Where both ends read the same (the two 01:30 of a repeated hour)
    // the ends are formatted separately and joined as the locale joins a range.
    static QString rangeText(const QString& locale, const TimeZone& zone, const QString& skeleton,
                             Instant from, Instant to);
    // "5 minutes ago", "yesterday", "now", "in 2 hours": the largest non-zero unit from year
    // down to second; days and longer count calendar boundaries in the zone.
    static QString relativeText(Instant t, Instant now, const QString& locale, const TimeZone& zone);
    // AM and PM markers of the locale.
    static std::pair<QString, QString> amPmSymbols(const QString& locale);
    // True when the locale's preferred hour cycle is h23 or h24.
    static bool uses24HourClock(const QString& locale);
};

}  // namespace horlune
