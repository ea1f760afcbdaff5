/*
 * Emits the current time at second boundaries, using a single-shot timer that is set again on each
 * tick until stop() is called.
 */
#include "TickSource.h"

#include <cmath>

#include "platform/SystemContext.h"

namespace horlune {

TickSource::TickSource(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TickSource::fire);
}

int TickSource::millisecondsToNextSecond(Instant now) {
    // At 10.25 the fraction is 0.25, so the wait is 750 ms.
    const double fraction = now - std::floor(now);
    const int ms = int(std::ceil((1.0 - fraction) * 1000.0));
    return std::clamp(ms, 1, 1000);
}

void TickSource::start() {
    if (timer_.isActive()) return;
    arm();
}

void TickSource::stop() {
    timer_.stop();
}

void TickSource::arm() {
    timer_.start(millisecondsToNextSecond(SystemContext::current().now()));
}

void TickSource::fire() {
    // Arming before the signal lets a slot's call to stop() take effect.
    arm();
    Q_EMIT tick(SystemContext::current().now());
}

}  // namespace horlune
