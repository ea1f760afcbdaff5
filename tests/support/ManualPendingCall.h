#pragma once

#include "time/PendingCall.h"

namespace horlune::test {

// A wait that only ends when the test says so.
class ManualPendingCall : public PendingCall {
public:
    void start(std::chrono::milliseconds delay, std::function<void()> action) override {
        lastDelay = delay;
        action_ = std::move(action);
        ++starts;
    }
    void cancel() override { action_ = nullptr; }
    bool isActive() const override { return bool(action_); }
    // Lets the wait run out.
    void fire() {
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }

    std::chrono::milliseconds lastDelay{0};
    int starts = 0;

private:
    std::function<void()> action_;
};

}  // namespace horlune::test
