#include "WallClockResolution.h"

#include <atomic>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "platform/DateFormatter.h"
#include "platform/GregorianCalendar.h"
#include "platform/TimeZoneDatabase.h"
#include "time/ClockTexts.h"

namespace horlune {

const TimeZone& WallClockResolution::wallClockZone() {
    static const TimeZone zone = TimeZoneDatabase::fixedOffsetZone(0);
    return zone;
}

namespace {
std::atomic<std::uint64_t> resolved{0};
}  // namespace

std::uint64_t WallClockResolution::resolutions() {
    return resolved.load(std::memory_order_relaxed);
}

WallClockResolution WallClockResolution::resolve(Instant w, const TimeZone& zone) {
    resolved.fetch_add(1, std::memory_order_relaxed);
    // A real instant for the reading lies within a day of the carrier, so these are the
    // offsets in force just before and just after any change near it.
    const int o1 = zone.secondsFromUTC(w - 86400);
    const int o2 = zone.secondsFromUTC(w + 86400);
    Instant found[2];
    int n = 0;
    const int offsets[2] = {o1, o2};
    for (int k = 0; k < (o1 == o2 ? 1 : 2); ++k) {
        // The reading really occurs with this offset only if the zone has it at that instant.
        const int o = offsets[k];
        if (zone.secondsFromUTC(w - o) == o) found[n++] = w - o;
    }
    if (n == 0) return makeSkipped(w - o1);
    if (n == 1) return makeExact(found[0]);
    return makeRepeated(std::min(found[0], found[1]), std::max(found[0], found[1]));
}

std::pair<Instant, RepeatedTimeChoice> WallClockResolution::wallClock(Instant t, const TimeZone& zone) {
    const DateComponents c = GregorianCalendar::shared(zone).components(t);
    const Instant w = GregorianCalendar::shared(wallClockZone()).instant(c).value_or(t);
    const WallClockResolution r = resolve(w, zone);
    const bool second = r.kind == Kind::repeated && std::abs(t - r.second) < 1;
    return {w, second ? RepeatedTimeChoice::second : RepeatedTimeChoice::first};
}

Instant WallClockResolution::instant(RepeatedTimeChoice choice) const {
    switch (kind) {
        case Kind::exact:
            return exact;
        case Kind::skipped:
            return shown;
        case Kind::repeated:
            return choice == RepeatedTimeChoice::second ? second : first;
    }
    return exact;
}

std::optional<QString> WallClockResolution::notice(Instant w, const City& city, const QString& locale) const {
    if (kind == Kind::exact) return std::nullopt;
    const QString time = noticeTimeText(w, wallClockZone(), locale);
    const QString day = noticeDayText(w, locale);
    if (kind == Kind::skipped) {
        //: %1 a time, %2 a city, %3 a day (as "Mar 9"), %4 the time shown instead
        return QCoreApplication::translate("WallClockResolution",
                                           "%1 doesn't exist in %2 on %3: clocks spring forward. Showing %4.")
            .arg(time, city.displayName(), day, noticeTimeText(shown, city.timeZone(), locale));
    }
    //: %1 a time, %2 a city, %3 a day (as "Nov 2")
    return QCoreApplication::translate("WallClockResolution",
                                       "%1 happens twice in %2 on %3: clocks fall back.")
        .arg(time, city.displayName(), day);
}

QString WallClockResolution::noticeTimeText(Instant t, const TimeZone& zone, const QString& locale) {
    const ClockTime c = ClockTexts::clockTimeText(t, zone, locale);
    return c.dayPeriod ? c.time + ' ' + *c.dayPeriod : c.time;
}

QString WallClockResolution::noticeDayText(Instant w, const QString& locale) {
    return DateFormatter::text(locale, wallClockZone(), QStringLiteral("MMMd"), w);
}

}  // namespace horlune
