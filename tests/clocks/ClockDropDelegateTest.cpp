/*
 * Plays through a drag over the clocks and checks what it does to their order and to the saved
 * preferences. The fixture holds the state of the drag: a test sets `dragging`, and over() builds
 * a short-lived delegate for the clock being entered. A new delegate is made for each call, so a
 * sequence of steps is carried by the shared `dragging` and `store` alone.
 */
#include <gtest/gtest.h>

#include <QMimeData>
#include <QSignalSpy>

#include "clocks/ClockDropDelegate.h"
#include "model/ClockStore.h"
#include "support/BuiltInCities.h"
#include "support/PinnedSystemContext.h"
#include "support/SeedCities.h"
#include "support/TempPreferences.h"

namespace horlune {
namespace {

using test::builtIn;

class ClockDropDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::seedCities(*prefs.store,
                         test::builtIns({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs}));
        // The store has to come after the seeding, since it takes its cities from the preferences;
        // hence a unique_ptr filled here instead of a plain member.
        store = std::make_unique<ClockStore>(*prefs.store);
    }
    QStringList order() const {
        QStringList out;
        for (const City& c : store->cities()) out << c.name;
        return out;
    }
    ClockDropDelegate over(const QString& name) { return {builtIn(name), dragging, *store}; }

    test::PinnedSystemContext context{test::utc(2026, 1, 15, 12), u"Europe/Berlin"_qs};
    test::TempPreferences prefs;
    std::unique_ptr<ClockStore> store;
    std::optional<City> dragging;
};

TEST_F(ClockDropDelegateTest, AcceptsPlainTextOnlyWhileAClockIsDragged) {
    QMimeData text, image, empty;
    text.setText(builtIn(u"London"_qs).id());
    image.setData(u"image/png"_qs, "x");
    EXPECT_FALSE(over(u"Tokyo"_qs).validateDrop(text));
    dragging = builtIn(u"London"_qs);
    EXPECT_TRUE(over(u"Tokyo"_qs).validateDrop(text));
    EXPECT_FALSE(over(u"Tokyo"_qs).validateDrop(image));
    EXPECT_FALSE(over(u"Tokyo"_qs).validateDrop(empty));
    EXPECT_EQ(over(u"Tokyo"_qs).dropUpdated(), Qt::MoveAction);
}

TEST_F(ClockDropDelegateTest, EnteringClocksMovesTheDraggedCityStepByStep) {
    QSignalSpy changes(store.get(), &ClockStore::citiesChanged);
    over(u"Tokyo"_qs).dropEntered();  // nothing dragged
    dragging = builtIn(u"New York"_qs);
    over(u"New York"_qs).dropEntered();  // its own place
    EXPECT_EQ(changes.size(), 0);

    over(u"Tokyo"_qs).dropEntered();
    // New York takes the index of the clock entered, going from 0 to 2, while London and Tokyo
    // each move up by one.
    EXPECT_EQ(order(), (QStringList{u"London"_qs, u"Tokyo"_qs, u"New York"_qs, u"Sydney"_qs}));
    over(u"Sydney"_qs).dropEntered();
    EXPECT_EQ(order(), (QStringList{u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"New York"_qs}));
    // And back over the first.
    over(u"London"_qs).dropEntered();
    EXPECT_EQ(order(), (QStringList{u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs}));
    // One signal for each of the three moves; the two calls at the top that moved nothing added
    // none.
    EXPECT_EQ(changes.size(), 3);

    // A city that left the clocks meanwhile moves nothing.
    over(u"Paris"_qs).dropEntered();
    EXPECT_EQ(changes.size(), 3);

    // The drop only forgets the dragged city.
    EXPECT_TRUE(over(u"Tokyo"_qs).performDrop());
    EXPECT_FALSE(dragging);
    EXPECT_EQ(order(), (QStringList{u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs}));

    // Each step was saved.
    prefs.store = prefs.reopen();
    ClockStore reopened(*prefs.store);
    EXPECT_EQ(reopened.cities(), store->cities());
}

}  // namespace
}  // namespace horlune
