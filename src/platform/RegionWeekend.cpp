/*
 * Answers two calendar questions from ICU's data: which weekdays a region works, as a bit mask,
 * and on which day a locale's week begins. The mask is worked out once per region and kept in a
 * process-wide cache behind a mutex, while the first weekday is asked of ICU on every call. Both
 * fall back to a fixed answer when ICU reports an error.
 */
#include "RegionWeekend.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <memory>

#include <unicode/calendar.h>

namespace horlune {

std::uint8_t RegionWeekend::workingDays(const QString& region) {
    const bool valid = region.size() == 2 && std::all_of(region.begin(), region.end(), [](QChar c) {
                           return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
                       });
    if (!valid) return kMondayToFriday;
    static QMutex mutex;
    static QHash<QString, std::uint8_t> cache;
    // Held through the ICU work as well, so two threads cannot compute the same region twice.
    QMutexLocker lock(&mutex);
    if (auto it = cache.constFind(region); it != cache.cend()) return *it;

    UErrorCode st = U_ZERO_ERROR;
    const icu::Locale locale("und", region.toLatin1().constData());
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(locale, st));
    std::uint8_t days = kMondayToFriday;
    if (U_SUCCESS(st) && cal) {
        days = 0;
        for (int d = UCAL_SUNDAY; d <= UCAL_SATURDAY; ++d) {
            const auto day = UCalendarDaysOfWeek(d);
            const UCalendarWeekdayType type = cal->getDayOfWeekType(day, st);
            bool weekend = type == UCAL_WEEKEND;
            // A weekend that starts or ends within the day: the day counts by its larger part.
            if (type == UCAL_WEEKEND_ONSET) weekend = cal->getWeekendTransition(day, st) < 12 * 3600 * 1000;
            // A weekend ending at 13:00 fills 13 of the 24 hours, so the day is off; one ending at
            // noon exactly leaves a working day.
            if (type == UCAL_WEEKEND_CEASE) weekend = cal->getWeekendTransition(day, st) > 12 * 3600 * 1000;
            // UCAL_SUNDAY is 1, so Sunday is bit 0: a Friday and Saturday weekend gives 0b0011111.
            if (!weekend) days |= std::uint8_t(1u << (d - 1));
        }
        // An error midway would leave a partial mask, so it is dropped whole.
        if (U_FAILURE(st)) days = kMondayToFriday;
    }
    cache.insert(region, days);
    return days;
}

int RegionWeekend::firstWeekday(const QString& locale) {
    UErrorCode st = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(
        icu::Calendar::createInstance(icu::Locale(locale.toUtf8().constData()), st));
    if (U_FAILURE(st) || !cal) return UCAL_SUNDAY;
    const int first = cal->getFirstDayOfWeek(st);
    return U_SUCCESS(st) && first >= UCAL_SUNDAY && first <= UCAL_SATURDAY ? first : UCAL_SUNDAY;
}

}  // namespace horlune
