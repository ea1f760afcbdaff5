/*
 * Drives the city picker sheet with simulated keys and clicks, then checks its results model, the
 * clock store and the sheet's lifetime. For most tests open() seeds the cities, builds a store and
 * a host window, and opens the sheet; text then goes into the search field, and helpers read the
 * rows back. Time, locale and the arrival of the place directory are under the test's control, so
 * results appear only when lookup->finish() or a tick is triggered. Two tests use the real
 * directory instead, and the last one goes through the whole application.
 */
#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "model/ClockStore.h"
#include "model/DirectoryLookup.h"
#include "model/TimeZoneCatalog.h"
#include "picker/CityPickerView.h"
#include "picker/CityResultsModel.h"
#include "support/AppFixture.h"
#include "support/BuiltInCities.h"
#include "support/ManualPlaceLookup.h"
#include "support/Menus.h"
#include "support/PlaceFixture.h"
#include "support/Screenshot.h"
#include "time/TickSource.h"
#include "window/ContentView.h"
#include "window/EmptyStateView.h"

using namespace horlune;

namespace {

using test::builtIn;

// Matches the exact name among the catalog's time zone entries. An unknown name gives a default
// City instead of an error.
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

// Ids are compared where a name is not enough: London in England and London in Ontario share a
// name but differ in zone, and so in id.
QStringList ids(const QList<City>& cities) {
    QStringList out;
    for (const City& c : cities) out << c.id();
    return out;
}

// A gazetteer of a few places, two of them the catalog's (London, Moscow).
std::unique_ptr<PlaceDirectory> fixture() {
    using test::gazetteerPlace;
    // The two Springfields share even their zone, so only the region tells them apart. The second
    // list holds names in other languages, keyed by a place's id or by country and region code:
    // "DE.02" is the region of the Munich entry above, which has DE and 02.
    return test::placeDirectory(
        {
            gazetteerPlace(u"London"_qs, u"England"_qs, u"ENG"_qs, u"GB"_qs, u"Europe/London"_qs, 8961989,
                           u"2643743"_qs),
            gazetteerPlace(u"London"_qs, u"Ontario"_qs, u"08"_qs, u"CA"_qs, u"America/Toronto"_qs, 346765,
                           u"6058560"_qs),
            gazetteerPlace(u"Springfield"_qs, u"Illinois"_qs, u"IL"_qs, u"US"_qs, u"America/Chicago"_qs,
                           116565, u"4250542"_qs),
            gazetteerPlace(u"Springfield"_qs, u"Missouri"_qs, u"MO"_qs, u"US"_qs, u"America/Chicago"_qs,
                           166810, u"4409896"_qs),
            gazetteerPlace(u"Portland"_qs, u"State of Maine"_qs, u"ME"_qs, u"US"_qs, u"America/New_York"_qs,
                           66881, u"4975802"_qs),
            gazetteerPlace(u"Portland"_qs, u"Oregon"_qs, u"OR"_qs, u"US"_qs, u"America/Los_Angeles"_qs,
                           652503, u"5746545"_qs),
            gazetteerPlace(u"Moscow"_qs, u"Moscow"_qs, u"48"_qs, u"RU"_qs, u"Europe/Moscow"_qs, 10381222,
                           u"524901"_qs),
            gazetteerPlace(u"Munich"_qs, u"Bavaria"_qs, u"02"_qs, u"DE"_qs, u"Europe/Berlin"_qs, 1260391,
                           u"2867714"_qs),
        },
        {{u"de"_qs, u"2867714"_qs, u"München"_qs}, {u"de"_qs, u"DE.02"_qs, u"Bayern"_qs}});
}

}  // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each data row,
// so no test sees another's store or sheet. The clock, the preferences and the application come
// from AppFixture.
class CityPickerViewTest : public QObject, private test::AppFixture {
    Q_OBJECT

private:
    std::unique_ptr<ClockStore> store;
    std::unique_ptr<TickSource> ticks;
    std::unique_ptr<test::ManualPlaceLookup> lookup;
    std::unique_ptr<QWidget> host;
    // The host owns the sheet as its parent, but the sheet can also delete itself on closing.
    // QPointer turns null in both cases, which is how the tests see that it is gone.
    QPointer<CityPickerView> picker;

