/*
 * Drives the city picker with simulated keys and clicks and checks its result lists, its rows and
 * what ends up in the store. Typing filters the built-in cities and zones at once, while a place
 * search first waits for a pause and then asks a lookup. Both steps are worked by hand here:
 * fire() ends the pause and answer() delivers the places, so a test can stage any order of events.
 * Two tests go further, one with the real gazetteer and one through the application's main window.
 */
#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "model/ClockStore.h"
#include "model/GazetteerLookup.h"
#include "model/PlaceSearch.h"
#include "model/TimeZoneCatalog.h"
#include "picker/CityPickerView.h"
#include "picker/CityResultsModel.h"
#include "support/BuiltInCities.h"
#include "support/ManualPendingCall.h"
#include "support/ManualPlaceLookup.h"
#include "support/PinnedSystemContext.h"
#include "support/Screenshot.h"
#include "support/TempPreferences.h"
#include "time/TickSource.h"
#include "window/ContentView.h"
#include "window/EmptyStateView.h"

using namespace horlune;

namespace {

using test::builtIn;

// An unknown name gives a default City, so a missing zone shows up as a failed comparison in the
// test that asked for it.
City zoneCity(const QString& name) {
    for (const auto& e : TimeZoneCatalog::zoneEntries())
        if (e.city.name == name) return e.city;
    return {};
}

QStringList names(const QList<City>& cities) {
    QStringList out;
    for (const City& c : cities) out << c.name;
    return out;
}

// An id is made of name and zone, as in "Springfield|America/Chicago", so comparing ids leaves the
// region out.
QStringList ids(const QList<City>& cities) {
    QStringList out;
    for (const City& c : cities) out << c.id();
    return out;
}

const QString usa = u"United States of America"_qs;

}  // namespace

// Qt Test runs all tests on one object, so the members would carry over from test to test if
// init() and cleanup() did not renew them.
class CityPickerViewTest : public QObject {
    Q_OBJECT

private:
    test::PinnedSystemContext* context = nullptr;
    std::unique_ptr<test::TempPreferences> prefs;
    std::unique_ptr<ClockStore> store;
    std::unique_ptr<TickSource> ticks;
    std::unique_ptr<test::ManualPlaceLookup> lookup;
    std::unique_ptr<QWidget> host;
    // Becomes null when the sheet deletes itself, which is how the tests notice that it has
    // closed.
    QPointer<CityPickerView> picker;
    // Owned by the picker, so it must not be touched once the sheet is gone.
    test::ManualPendingCall* wait = nullptr;

    // A sheet over a plain window, with the given cities already shown as clocks.
    void open(const QList<City>& shown, PlaceLookup* places = nullptr) {
        // The clocks go into the preferences before the store is built on them, so the store has
        // them from the start.
        prefs->store->setData(ClockStore::kCitiesKey, *City::encodeList(shown));
        store = std::make_unique<ClockStore>(*prefs->store);
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
        host->show();
        // A failed QVERIFY in a helper leaves only the helper; the calling test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        auto manual = std::make_unique<test::ManualPendingCall>();
        // The address is kept before the move below hands the object to the picker.
        wait = manual.get();
        picker =
            new CityPickerView(*store, *ticks, places ? places : lookup.get(), host.get(), std::move(manual));
        // Closing then also deletes the sheet. That happens through the event loop, so tests wait
        // for it with QTRY_VERIFY.
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->open();
        QVERIFY(QTest::qWaitForWindowExposed(picker));
    }
    // Sends one key at a time, so the picker sees every shorter text on the way to the full one.
    void type(const QString& text) { QTest::keyClicks(picker->searchField(), text); }
    QStringList sections() const { return picker->results()->sectionTitles(); }
    // Rows without a city are passed over. The result is the first row with the name, or −1.
    int rowOf(const QString& name) const {
        for (int r = 0; r < picker->results()->rowCount(); ++r)
            if (auto c = picker->results()->cityAt(r); c && c->name == name) return r;
        return -1;
    }
    void clickRow(int row) {
        const QModelIndex i = picker->results()->index(row);
        // A row outside the visible part has a rectangle outside the viewport, and the click would
        // miss it.
        picker->resultsList()->scrollTo(i);
        QTest::mouseClick(picker->resultsList()->viewport(), Qt::LeftButton, {},
                          picker->resultsList()->visualRect(i).center());
    }
    void screenshot(QWidget* w, const QString& name) { QVERIFY(test::saveScreenshot(w, name)); }

private Q_SLOTS:
    // Runs before every test and before every row of a data-driven one. The context comes first so
    // that the objects made after it already see the pinned time, zone and locale.
    void init() {
        // Wednesday 2025-06-11, 14:20:42 in New York.
        context = new test::PinnedSystemContext(test::utc(2025, 6, 11, 18, 20, 42), u"America/New_York"_qs,
                                                u"en_US"_qs);
        prefs = std::make_unique<test::TempPreferences>();
        ticks = std::make_unique<TickSource>();
        lookup = std::make_unique<test::ManualPlaceLookup>();
    }
    void cleanup() {
        // The picker goes first because it was given the store, the ticks and the lookup and is a
        // child of the host. If it has already closed, the pointer is null and the delete does
        // nothing. The context goes last, after everything that could still ask for the time.
        delete picker;
        host.reset();
        store.reset();
        lookup.reset();
        ticks.reset();
        prefs.reset();
        delete context;
    }

