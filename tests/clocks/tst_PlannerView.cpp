#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QWindow>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "clocks/PlannerRow.h"
#include "clocks/PlannerView.h"
#include "clocks/WorkingHoursDialog.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "platform/TimeZoneDatabase.h"
#include "support/AppFixture.h"
#include "support/BuiltInCities.h"
#include "support/Menus.h"
#include "support/PaintCounter.h"
#include "support/Screenshot.h"
#include "time/TickSource.h"
#include "ui/TickSubscription.h"
#include "ui/TimeField.h"
#include "window/ContentView.h"

using namespace horlune;

namespace {

using test::builtIn;
using test::utc;

}  // namespace

// The planner style in the whole window: pointer and keys select, the selection converts,
// reaches Recent and books an event of its length; renders for a person to look at.
class PlannerViewTest : public QObject, private test::AppFixture {
    Q_OBJECT

private:
    void start(const QStringList& cities) {
        seedBuiltInCities(cities);
        seedClockStyle(ClockStyle::planner);
        QVERIFY(launch());
        QVERIFY(planner().isVisible());
    }
    ContentView& content() { return *app->mainWindow().content(); }
    PlannerView& planner() { return *content().planner(); }
    ConversionState& conversion() { return content().conversion(); }
    // The middle of a cell in the first row, in the planner's coordinates.
    QPoint cellPoint(int cell, int row = 0) {
        const PlannerDay& day = *planner().day();
        const QRectF strip = planner().stripRect();
        const auto& c = day.cells()[cell];
        const qreal x = (PlannerRow::xOf(strip, day, c.start) + PlannerRow::xOf(strip, day, c.end)) / 2;
        return QPoint(int(x), planner().rowRect(row).center().y());
    }
    // Where a person's keys go: the focused widget.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    void screenshot(const QString& name) { QVERIFY(test::saveScreenshot(&app->mainWindow(), name)); }

private Q_SLOTS:
    void init() {
        // Wednesday 2025-06-11, 14:20 in New York.
        setUp(utc(2025, 6, 11, 18, 20, 42), u"America/New_York"_qs, u"en_US"_qs);
    }
    void cleanup() { tearDown(); }

    void styleFromEverySwitch() {
        start({u"New York"_qs, u"London"_qs});
        MainWindow& w = app->mainWindow();
        QVERIFY(w.plannerButton()->isChecked());
        QCOMPARE(w.styleActions().size(), 3);
        QVERIFY(w.styleActions()[2]->isChecked());
        w.styleActions()[1]->trigger();
        QCOMPARE(prefs->store->string(InterfacePreferences::kClockStyle), u"digital"_qs);
        QVERIFY(!planner().isVisible());
        QTest::mouseClick(w.plannerButton(), Qt::LeftButton);
        QCOMPARE(prefs->store->string(InterfacePreferences::kClockStyle), u"planner"_qs);
        QVERIFY(planner().isVisible());
        QVERIFY(w.styleActions()[2]->isChecked());
        // Live, the planner changes with the minute, as the digital list does.
        auto* ticks = content().findChild<TickSubscription*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(ticks);
        QCOMPARE(ticks->need(), TickSource::Resolution::minute);
        QTest::mouseClick(&planner(), Qt::LeftButton, {}, cellPoint(10));
        QCOMPARE(ticks->need(), TickSource::Resolution::none);
    }

