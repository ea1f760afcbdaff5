#pragma once

#include <QObject>
#include <QTimer>
#include <optional>

#include "Instant.h"

class QSocketNotifier;

namespace horlune {

// Rings once at a time of the wall clock. On Linux it is a timerfd on CLOCK_REALTIME with an
// absolute expiry: unlike a QTimer, whose monotonic clock stops while the machine sleeps, it
// rings as soon as the machine wakes past its time, and it reports at once when the clock is
// set (settimeofday, an NTP step, resume from suspend). The wait is measured from the
// SystemContext's now, so under a pinned context it is a plain wait of that length.
class WallClockAlarm : public QObject {
    Q_OBJECT

public:
    explicit WallClockAlarm(QObject* parent = nullptr);
    ~WallClockAlarm() override;

    // Replaces the time armed before; a time already past rings at once.
    void arm(Instant at);
    void cancel();
    bool isArmed() const { return armedAt_.has_value(); }
    const std::optional<Instant>& armedAt() const { return armedAt_; }
    // False where the kernel offers no timerfd: a monotonic timer stands in, without the
    // report of clock changes.
    bool followsWallClock() const { return fd_ >= 0; }

Q_SIGNALS:
    // The armed time came; the alarm is disarmed.
    void rang();
    // The wall clock was set while the alarm was armed; it is disarmed, so the owner can arm
    // again from the new time.
    void clockChanged();

private:
    void readTimer();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer fallback_;
    std::optional<Instant> armedAt_;
};

}  // namespace horlune