    void opensEmptyWithEveryPlaceNotShown() {
        open({builtIn(u"New York"_qs), builtIn(u"London"_qs)});
        QCOMPARE(picker->size(), CityPickerView::kSize);
        QCOMPARE(picker->windowModality(), Qt::WindowModal);
        QVERIFY(picker->searchField()->hasFocus());
        QCOMPARE(picker->searchField()->placeholderText(),
                 u"City, country, or time zone (e.g. Mountain Time, MST, UTC\u22127)"_qs);
        QCOMPARE(picker->cancelButton()->text(), u"Cancel"_qs);

        // Built from the catalog by removing the two shown cities, so the comparison below also
        // checks that the list keeps the catalog's order.
        QList<City> expected = City::allPlaces();
        expected.removeIf([](const City& c) {
            return c.id() == builtIn(u"New York"_qs).id() || c.id() == builtIn(u"London"_qs).id();
        });
        QCOMPARE(ids(picker->cityResults()), ids(expected));
        QVERIFY(picker->zoneResults().isEmpty());
        QCOMPARE(sections(), QStringList{u"Cities"_qs});
        // No place search runs for an empty query.
        QVERIFY(!wait->isActive());
        QVERIFY(!picker->isSearchingPlaces());
        QVERIFY(lookup->requests.isEmpty());
    }

