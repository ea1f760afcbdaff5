#include "TimerPendingCall.h"

namespace horlune {

TimerPendingCall::TimerPendingCall() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Moved out first: the action may start this call again.
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    });
}

void TimerPendingCall::start(std::chrono::milliseconds delay, std::function<void()> action) {
    action_ = std::move(action);
    timer_.start(delay);
}

void TimerPendingCall::cancel() {
    timer_.stop();
    action_ = nullptr;
}

}  // namespace horlune
