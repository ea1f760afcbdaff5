#include <gtest/gtest.h>

#include <QObject>
#include <QSignalSpy>
#include <memory>

#include "platform/WallClockAlarm.h"
#include "support/PinnedSystemContext.h"
#include "time/TickSource.h"

namespace horlune {
namespace {

using Resolution = TickSource::Resolution;

const Instant kNoon = test::utc(2025, 6, 11, 12, 0, 0);

TEST(TickSource, NextBoundaryIsTheFirstWholeSecondOrMinuteAfterNow) {
    struct Case {
        Instant now;
        Resolution resolution;
        Instant expected;
    };
    const Case cases[] = {
        {kNoon, Resolution::second, kNoon + 1},  // on a boundary: the next one, never now again
        {kNoon + 0.001, Resolution::second, kNoon + 1},
        {kNoon + 0.999, Resolution::second, kNoon + 1},
        {kNoon, Resolution::minute, kNoon + 60},
        {kNoon + 59.999, Resolution::minute, kNoon + 60},
        {kNoon + 61, Resolution::minute, kNoon + 120},
        // Before the reference date the floor must still go toward the past.
        {-0.5, Resolution::second, 0},
        {-30, Resolution::minute, 0},
        {-60, Resolution::minute, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TickSource::nextBoundary(c.now, c.resolution), c.expected)
            << "now " << c.now << " resolution " << int(c.resolution);
}

class TickSourceDemands : public ::testing::Test {
protected:
    test::PinnedSystemContext context{kNoon + 12.25};
    TickSource ticks;
    std::unique_ptr<QObject> list = std::make_unique<QObject>();
    std::unique_ptr<QObject> faces = std::make_unique<QObject>();
};

TEST_F(TickSourceDemands, ArmsForTheFinestDemandAndNothingWithoutOne) {
    ticks.start();
    EXPECT_FALSE(ticks.isRunning());

    ticks.setDemand(list.get(), Resolution::minute);
    EXPECT_EQ(ticks.resolution(), Resolution::minute);
    EXPECT_EQ(ticks.nextTick(), kNoon + 60);

    ticks.setDemand(faces.get(), Resolution::second);
    EXPECT_EQ(ticks.nextTick(), kNoon + 13);

    // The faces go off screen: back to the minute; then nobody needs ticks at all.
    ticks.setDemand(faces.get(), Resolution::none);
    EXPECT_EQ(ticks.nextTick(), kNoon + 60);
    ticks.setDemand(list.get(), Resolution::none);
    EXPECT_EQ(ticks.resolution(), Resolution::none);
    EXPECT_FALSE(ticks.isRunning());
}

TEST_F(TickSourceDemands, ADestroyedSubscribersDemandLapses) {
    ticks.start();
    ticks.setDemand(list.get(), Resolution::minute);
    ticks.setDemand(faces.get(), Resolution::second);
    faces.reset();
    EXPECT_EQ(ticks.resolution(), Resolution::minute);
    EXPECT_EQ(ticks.nextTick(), kNoon + 60);
    list.reset();
    EXPECT_FALSE(ticks.isRunning());
}

TEST_F(TickSourceDemands, NothingIsArmedBeforeStartOrAfterStop) {
    ticks.setDemand(faces.get(), Resolution::second);
    EXPECT_FALSE(ticks.isRunning());
    ticks.start();
    EXPECT_EQ(ticks.nextTick(), kNoon + 13);
    ticks.stop();
    EXPECT_FALSE(ticks.isRunning());
    // Demands keep being heard while stopped, without arming.
    ticks.setDemand(faces.get(), Resolution::minute);
    EXPECT_EQ(ticks.resolution(), Resolution::minute);
    EXPECT_FALSE(ticks.isRunning());
}

TEST_F(TickSourceDemands, EachTickCarriesNowAndArmsTheNextBoundary) {
    ticks.setDemand(list.get(), Resolution::minute);
    ticks.start();
    QSignalSpy spy(&ticks, &TickSource::tick);

    context.now_ = kNoon + 60.0004;
    Q_EMIT ticks.alarm().rang();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<Instant>(), kNoon + 60.0004);
    EXPECT_EQ(ticks.nextTick(), kNoon + 120);

    // A subscriber asking for seconds from inside the tick gets the next second.
    QObject::connect(&ticks, &TickSource::tick, faces.get(),
                     [this] { ticks.setDemand(faces.get(), Resolution::second); });
    context.now_ = kNoon + 120;
    Q_EMIT ticks.alarm().rang();
    EXPECT_EQ(ticks.nextTick(), kNoon + 121);
}

TEST_F(TickSourceDemands, ASetClockTicksAtOnceAndRealigns) {
    ticks.setDemand(list.get(), Resolution::minute);
    ticks.start();
    ASSERT_EQ(ticks.nextTick(), kNoon + 60);
    QSignalSpy spy(&ticks, &TickSource::tick);

    // An NTP step back by an hour and a half-minute: the armed minute is an hour away now.
    context.now_ = kNoon - 3600 + 42.5;
    Q_EMIT ticks.alarm().clockChanged();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<Instant>(), kNoon - 3600 + 42.5);
    EXPECT_EQ(ticks.nextTick(), kNoon - 3600 + 60);

    // Forward over a suspend of two days.
    context.now_ = kNoon + 2 * 86400 + 7.5;
    Q_EMIT ticks.alarm().clockChanged();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(ticks.nextTick(), kNoon + 2 * 86400 + 60);
}

}  // namespace
}  // namespace horlune
