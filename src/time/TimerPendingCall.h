/*
 * Runs one delayed action on a single-shot QTimer; a new start() replaces the pending action and
 * restarts the delay.
 */
#pragma once

#include <QTimer>

#include "PendingCall.h"

namespace horlune {

class TimerPendingCall : public PendingCall {
public:
    TimerPendingCall();
    void start(std::chrono::milliseconds delay, std::function<void()> action) override;
    void cancel() override;
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> action_;
};

}  // namespace horlune
