#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/SystemContext.h"
#include "platform/WallClockAlarm.h"
#include "support/PinnedSystemContext.h"

// These wait on the machine's real-time clock (briefly): that clock is what the alarm adapts.
namespace horlune {
namespace {

constexpr int kPatienceMs = 5000;

TEST(WallClockAlarm, RingsOnceAtTheTimeAndNeverBefore) {
    WallClockAlarm alarm;
    ASSERT_TRUE(alarm.followsWallClock()) << "no timerfd on this kernel";
    QSignalSpy rang(&alarm, &WallClockAlarm::rang);
    // A wrong epoch (1970 against 2001) would ring at once or decades from now.
    const Instant at = SystemContext::current().now() + 0.3;
    alarm.arm(at);
    EXPECT_EQ(alarm.armedAt(), at);
    ASSERT_TRUE(rang.wait(kPatienceMs));
    EXPECT_GE(SystemContext::current().now(), at);
    EXPECT_FALSE(alarm.isArmed());
    EXPECT_FALSE(rang.wait(400));
    EXPECT_EQ(rang.count(), 1);
}

TEST(WallClockAlarm, ArmingAgainReplacesAndCancelSilences) {
    WallClockAlarm alarm;
    QSignalSpy rang(&alarm, &WallClockAlarm::rang);
    const Instant now = SystemContext::current().now();
    alarm.arm(now + 3600);
    alarm.arm(now - 5);  // already past: at once
    ASSERT_TRUE(rang.wait(kPatienceMs));
    EXPECT_EQ(rang.count(), 1);

    alarm.arm(SystemContext::current().now() + 0.05);
    alarm.cancel();
    EXPECT_FALSE(alarm.isArmed());
    EXPECT_FALSE(rang.wait(400));
}

TEST(WallClockAlarm, UnderAPinnedContextWaitsTheDifferenceFromItsNow) {
    // Pinned far in the past: an absolute alarm at that time would ring at once, every time.
    test::PinnedSystemContext context(test::utc(2001, 3, 1, 9, 0, 0));
    WallClockAlarm alarm;
    QSignalSpy rang(&alarm, &WallClockAlarm::rang);
    alarm.arm(context.now_ + 3600);
    EXPECT_FALSE(rang.wait(300));
    alarm.arm(context.now_ + 0.05);
    EXPECT_TRUE(rang.wait(kPatienceMs));
}

}  // namespace
}  // namespace horlune
