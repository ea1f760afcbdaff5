#pragma once

#include <chrono>
#include <functional>

namespace horlune {

// One cancellable delayed action; starting it again replaces the running one. The app uses
// QTimer (monotonic on Linux); tests substitute one they fire by hand.
class PendingCall {
public:
    virtual ~PendingCall() = default;
    virtual void start(std::chrono::milliseconds delay, std::function<void()> action) = 0;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

}  // namespace horlune