    void clickAndDragConvertRecordAndBook() {
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Delhi"_qs});
        QCOMPARE(planner().day()->cells().size(), 24);
        QCOMPARE(planner().day()->start(), utc(2025, 6, 11, 4));
        QCOMPARE(planner().overlapLabel()->text(), u"No hour when everyone is working on this day"_qs);
        QVERIFY(!planner().selection());

        QTest::mouseClick(&planner(), Qt::LeftButton, {}, cellPoint(10));
        QVERIFY(conversion().isConverting());
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 11, 14));
        QCOMPARE(planner().selection(), (PlannerDay::Cell{utc(2025, 6, 11, 14), utc(2025, 6, 11, 15)}));
        QCOMPARE(planner().rows()[2]->accessibleName(), u"Tokyo, 11:00 PM Wednesday, night"_qs);
        QCOMPARE(planner().accessibleDescription(),
                 u"Selected Wednesday, June 11, 10:00\u2009\u2013\u200911:00\u202fAM in New York"_qs);
        // Recent after the usual wait, in the reference city.
        QTRY_COMPARE_WITH_TIMEOUT(app->store().history().size(), 1, 4000);
        QCOMPARE(app->store().history().first().date, utc(2025, 6, 11, 14));
        QCOMPARE(app->store().history().first().city.name, u"New York"_qs);

        // A drag across four cells, from right to left.
        // Through the window system, so the pointer stays with the planner while pressed.
        QWindow* window = app->mainWindow().windowHandle();
        auto inWindow = [&](const QPoint& p) { return planner().mapTo(&app->mainWindow(), p); };
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(cellPoint(12)));
        QTest::mouseMove(window, inWindow(cellPoint(11)));
        QTest::mouseMove(window, inWindow(cellPoint(9, 3)));
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(cellPoint(9, 3)));
        QCOMPARE(planner().selection(), (PlannerDay::Cell{utc(2025, 6, 11, 13), utc(2025, 6, 11, 17)}));
        QCOMPARE(conversion().selectionLength(), 4 * 3600.0);

        QObject::disconnect(&conversion(), &ConversionState::draftRequested, &content(), nullptr);
        std::optional<EventDraft> draft;
        connect(&conversion(), &ConversionState::draftRequested, this,
                [&](const EventDraft& d) { draft = d; });
        // Return in the planner books the selection.
        planner().setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(draft);
        QCOMPARE(draft->start, utc(2025, 6, 11, 13));
        QCOMPARE(draft->end, utc(2025, 6, 11, 17));
        // The Menu key opens the focused row's menu: Down to London, then its Working Hours.
        std::optional<QString> menuFor;
        connect(&planner(), &PlannerView::clockContextMenuRequested, this,
                [&](const QString& id, const QPoint&) { menuFor = id; });
        press(Qt::Key_Down);
        QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, planner().rect().center(),
                                       planner().mapToGlobal(planner().rect().center()));
        QApplication::sendEvent(&planner(), &fromKeyboard);
        QCOMPARE(menuFor, builtIn(u"London"_qs).id());
        QCOMPARE(draft->city.name, u"New York"_qs);
        // Recorded at once by the event, not waiting.
        QCOMPARE(app->store().history().first().date, utc(2025, 6, 11, 13));

        // Clicking a name while converting moves the reference there, keeping the time.
        QTest::mouseClick(&planner(), Qt::LeftButton, {}, QPoint(20, planner().rowRect(2).center().y()));
        QCOMPARE(conversion().referenceCity()->name, u"Tokyo"_qs);
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 11, 13));
        QCOMPARE(planner().day()->start(), utc(2025, 6, 10, 15));
    }

    void keyboardOnly() {
        start({u"New York"_qs, u"Berlin"_qs});
        QVERIFY(content().hasFocus());
        // From the window itself: the hour holding now, then on by hours, the planner focused.
        press(Qt::Key_Right);
        QVERIFY(planner().hasFocus());
        QCOMPARE(planner().selection(), (PlannerDay::Cell{utc(2025, 6, 11, 18), utc(2025, 6, 11, 19)}));
        press(Qt::Key_Right);
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 11, 19));
        press(Qt::Key_Right, Qt::ShiftModifier);
        press(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(conversion().selectionLength(), 3 * 3600.0);
        press(Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(planner().selection(), (PlannerDay::Cell{utc(2025, 6, 11, 19), utc(2025, 6, 11, 21)}));
        press(Qt::Key_Left);
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 11, 18));
        press(Qt::Key_PageDown);
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 12, 18));
        QCOMPARE(planner().day()->start(), utc(2025, 6, 12, 4));
        // Typed digits move the selection, to the minute.
        QTest::keyClicks(QApplication::focusWidget(), u"945"_qs);
        QCOMPARE(planner().selection(),
                 (PlannerDay::Cell{utc(2025, 6, 12, 13, 45), utc(2025, 6, 12, 15, 45)}));
        // Tab reaches the planner and its buttons; the arrows work there too.
        planner().setFocus(Qt::TabFocusReason);
        press(Qt::Key_Left);
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 12, 12, 45));
        press(Qt::Key_PageUp);
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 11, 12, 45));
        // Escape: back to now, no selection.
        press(Qt::Key_Escape);
        QVERIFY(!conversion().isConverting());
        QVERIFY(!planner().selection());
        QCOMPARE(planner().day()->start(), utc(2025, 6, 11, 4));
    }

    void everyoneWorkingAndNextOverlap() {
        start({u"New York"_qs, u"Tokyo"_qs});
        PlannerView& p = planner();
        QCOMPARE(p.overlapLabel()->text(), u"No hour when everyone is working on this day"_qs);
        p.nextOverlapButton()->click();
        QCOMPARE(p.overlapLabel()->text(), u"No hour when everyone is working in the next year"_qs);
        QVERIFY(!conversion().isConverting());

        // Through the context menu's dialog: Tokyo from seven, New York until seven.
        std::unique_ptr<QMenu> menu(content().buildContextMenu(builtIn(u"Tokyo"_qs).id()));
        QAction* hours = nullptr;
        for (QAction* a : menu->actions())
            if (test::shownText(a->text()) == u"Working Hours\u2026"_qs) hours = a;
        QVERIFY(hours);
        hours->trigger();
        auto* dialog = app->mainWindow().findChild<WorkingHoursDialog*>();
        QVERIFY(dialog);
        // Tokyo's week as this user's starts, on Sunday; its country's days checked.
        QStringList days, checked;
        for (QToolButton* b : dialog->dayButtons()) {
            days << b->text();
            if (b->isChecked()) checked << b->text();
        }
        QCOMPARE(days,
                 (QStringList{u"Sun"_qs, u"Mon"_qs, u"Tue"_qs, u"Wed"_qs, u"Thu"_qs, u"Fri"_qs, u"Sat"_qs}));
        QCOMPARE(checked, (QStringList{u"Mon"_qs, u"Tue"_qs, u"Wed"_qs, u"Thu"_qs, u"Fri"_qs}));
        QCOMPARE(dialog->hours().days, std::nullopt);
        dialog->startField()->setTime(QTime(7, 0));
        dialog->endField()->setTime(QTime(7, 0));
        QVERIFY(!dialog->saveButton()->isEnabled());
        // Typed as a person types it.
        dialog->endField()->setFocus();
        dialog->endField()->selectAll();
        QTest::keyClicks(dialog->endField(), u"4:00 PM"_qs);
        dialog->startField()->setFocus();
        QCOMPARE(dialog->hours(), (WorkingHours{7 * 60, 16 * 60}));
        dialog->saveButton()->click();
        app->store().setWorkingHours(builtIn(u"New York"_qs), {9 * 60, 19 * 60});
        QCOMPARE(app->store().workingHours(builtIn(u"Tokyo"_qs)), (WorkingHours{7 * 60, 16 * 60}));

        // Wednesday 18:00 in New York is Thursday 07:00 in Tokyo.
        QCOMPARE(p.overlapLabel()->text(), u"1 hour when everyone is working"_qs);
        QCOMPARE(p.day()->shared(), (QList<PlannerDay::Span>{{utc(2025, 6, 11, 22), utc(2025, 6, 11, 23)}}));
        QCOMPARE(p.rows()[1]->accessibleName(), u"Tokyo, 3:20 AM Thursday, night"_qs);
        // Thursday's is Tokyo's Friday; Friday's would be its Saturday.
        p.nextOverlapButton()->click();
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 12, 22));
        p.nextOverlapButton()->click();
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 16, 22));
        QCOMPARE(p.dayLabel()->text(), u"Monday, June 16, 2025 in New York"_qs);

        // Tokyo's office works Saturdays: New York's Friday evening is shared from then on.
        std::unique_ptr<QMenu> again(content().buildContextMenu(builtIn(u"Tokyo"_qs).id()));
        for (QAction* a : again->actions())
            if (test::shownText(a->text()) == u"Working Hours\u2026"_qs) a->trigger();
        dialog = app->mainWindow().findChild<WorkingHoursDialog*>();
        QVERIFY(dialog);
        // Saturday alone; none at all is refused; then Monday to Saturday.
        for (QToolButton* b : dialog->dayButtons()) b->setChecked(dialog->weekdayOf(b) == 7);
        QCOMPARE(dialog->hours().days, std::optional<std::uint8_t>(0b1000000));
        for (QToolButton* b : dialog->dayButtons()) b->setChecked(false);
        QVERIFY(!dialog->saveButton()->isEnabled());
        for (QToolButton* b : dialog->dayButtons()) b->setChecked(dialog->weekdayOf(b) != 1);
        dialog->saveButton()->click();
        QCOMPARE(app->store().workingHours(builtIn(u"Tokyo"_qs)).days,
                 std::optional<std::uint8_t>(0b1111110));
        press(Qt::Key_Escape);
        p.stepDay(2);  // from Wednesday the 11th to Friday the 13th, Saturday in Tokyo
        QCOMPARE(p.overlapLabel()->text(), u"1 hour when everyone is working"_qs);
    }

    // A day with nothing shared suggests its best hours; choosing one selects it, and the
    // selection goes to the clipboard as text and as a calendar event, or to a file.
    void bestTimesCopyAndSave() {
        start({u"New York"_qs, u"Tokyo"_qs});
        PlannerView& p = planner();
        QVERIFY(!p.copyButton()->isEnabled());
        QCOMPARE(p.bestTimeButtons().size(), 3);
        // Tokyo's 09:00 is New York's 20:00; its evening ends at 22:00.
        const QString first = p.bestTimeButtons()[0]->accessibleName();
        QVERIFY2(first.startsWith(u"8:00\u2009\u2013\u20099:00\u202fPM: "_qs), qPrintable(first));
        QVERIFY2(first.endsWith(u"New York 8:00\u202fPM, after work"_qs), qPrintable(first));
        QVERIFY(p.bestTimeButtons()[2]->accessibleName().endsWith(u"New York 12:00\u202fAM, at night"_qs));
        QTest::mouseClick(p.bestTimeButtons()[0], Qt::LeftButton);
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 12, 0));
        QCOMPARE(p.selection(), (PlannerDay::Cell{utc(2025, 6, 12, 0), utc(2025, 6, 12, 1)}));

        QVERIFY(p.copyButton()->isEnabled());
        QTest::mouseClick(p.copyButton(), Qt::LeftButton);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied->text().contains(u"Tokyo: Thu, Jun 12, 9:00\u2009\u2013\u200910:00\u202fAM GMT+9"_qs));
        QVERIFY(copied->data(u"text/calendar"_qs).contains("DTSTART:20250612T000000Z\r\n"));
        // Ctrl+C in the planner copies the selection as it is now.
        p.setFocus(Qt::TabFocusReason);
        press(Qt::Key_Right);
        press(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()
                    ->mimeData()
                    ->data(u"text/calendar"_qs)
                    .contains("DTSTART:20250612T010000Z\r\n"));

        QTemporaryDir dir;
        const QString path = dir.filePath(u"Meeting.ics"_qs);
        QVERIFY(p.saveSelection(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("DTEND:20250612T020000Z\r\n"));
        QVERIFY(!p.saveSelection(dir.filePath(u"missing/Meeting.ics"_qs)));
    }

    // The day buttons stay where they are as the date's width changes: clicks in one place
    // go on day after day.
    void dayButtonsStayPut() {
        start({u"New York"_qs, u"London"_qs});
        PlannerView& p = planner();
        const QPoint at = p.nextDayButton()->mapTo(&p, p.nextDayButton()->rect().center());
        for (int i = 0; i < 6; ++i) {
            QWidget* there = p.childAt(at);
            QCOMPARE(there, p.nextDayButton());
            QTest::mouseClick(there, Qt::LeftButton, {}, there->mapFrom(&p, at));
        }
        QCOMPARE(p.dayLabel()->text(), u"Tuesday, June 17, 2025 in New York"_qs);
    }

    // A minute's tick moves the current time's line and the rows' times over the day as built;
    // other working hours or another hour cycle build it afresh.
    void minuteTickKeepsTheBuiltDay() {
        start({u"New York"_qs, u"Tokyo"_qs});
        PlannerView& p = planner();
        QTest::qWait(50);  // the first paint lays the strips out
        const PlannerDay* day = p.day();
        const int laidOut = p.rows()[1]->stripLayoutCount();
        QVERIFY(laidOut > 0);
        QVERIFY(p.rows()[1]->cellsLastPainted() > 20);
        const QString title = p.dayLabel()->text();

        context->now_ += 60;
        app->ticks().refresh();
        QTest::qWait(50);
        QCOMPARE(p.day(), day);
        QCOMPARE(p.rows()[1]->stripLayoutCount(), laidOut);
        // At most the cells under the line's old and new places, not the day.
        QVERIFY(p.rows()[1]->cellsLastPainted() <= 2);
        QCOMPARE(p.dayLabel()->text(), title);
        QCOMPARE(p.rows()[1]->accessibleName(), u"Tokyo, 3:21 AM Thursday, night"_qs);

        app->store().setWorkingHours(builtIn(u"Tokyo"_qs), {7 * 60, 16 * 60});
        QVERIFY(p.day() != day);
        day = p.day();
        context->locale_ = u"en_US@hours=h23"_qs;
        app->ticks().refresh();
        QVERIFY(p.day() != day);
        QCOMPARE(p.rows()[1]->accessibleName(), u"Tokyo, 03:21 Thursday, night"_qs);
        QTest::qWait(50);
        QVERIFY(p.rows()[1]->stripLayoutCount() > laidOut);
    }

    // A refresh within the minute (the wall clock was set, a tick came early) paints nothing;
    // the next minute repaints each row's time, and the line only once it has moved a pixel.
    void refreshWithinTheMinutePaintsNothing() {
        start({u"New York"_qs, u"Tokyo"_qs});
        PlannerView& p = planner();
        test::PaintCounter::drawPending();
        test::PaintCounter paints(&p);
        const auto lineX = [&] {
            return PlannerRow::nowLineX(p.stripRect(), *p.day(), context->now_, p.devicePixelRatioF());
        };
        const qreal x = lineX();
        context->now_ += 5;
        QCOMPARE(lineX(), x);  // the fixture: still on the same pixel
        app->ticks().refresh();
        test::PaintCounter::drawPending();
        QVERIFY2(paints.total() == 0, qPrintable(paints.painted().join(u", "_qs)));

        context->now_ += 60;
        app->ticks().refresh();
        test::PaintCounter::drawPending();
        QCOMPARE(paints.of(p.rows()[0]), 1);
        QCOMPARE(paints.of(p.rows()[1]), 1);
    }

    // What a drag step and a minute's tick leave on screen, repainted piece by piece, is what a
    // whole repaint draws: nothing stale where the selection or the current time was.
    void partialRepaintsLeaveNothingBehind() {
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Delhi"_qs});
        QWindow* window = app->mainWindow().windowHandle();
        auto onScreen = [&] { return window->screen()->grabWindow(window->winId()).toImage(); };
        auto whole = [&] { return app->mainWindow().grab().toImage().convertToFormat(onScreen().format()); };
        auto inWindow = [&](const QPoint& p) { return planner().mapTo(&app->mainWindow(), p); };
        QTest::qWait(50);

        // The current time's line across the rest of the day, through the cells, their day
        // periods and the dates' turns, each of its moves repainted alone.
        const Instant dayEnd = planner().day()->end();
        while (context->now_ + 11 * 60 < dayEnd) {
            context->now_ += 11 * 60;
            app->ticks().refresh();
            test::PaintCounter::drawPending();
            const QImage shown = onScreen(), painted = whole();
            QVERIFY2(shown == painted, qPrintable(QString::number(context->now_)));
        }
        context->now_ = planner().day()->start() + 3 * 3600 + 60;
        app->ticks().refresh();
        QTest::qWait(50);
        QCOMPARE(onScreen(), whole());

        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(cellPoint(8)));
        for (int cell : {9, 10, 11, 10, 7, 6}) {
            QTest::mouseMove(window, inWindow(cellPoint(cell, 1)));
            QTest::qWait(20);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(cellPoint(6, 1)));
        QTest::qWait(50);
        QCOMPARE(planner().selection(), (PlannerDay::Cell{utc(2025, 6, 11, 10), utc(2025, 6, 11, 13)}));
        QCOMPARE(onScreen(), whole());
        // A jump along the day, as a typed time makes, repaints the two spans alone.
        content().conversion().selectSpan(utc(2025, 6, 11, 20), 3600);
        test::PaintCounter::drawPending();
        QCOMPARE(planner().selection(), (PlannerDay::Cell{utc(2025, 6, 11, 20), utc(2025, 6, 11, 21)}));
        QCOMPARE(onScreen(), whole());

        // Tab in from live mode frames the whole strip; Right selects an hour, and the frame
        // moves to it with nothing of the old one left. Down moves the row's mark.
        press(Qt::Key_Escape);
        QTest::qWait(50);
        planner().setFocus(Qt::TabFocusReason);
        QTest::qWait(50);
        QCOMPARE(onScreen(), whole());
        press(Qt::Key_Right);
        QTest::qWait(50);
        QVERIFY(planner().selection());
        QCOMPARE(onScreen(), whole());
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QTest::qWait(50);
        QCOMPARE(planner().focusedRow(), 2);
        QCOMPARE(onScreen(), whole());
    }

    // Renders for a person to look at: build/screenshots/planner-*.png.
    // At the smallest window eight rows scroll, and Down brings the focused one into view;
    // narrow cells keep minutes apart; a selection past midnight says it goes on.
    void smallestWindow() {
        start({u"New York"_qs, u"Los Angeles"_qs, u"London"_qs, u"Jerusalem"_qs, u"Delhi"_qs, u"Kathmandu"_qs,
               u"Tokyo"_qs, u"Honolulu"_qs});
        app->mainWindow().resize(
            app->mainWindow().minimumSizeHint().expandedTo(app->mainWindow().minimumSize()));
        QTest::qWait(50);
        PlannerView& p = planner();
        const QRect area = p.rowsArea();
        QVERIFY(p.scrollBar()->isVisible());
        QVERIFY(p.rowRect(7).bottom() > area.bottom());
        p.setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 8; ++i) press(Qt::Key_Down);
        QCOMPARE(p.focusedRow(), 7);
        QVERIFY(area.contains(p.rowRect(7)));
        // Its handle dragged through the window system follows the pointer all the way.
        QScrollBar* bar = p.scrollBar();
        bar->setValue(0);
        QStyleOptionSlider handle;
        handle.initFrom(bar);
        handle.orientation = Qt::Vertical;
        handle.minimum = bar->minimum();
        handle.maximum = bar->maximum();
        handle.sliderPosition = handle.sliderValue = bar->value();
        handle.pageStep = bar->pageStep();
        handle.singleStep = bar->singleStep();
        handle.subControls = QStyle::SC_All;
        const QPoint grip =
            bar->style()
                ->subControlRect(QStyle::CC_ScrollBar, &handle, QStyle::SC_ScrollBarSlider, bar)
                .center();
        QWindow* window = app->mainWindow().windowHandle();
        const auto inWindow = [&](const QPoint& at) { return bar->mapTo(&app->mainWindow(), at); };
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(grip));
        for (int dy = 4; dy <= 200; dy += 4) QTest::mouseMove(window, inWindow(grip + QPoint(0, dy)));
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(grip + QPoint(0, 200)));
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(bar->isVisible());
        screenshot(u"planner-light-8-smallest"_qs);

        for (const auto& [time, shown] : {std::pair{u"10:00"_qs, u"10"_qs},
                                          {u"10:30"_qs, u"10\u00bd"_qs},
                                          {u"10:45"_qs, u"10\u00be"_qs},
                                          {u"5:15"_qs, u"5\u00bc"_qs},
                                          {u"10:20"_qs, u"10:20"_qs},
                                          {u"\u0661\u0660:\u0663\u0660"_qs, u"\u0661\u0660\u00bd"_qs}})
            QCOMPARE(PlannerRow::compactTime(time), shown);

        // 23:00 for two hours on New York's day.
        QVERIFY(!p.selectionBeyondTheDay().second);
        content().conversion().selectSpan(utc(2025, 6, 12, 3), 2 * 3600);
        QCOMPARE(p.selectionBeyondTheDay(), std::pair(false, true));
    }

    // The current time's line runs above and below the cells' times, not through their digits;
    // a legend names the shades; the shared time stands out.
    void marksReadClearly() {
        start({u"New York"_qs, u"Tokyo"_qs});
        PlannerView& p = planner();
        QTest::qWait(50);
        PlannerRow* row = p.rows()[0];
        const QImage image = row->grab().toImage();
        const qreal x = PlannerRow::nowLineX(PlannerRow::stripRect(row->rect()), *p.day(), context->now_, 1);
        const auto [top, bottom] = row->timesBand();
        QVERIFY(bottom > top);
        const auto red = [&](int y) {
            const QColor c = image.pixelColor(int(x), y);
            return c.red() > 180 && c.green() < 110 && c.blue() < 110;
        };
        QVERIFY(red(int(PlannerRow::stripRect(row->rect()).top()) + 2));
        for (int y = int(top) + 1; y < int(bottom); ++y) QVERIFY2(!red(y), qPrintable(QString::number(y)));

        QStringList legend;
        for (QLabel* l : p.findChildren<QLabel*>())
            if (l->isVisible() && l->pixmap().isNull() && l->mapTo(&p, QPoint()).y() > p.rowsArea().bottom())
                legend << l->text();
        legend.removeAll(QString());
        QCOMPARE(legend,
                 (QStringList{u"Working hours"_qs, u"Awake"_qs, u"Night"_qs, u"Everyone working"_qs}));

        // The time everyone works (New York 09:00 to 12:00 beside London) has a solid bar above
        // and below the rows, in the band's own color.
        start({u"New York"_qs, u"London"_qs});
        QTest::qWait(50);
        PlannerView& q = planner();
        QCOMPARE(q.day()->sharedSeconds(), 3 * 3600);
        const PlannerDay::Span shared = q.day()->shared().first();
        const QImage whole = q.grab().toImage();
        const int mid = int(PlannerRow::xOf(q.stripRect(), *q.day(), (shared.from + shared.to) / 2));
        const QColor bar = PlannerView::everyoneWorkingColor(q.palette());
        for (int y : {q.rowRect(0).top() - 6, q.rowRect(1).bottom() + 7})
            QCOMPARE(whole.pixelColor(mid, y).name(), bar.name());
    }

    // Right to left the planner is mirrored: names on the right, the day running leftwards
    // from them; a click on an hour still selects that hour, and on a name picks that city.
    void mirroredRightToLeft() {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs});
        PlannerView& p = planner();
        const QRectF strip = p.stripRect();
        const PlannerDay& day = *p.day();
        QCOMPARE(PlannerRow::xOf(strip, day, day.start()), strip.right());
        QCOMPARE(PlannerRow::xOf(strip, day, day.end()), strip.left());
        QVERIFY(strip.left() < 20);  // the names are on the other side
        QTest::mouseClick(&p, Qt::LeftButton, {}, cellPoint(10));
        QCOMPARE(p.selection(), (PlannerDay::Cell{utc(2025, 6, 11, 14), utc(2025, 6, 11, 15)}));
        press(Qt::Key_Left);  // the way the arrow points: the next hour lies leftwards
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 11, 15));
        press(Qt::Key_Left, Qt::ShiftModifier);  // and grows leftwards
        QCOMPARE(conversion().selectionLength(), 2 * 3600.0);
        QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(p.width() - 30, p.rowRect(2).center().y()));
        QCOMPARE(conversion().referenceCity()->name, u"Tokyo"_qs);
        screenshot(u"planner-light-rtl"_qs);
    }

    void renders() {
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Delhi"_qs});
        screenshot(u"planner-light-4-default"_qs);
        QTest::mouseClick(&planner(), Qt::LeftButton, {}, cellPoint(10));
        QTest::keyClicks(QApplication::focusWidget(), u"945"_qs);
        QCOMPARE(conversion().displayedInstant(), utc(2025, 6, 11, 13, 45));
        screenshot(u"planner-light-4-selection-45"_qs);

        start({u"New York"_qs});
        screenshot(u"planner-light-1"_qs);

        start({u"New York"_qs, u"Los Angeles"_qs, u"London"_qs, u"Jerusalem"_qs, u"Delhi"_qs, u"Kathmandu"_qs,
               u"Tokyo"_qs, u"Honolulu"_qs});
        app->store().setWorkingHours(builtIn(u"Delhi"_qs), {22 * 60, 6 * 60});
        screenshot(u"planner-light-8-default"_qs);
        app->mainWindow().resize(MainWindow::kMinimumContentSize.width(), MainWindow::kDefaultSize.height());
        press(Qt::Key_Right);
        screenshot(u"planner-light-8-min-width"_qs);
        app->mainWindow().resize(MainWindow::kDefaultSize);
        app->preferences().setAppearance(AppAppearance::dark);
        QTRY_VERIFY_WITH_TIMEOUT(content().palette().color(QPalette::WindowText).lightness() > 200, 500);
        screenshot(u"planner-dark-8-default"_qs);
        app->mainWindow().resize(MainWindow::kMinimumContentSize.width(), MainWindow::kDefaultSize.height());
        screenshot(u"planner-dark-8-min-width"_qs);
        app->mainWindow().resize(MainWindow::kDefaultSize);

        // Half an hour shared: Helsinki stops at 16:30, New York's 09:30. Then the best times of
        // a day without any, at both sizes and in both looks.
        start({u"New York"_qs, u"Helsinki"_qs, u"Delhi"_qs});
        app->store().setWorkingHours(builtIn(u"Helsinki"_qs), {9 * 60, 16 * 60 + 30});
        app->store().setWorkingHours(builtIn(u"Delhi"_qs), {18 * 60, 2 * 60});
        QCOMPARE(planner().overlapLabel()->text(), u"30 minutes when everyone is working"_qs);
        for (const auto& [appearance, look] :
             {std::pair{AppAppearance::light, u"light"_qs}, std::pair{AppAppearance::dark, u"dark"_qs}}) {
            app->preferences().setAppearance(appearance);
            QTest::qWait(50);
            app->mainWindow().resize(MainWindow::kDefaultSize);
            screenshot(u"planner-"_qs + look + u"-half-hour-default"_qs);
            app->mainWindow().resize(
                app->mainWindow().minimumSizeHint().expandedTo(app->mainWindow().minimumSize()));
            screenshot(u"planner-"_qs + look + u"-half-hour-smallest"_qs);
        }
        app->store().setWorkingHours(builtIn(u"Delhi"_qs), WorkingHours{});
        QVERIFY(!planner().bestTimeButtons()[0]->isHidden());
        screenshot(u"planner-dark-best-times-smallest"_qs);
        app->mainWindow().resize(MainWindow::kDefaultSize);
        screenshot(u"planner-dark-best-times-default"_qs);
        app->preferences().setAppearance(AppAppearance::light);
        screenshot(u"planner-light-best-times-default"_qs);

        // The day New York falls back: 25 hours, 1 AM twice.
        context->now_ = utc(2025, 10, 31, 16);
        start({u"New York"_qs, u"Berlin"_qs, u"Tokyo"_qs, u"Sydney"_qs});
        screenshot(u"planner-dark-4-default"_qs);
        app->preferences().setAppearance(AppAppearance::light);
        press(Qt::Key_Right);
        press(Qt::Key_PageDown);
        press(Qt::Key_PageDown);
        QCOMPARE(planner().day()->cells().size(), 25);
        screenshot(u"planner-light-4-change-day"_qs);
    }
};

QTEST_MAIN(PlannerViewTest)
#include "tst_PlannerView.moc"