    void placeSearchWaitsForThreeCharactersAndAPause() {
        open({});
        // Two characters already filter the built-in cities; the minimum of three holds only for
        // the place search.
        type(u"ka"_qs);
        QVERIFY(!wait->isActive());
        QVERIFY(!picker->isSearchingPlaces());
        QVERIFY(!sections().contains(CityResultsModel::placesTitle()));
        QVERIFY(sections().contains(u"Cities"_qs));

        type(u"t"_qs);
        QVERIFY(wait->isActive());
        QCOMPARE(wait->lastDelay, std::chrono::milliseconds(400));
        // The picker counts as searching from the start of the pause, although no request has gone
        // out yet.
        QVERIFY(picker->isSearchingPlaces());
        QCOMPARE(sections().last(), u"Other Places \u00b7 GeoNames"_qs);
        const int searching = picker->results()->searchingRow();
        QCOMPARE(searching, picker->results()->rowCount() - 1);
        QCOMPARE(picker->results()->index(searching).data().toString(), u"Searching GeoNames\u2026"_qs);
        QVERIFY(lookup->requests.isEmpty());

        // Typing on restarts the wait; trailing blanks change nothing.
        const int starts = wait->starts;
        type(u"h"_qs);
        QCOMPARE(wait->starts, starts + 1);
        type(u"  "_qs);
        QCOMPARE(wait->starts, starts + 1);
        QVERIFY(lookup->requests.isEmpty());

        // Stands in for the 400 milliseconds running out.
        wait->fire();
        QCOMPARE(lookup->requests.size(), 1);
        // The field holds two blanks after the word, but the lookup gets the trimmed text.
        QCOMPARE(lookup->requests[0].query, u"kath"_qs);
        QVERIFY(picker->isSearchingPlaces());
        lookup->answer(0,
                       {City(u"Kathmandu"_qs, u"Bagmati Province, Nepal"_qs, u"Asia/Kathmandu"_qs),
                        City(u"Katherine"_qs, u"Northern Territory, Australia"_qs, u"Australia/Darwin"_qs)});
        // The answer reaches the picker through the event loop, so the test has to wait for it.
        QTRY_VERIFY(!picker->isSearchingPlaces());
        // The catalog's Kathmandu has the same name and zone: listed once, among the cities.
        QCOMPARE(names(picker->cityResults()), QStringList{u"Kathmandu"_qs});
        QCOMPARE(names(picker->placeResults()), QStringList{u"Katherine"_qs});
        QCOMPARE(picker->results()->searchingRow(), -1);

        // Back under three characters: no places, no search.
        QTest::keyClick(picker->searchField(), Qt::Key_Backspace);
        QTest::keyClick(picker->searchField(), Qt::Key_Backspace);
        QTest::keyClick(picker->searchField(), Qt::Key_Backspace);
        QTest::keyClick(picker->searchField(), Qt::Key_Backspace);
        // The field held "kath" and two blanks; four deletions take the blanks and two letters.
        QCOMPARE(picker->searchField()->text(), u"ka"_qs);
        QVERIFY(!picker->isSearchingPlaces());
        QVERIFY(picker->places().isEmpty());
        QVERIFY(!wait->isActive());
    }

    void aStaleAnswerNeverReplacesANewerOne() {
        open({});
        type(u"spring"_qs);
        wait->fire();
        type(u"f"_qs);
        // The older search is given up at once and the wait starts over.
        QVERIFY(lookup->requests[0].isCanceled());
        QVERIFY(picker->isSearchingPlaces());
        wait->fire();
        QCOMPARE(lookup->requests.size(), 2);
        QCOMPARE(lookup->requests[1].query, u"springf"_qs);

        lookup->answer(0, {City(u"Springdale"_qs, usa, u"America/Chicago"_qs)});
        // Gives the late answer its chance to arrive. Without this pass the checks below would
        // hold simply because nothing had been delivered yet.
        QApplication::processEvents();
        QVERIFY(picker->places().isEmpty());
        QVERIFY(picker->isSearchingPlaces());

        lookup->answer(1, {City(u"Springfield"_qs, u"Illinois, "_qs + usa, u"America/Chicago"_qs)});
        QTRY_COMPARE(names(picker->places()), QStringList{u"Springfield"_qs});
        QVERIFY(!picker->isSearchingPlaces());

        // An answer that comes with the wait still running for a newer query is dropped too.
        type(u"i"_qs);
        QVERIFY(wait->isActive());
        // The Springfield found for the shorter text disappears as soon as the query changes,
        // before any new answer.
        QVERIFY(picker->places().isEmpty());
    }

    void aSearchThatFailsFindsNothing() {
        open({});
        type(u"zzqx"_qs);
        wait->fire();
        // The future ends with no result in it, so the picker has to stop searching without
        // reading one.
        lookup->requests[0].promise->finish();  // no answer at all
        QTRY_VERIFY(!picker->isSearchingPlaces());
        QVERIFY(picker->places().isEmpty());
        QVERIFY(picker->emptyView()->isVisible());
        QCOMPARE(picker->emptyTitle(), u"No Results for \u201czzqx\u201d"_qs);
    }

    // Escape closes the sheet while a request is open. The request must be cancelled, and an
    // answer sent afterwards must neither reach the deleted sheet nor change the store.
    void closingDropsTheSearch() {
        open({});
        type(u"par"_qs);
        QVERIFY(wait->isActive());
        wait->fire();
        auto request = lookup->requests[0];
        QTest::keyClick(picker->searchField(), Qt::Key_Escape);
        QTRY_VERIFY(!picker);
        QVERIFY(request.isCanceled());
        request.promise->addResult(QList<City>{City(u"Paris"_qs, u"France"_qs, u"Europe/Paris"_qs)});
        request.promise->finish();
        // Lets anything still queued for the deleted picker run inside this test, where a failure
        // would show.
        QApplication::processEvents();
        QVERIFY(store->cities().isEmpty());
    }

