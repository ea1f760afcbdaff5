/*
 * Narrows the application's tick to one signal per new minute or changed locale name. The
 * constructor records both values before it subscribes with a minute demand, and onTick() compares
 * every tick with them, staying quiet when neither differs.
 */
#include "MinuteClock.h"

#include <QWidget>
#include <cmath>

#include "TickSubscription.h"
#include "platform/SystemContext.h"
#include "time/ClockTexts.h"
#include "time/TickSource.h"

namespace horlune {

MinuteClock::MinuteClock(TickSource& ticks, QWidget* view)
    : QObject(view),
      minute_(minuteOf(SystemContext::current().now())),
      localeName_(SystemContext::current().localeName()) {
    auto* subscription = new TickSubscription(ticks, *view, [this](Instant now) { onTick(now); });
    subscription->setParent(this);
    subscription->setNeed(TickSource::Resolution::minute);
}

Instant MinuteClock::minuteOf(Instant t) {
    // Rounds down to a whole minute: 119.5 gives 60.
    return std::floor(t / 60.0) * 60.0;
}

void MinuteClock::onTick(Instant now) {
    const Instant m = minuteOf(now);
    // A switch to the 12- or 24-hour clock comes with a tick of its own, within the minute.
    const QString localeName = SystemContext::current().localeName();
    if (m == minute_ && localeName == localeName_) return;
    // Both values are stored before the signal, so slots that call minute() get the new one.
    minute_ = m;
    localeName_ = localeName;
    Q_EMIT minuteChanged(m);
}

QString MinuteClock::timeText(const City& city, Instant minute) {
    const ClockTime t =
        ClockTexts::clockTimeText(minute, city.timeZone(), SystemContext::current().localeName());
    return t.dayPeriod ? t.time + u' ' + *t.dayPeriod : t.time;
}

}  // namespace horlune
