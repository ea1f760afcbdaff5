#include <gtest/gtest.h>

#include <QCoreApplication>

#include "time/TimerPendingCall.h"

namespace horlune {
namespace {

// Zero-delay timers fire on the next passes of the event loop.
void runPendingEvents() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TEST(TimerPendingCall, ANewStartReplacesTheRunningWaitAndCancelStopsIt) {
    TimerPendingCall call;
    QStringList ran;
    call.start(std::chrono::milliseconds(0), [&] { ran << u"first"_qs; });
    call.start(std::chrono::milliseconds(0), [&] {
        ran << u"second"_qs;
        // Restarting from inside the action is allowed.
        call.start(std::chrono::milliseconds(0), [&] { ran << u"third"_qs; });
    });
    EXPECT_TRUE(call.isActive());
    runPendingEvents();
    EXPECT_EQ(ran, (QStringList{u"second"_qs, u"third"_qs}));

    call.start(std::chrono::milliseconds(0), [&] { ran << u"cancelled"_qs; });
    call.cancel();
    EXPECT_FALSE(call.isActive());
    runPendingEvents();
    EXPECT_EQ(ran.size(), 2);
}

}  // namespace
}  // namespace horlune
