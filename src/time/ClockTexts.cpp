/*
 * Writes the texts and hand angles of a clock from an instant and a zone, holding no state of its
 * own. One test of the locale's hour pattern decides the hour cycle for both the displayed time
 * and the time editors, so the two agree. The relation texts compare two zones at the same
 * instant, joining the difference in calendar days with the difference in UTC offset. Those take
 * the current system locale for their digits, while the time and date texts use the locale they
 * are given.
 */
#include "ClockTexts.h"

#include <QCoreApplication>
#include <QLocale>

#include "platform/DateFormatter.h"
#include "platform/GregorianCalendar.h"
#include "platform/NumberFormatter.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"

namespace horlune {
namespace {

// True when the pattern has the letter outside quoted literals.
bool patternHasField(const QString& pattern, QChar field) {
    bool quoted = false;
    for (QChar c : pattern) {
        // A doubled apostrophe, the pattern's way to write one, flips the flag twice and so leaves
        // it as it was.
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && c == field)
            return true;
    }
    return false;
}

// Drops the unquoted day period letter and the space it leaves at either end: both "h:mm a" and "a
// h:mm" become "h:mm". Quoted literals are copied with their quotes, since the result is still
// used as a pattern.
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
    const QString pattern = DateFormatter::bestPattern(locale, QStringLiteral("j"));
    // With no pattern to read, the clock falls back to 24 hours.
    return pattern.isEmpty() || !patternHasField(pattern, 'a');
}

ClockTime ClockTexts::clockTimeText(Instant t, const TimeZone& zone, const QString& locale) {
    if (uses24HourClock(locale))
        return {DateFormatter::text(locale, zone, QStringLiteral("HHmm"), t), std::nullopt};
    QString pattern = DateFormatter::bestPattern(locale, QStringLiteral("hmm"));
    if (pattern.isEmpty()) pattern = QStringLiteral("h:mm a");
    ClockTime out{DateFormatter::textWithPattern(locale, zone, withoutDayPeriod(pattern), t), std::nullopt};
    const auto [am, pm] = DateFormatter::amPmSymbols(locale);
    // Noon is hour 12 and takes pm; midnight is hour 0 and takes am.
    const QString& period = GregorianCalendar::shared(zone).components(t).hour > 11 ? pm : am;
    // A locale with an empty symbol leaves the period absent, so no trailing space is joined to
    // the time.
    if (!period.isEmpty()) out.dayPeriod = period;
    return out;
}

QString ClockTexts::clockDateText(Instant t, const TimeZone& zone, const QString& locale) {
    return DateFormatter::text(locale, zone, QStringLiteral("EEEMMMd"), t);
}

// Rewrites Qt's format letter by letter to the clocks' hour cycle, leaving quoted text as it is.
// From "HH:mm" a 12-hour clock gets "h:mm AP"; from "h:mm AP" a 24-hour one gets "h:mm".
QString ClockTexts::timeEditFormat(const QString& locale) {
    const QString format = QLocale(locale).timeFormat(QLocale::ShortFormat);
    const bool twentyFourHour = uses24HourClock(locale);
    QString out;
    bool quoted = false, hasAmPm = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        QChar c = format[i];
        if (c == '\'') quoted = !quoted;
        if (!quoted && (c == 'a' || c == 'A')) {
            const qsizetype n =
                i + 1 < format.size() && (format[i + 1] == 'p' || format[i + 1] == 'P') ? 2 : 1;
            if (!twentyFourHour) out += format.mid(i, n);
            hasAmPm = hasAmPm || !twentyFourHour;
            // The loop's own step covers one letter, so a two-letter marker needs one more.
            i += n - 1;
            continue;
        }
        // Without a day period Qt's "h" counts 0 to 23 already; with one, "H" would not.
        if (!quoted && !twentyFourHour && c == 'H') {
            while (i + 1 < format.size() && format[i + 1] == 'H') ++i;
            c = 'h';
        }
        out += c;
    }
    out = out.trimmed();
    if (!twentyFourHour && !hasAmPm) out += QStringLiteral(" AP");
    return out;
}

