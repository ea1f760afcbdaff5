/*
 * Launches the app with a pinned clock and drives its main window, checking the side pane's width,
 * its divider's cursor, its slide and its Recent list. init() prepares the fixture and start()
 * launches the app, so a test that needs a stored preference writes it between the two. The width
 * is checked both as the stored preference and as the widget's own width; the second may lag
 * behind while the pane slides, so those checks often retry. The pane lies to the right of its
 * divider, so dragging left widens it.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTest>
#include <QWindow>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "support/AppFixture.h"
#include "support/BuiltInCities.h"
#include "support/Screenshot.h"
#include "ui/TextStyles.h"
#include "window/ClockActionButtons.h"
#include "window/ContentView.h"
#include "window/ConversionPaneDivider.h"
#include "window/HistoryRow.h"
#include "window/HistoryView.h"

using namespace horlune;

namespace {

using test::builtIn;

}  // namespace

// The side pane in the main window: its divider and the Recent list in it.
class ConversionPaneTest : public QObject, private test::AppFixture {
    Q_OBJECT

private:
    // The cities are seeded before the launch, so the app finds them as it starts. A test may call
    // this twice to act out a second run.
    void start(const QStringList& cities) {
        seedBuiltInCities(cities);
        QVERIFY(launch());
    }
    // Looked up afresh on every call, so it still gives the right view after a second start().
    ContentView& content() { return *app->mainWindow().content(); }
    QWidget* window() { return &app->mainWindow(); }
    // Through the window system, so the pointer reaches the widget under it and stays with it.
    QWindow* handle() { return app->mainWindow().windowHandle(); }
    double storedWidth() { return app->preferences().conversionPaneWidth(); }
    // The divider's centre, in the window's coordinates.
    QPoint dividerCentre() {
        // The point moves with the pane's width, so take it again after a drag has ended.
        ConversionPaneDivider* d = content().paneDivider();
        return d->mapTo(window(), d->rect().center());
    }
    void screenshot(const QString& name) { QVERIFY(test::saveScreenshot(&app->mainWindow(), name)); }

private Q_SLOTS:
    // Qt Test calls this before every data row as well as every plain test, with cleanup() after
    // it.
    void init() {
        // Wednesday 2025-06-11, 14:20 in New York.
        setUp(test::utc(2025, 6, 11, 18, 20, 42), u"Europe/Berlin"_qs, u"en_US"_qs);
    }
    void cleanup() { tearDown(); }

    void storedWidthIsCorrectedWhenThePaneShows_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("shownAtStart");
        QTest::addColumn<double>("expected");
        // The rows pin the range to 220 through 380, with 380 itself allowed.
        QTest::newRow("too wide") << 500.0 << true << 380.0;
        QTest::newRow("too narrow") << 100.0 << true << 220.0;
        QTest::newRow("within") << 300.0 << true << 300.0;
        QTest::newRow("at the limit") << 380.0 << true << 380.0;
        QTest::newRow("too wide, pane shown later") << 500.0 << false << 380.0;
    }
    void storedWidthIsCorrectedWhenThePaneShows() {
        QFETCH(double, stored);
        QFETCH(bool, shownAtStart);
        QFETCH(double, expected);
        // Written straight to the store, so a width outside the range is in place when the app
        // starts.
        prefs->store->setReal(InterfacePreferences::kConversionPaneWidth, stored);
        prefs->store->setBoolean(InterfacePreferences::kShowHistory, shownAtStart);
        start({u"New York"_qs, u"London"_qs});
        if (!shownAtStart) {
            // While the pane is hidden the stored 500 is left alone; showing the pane is what
            // corrects it to 380.
            QCOMPARE(storedWidth(), stored);
            content().togglePane();
        }
        QTRY_VERIFY(content().conversionPane()->isVisible());
        QCOMPARE(storedWidth(), expected);
        QTRY_COMPARE(content().conversionPane()->width(), int(expected));
    }

    void draggingFollowsThePointerFromWhereItBegan() {
        start({u"New York"_qs, u"London"_qs});
        // Nothing was stored, so this is the default width, and the sums below start from it.
        QCOMPARE(storedWidth(), 270.0);
        ConversionPaneDivider* divider = content().paneDivider();
        QCOMPARE(divider->width(), ConversionPaneDivider::kHitWidth);
        const QPoint p = dividerCentre();

        // A click without movement changes nothing.
        QTest::mouseClick(handle(), Qt::LeftButton, {}, p);
        QCOMPARE(storedWidth(), 270.0);
        QVERIFY(!divider->widthAtDragStart());

        QTest::mousePress(handle(), Qt::LeftButton, {}, p);
        QTest::mouseMove(handle(), p - QPoint(300, 0));
        // 270 + 300 would be 570, held at 380.
        QCOMPARE(storedWidth(), 380.0);
        // Stays at 270 through the whole drag, even though the stored width has already moved.
        QCOMPARE(divider->widthAtDragStart(), std::optional(270.0));
        // Back 200 to the right within the same drag: 100 left of the start in all.
        QTest::mouseMove(handle(), p - QPoint(100, 0));
        // Counted from the start of the drag: 270 + 100 = 370. Counting from the last width would
        // give 380 - 200 = 180, held at 220.
        QCOMPARE(storedWidth(), 370.0);
        QCOMPARE(content().conversionPane()->width(), 370);
        QTest::mouseMove(handle(), p + QPoint(200, 0));
        // 270 - 200 would be 70, held at 220.
        QCOMPARE(storedWidth(), 220.0);
        QTest::mouseMove(handle(), p + QPoint(10, 40));
        // 270 - 10 = 260. The 40 downward plays no part, and having been at the limit leaves no
        // offset behind.
        QCOMPARE(storedWidth(), 260.0);
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, p + QPoint(10, 40));
        QVERIFY(!divider->widthAtDragStart());

        // The next drag starts from the width the last one left.
        const QPoint q = dividerCentre();
        // The pane went from 270 to 260, so its divider stands 10 further right.
        QCOMPARE(q.x(), p.x() + 10);
        QTest::mousePress(handle(), Qt::LeftButton, {}, q);
        QTest::mouseMove(handle(), q - QPoint(30, 0));
        // 260 + 30 = 290, from the new starting width and not the first drag's 270.
        QCOMPARE(storedWidth(), 290.0);
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, q - QPoint(30, 0));

        // Written through at once: the next start of the app reads it.
        prefs->store = prefs->reopen();
        start({u"New York"_qs});
        QCOMPARE(storedWidth(), 290.0);
        QTRY_COMPARE(content().conversionPane()->width(), 290);
    }

    void theCursorIsRestoredWhenThePaneHides() {
        start({u"New York"_qs, u"London"_qs});
        QWindow* handle = window()->windowHandle();
        // Moves the real pointer. The enter event comes back through the window system later, so
        // the cursor's shape is retried.
        QCursor::setPos(window()->mapToGlobal(dividerCentre()));
        QTRY_COMPARE(handle->cursor().shape(), Qt::SplitHCursor);
        content().togglePane();
        QTRY_VERIFY(!content().conversionPane()->isVisible());
        QVERIFY(!content().paneDivider()->isVisible());
        // The pointer hasn't moved; the divider vanished from under it, and the cursor must still
        // go back to the arrow.
        QTRY_COMPARE(handle->cursor().shape(), Qt::ArrowCursor);
        // An override cursor would apply to the whole application and stay until popped, so none
        // may be left.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void theToggleRestoresTheLastWidth() {
        start({u"New York"_qs, u"London"_qs});
        const QPoint p = dividerCentre();
        QTest::mousePress(handle(), Qt::LeftButton, {}, p);
        QTest::mouseMove(handle(), p - QPoint(60, 0));
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, p - QPoint(60, 0));
        // 270 + 60 = 330, the width the toggle has to bring back.
        QCOMPARE(storedWidth(), 330.0);

        content().togglePane();
        QTRY_VERIFY(!content().conversionPane()->isVisible());
        content().togglePane();
        // Visible as soon as it is toggled, before the slide has finished.
        QVERIFY(content().conversionPane()->isVisible());
        // Slides in: narrower while the spring runs, the stored width once it settles. Its
        // content moves as a block at its full width, cut off by the window's edge.
        QPropertyAnimation* slide = nullptr;
        // The search is recursive and may find other animations, so the slide is picked by its
        // target and by running now.
        for (auto* a : content().findChildren<QPropertyAnimation*>())
            if (a->targetObject() == content().conversionPane() && a->state() == QAbstractAnimation::Running)
                slide = a;
        QVERIFY(slide);
        // Paused so that the half-open state holds still for the checks and the screenshot;
        // otherwise the slide could settle first.
        slide->pause();
        slide->setCurrentTime(40);  // the spring covers about half the way by then
        QTRY_VERIFY(content().conversionPane()->width() > 0);
        QVERIFY(content().conversionPane()->width() < 330);
        // The list already has its final width inside the narrower pane, with its left edge at the
        // pane's, so its text doesn't wrap anew during the slide.
        QCOMPARE(content().historyView()->width(), 330);
        QCOMPARE(content().historyView()->mapTo(content().conversionPane(), QPoint()).x(), 0);
        screenshot(u"pane-sliding"_qs);
        slide->resume();
        QTRY_COMPARE(content().conversionPane()->width(), 330);
        QCOMPARE(content().historyView()->width(), 330);

        // The pane is open here and must follow the reset to 270 without being toggled.
        app->store().resetToDefaults(*prefs->store);
        QCOMPARE(storedWidth(), 270.0);
        QTRY_COMPARE(content().conversionPane()->width(), 270);
    }

    void recentPaneInTheWindow() {
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs});
        HistoryView* history = content().historyView();
        QVERIFY(history->isVisible());
        QVERIFY(history->placeholder()->isVisible());
        screenshot(u"recent-empty"_qs);

        // The last argument of record() is when the entry was made. They go in oldest first, from
        // 26 hours to 5 minutes ago, and the list shows the newest first: New York, Sydney, Tokyo,
        // London.
        const Instant now = context->now_;
        ClockStore& store = app->store();
        store.record(test::utc(2025, 6, 11, 13, 30), builtIn(u"London"_qs), now - 26 * 3600);
        store.record(test::utc(2025, 6, 12, 0, 15), builtIn(u"Tokyo"_qs), now - 3 * 3600);
        store.record(test::utc(2025, 6, 11, 22, 0), builtIn(u"Sydney"_qs), now - 40 * 60);
        store.record(test::utc(2025, 6, 11, 15, 0), builtIn(u"New York"_qs), now - 5 * 60);
        QCOMPARE(history->rows().size(), 4);
        QCOMPARE(history->countLabel()->text(), u"4 of 20"_qs);
        // Nothing is being converted yet, so every row has the ordinary text colour.
        for (HistoryRow* r : history->rows())
            QCOMPARE(r->emphasisColor(), history->palette().color(QPalette::WindowText));
        screenshot(u"recent-live"_qs);

        // A click shows the entry on every clock, in its city, and records nothing new.
        HistoryRow* tokyo = history->rows()[2];
        QCOMPARE(tokyo->cityText(), u"Tokyo"_qs);
        QTest::mouseClick(tokyo, Qt::LeftButton);
        QVERIFY(content().conversion().isConverting());
        QCOMPARE(content().conversion().referenceCity()->name, u"Tokyo"_qs);
        // The clocks show the entry's own instant, and the list marks the row by that same date.
        QCOMPARE(content().conversion().displayedDate(), std::optional(tokyo->entry().date));
        QCOMPARE(history->displayedDate(), std::optional(tokyo->entry().date));
        QCOMPARE(tokyo->emphasisColor(), TextStyles::orange());
        QCOMPARE(history->rows()[0]->emphasisColor(), history->palette().color(QPalette::WindowText));
        QVERIFY(content().hasFocus());
        QTest::qWait(1700);  // longer than the recording wait
        // Had the click counted as a new conversion, a fifth entry would be here after the wait.
        QCOMPARE(store.history().size(), 4);
        screenshot(u"recent-converting"_qs);

        // Back to live: no row is orange.
        content().stopConverting();
        QVERIFY(!history->displayedDate());
        QCOMPARE(tokyo->emphasisColor(), history->palette().color(QPalette::WindowText));

        // Removing a city redraws the other-city lines at once.
        store.remove(builtIn(u"Sydney"_qs));
        // The row is read right after the removal, with no event loop pass between.
        QVERIFY(!history->rows()[0]->otherCitiesText().contains(u"Sydney"_qs));
        // Removing the clock leaves its entry in the history. The row's other cities are now New
        // York, London and Tokyo, three names with two dots between them.
        QCOMPARE(history->rows()[1]->cityText(), u"Sydney"_qs);
        QCOMPARE(history->rows()[1]->otherCitiesText().count(u'\u00B7'), 2);
    }

    void recentPaneWithoutCities() {
        start({});
        // An entry can be recorded for a city that has no clock; it still gets a row, with nothing
        // to list under other cities.
        app->store().record(test::utc(2025, 6, 11, 15, 0), builtIn(u"New York"_qs), context->now_);
        HistoryView* history = content().historyView();
        QVERIFY(history->isVisible());
        QCOMPARE(history->rows().size(), 1);
        QVERIFY(history->rows()[0]->otherCitiesText().isEmpty());
        QVERIFY(!content().actionButtons()->isVisible());
    }
};

QTEST_MAIN(ConversionPaneTest)
#include "tst_ConversionPane.moc"