    void shownCitiesAppearNowhere() {
        const City tokyo = builtIn(u"Tokyo"_qs);
        const City utcPlus9 = zoneCity(u"UTC+9"_qs);
        // One city and one fixed offset, because both kinds of clock have to be left out of the
        // results.
        open({tokyo, utcPlus9});
        type(u"tokyo"_qs);
        QVERIFY(!ids(picker->cityResults()).contains(tokyo.id()));
        wait->fire();
        lookup->answer(0, {City(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs),
                           City(u"Tokyo"_qs, u"Elsewhere"_qs, u"Asia/Seoul"_qs)});
        QTRY_VERIFY(!picker->isSearchingPlaces());
        // Same name and zone as a shown clock, whatever the region.
        QCOMPARE(picker->placeResults(), QList<City>{City(u"Tokyo"_qs, u"Elsewhere"_qs, u"Asia/Seoul"_qs)});

        // Replaces the whole text in one change, unlike type().
        picker->searchField()->setText(u"utc+9"_qs);
        QVERIFY(!ids(picker->zoneResults()).contains(utcPlus9.id()));
        picker->searchField()->setText(u"utc+"_qs);
        // Other offsets match "utc+" too, so UTC+9 is missing from a list that does have entries;
        // an empty list would prove less.
        QVERIFY(!picker->zoneResults().isEmpty());
        QVERIFY(!ids(picker->zoneResults()).contains(utcPlus9.id()));
    }