    // A sheet over a plain window, with the given cities already shown as clocks.
    void open(const QList<City>& shown, PlaceLookup* places = nullptr) {
        // Seeding comes before the store is built, so that the store starts out with these cities.
        seedCities(shown);
        store = std::make_unique<ClockStore>(*prefs->store);
        host = std::make_unique<QWidget>();
        host->resize(800, 600);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        picker = new CityPickerView(*store, *ticks, places ? places : lookup.get(), host.get());
        // With this attribute Qt deletes the sheet from the event loop after it closes, not at
        // once. Tests therefore wait with QTRY_VERIFY(!picker) instead of checking straight away.
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->open();
        QVERIFY(QTest::qWaitForWindowExposed(picker));
    }
    // Sends one key event per character and adds to the text already there. Tests that try a
    // second query call setText() on the field, which replaces the first.
    void type(const QString& text) { QTest::keyClicks(picker->searchField(), text); }
    QStringList sections() const { return picker->results()->sectionTitles(); }
    // Rows that hold no city are skipped, and -1 means that no row has the name.
    int rowOf(const QString& name) const {
        for (int r = 0; r < picker->results()->rowCount(); ++r)
            if (auto c = picker->results()->cityAt(r); c && c->name == name) return r;
        return -1;
    }
    // The first rows of places as shown: name, and what tells them apart.
    QStringList shownRows(int count) const {
        // Time zones count as Kind::city too, so they appear in this list, while headings and the
        // searching row do not. If the model has fewer rows than asked for, the list is shorter,
        // and a comparison with the expected rows fails.
        QStringList out;
        for (int r = 0; r < picker->results()->rowCount() && out.size() < count; ++r) {
            const QModelIndex i = picker->results()->index(r);
            if (picker->results()->kindAt(r) == CityResultsModel::Kind::city)
                out << i.data().toString() + u" / "_qs + i.data(CityResultsModel::regionRole).toString();
        }
        return out;
    }
    void clickRow(int row) {
        const QModelIndex i = picker->results()->index(row);
        // visualRect() is in viewport coordinates, so a row further down the list has to be
        // scrolled into view first, or the click would land outside the visible area.
        picker->resultsList()->scrollTo(i);
        QTest::mouseClick(picker->resultsList()->viewport(), Qt::LeftButton, {},
                          picker->resultsList()->visualRect(i).center());
    }
    void screenshot(QWidget* w, const QString& name) { QVERIFY(test::saveScreenshot(w, name)); }

private Q_SLOTS:
    void init() {
        // Wednesday 2025-06-11, 14:20:42 in New York.
        setUp(test::utc(2025, 6, 11, 18, 20, 42), u"America/New_York"_qs, u"en_US"_qs);
        ticks = std::make_unique<TickSource>();
        // The lookup starts unfinished: the picker has only the built-in catalog to search until a
        // test calls finish().
        lookup = std::make_unique<test::ManualPlaceLookup>(fixture());
        // The cache is shared by the whole process, so names fetched by a test in Japanese or
        // German would otherwise show up in this one, which runs in en_US.
        PlaceNames::clearCache();
    }
    void cleanup() {
        // The sheet goes first because it was built on the store, the ticks and the lookup, which
        // are released below. If it has already closed and been deleted, the pointer is null and
        // delete does nothing.
        delete picker;
        host.reset();
        store.reset();
        lookup.reset();
        ticks.reset();
        tearDown();
    }

