/*
 * Hands the app search results as an action and an encoded id, and checks what the user would then
 * see and what was stored. A conversion in a city that has a clock goes to the main window's
 * converter, one elsewhere and a bare place go to the separate place view, and the add action
 * changes the city list without opening that view. Every case starts with the main window hidden
 * and two clocks, New York and London.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "model/ClockStore.h"
#include "search/SearchResultID.h"
#include "support/AppFixture.h"
#include "support/BuiltInCities.h"
#include "support/Screenshot.h"
#include "window/ContentView.h"
#include "window/PlaceTimeView.h"

using namespace horlune;

namespace {

// Sydney keeps UTC+10 in June, 14 hours ahead of New York, and is not among the seeded cities.
const City kSydney(u"Sydney"_qs, u"Australia"_qs, u"Australia/Sydney"_qs);

}  // namespace

// A result chosen in the desktop's search, as the app receives it from the provider: the
// action and the result's id.
class SearchResultActivationTest : public QObject, private test::AppFixture {
    Q_OBJECT

    ContentView& content() { return *app->mainWindow().content(); }
    QString show(const SearchResultID& id, const QString& action = u"show-search-result"_qs) {
        const QString text = id.encoded();
        app->showSearchResult(action, text);
        return text;
    }

private Q_SLOTS:
    void init() {
        // Wednesday 2025-06-11, 14:20 in New York.
        setUp(test::utc(2025, 6, 11, 18, 20, 42), u"America/New_York"_qs);
        seedBuiltInCities({u"New York"_qs, u"London"_qs});
        createApp();
    }
    void cleanup() { tearDown(); }

    void aConversionInAClocksCityShowsOnEveryClockAndGoesToRecent() {
        // 9:30 in London on Thursday the 12th: 08:30 UTC.
        const City london = test::builtIn(u"London"_qs);
        // The id carries a wall time written with UTC's fields: 9:30 here means 9:30 on London's
        // clocks, an hour ahead of UTC in June.
        show({SearchResultID::Kind::conversion, london, test::utc(2025, 6, 12, 9, 30),
              RepeatedTimeChoice::first});
        QVERIFY(app->mainWindow().isVisible());
        QVERIFY(content().conversion().isConverting());
        QCOMPARE(content().conversion().displayedInstant(), test::utc(2025, 6, 12, 8, 30));
        QCOMPARE(content().clocks().size(), 2);
        for (const CityClock& c : content().clocks()) QCOMPARE(c.date, test::utc(2025, 6, 12, 8, 30));
        QCOMPARE(app->store().history().size(), 1);
        QCOMPARE(app->store().history().first().city, london);
        QVERIFY(!app->placeView());
        // Nothing added, and the converter's own wait writes no second entry.
        QCOMPARE(app->store().cities().size(), 2);
        // The wait must outlast the converter's delay, or a late second entry would come after the
        // check.
        QTest::qWait(1800);
        QCOMPARE(app->store().history().size(), 1);
        QVERIFY(test::saveScreenshot(&app->mainWindow(), u"search-conversion"_qs));
    }

    void aConversionElsewhereShowsThatPlaceAtThatTime() {
        // 9:30 in Sydney on Thursday the 12th: 23:30 UTC on the 11th. Sydney is no clock: no
        // clock stands in for it.
        show({SearchResultID::Kind::conversion, kSydney, test::utc(2025, 6, 12, 9, 30),
              RepeatedTimeChoice::first});
        PlaceTimeView* view = app->placeView();
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->shown(), std::optional<Instant>(test::utc(2025, 6, 11, 23, 30)));
        // New York is at UTC-4, so 23:30 UTC is 7:30 PM there, still Wednesday.
        QCOMPARE(view->texts(), (QStringList{u"9:30 AM"_qs, u"Thu, Jun 12"_qs, u"Tomorrow, +14HRS"_qs,
                                             u"7:30 PM, Wed, Jun 11 here"_qs}));
        QVERIFY(!content().conversion().isConverting());
        QCOMPARE(app->store().history().size(), 1);
        QCOMPARE(app->store().history().first().city, kSydney);
        QCOMPARE(app->store().history().first().date, test::utc(2025, 6, 11, 23, 30));
        // The minute passes; the chosen time stays.
        context->now_ += 60;
        QCOMPARE(view->texts().first(), u"9:30 AM"_qs);
        QVERIFY(test::saveScreenshot(view, u"search-conversion-elsewhere"_qs));
    }

    void aPlaceShowsItsTimeAndOffersToAddIt() {
        // A place carries no time, so the 0 is not shown: the view reads the current 18:20 UTC as
        // 4:20 in Sydney.
        show({SearchResultID::Kind::place, kSydney, 0, RepeatedTimeChoice::first});
        PlaceTimeView* view = app->placeView();
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->texts(), (QStringList{u"4:20 AM"_qs, u"Thu, Jun 12"_qs, u"Tomorrow, +14HRS"_qs}));
        QVERIFY(view->addButton()->isVisible());
        QCOMPARE(app->store().cities().size(), 2);
        QVERIFY(test::saveScreenshot(view, u"search-place"_qs));
        // The new city goes to the end of the list. The view may close only after the click
        // returns, hence the retry below.
        QTest::mouseClick(view->addButton(), Qt::LeftButton);
        QCOMPARE(app->store().cities().size(), 3);
        QCOMPARE(app->store().cities().last().id(), kSydney.id());
        QTRY_VERIFY(!app->placeView());
        QVERIFY(!content().conversion().isConverting());
    }

    void aPlaceThatIsAClockOffersNothingToAdd() {
        show({SearchResultID::Kind::place, test::builtIn(u"London"_qs), 0, RepeatedTimeChoice::first});
        QVERIFY(app->placeView());
        // Asked relative to its parent: isVisible() would also be false merely because the view is
        // not on screen yet.
        QVERIFY(!app->placeView()->addButton()->isVisibleTo(app->placeView()));
    }

    void addCityAddsThePlace() {
        show({SearchResultID::Kind::place, kSydney, 0, RepeatedTimeChoice::first}, u"add-city"_qs);
        QCOMPARE(app->store().cities().last().id(), kSydney.id());
        QVERIFY(!app->placeView());
    }

    void anythingElseDoesNothing() {
        const QString good =
            SearchResultID{SearchResultID::Kind::place, kSydney, 0, RepeatedTimeChoice::first}.encoded();
        // Each pair has one wrong part, a bad id under a good action or a good id under a bad
        // action, so neither half alone is enough.
        const std::pair<QString, QString> calls[] = {
            {u"show-search-result"_qs, u"../../etc/passwd"_qs},
            {u"show-search-result"_qs, good + u"/x"_qs},
            {u"show-search-result"_qs, QString()},
            {u"remove-city"_qs, good},
            {QString(), good},
        };
        for (const auto& [action, id] : calls) app->showSearchResult(action, id);
        QVERIFY(!app->mainWindow().isVisible());
        QVERIFY(!app->placeView());
        QCOMPARE(app->store().cities().size(), 2);
        QVERIFY(app->store().history().isEmpty());
    }
};

// The class is declared in a source file, so the moc output has to be included after it.
QTEST_MAIN(SearchResultActivationTest)
#include "tst_SearchResultActivation.moc"
