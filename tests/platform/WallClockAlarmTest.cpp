#include <gtest/gtest.h>

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <optional>

#include "platform/SystemContext.h"
#include "platform/WallClockAlarm.h"
#include "support/PinnedSystemContext.h"

// These wait on the machine's real-time clock (briefly): that clock is what the alarm adapts.
namespace horlune {
namespace {

constexpr int kPatienceMs = 5000;

// Waits for `alarm`, armed at `at`, to ring. Setting the machine's clock (a time service's
// step, a resume) disarms it with clockChanged instead; the owner then arms again from the new
// time, and so does this, returning the time it last armed.
std::optional<Instant> waitForRing(WallClockAlarm& alarm, QSignalSpy& rang, Instant at, double ahead) {
    QSignalSpy changed(&alarm, &WallClockAlarm::clockChanged);
    for (int attempt = 0; attempt < 3; ++attempt) {
        QEventLoop loop;
        QTimer patience;
        patience.setSingleShot(true);
        QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&alarm, &WallClockAlarm::rang, &loop, &QEventLoop::quit);
        QObject::connect(&alarm, &WallClockAlarm::clockChanged, &loop, &QEventLoop::quit);
        const int changesBefore = changed.count();
        if (rang.count() == 0) {
            patience.start(kPatienceMs);
            loop.exec();
        }
        if (rang.count() > 0) return at;
        if (changed.count() == changesBefore) return std::nullopt;  // neither: it never rang
        at = SystemContext::current().now() + ahead;
        alarm.arm(at);
    }
    return std::nullopt;
}

TEST(WallClockAlarm, RingsOnceAtTheTimeAndNeverBefore) {
    WallClockAlarm alarm;
    ASSERT_TRUE(alarm.followsWallClock()) << "no timerfd on this kernel";
    QSignalSpy rang(&alarm, &WallClockAlarm::rang);
    // A wrong epoch (1970 against 2001) would ring at once or decades from now.
    const Instant armed = SystemContext::current().now() + 0.3;
    alarm.arm(armed);
    EXPECT_EQ(alarm.armedAt(), armed);
    const std::optional<Instant> at = waitForRing(alarm, rang, armed, 0.3);
    ASSERT_TRUE(at.has_value());
    EXPECT_GE(SystemContext::current().now(), *at);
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
    ASSERT_TRUE(waitForRing(alarm, rang, now - 5, 0.0));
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
    EXPECT_TRUE(waitForRing(alarm, rang, context.now_ + 0.05, 0.05));
}

}  // namespace
}  // namespace horlune
