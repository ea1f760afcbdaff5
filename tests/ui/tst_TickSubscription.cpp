/*
 * Drives real windows against a pinned clock and checks which tick resolution they ask of the
 * shared TickSource. Each test gets fresh objects from init(), then start() seeds two cities and
 * shows the main window; from there the test changes the style, the panes or the visibility and
 * reads resolution() back. Two tests also emit tick() by hand, to see which texts and widgets
 * react to it. The pinned time moves only when a test sets now_, so ages and repaints can be
 * predicted.
 */
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "app/ClockCommands.h"
#include "app/MainWindow.h"
#include "clocks/AnalogClockCard.h"
#include "clocks/AnalogClockGrid.h"
#include "clocks/AnalogClockView.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "settings/CitiesSettingsView.h"
#include "settings/GeneralSettingsView.h"
#include "settings/SettingsView.h"
#include "support/BuiltInCities.h"
#include "support/PaintCounter.h"
#include "support/PinnedSystemContext.h"
#include "support/TempPreferences.h"
#include "time/TickSource.h"
#include "window/ContentView.h"
#include "window/HistoryRow.h"
#include "window/HistoryView.h"

using namespace horlune;
using Resolution = TickSource::Resolution;

namespace {

using test::builtIn;

// The 42 seconds matter: kNow + 10 and kNow + 11 still fall within 18:20, so the repaint test can
// tick without crossing a minute.
const Instant kNow = test::utc(2025, 6, 11, 18, 20, 42);

}  // namespace

// How often the app ticks follows what is on screen: the main window's clocks, its Recent
// pane and the settings window's city rows.
class TickSubscriptionTest : public QObject {
    Q_OBJECT

private:
    // Owned by hand: init() creates it before everything else and cleanup() deletes it last, so
    // the pinned time outlasts all that is built under it.
    test::PinnedSystemContext* context = nullptr;
    std::unique_ptr<test::TempPreferences> prefs;
    std::unique_ptr<ClockStore> store;
    std::unique_ptr<InterfacePreferences> ui;
    std::unique_ptr<TickSource> ticks;
    std::unique_ptr<ClockCommands> commands;
    std::unique_ptr<MainWindow> window;

