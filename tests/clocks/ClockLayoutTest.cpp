#include <gtest/gtest.h>

#include "clocks/AnalogGridLayout.h"
#include "clocks/DigitalListLayout.h"
#include "support/QtPrinting.h"

namespace horlune {
namespace {

TEST(AnalogGridLayout, Decisions) {
    struct Case {
        int clocks;
        double width, height;
        int columns, rows;
        double size;
        bool scrolls;
    };
    const Case cases[] = {
        {0, 1000, 500, 1, 1, 200, false},
        {1, 1000, 500, 1, 1, 200, false},
        // Room for 205 points: capped.
        {4, 1000, 500, 4, 1, 200, false},
        {5, 900, 600, 3, 2, 174, false},
        {7, 1000, 500, 4, 2, 124, false},
        {8, 1000, 500, 4, 2, 124, false},
        {9, 1400, 700, 5, 2, 200, false},
        // The rows leave 24 points: raised to the smallest face, and the area scrolls.
        {8, 600, 300, 4, 2, 80, true},
        // Exactly the smallest face still fits.
        {1, 152, 218, 1, 1, 80, false},
        {1, 151.5, 218, 1, 1, 80, true},
        // An area too small for anything at all.
        {3, 0, 0, 3, 1, 80, true},
    };
    for (const Case& c : cases) {
        const AnalogGridLayout got = AnalogGridLayout::decide(c.clocks, c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.clocks << " clocks in " << c.width << "x" << c.height);
        EXPECT_EQ(got.columnCount, c.columns);
        EXPECT_EQ(got.rowCount, c.rows);
        EXPECT_EQ(got.clockSize, c.size);
        EXPECT_EQ(got.needsScrolling, c.scrolls);
    }
}

TEST(AnalogGridLayout, SizeIsFlooredBeforeItIsClamped) {
    // Rows of 132.9 points leave 124.9 for the face.
    const AnalogGridLayout got = AnalogGridLayout::decide(8, 1000, 501.8);
    EXPECT_EQ(got.clockSize, 124);
    // 80.9 floors to 80 but needs no scrolling; 79.9 is raised to 80 and does.
    EXPECT_FALSE(AnalogGridLayout::decide(1, 1000, 48 + 82 + 8 + 80.9).needsScrolling);
    EXPECT_EQ(AnalogGridLayout::decide(1, 1000, 48 + 82 + 8 + 80.9).clockSize, 80);
    EXPECT_TRUE(AnalogGridLayout::decide(1, 1000, 48 + 82 + 8 + 79.9).needsScrolling);
    EXPECT_EQ(AnalogGridLayout::decide(1, 1000, 48 + 82 + 8 + 79.9).clockSize, 80);
}

TEST(DigitalListLayout, ShrinksInHundredthsUntilTheRowsFit) {
    // 1.00, 0.99, 0.98 and 0.97 are too tall; 0.96 needs 399.8 of the 400.
    const DigitalListLayout got = DigitalListLayout::decide(4, 8, 600, 400);
    EXPECT_NEAR(got.scale, 0.96, 1e-9);
    EXPECT_EQ(got.nameSize(), 25);
    EXPECT_EQ(got.timeSize(), 61);
    EXPECT_NEAR(DigitalListLayout::neededHeight(got.scale, 4), 399.8, 1e-9);
    EXPECT_GT(DigitalListLayout::neededHeight(0.97, 4), 400);
    EXPECT_FALSE(got.needsScrolling);
}

TEST(DigitalListLayout, FullScaleWhenThereIsRoom) {
    const DigitalListLayout got = DigitalListLayout::decide(2, 10, 1200, 800);
    EXPECT_EQ(got.scale, 1.0);
    EXPECT_EQ(got.nameSize(), 26);
    EXPECT_EQ(got.timeSize(), 64);
    EXPECT_FALSE(got.needsScrolling);
}

TEST(DigitalListLayout, SmallestScaleAndScrolling) {
    EXPECT_EQ(DigitalListLayout::nameSize(DigitalListLayout::kSmallestScale), 14);
    EXPECT_EQ(DigitalListLayout::timeSize(DigitalListLayout::kSmallestScale), 14);
    const double needed = DigitalListLayout::neededHeight(DigitalListLayout::kSmallestScale, 8);
    EXPECT_NEAR(needed, 613.4, 1e-9);

    const DigitalListLayout shorter = DigitalListLayout::decide(8, 8, 2000, 613);
    EXPECT_EQ(shorter.scale, DigitalListLayout::kSmallestScale);
    EXPECT_TRUE(shorter.needsScrolling);

    // Names stay at 14 points below 0.56, so 613.4 is needed from there down: the
    // largest of those scales is kept.
    const DigitalListLayout enough = DigitalListLayout::decide(8, 8, 2000, 613.5);
    EXPECT_FALSE(enough.needsScrolling);
    EXPECT_NEAR(enough.scale, 0.55, 1e-9);
}

TEST(DigitalListLayout, WidthLimitsTheScaleToo) {
    // A long name in a narrow, tall area: the width decides.
    const DigitalListLayout got = DigitalListLayout::decide(1, 30, 400, 2000);
    EXPECT_LT(got.scale, 1.0);
    EXPECT_LE(DigitalListLayout::neededWidth(got.scale, 30), 400);
    EXPECT_GT(DigitalListLayout::neededWidth(got.scale + 0.01, 30), 400);
}

TEST(DigitalListLayout, NamesShorterThanSixCountAsSix) {
    for (int length : {0, 1, 5})
        EXPECT_EQ(DigitalListLayout::neededWidth(1.0, length), DigitalListLayout::neededWidth(1.0, 6));
    EXPECT_GT(DigitalListLayout::neededWidth(1.0, 7), DigitalListLayout::neededWidth(1.0, 6));
    // No clocks: one row of a six-character name.
    EXPECT_EQ(DigitalListLayout::decide(QStringList{}, 500, 300), DigitalListLayout::decide(1, 6, 500, 300));
}

TEST(DigitalListLayout, NamesAreMeasuredInUserPerceivedCharacters) {
    struct Case {
        QString text;
        int count;
    };
    const Case cases[] = {
        {QString(), 0},
        {u"Zürich"_qs, 6},
        {u"Zu\u0308rich"_qs, 6},  // u + combining diaeresis
        {u"東京"_qs, 2},
        {u"🇯🇵 Tokyo"_qs, 7},            // a flag is two code points, one character
        {u"👩‍👩‍👧"_qs, 1},  // family joined by zero-width joiners
    };
    for (const Case& c : cases)
        EXPECT_EQ(DigitalListLayout::graphemeCount(c.text), c.count) << c.text.toStdString();

    const QStringList names{u"Oslo"_qs, u"Zu\u0308rich-Flughafen"_qs};
    EXPECT_EQ(DigitalListLayout::decide(names, 500, 300), DigitalListLayout::decide(2, 16, 500, 300));
}

}  // namespace
}  // namespace horlune