    // Qt Test calls this before the first init(), so the members made there are still null here.
    // The four rows stand for the four kinds of result that Return can add.
    void returnAddsTheFirstResultAndCloses_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<City>>("places");
        QTest::addColumn<QString>("added");
        QTest::newRow("catalog city") << u"Kathmandu"_qs << QList<City>{} << builtIn(u"Kathmandu"_qs).id();
        QTest::newRow("generic zone")
            << u"Mountain Time"_qs << QList<City>{} << zoneCity(u"Mountain Time"_qs).id();
        QTest::newRow("offset") << u"UTC+5"_qs << QList<City>{} << zoneCity(u"UTC+5"_qs).id();
        QTest::newRow("place") << u"Springfield, Illinois"_qs
                               << QList<City>{City(u"Springfield"_qs, u"Illinois, "_qs + usa,
                                                   u"America/Chicago"_qs)}
                               << u"Springfield|America/Chicago"_qs;
    }
    void returnAddsTheFirstResultAndCloses() {
        QFETCH(QString, query);
        QFETCH(QList<City>, places);
        QFETCH(QString, added);
        open({builtIn(u"London"_qs)});
        type(query);
        // Rows without places press Return while the place search is still waiting: a built-in
        // result can be taken without it.
        if (!places.isEmpty()) {
            wait->fire();
            lookup->answer(0, places);
            QTRY_VERIFY(!picker->isSearchingPlaces());
        }
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QCOMPARE(store->cities().size(), 2);
        // London was there first, so the new clock must come second, at the end.
        QCOMPARE(store->cities().last().id(), added);
        QTRY_VERIFY(!picker);
    }

    void returnWithoutResultsKeepsTheSheetOpen() {
        open({});
        type(u"qqzzxx"_qs);
        // The search is still pending and there is nothing to choose yet, so Return must neither
        // close the sheet nor add anything.
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QVERIFY(picker && picker->isVisible());
        wait->fire();
        lookup->answer(0, {});
        QTRY_VERIFY(picker->emptyView()->isVisible());
        QCOMPARE(picker->emptyTitle(), u"No Results for \u201cqqzzxx\u201d"_qs);
        // The same holds after the search has ended with an empty answer.
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QVERIFY(picker && picker->isVisible());
        QVERIFY(store->cities().isEmpty());
    }

    void clickingAZoneAddsIt() {
        open({});
        // "MST" is also inside "Amsterdam": the zone is chosen by clicking its row.
        type(u"MST"_qs);
        QCOMPARE(names(picker->cityResults()), QStringList{u"Amsterdam"_qs});
        const int row = rowOf(u"Mountain Time"_qs);
        // Amsterdam comes before the zones, so the row cannot be the first, and Return would have
        // added Amsterdam instead.
        QVERIFY(row > 0);
        clickRow(row);
        QCOMPARE(store->cities(), QList<City>{zoneCity(u"Mountain Time"_qs)});
        QTRY_VERIFY(!picker);
    }

    void cancelAndEscapeChangeNothing() {
        // The first pass clicks the button, the second presses Escape; both must leave the stored
        // clocks alone.
        for (bool escape : {false, true}) {
            open({builtIn(u"Tokyo"_qs)});
            type(u"Paris"_qs);
            if (escape)
                QTest::keyClick(picker->searchField(), Qt::Key_Escape);
            else
                QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
            QTRY_VERIFY(!picker);
            QCOMPARE(store->cities(), QList<City>{builtIn(u"Tokyo"_qs)});
            host.reset();
        }
    }

    void choosingWithEightCitiesClosesAndAddsNothing() {
        QList<City> eight;
        for (const QString& n : {u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"Paris"_qs,
                                 u"Berlin"_qs, u"Dubai"_qs, u"Mumbai"_qs})
            eight << builtIn(n);
        open(eight);
        type(u"Lima"_qs);
        // Lima is found and chosen, but with eight clocks already there the store takes no ninth.
        // The sheet closes all the same.
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QTRY_VERIFY(!picker);
        QCOMPARE(store->cities(), eight);
    }

    void rowsShowTheirTimeAndFollowTheMinute() {
        open({});
        type(u"Lima"_qs);
        const int row = rowOf(u"Lima"_qs);
        QVERIFY(row >= 0);
        const QModelIndex lima = picker->results()->index(row);
        QCOMPARE(lima.data(CityResultsModel::regionRole).toString(), u"Peru"_qs);
        // The pinned time is 18:20 UTC and Lima is five hours behind it.
        QCOMPARE(lima.data(CityResultsModel::timeRole).toString(), u"1:20 PM"_qs);

        QSignalSpy changed(picker->results(), &QAbstractItemModel::dataChanged);
        // Moving the clock alone tells the rows nothing; they hear of it through the tick sent
        // next. Ten seconds more stay within 14:20, so that tick must not cause a redraw.
        context->now_ += 10;  // 14:20:52 in New York: same minute
        Q_EMIT ticks->tick(context->now_);
        QCOMPARE(changed.count(), 0);
        context->now_ += 10;  // 14:21:02
        Q_EMIT ticks->tick(context->now_);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lima.data(CityResultsModel::timeRole).toString(), u"1:21 PM"_qs);

        context->locale_ = u"de_DE"_qs;
        // The text is made when it is asked for, so it follows the new locale even before a tick.
        QCOMPARE(lima.data(CityResultsModel::timeRole).toString(), u"13:21"_qs);
        // The rows are redrawn at the tick that comes with the change, not a minute later.
        Q_EMIT ticks->tick(context->now_);
        // The minute is the same as at the last tick, so the second redraw comes from the locale
        // alone.
        QCOMPARE(changed.count(), 2);
    }

    // The real gazetteer, read in the background as the app does.
    void findsPlacesInTheRealGazetteer() {
        GazetteerLookup gazetteer;
        open({}, &gazetteer);
        type(u"Springfield, Illinois"_qs);
        // Neither built-in list matches, so the result further down can only come from the
        // gazetteer.
        QVERIFY(picker->cityResults().isEmpty());
        QVERIFY(picker->zoneResults().isEmpty());
        wait->fire();
        // Allows far more than the usual five seconds, because the gazetteer may first have to be
        // read.
        QTRY_VERIFY_WITH_TIMEOUT(!picker->isSearchingPlaces(), 30000);
        QCOMPARE(picker->placeResults(),
                 QList<City>{City(u"Springfield"_qs, u"Illinois, "_qs + usa, u"America/Chicago"_qs)});
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QCOMPARE(store->cities().size(), 1);
        // The region is kept with the stored clock, although it is not part of the id.
        QCOMPARE(store->cities().first().region, u"Illinois, "_qs + usa);
        QTRY_VERIFY(!picker);
        host.reset();

        // All three sections; the gazetteer's Moscow is the catalog's, so it is listed once.
        open({}, &gazetteer);
        type(u"mos"_qs);
        wait->fire();
        QTRY_VERIFY_WITH_TIMEOUT(!picker->isSearchingPlaces(), 30000);
        QCOMPARE(sections(),
                 (QStringList{u"Cities"_qs, u"Time Zones"_qs, u"Other Places \u00b7 GeoNames"_qs}));
        const QString moscow = builtIn(u"Moscow"_qs).id();
        QVERIFY(ids(picker->cityResults()).contains(moscow));
        QVERIFY(!ids(picker->placeResults()).contains(moscow));
        // places() is the answer as it came, with Moscow first; placeResults() leaves out what the
        // city list already shows.
        QCOMPARE(picker->places().first().id(), moscow);
        QVERIFY(names(picker->placeResults()).contains(u"Mosul"_qs));
        screenshot(picker, u"picker-three-sections"_qs);
    }

    void searchingRowScreenshot() {
        open({});
        type(u"Kath"_qs);
        // The pause has not been ended, so the picture shows the searching row.
        screenshot(picker, u"picker-searching"_qs);
        // Goes on from "Kath", so the query is now "Kathzzz", which matches no city.
        type(u"zzz"_qs);
        wait->fire();
        lookup->answer(0, {});
        QTRY_VERIFY(picker->emptyView()->isVisible());
        screenshot(picker, u"picker-no-results"_qs);
    }

    // From the main window: the toolbar button and the empty state's button open the sheet.
    void openedFromTheMainWindow() {
        // An empty list is stored before the application starts, so that its window opens with the
        // empty state.
        prefs->store->setData(ClockStore::kCitiesKey, *City::encodeList({}));
        auto app = std::make_unique<HorluneApp>(*prefs->store);
        MainWindow& window = app->mainWindow();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.addCityButton()->isEnabled());
        QCOMPARE(window.addCityButton()->toolTip(), u"Add a city"_qs);

        QTest::mouseClick(window.content()->emptyState()->addButton(), Qt::LeftButton);
        QVERIFY(window.cityPicker());
        QCOMPARE(window.cityPicker()->parentWidget(), &window);
        QVERIFY(window.cityPicker()->isModal() || window.cityPicker()->windowModality() == Qt::WindowModal);
        QTRY_VERIFY(window.cityPicker()->searchField()->hasFocus());
        QTest::keyClicks(window.cityPicker()->searchField(), u"Kathmandu"_qs);
        // Return follows the typing directly, so the catalog's Kathmandu is taken without waiting
        // for a place search.
        QTest::keyClick(window.cityPicker()->searchField(), Qt::Key_Return);
        // The window is asked for its picker anew each time, since the closed one no longer
        // exists.
        QTRY_VERIFY(!window.cityPicker());
        QCOMPARE(app->store().cities().size(), 1);
        QTRY_VERIFY(!window.content()->emptyState()->isVisible());

        QTest::mouseClick(window.addCityButton(), Qt::LeftButton);
        QVERIFY(window.cityPicker());
        // Fresh state each time.
        QVERIFY(window.cityPicker()->searchField()->text().isEmpty());
        QTest::keyClick(window.cityPicker()->searchField(), Qt::Key_Escape);
        QTRY_VERIFY(!window.cityPicker());

        for (const QString& n : {u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"Paris"_qs,
                                 u"Berlin"_qs, u"Dubai"_qs})
            app->store().add(builtIn(n));
        // Kathmandu and these seven make eight clocks, the number at which the button switches
        // off. Removing Paris leaves seven and switches it on again.
        QVERIFY(!window.addCityButton()->isEnabled());
        app->store().remove(builtIn(u"Paris"_qs));
        QVERIFY(window.addCityButton()->isEnabled());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(CityPickerViewTest)
#include "tst_CityPickerView.moc"