    void opensWithTheCatalogsCitiesNotShown() {
        open({builtIn(u"New York"_qs), builtIn(u"London"_qs)});
        QCOMPARE(picker->size(), CityPickerView::kSize);
        QCOMPARE(picker->windowModality(), Qt::WindowModal);
        QVERIFY(picker->searchField()->hasFocus());
        // The examples are ICU's names in the user's language: what the search finds.
        QCOMPARE(picker->searchField()->placeholderText(),
                 u"City, country, or time zone (e.g. Mountain Time, MDT, UTC\u22127)"_qs);
        QCOMPARE(test::shownText(picker->cancelButton()->text()), u"Cancel"_qs);
        // The whole directory is made while the user types.
        QCOMPARE(lookup->prepared, 1);

        const QList<City> cities = picker->cityResults();
        QVERIFY(cities.size() > 300);
        QVERIFY(!ids(cities).contains(builtIn(u"New York"_qs).id()));
        QVERIFY(!ids(cities).contains(builtIn(u"London"_qs).id()));
        QVERIFY(ids(cities).contains(builtIn(u"Tokyo"_qs).id()));
        // Without a query there are no zone results, so the only heading is the one for cities.
        QVERIFY(picker->zoneResults().isEmpty());
        QCOMPARE(sections(), QStringList{u"Cities"_qs});
        QVERIFY(!picker->isSearchingPlaces());
        // Old alias zones are no cities: Australia/West, Asia/Calcutta.
        for (const QString& alias : {u"West"_qs, u"Calcutta"_qs, u"Yancowinna"_qs, u"Knox IN"_qs})
            QVERIFY2(!names(cities).contains(alias), qPrintable(alias));
        // One place once: the catalog's São Paulo, not the zone's "Sao Paulo" beside it.
        QCOMPARE(names(cities).count(u"São Paulo"_qs), 1);
        QVERIFY(!names(cities).contains(u"Sao Paulo"_qs));
    }

    // "springf" matches no catalog city, so the list is empty but for the searching row at its
    // end. The empty view has to stay hidden meanwhile, since places may still arrive.
    void theCatalogAnswersUntilTheDirectoryIsMade() {
        open({});
        type(u"springf"_qs);
        QVERIFY(picker->isSearchingPlaces());
        QVERIFY(picker->cityResults().isEmpty());
        const int searching = picker->results()->searchingRow();
        QCOMPARE(searching, picker->results()->rowCount() - 1);
        QCOMPARE(picker->results()->index(searching).data().toString(), u"Searching GeoNames\u2026"_qs);
        QVERIFY(!picker->emptyView()->isVisible());

        // The results are refreshed within this call, without another keystroke, so the checks
        // need no waiting. Missouri's Springfield leads with 166810 against 116565 for Illinois.
        lookup->finish();
        QVERIFY(!picker->isSearchingPlaces());
        QCOMPARE(picker->results()->searchingRow(), -1);
        // The larger first: this gazetteer names neither in another language.
        QCOMPARE(shownRows(2), (QStringList{u"Springfield / Missouri, United States"_qs,
                                            u"Springfield / Illinois, United States"_qs}));
    }