// Positive when the zone's date is the later one. Dates count, not hours: at 23:30 in the
// reference zone, a city one hour ahead already gives 1.
int ClockTexts::calendarDayDifference(Instant t, const TimeZone& zone, const TimeZone& referenceZone) {
    return GregorianCalendar::daysBetweenDates(GregorianCalendar::shared(referenceZone).components(t),
                                               GregorianCalendar::shared(zone).components(t));
}

QString ClockTexts::offsetText(Instant t, const TimeZone& zone, const TimeZone& referenceZone) {
    const int d = zone.secondsFromUTC(t) - referenceZone.secondsFromUTC(t);
    const int m = std::abs(d);
    const int h = m / 3600, r = m % 3600;
    // In the digits of the language the words are in.
    const QString locale = SystemContext::current().localeName();
    // The sign is passed beside the number because zero hours cannot carry it: -1800 s has h 0 and
    // r 1800. For -19800 s, h is 5 and r is 1800, which reads "-5:30HRS".
    const QString hours = NumberFormatter::signedInteger(locale, d < 0 ? -h : h, d < 0);
    if (r < 60)
        return QCoreApplication::translate("ClockTexts", "%1HRS", "an offset in whole hours, as +9 or -5")
            .arg(hours);
    return QCoreApplication::translate("ClockTexts", "%1:%2HRS",
                                       "an offset in hours and minutes, as -5:30: %1 the signed hours, "
                                       "%2 the minutes")
        .arg(hours, NumberFormatter::integer(locale, r / 60, 2));
}

QString ClockTexts::dayOffsetText(Instant t, const TimeZone& zone, const TimeZone& referenceZone,
                                  bool isConverting) {
    const int n = calendarDayDifference(t, zone, referenceZone);
    QString day;
    switch (n) {
        case -1:
            day = isConverting
                      ? QCoreApplication::translate("ClockTexts", "Previous day", "converted: a day before")
                      : QCoreApplication::translate("ClockTexts", "Yesterday");
            break;
        case 0:
            day = isConverting
                      ? QCoreApplication::translate("ClockTexts", "Same day", "converted: on the same day")
                      : QCoreApplication::translate("ClockTexts", "Today");
            break;
        case 1:
            day = isConverting
                      ? QCoreApplication::translate("ClockTexts", "Next day", "converted: a day after")
                      : QCoreApplication::translate("ClockTexts", "Tomorrow");
            break;
        // Zones more than 24 hours apart, such as UTC+14 and UTC-11, can be two dates apart. The
        // sign is part of the text, so the count is passed positive: -2 hands over 2.
        default:
            day = n > 0 ? QCoreApplication::translate("ClockTexts", "+%Ln days", "days ahead", n)
                        : QCoreApplication::translate("ClockTexts", "-%Ln days", "days behind", -n);
    }
    //: a day and an offset, as "Tomorrow, +9HRS"
    return QCoreApplication::translate("ClockTexts", "%1, %2").arg(day, offsetText(t, zone, referenceZone));
}

bool ClockTexts::isDaytime(Instant t, const TimeZone& zone) {
    const int hour = GregorianCalendar::shared(zone).components(t).hour;
    return hour >= 6 && hour <= 17;
}

HandAngles ClockTexts::handAngles(Instant t, const TimeZone& zone) {
    const DateComponents c = GregorianCalendar::shared(zone).components(t);
    // Seconds move the minute hand and both move the hour hand, so neither jumps. At 15:30:00 m is
    // 30, the hour hand stands at (3 + 0.5) * 30 = 105 degrees and the minute hand at 180.
    const double m = c.minute + c.second / 60.0;
    return {((c.hour % 12) + m / 60.0) * 30.0, m * 6.0, c.second * 6.0};
}

}  // namespace horlune
