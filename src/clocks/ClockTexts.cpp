/*
 * Turns an instant and a time zone into what a clock shows: time, date, offsets from a reference
 * zone, day or night, and hand angles. Localized text goes through DateFormatter, while plain
 * calendar fields come from the zone's shared calendar. No state is kept here between calls, so
 * each result depends on the arguments and the locale data alone.
 */
#include "ClockTexts.h"

#include "platform/DateFormatter.h"
#include "platform/GregorianCalendar.h"
#include "platform/TimeZoneDatabase.h"

namespace horlune {
namespace {

// True when the pattern has the letter outside quoted literals.
bool patternHasField(const QString& pattern, QChar field) {
    // A doubled quote, the pattern's escape for a literal one, flips the flag twice and so leaves
    // it as it was.
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && c == field)
            return true;
    }
    return false;
}

// Drops each unquoted "a" and then the spaces left at either end: "h:mm a" and "a h:mm" both
// become "h:mm".
QString withoutDayPeriod(const QString& pattern) {
    QString out;
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == '\'') quoted = !quoted;
        if (quoted || c != 'a') out += c;
    }
    auto trimmable = [](QChar c) { return c.isSpace() || c == QChar(0x202f) || c == QChar(0x00a0); };
    qsizetype b = 0, e = out.size();
    while (b < e && trimmable(out[b])) ++b;
    while (e > b && trimmable(out[e - 1])) --e;
    return out.mid(b, e - b);
}

}  // namespace

bool ClockTexts::uses24HourClock(const QString& locale) {
    // The skeleton "j" asks for the locale's preferred hour form. An "a" in the answer means a
    // 12-hour clock; an empty answer counts as 24-hour.
    const QString pattern = DateFormatter::bestPattern(locale, QStringLiteral("j"));
    return pattern.isEmpty() || !patternHasField(pattern, 'a');
}

ClockTime ClockTexts::clockTimeText(Instant t, const TimeZone& zone, const QString& locale) {
    if (uses24HourClock(locale))
        return {DateFormatter::text(locale, zone, QStringLiteral("HHmm"), t), std::nullopt};
    QString pattern = DateFormatter::bestPattern(locale, QStringLiteral("hmm"));
    if (pattern.isEmpty()) pattern = QStringLiteral("h:mm a");
    // The day period is cut from the pattern and returned apart, so that a caller can give it a
    // font and place of its own.
    ClockTime out{DateFormatter::textWithPattern(locale, zone, withoutDayPeriod(pattern), t), std::nullopt};
    const auto [am, pm] = DateFormatter::amPmSymbols(locale);
    // Hour 12, noon, takes the pm symbol and hour 0, midnight, the am one.
    const QString& period = GregorianCalendar::shared(zone).components(t).hour > 11 ? pm : am;
    if (!period.isEmpty()) out.dayPeriod = period;
    return out;
}

QString ClockTexts::clockDateText(Instant t, const TimeZone& zone, const QString& locale) {
    return DateFormatter::text(locale, zone, QStringLiteral("EEEMMMd"), t);
}

int ClockTexts::calendarDayDifference(Instant t, const TimeZone& zone, const TimeZone& referenceZone) {
    // The reference date goes first, since dayOffsetText reads a result of 1 as the zone being one
    // date ahead.
    return GregorianCalendar::daysBetweenDates(GregorianCalendar::shared(referenceZone).components(t),
                                               GregorianCalendar::shared(zone).components(t));
}

QString ClockTexts::offsetText(Instant t, const TimeZone& zone, const TimeZone& referenceZone) {
    const int d = zone.secondsFromUTC(t) - referenceZone.secondsFromUTC(t);
    // The sign is handled apart from the size. A zone 9.5 hours behind has m = 34200, so h = 9, r
    // = 1800 and the text is "-9:30HRS"; a remainder under a minute is dropped.
    const int m = std::abs(d);
    const int h = m / 3600, r = m % 3600;
    const QString number = r >= 60 ? QString::asprintf("%d:%02d", h, r / 60) : QString::number(h);
    return (d >= 0 ? QStringLiteral("+") : QStringLiteral("-")) + number + QStringLiteral("HRS");
}

QString ClockTexts::dayOffsetText(Instant t, const TimeZone& zone, const TimeZone& referenceZone,
                                  bool isConverting) {
    const int n = calendarDayDifference(t, zone, referenceZone);
    QString day;
    switch (n) {
        case -1:
            day = isConverting ? QStringLiteral("Previous day") : QStringLiteral("Yesterday");
            break;
        case 0:
            day = isConverting ? QStringLiteral("Same day") : QStringLiteral("Today");
            break;
        case 1:
            day = isConverting ? QStringLiteral("Next day") : QStringLiteral("Tomorrow");
            break;
        default:
            // A negative number brings its own sign, so only positive ones get one added: "+2
            // days", "-2 days".
            day = (n > 0 ? QStringLiteral("+") : QString()) + QString::number(n) + QStringLiteral(" days");
    }
    return day + QStringLiteral(", ") + offsetText(t, zone, referenceZone);
}

bool ClockTexts::isDaytime(Instant t, const TimeZone& zone) {
    const int hour = GregorianCalendar::shared(zone).components(t).hour;
    // Day runs from 6:00 up to and including 17:59.
    return hour >= 6 && hour <= 17;
}

HandAngles ClockTexts::handAngles(Instant t, const TimeZone& zone) {
    const DateComponents c = GregorianCalendar::shared(zone).components(t);
    // The minute and hour hands creep with the smaller units. 15:30:00 gives (3 + 30 / 60) * 30 =
    // 105 degrees for the hours, 180 for the minutes and 0 for the seconds.
    const double m = c.minute + c.second / 60.0;
    return {((c.hour % 12) + m / 60.0) * 30.0, m * 6.0, c.second * 6.0};
}

}  // namespace horlune
