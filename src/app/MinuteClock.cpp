/*
 * Turns a second-by-second tick into a signal sent when the minute changes, by flooring the time
 * to its minute and comparing it with the one held. It also formats a city's time for display.
 */
#include "MinuteClock.h"

#include <cmath>

#include "TickSource.h"
#include "clocks/ClockTexts.h"
#include "platform/SystemContext.h"

namespace horlune {

MinuteClock::MinuteClock(TickSource& ticks, QObject* parent)
    : QObject(parent), minute_(minuteOf(SystemContext::current().now())) {
    connect(&ticks, &TickSource::tick, this, &MinuteClock::onTick);
}

Instant MinuteClock::minuteOf(Instant t) {
    // The floor drops the seconds: 125 gives 120.
    return std::floor(t / 60.0) * 60.0;
}

void MinuteClock::onTick(Instant now) {
    const Instant m = minuteOf(now);
    if (m == minute_) return;
    minute_ = m;
    Q_EMIT minuteChanged(m);
}

QString MinuteClock::timeText(const City& city, Instant minute) {
    const ClockTime t =
        ClockTexts::clockTimeText(minute, city.timeZone(), SystemContext::current().localeName());
    return t.dayPeriod ? t.time + u' ' + *t.dayPeriod : t.time;
}

}  // namespace horlune