    void bestFirstAndSameNamesToldApart_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("a name's start")
            << u"lon"_qs << QStringList{u"London / England, United Kingdom"_qs} << QStringList{u"Cities"_qs};
        // London is in both the catalog and the gazetteer. With Ontario required in the second
        // row, the English one cannot be listed twice at the top.
        QTest::newRow("two Londons") << u"london"_qs
                                     << QStringList{u"London / England, United Kingdom"_qs,
                                                    u"London / Ontario, Canada"_qs}
                                     << QStringList{u"Cities"_qs};
        // Maine's Portland is the smaller, 66881 against 652503, so it can lead only because the
        // code picks the state. Its region, "State of Maine" in the gazetteer, is shown as
        // "Maine".
        QTest::newRow("state code") << u"Portland, ME"_qs
                                    << QStringList{u"Portland / Maine, United States"_qs}
                                    << QStringList{u"Cities"_qs};
        QTest::newRow("no comma") << u"portland oregon"_qs
                                  << QStringList{u"Portland / Oregon, United States"_qs}
                                  << QStringList{u"Cities"_qs};
        // Found by its German name, yet shown as Munich, since the locale is en_US.
        QTest::newRow("another language")
            << u"münchen"_qs << QStringList{u"Munich / Bavaria, Germany"_qs} << QStringList{u"Cities"_qs};
        // A zone's name: the zones first.
        QTest::newRow("zone") << u"pacific"_qs
                              << QStringList{u"Pacific Time / Time zone \u00b7 e.g. Los Angeles"_qs}
                              << QStringList{u"Time Zones"_qs};
        // The pinned date is in June, when New York is on EDT, so the abbreviation is found even
        // while it is not in force.
        QTest::newRow("abbreviation")
            << u"EST"_qs << QStringList{u"Eastern Time / Time zone \u00b7 e.g. New York"_qs}
            << QStringList{u"Time Zones"_qs};
    }
    void bestFirstAndSameNamesToldApart() {
        QFETCH(QString, query);
        QFETCH(QStringList, first);
        QFETCH(QStringList, sections);
        open({});
        lookup->finish();
        picker->searchField()->setText(query);
        QCOMPARE(shownRows(int(first.size())), first);
        // Only the leading headings are compared, so further sections may follow. The this-> is
        // needed because the fetched column hides the method of the same name.
        QCOMPARE(this->sections().mid(0, sections.size()), sections);
    }

    void shownCitiesAppearNowhere() {
        const City tokyo = builtIn(u"Tokyo"_qs);
        const City utcPlus9 = zoneCity(u"UTC+9"_qs);
        open({tokyo, utcPlus9});
        lookup->finish();
        type(u"tokyo"_qs);
        QVERIFY(!ids(picker->cityResults()).contains(tokyo.id()));
        picker->searchField()->setText(u"utc+9"_qs);
        QVERIFY(!ids(picker->zoneResults()).contains(utcPlus9.id()));
        // The shorter query must find other offsets. This shows that UTC+9 is left out because it
        // is already a clock, and not because the search found nothing.
        picker->searchField()->setText(u"utc+"_qs);
        QVERIFY(!picker->zoneResults().isEmpty());
        QVERIFY(!ids(picker->zoneResults()).contains(utcPlus9.id()));
    }

    // Qt Test calls this before init(), so builtIn() and zoneCity() run here without the pinned
    // clock and locale of the test itself.
    void returnAddsTheFirstResultAndCloses_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("added");
        QTest::newRow("catalog city") << u"Kathmandu"_qs << builtIn(u"Kathmandu"_qs).id();
        QTest::newRow("generic zone") << u"Mountain Time"_qs << zoneCity(u"Mountain Time"_qs).id();
        QTest::newRow("offset") << u"UTC+5"_qs << zoneCity(u"UTC+5"_qs).id();
        // The id has only name and zone, which both Springfields share. The region that gets
        // stored is checked in findsPlacesInTheRealDirectory().
        QTest::newRow("place") << u"Springfield, Illinois"_qs << u"Springfield|America/Chicago"_qs;
    }
    void returnAddsTheFirstResultAndCloses() {
        QFETCH(QString, query);
        QFETCH(QString, added);
        open({builtIn(u"London"_qs)});
        lookup->finish();
        type(query);
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QCOMPARE(store->cities().size(), 2);
        QCOMPARE(store->cities().last().id(), added);
        QTRY_VERIFY(!picker);
    }

    void aPlaceOfTheGazetteerIsStoredAsOlderVersionsStoredIt() {
        open({});
        lookup->finish();
        type(u"Springfield, IL"_qs);
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QCOMPARE(store->cities(),
                 QList<City>{City(u"Springfield"_qs, u"Illinois, United States"_qs, u"America/Chicago"_qs)});
    }

    void returnWithoutResultsKeepsTheSheetOpen() {
        open({});
        // The directory must be finished first: while places are still being searched, the empty
        // view stays hidden.
        lookup->finish();
        type(u"qqzzxx"_qs);
        QVERIFY(picker->emptyView()->isVisible());
        QCOMPARE(picker->emptyTitle(), u"No Results for \u201cqqzzxx\u201d"_qs);
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        // Closing would hide the sheet at once even though its deletion comes later, so
        // isVisible() can be checked without waiting.
        QVERIFY(picker && picker->isVisible());
        QVERIFY(store->cities().isEmpty());
    }

    void clickingAZoneAddsIt() {
        open({});
        // The lookup is left unfinished, since zones come from the catalog and do not depend on
        // the directory.
        type(u"MST"_qs);
        const int row = rowOf(u"Mountain Time"_qs);
        QVERIFY(row > 0);
        clickRow(row);
        QCOMPARE(store->cities(), QList<City>{zoneCity(u"Mountain Time"_qs)});
        QTRY_VERIFY(!picker);
    }

    void cancelAndEscapeChangeNothing() {
        for (bool escape : {false, true}) {
            open({builtIn(u"Tokyo"_qs)});
            type(u"Paris"_qs);
            if (escape)
                QTest::keyClick(picker->searchField(), Qt::Key_Escape);
            else
                QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
            QTRY_VERIFY(!picker);
            QCOMPARE(store->cities(), QList<City>{builtIn(u"Tokyo"_qs)});
            // Removes the old window before the next pass, where open() builds a new store and
            // host.
            host.reset();
        }
    }

    // Eight clocks are the limit, so Lima would be the ninth. Return still closes the sheet but
    // leaves the list and its order as they were.
    void choosingWithEightCitiesClosesAndAddsNothing() {
        QList<City> eight;
        for (const QString& n : {u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"Paris"_qs,
                                 u"Berlin"_qs, u"Dubai"_qs, u"Mumbai"_qs})
            eight << builtIn(n);
        open(eight);
        type(u"Lima"_qs);
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QTRY_VERIFY(!picker);
        QCOMPARE(store->cities(), eight);
    }

    void rowsShowTheirTimeAndFollowTheMinute() {
        open({});
        type(u"Lima"_qs);
        const int row = rowOf(u"Lima"_qs);
        QVERIFY(row >= 0);
        // A plain QModelIndex is kept through the ticks below, which relies on a tick changing the
        // rows' data and not the rows themselves.
        const QModelIndex lima = picker->results()->index(row);
        QCOMPARE(lima.data(CityResultsModel::regionRole).toString(), u"Peru"_qs);
        // 18:20:42 UTC is 13:20:42 in Lima, one hour behind New York in June.
        QCOMPARE(lima.data(CityResultsModel::timeRole).toString(), u"1:20 PM"_qs);

        QSignalSpy changed(picker->results(), &QAbstractItemModel::dataChanged);
        context->now_ += 10;  // 14:20:52 in New York: same minute
        Q_EMIT ticks->tick(context->now_);
        QCOMPARE(changed.count(), 0);
        context->now_ += 10;  // 14:21:02
        Q_EMIT ticks->tick(context->now_);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lima.data(CityResultsModel::timeRole).toString(), u"1:21 PM"_qs);

        // The locale is read each time the data is asked for, so the text changes at once. The
        // view learns of it only from the signal at the next tick, although the minute is still
        // 13:21.
        context->locale_ = u"de_DE"_qs;
        QCOMPARE(lima.data(CityResultsModel::timeRole).toString(), u"13:21"_qs);
        // The rows are redrawn at the tick that comes with the change, not a minute later.
        Q_EMIT ticks->tick(context->now_);
        QCOMPARE(changed.count(), 2);
    }

    // The real directory, made in the background as the app makes it.
    void findsPlacesInTheRealDirectory() {
        DirectoryLookup real;
        open({}, &real);
        type(u"Springfield, Illinois"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(!picker->isSearchingPlaces(), 60000);
        QCOMPARE(shownRows(1), QStringList{u"Springfield / Illinois, United States"_qs});
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QCOMPARE(store->cities().size(), 1);
        QCOMPARE(store->cities().first().region, u"Illinois, United States"_qs);
        QTRY_VERIFY(!picker);
        host.reset();

        // The same lookup is reused and its directory is already made, so this part needs no
        // waiting.
        open({}, &real);
        for (const auto& [query, first] :
             {std::pair{u"Atlanta, GA"_qs, u"Atlanta / Georgia, United States"_qs},
              std::pair{u"portland oregon"_qs, u"Portland / Oregon, United States"_qs},
              std::pair{u"München"_qs, u"Munich / Bavaria, Germany"_qs},
              std::pair{u"nyc"_qs, u"New York / United States"_qs}}) {
            picker->searchField()->setText(query);
            QCOMPARE(shownRows(1), QStringList{first});
        }
        // "mos" begins names of both kinds, and here the cities come before the zones, unlike for
        // "pacific". The whole list of headings is compared.
        picker->searchField()->setText(u"mos"_qs);
        QCOMPARE(sections(), (QStringList{u"Cities"_qs, u"Time Zones"_qs}));
        screenshot(picker, u"picker-cities-and-zones"_qs);
    }

    // Names in the user's language, for the catalog's cities and the gazetteer's alike.
    void namesInTheUsersLanguage() {
        // Declared outside the loop so that the slow directory is made once and serves each
        // locale.
        DirectoryLookup real;
        for (const auto& [locale, query, first, shot] :
             {std::tuple{u"ja_JP"_qs, u"東京"_qs, u"東京 / 日本"_qs, u"picker-ja"_qs},
              std::tuple{u"ja_JP"_qs, u"tokyo"_qs, u"東京 / 日本"_qs, u""_qs},
              std::tuple{u"de_DE"_qs, u"munich"_qs, u"München / Bayern, Deutschland"_qs, u"picker-de"_qs}}) {
            context->locale_ = locale;
            // Must follow the change of locale and come before the sheet opens, or names cached
            // for the previous locale could be shown.
            PlaceNames::clearCache();
            open({}, &real);
            QTRY_VERIFY_WITH_TIMEOUT(real.directory(), 60000);
            picker->searchField()->setText(query);
            QCOMPARE(shownRows(1), QStringList{first});
            if (!shot.isEmpty()) screenshot(picker, shot);
            delete picker;
            host.reset();
        }
    }

    // From the main window: the toolbar button and the empty state's button open the sheet.
    void openedFromTheMainWindow() {
        seedCities({});
        QVERIFY(launch());
        MainWindow& window = app->mainWindow();
        QVERIFY(window.addCityButton()->isEnabled());
        QCOMPARE(window.addCityButton()->toolTip(), u"Add a city"_qs);

        QTest::mouseClick(window.content()->emptyState()->addButton(), Qt::LeftButton);
        QVERIFY(window.cityPicker());
        QCOMPARE(window.cityPicker()->parentWidget(), &window);
        QVERIFY(window.cityPicker()->isModal() || window.cityPicker()->windowModality() == Qt::WindowModal);
        // Focus arrives only once the window system has activated the sheet, hence the wait.
        QTRY_VERIFY(window.cityPicker()->searchField()->hasFocus());
        QTest::keyClicks(window.cityPicker()->searchField(), u"Kathmandu"_qs);
        QTest::keyClick(window.cityPicker()->searchField(), Qt::Key_Return);
        QTRY_VERIFY(!window.cityPicker());
        QCOMPARE(app->store().cities().size(), 1);
        QTRY_VERIFY(!window.content()->emptyState()->isVisible());

        QTest::mouseClick(window.addCityButton(), Qt::LeftButton);
        QVERIFY(window.cityPicker());
        // Fresh state each time.
        QVERIFY(window.cityPicker()->searchField()->text().isEmpty());
        QTest::keyClick(window.cityPicker()->searchField(), Qt::Key_Escape);
        QTRY_VERIFY(!window.cityPicker());

        // With Kathmandu added above, these seven make eight clocks and the button is disabled.
        // Removing Paris leaves seven and enables it again.
        for (const QString& n : {u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"Paris"_qs,
                                 u"Berlin"_qs, u"Dubai"_qs})
            app->store().add(builtIn(n));
        QVERIFY(!window.addCityButton()->isEnabled());
        app->store().remove(builtIn(u"Paris"_qs));
        QVERIFY(window.addCityButton()->isEnabled());
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included after it for the test
// slots to be found.
QTEST_MAIN(CityPickerViewTest)
#include "tst_CityPickerView.moc"
