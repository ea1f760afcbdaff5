/*
 * Turns the demands of all subscribers into one alarm. A change of the finest demand and start()
 * both lead to arm(), each ring arms the next boundary and emits tick, and stop() cancels. The
 * alarm is set only while started_ is true and some demand is above none, so start() and
 * setDemand() may come in either order.
 */
#include "TickSource.h"

#include <algorithm>
#include <cmath>

#include "platform/SystemContext.h"
#include "platform/WallClockAlarm.h"

namespace horlune {

TickSource::TickSource(QObject* parent) : QObject(parent), alarm_(new WallClockAlarm(this)) {
    connect(alarm_, &WallClockAlarm::rang, this, &TickSource::ring);
    connect(alarm_, &WallClockAlarm::clockChanged, this, &TickSource::ring);
}

TickSource::~TickSource() {
    // The destroyed handlers use demands_, which is gone before QObject's own destructor would
    // drop these connections.
    for (const Demand& d : std::as_const(demands_)) disconnect(d.destroyed);
}

Instant TickSource::nextBoundary(Instant now, Resolution resolution) {
    const double period = resolution == Resolution::minute ? 60.0 : 1.0;
    // Adding 1 after the floor keeps the result later than now even on a boundary: for minutes,
    // 119.5 gives 120 and 120 gives 180.
    return (std::floor(now / period) + 1.0) * period;
}

void TickSource::start() {
    if (started_) return;
    started_ = true;
    arm();
}

void TickSource::stop() {
    started_ = false;
    alarm_->cancel();
}

bool TickSource::isRunning() const {
    return alarm_->isArmed();
}

std::optional<Instant> TickSource::nextTick() const {
    return alarm_->armedAt();
}

void TickSource::refresh() {
    Q_EMIT tick(SystemContext::current().now());
}

void TickSource::setDemand(const QObject* subscriber, Resolution resolution) {
    auto it = demands_.find(subscriber);
    if (resolution == Resolution::none) {
        if (it == demands_.end()) return;
        disconnect(it->destroyed);
        demands_.erase(it);
    } else if (it != demands_.end()) {
        if (it->resolution == resolution) return;
        it->resolution = resolution;
    } else {
        // The handler uses the pointer only as a key, since the subscriber is already being
        // destroyed.
        const auto destroyed = connect(subscriber, &QObject::destroyed, this, [this, subscriber] {
            demands_.remove(subscriber);
            refreshResolution();
        });
        demands_.insert(subscriber, Demand{resolution, destroyed});
    }
    refreshResolution();
}

TickSource::Resolution TickSource::demand(const QObject* subscriber) const {
    const auto it = demands_.find(subscriber);
    return it == demands_.end() ? Resolution::none : it->resolution;
}

void TickSource::refreshResolution() {
    Resolution finest = Resolution::none;
    // Relies on the enum's order, none < minute < second.
    for (const Demand& d : std::as_const(demands_)) finest = std::max(finest, d.resolution);
    if (finest == resolution_) return;
    resolution_ = finest;
    arm();
}

void TickSource::arm() {
    if (!started_ || resolution_ == Resolution::none) {
        alarm_->cancel();
        return;
    }
    alarm_->arm(nextBoundary(SystemContext::current().now(), resolution_));
}

void TickSource::ring() {
    // Also when the clock was set: whatever the boundary, now is what the clocks must show.
    const Instant now = SystemContext::current().now();
    // Armed before the signal, so slots that ask for nextTick() already see the coming boundary.
    arm();
    Q_EMIT tick(now);
}

}  // namespace horlune