    // Call once per test, after init(). The cities are written to the preferences before the store
    // is built on them, and style and pane are set before the window exists, so it opens in the
    // wanted state.
    void start(ClockStyle::Value style, bool paneShown) {
        prefs->store->setData(ClockStore::kCitiesKey,
                              *City::encodeList({builtIn(u"London"_qs), builtIn(u"Tokyo"_qs)}));
        store = std::make_unique<ClockStore>(*prefs->store);
        ui = std::make_unique<InterfacePreferences>(*prefs->store);
        ui->setClockStyle(style);
        ui->setShowHistory(paneShown);
        window = std::make_unique<MainWindow>(*store, *ui, *ticks, *commands);
        // Nothing is on screen yet.
        QCOMPARE(ticks->resolution(), Resolution::none);
        window->show();
        // Showing a window is asynchronous on most platforms, so the tests go on only once it is
        // really exposed.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    ContentView& content() { return *window->content(); }

private Q_SLOTS:
    void init() {
        context = new test::PinnedSystemContext(kNow, u"Europe/Berlin"_qs, u"en_US"_qs);
        prefs = std::make_unique<test::TempPreferences>();
        ticks = std::make_unique<TickSource>();
        commands = std::make_unique<ClockCommands>();
    }
    void cleanup() {
        // The window goes first because it was given references to the store, the preferences, the
        // ticks and the commands. The store and the interface preferences in turn were built on
        // prefs, which therefore outlives them.
        window.reset();
        commands.reset();
        ticks.reset();
        ui.reset();
        store.reset();
        prefs.reset();
        delete context;
    }

    void resolutionFollowsWhatTheWindowShows() {
        start(ClockStyle::analog, false);
        QCOMPARE(ticks->resolution(), Resolution::second);
        // No event loop runs between the change and the check: the new demand must reach the
        // TickSource within the call itself.
        ui->setClockStyle(ClockStyle::digital);
        QCOMPARE(ticks->resolution(), Resolution::minute);
        ui->setClockStyle(ClockStyle::analog);
        QCOMPARE(ticks->resolution(), Resolution::second);

        // Converted clocks stand still; an empty Recent pane has nothing that ages.
        content().startConverting();
        QCOMPARE(ticks->resolution(), Resolution::none);
        ui->setShowHistory(true);
        // The pane may take some passes of the event loop to appear. Checking the resolution
        // before that would prove nothing about an empty pane that is visible.
        QTRY_VERIFY(content().historyView()->isVisible());
        QCOMPARE(ticks->resolution(), Resolution::none);
        // "Just now" becomes "1 minute ago".
        store->record(kNow - 600, builtIn(u"Tokyo"_qs), kNow);
        QCOMPARE(ticks->resolution(), Resolution::minute);
        content().stopConverting();
        // The clocks run again and want seconds while the pane still wants minutes; the finer
        // demand wins.
        QCOMPARE(ticks->resolution(), Resolution::second);

        // The loop walks its own copy of the list, since remove() changes the one in the store.
        const QList<City> cities = store->cities();
        for (const City& c : cities) store->remove(c);
        QCOMPARE(ticks->resolution(), Resolution::minute);  // the Recent pane still shows
        store->clearHistory();
        QCOMPARE(ticks->resolution(), Resolution::none);
    }

    void noTicksWhileHiddenOrMinimised() {
        start(ClockStyle::analog, true);
        // With a row in the pane, both clocks and history have something to tick for, so a result
        // of none after hiding shows that both demands were withdrawn.
        store->record(kNow - 600, builtIn(u"Tokyo"_qs), kNow);
        QCOMPARE(ticks->resolution(), Resolution::second);

        window->hide();
        QCOMPARE(ticks->resolution(), Resolution::none);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(ticks->resolution(), Resolution::second);

        window->setWindowState(Qt::WindowMinimized);
        // Minimising goes through the window system and arrives later, hence the retrying compare
        // here and on restore, where hide() could be checked at once.
        QTRY_COMPARE(ticks->resolution(), Resolution::none);
        window->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(ticks->resolution(), Resolution::second);
    }

    void ticksThatComeWhileHiddenAreNotDrawn_andShowingCatchesUpAtOnce() {
        start(ClockStyle::analog, true);
        store->record(kNow - 600, builtIn(u"Tokyo"_qs), kNow - 300);
        HistoryView* history = content().historyView();
        QCOMPARE(history->rows().first()->checkedAtText(), u"5 minutes ago"_qs);

        // Another window (settings) may keep ticks coming while this one is away.
        window->hide();
        context->now_ = kNow + 120;
        // Emitted by hand, as if another subscriber had kept the source running. Had the pane
        // followed it, the row would read 7 minutes: 300 seconds of age plus 120.
        Q_EMIT ticks->tick(context->now_);
        QCOMPARE(content().clocks().first().date, kNow);
        QCOMPARE(history->rows().first()->checkedAtText(), u"5 minutes ago"_qs);

        // Shown again: the clocks and the pane read the new time before any tick.
        context->now_ = kNow + 181;
        QSignalSpy spy(ticks.get(), &TickSource::tick);
        window->show();
        // Checked straight after show(), with no wait, so the catching up has to happen during the
        // call. The row's age is now 300 + 181 = 481 seconds, which is 8 whole minutes; the empty
        // spy below rules out a tick as the cause.
        QCOMPARE(content().clocks().first().date, kNow + 181);
        QCOMPARE(history->rows().first()->checkedAtText(), u"8 minutes ago"_qs);
        QCOMPARE(spy.count(), 0);
    }

    void aTickRepaintsOnlyWhatItChanged() {
        // Digital: nothing moves between two minutes.
        start(ClockStyle::digital, true);
        store->record(kNow - 600, builtIn(u"Tokyo"_qs), kNow - 300);
        // Flushes the paints left over from showing the window and adding the row, which would
        // otherwise be counted against the tick.
        test::PaintCounter::drawPending();
        {
            test::PaintCounter paints(window.get());
            context->now_ = kNow + 10;
            Q_EMIT ticks->tick(context->now_);
            test::PaintCounter::drawPending();
            QVERIFY2(paints.total() == 0, qPrintable(paints.painted().join(u", "_qs)));
        }

        // Analog: the faces' second hands, and nothing outside the clocks.
        ui->setClockStyle(ClockStyle::analog);
        test::PaintCounter::drawPending();
        test::PaintCounter paints(window.get());
        context->now_ = kNow + 11;
        Q_EMIT ticks->tick(context->now_);
        test::PaintCounter::drawPending();
        const auto cards = content().analogGrid()->cards();
        // Exactly one paint per face: none would mean a stuck second hand, two a wasted redraw.
        for (const AnalogClockCard* card : cards) QCOMPARE(paints.of(card->face()), 1);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (paints.of(w) && !content().analogGrid()->isAncestorOf(w))
                QFAIL(qPrintable(u"painted outside the clocks: "_qs + paints.painted().join(u", "_qs)));
        }
    }

    void settingsCityRowsNeedMinutesOnlyWhileTheirTabShows() {
        start(ClockStyle::digital, false);
        // The main window's digital clocks want minutes too, and would hide whatever the settings
        // window asks for.
        window->hide();
        QCOMPARE(ticks->resolution(), Resolution::none);
        auto settings = std::make_unique<SettingsView>(*store, *ui, *ticks, nullptr);
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings.get()));
        // The settings window opens on its general tab, so at this point the city rows are not on
        // show and must not ask for ticks.
        QCOMPARE(settings->tabs()->currentWidget(), static_cast<QWidget*>(settings->general()));
        QCOMPARE(ticks->resolution(), Resolution::none);
        settings->tabs()->setCurrentWidget(settings->cities());
        QCOMPARE(ticks->resolution(), Resolution::minute);
        // Destroyed while its city tab is showing: the demand must end with the widgets, without a
        // tab change or hide() first.
        settings.reset();
        QCOMPARE(ticks->resolution(), Resolution::none);
    }
};

QTEST_MAIN(TickSubscriptionTest)
#include "tst_TickSubscription.moc"
