/*
 * Drives the main window as a user would, through keys, clicks, menus and dialogs, and checks the
 * clocks, the store and the preferences behind it. Each test begins at one pinned moment, seeds
 * its cities and then launches the app, which reads them as it starts. The tests change the pinned
 * time or locale through the fixture's context, and some launch a second app to see what was kept.
 * Changes that may take a few event loop turns are polled instead of checked at once.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/ClockCommands.h"
#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "calendar/CalendarService.h"
#include "clocks/AnalogClockGrid.h"
#include "clocks/DigitalClockList.h"
#include "conversion/TimeConverterBar.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "platform/CalendarAccessRecord.h"
#include "platform/GregorianCalendar.h"
#include "support/AppFixture.h"
#include "support/BuiltInCities.h"
#include "support/Menus.h"
#include "support/Screenshot.h"
#include "window/ClockActionButtons.h"
#include "window/ContentView.h"
#include "window/EmptyStateView.h"
#include "window/HistoryRow.h"
#include "window/HistoryView.h"
#include "window/RenameCityDialog.h"

using namespace horlune;

namespace {

using test::builtIn;

// The expected lists in contextMenu show the form: "-" for a separator and "(off)" after a
// disabled action.
QStringList actionTexts(QMenu* menu) {
    return test::actionTexts(menu, true);
}

using test::findAction;
using test::shownText;

}  // namespace

// The fixture supplies the app, its preferences and the pinned context. Launching again within a
// test replaces the window, so pointers into the old one must not be used afterwards.
class MainWindowTest : public QObject, private test::AppFixture {
    Q_OBJECT

private:
    // Seeds first, because the app takes its cities from the preferences when it starts. A second
    // call in the same test begins again with another list.
    void start(const QStringList& cities) {
        seedBuiltInCities(cities);
        QVERIFY(launch());
    }
    // Looked up on each call, so it follows the app after a relaunch.
    ContentView& content() { return *app->mainWindow().content(); }
    // Breaks the clock's instant down in that clock's own zone and always writes 24 hours,
    // whatever the locale: 18:20 UTC gives "14:20" for New York in June.
    QString shownInFirstCity() {
        const CityClock& c = content().clocks().first();
        const auto d = GregorianCalendar::shared(c.timeZone()).components(c.date);
        return QString::asprintf("%02d:%02d", d.hour, d.minute);
    }
    void screenshot(const QString& name) { QVERIFY(test::saveScreenshot(&app->mainWindow(), name)); }

private Q_SLOTS:
    // Berlin, the system's zone, is then at 20:20, six hours ahead of New York; the relation texts
    // below depend on that.
    void init() {
        // Wednesday 2025-06-11, 14:20 in New York.
        setUp(test::utc(2025, 6, 11, 18, 20, 42), u"Europe/Berlin"_qs, u"en_US"_qs);
    }
    void cleanup() { tearDown(); }

    // The content must hold the focus from the start, so that digits can be typed without a click.
    void windowGeometryAndTitle() {
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs});
        QCOMPARE(app->mainWindow().windowTitle(), u"Horlune"_qs);
        QCOMPARE(app->mainWindow().size(), MainWindow::kDefaultSize);
        QCOMPARE(content().minimumSize(), MainWindow::kMinimumContentSize);
        QVERIFY(content().hasFocus());
        screenshot(u"live-4-analog"_qs);
    }

    // Work kept off the start (the window icon) waits for this: once, after a real frame.
    void firstFrameIsAnnouncedOnce() {
        seedBuiltInCities({u"Tokyo"_qs});
        // Only creates the app, so that the spy is connected before the window is first shown.
        createApp();
        QSignalSpy drawn(&app->mainWindow(), &MainWindow::firstFrameDrawn);
        // Runs the event loop with the window still hidden: nothing may be announced before a
        // frame.
        QTest::qWait(20);
        QCOMPARE(drawn.count(), 0);
        app->mainWindow().show();
        QTRY_COMPARE(drawn.count(), 1);
        // Forces a second paint, which must not announce a first frame again.
        app->mainWindow().repaint();
        QTest::qWait(20);
        QCOMPARE(drawn.count(), 1);
    }

    // The calendar store and its forty libraries wait for the first sheet, whatever was allowed.
    void aReturningUserStartsWithoutTheCalendarStore() {
        // Recorded before the launch, so the app starts as it would for someone who has already
        // allowed access.
        CalendarAccessRecord::besidePreferences(*prefs->store)
            .setAnswer(CalendarAccessRecord::Answer::allowed);
        start({u"New York"_qs, u"London"_qs});
        QTest::qWait(100);
        // Access is known from the record alone, while the store itself stays closed.
        QCOMPARE(app->calendarService().access(), CalendarService::Access::granted);
        QCOMPARE(app->calendarService().store().state(), CalendarStore::State::closed);
        // On Linux this lists every file mapped into the process, so a library pulled in by
        // another one would show up too.
        QFile maps(u"/proc/self/maps"_qs);
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("horlune-calendar"));
        QVERIFY(!mapped.contains("libecal"));
    }

    // "930" is read as 09:30 in the first city, New York; London is five hours ahead at 14:30,
    // hence the same day.
    void typingConvertsAndEscapeReturns() {
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs});
        QTest::keyClicks(&content(), u"930"_qs);
        QVERIFY(content().conversion().isConverting());
        QCOMPARE(shownInFirstCity(), u"09:30"_qs);
        QCOMPARE(content().clocks().first().relationText(), u"Entered time"_qs);
        QCOMPARE(content().clocks()[1].relationText(), u"Same day, +5HRS"_qs);
        QTest::keyClick(&app->mainWindow(), Qt::Key_Escape);
        QVERIFY(!content().conversion().isConverting());
        QCOMPARE(content().clocks().first().relationText(), u"Today, -6HRS"_qs);
        // Stopping right after a change records it at once.
        QCOMPARE(app->store().history().size(), 1);
    }

    // The field sits inside the content, so its keys would reach the converter if the content took
    // digits before the focused child did.
    void digitsInATextFieldStayThere() {
        start({u"New York"_qs});
        auto* field = new QLineEdit(&content());
        field->show();
        field->setFocus();
        QTest::keyClicks(field, u"930"_qs);
        QCOMPARE(field->text(), u"930"_qs);
        QVERIFY(!content().conversion().isConverting());
    }

    // Clicks move focus to buttons, the combo box and the scroll areas; the digits must follow.
    void digitsReachTheConverterWhereverFocusIs() {
        start({u"New York"_qs, u"London"_qs});
        // Gives the Recent pane a row, which the list below needs as a place to put the focus.
        app->store().record(test::utc(2025, 6, 10, 13, 0), builtIn(u"New York"_qs),
                            test::utc(2025, 6, 10, 13, 1));
        // Converting first makes the bar available, whose buttons and combo box are among the
        // widgets tried.
        content().startConverting();
        TimeConverterBar* bar = content().converterBar();
        const QList<QToolButton*> hourButtons = bar->findChildren<QToolButton*>();
        QCOMPARE(hourButtons.size(), 2);
        const std::pair<const char*, QWidget*> focused[]{
            {"content", &content()},
            {"analog switch", app->mainWindow().analogButton()},
            {"add city", app->mainWindow().addCityButton()},
            {"hour earlier", hourButtons[0]},
            {"hour later", hourButtons[1]},
            {"city menu", bar->findChild<QComboBox*>()},
            {"clocks area", content().analogGrid()->scrollArea()},
            {"pane's convert button", content().actionButtons()->convertButton()},
            {"pane's calendar button", content().actionButtons()->calendarButton()},
            {"recent row", content().historyView()->rows().first()},
        };
        int minute = 0;
        for (const auto& [name, widget] : focused) {
            widget->setFocus(Qt::MouseFocusReason);
            QVERIFY2(widget->hasFocus(), name);
            // Each widget gets its own time, 0801 up to 0810, so a time left over from the widget
            // before cannot pass for a new one.
            const QString typed = QString::asprintf("08%02d", ++minute);
            QTest::keyClicks(widget, typed);
            QVERIFY2(content().conversion().isConverting(), name);
            QCOMPARE(shownInFirstCity(), QString::asprintf("08:%02d", minute));
            // The digits are passed on without moving the focus, so the keyboard user stays where
            // they were.
            QVERIFY2(widget->hasFocus(), name);
        }
        // Four digits each time, so every entry started afresh; Backspace takes them back.
        QTest::keyClick(hourButtons[1], Qt::Key_Backspace);  // "080" is no time
        QCOMPARE(shownInFirstCity(), QString::asprintf("08:%02d", minute));
        // The last entry was "0810". One Backspace leaves "081", whose 81 minutes make no time, so
        // 08:10 stays; the second leaves "08", read as 08:00.
        QTest::keyClick(hourButtons[1], Qt::Key_Backspace);
        QCOMPARE(shownInFirstCity(), u"08:00"_qs);

        // The date-time field keeps digits typed into it; Ctrl+digit is nobody's time.
        auto* field = bar->findChild<QDateTimeEdit*>();
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(field, u"1234"_qs);
        QCOMPARE(shownInFirstCity(), u"08:00"_qs);
        content().setFocus();
        QTest::keyClick(&content(), Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(shownInFirstCity(), u"08:00"_qs);
    }

    void menuCommandsFollowTheWindow() {
        start({u"New York"_qs, u"London"_qs});
        ClockCommands& c = app->commands();
        // The commands act only on the set of actions they were last given, here those of this
        // window.
        c.setActions(content().clockActions());
        QVERIFY(c.convertAction()->isEnabled());
        QVERIFY(!c.showCurrentTimeAction()->isEnabled());
        QVERIFY(c.addToCalendarAction()->isEnabled());
        QCOMPARE(shownText(c.togglePaneAction()->text()), u"Hide Recent"_qs);

        c.convertAction()->trigger();
        QVERIFY(content().conversion().isConverting());
        QVERIFY(!c.convertAction()->isEnabled());
        QVERIFY(c.showCurrentTimeAction()->isEnabled());
        // Adding to the calendar is possible both with the current time and while converting; the
        // other two commands take turns.
        QVERIFY(c.addToCalendarAction()->isEnabled());

        c.togglePaneAction()->trigger();
        QCOMPARE(shownText(c.togglePaneAction()->text()), u"Show Recent"_qs);
        // The command changes the stored preference, not just the pane on screen.
        QVERIFY(!app->preferences().showHistory());

        // No main window in front: everything off, and the pane item reads "Hide".
        c.setActions(std::nullopt);
        for (QAction* a :
             {c.convertAction(), c.showCurrentTimeAction(), c.addToCalendarAction(), c.togglePaneAction()})
            QVERIFY(!a->isEnabled());
        QCOMPARE(shownText(c.togglePaneAction()->text()), u"Hide Recent"_qs);
        // The shortcuts stay assigned while the commands are disabled.
        QCOMPARE(c.convertAction()->shortcut(), QKeySequence(u"Ctrl+T"_qs));
        QCOMPARE(c.addToCalendarAction()->shortcut(), QKeySequence(u"Ctrl+Shift+E"_qs));
        QCOMPARE(c.togglePaneAction()->shortcut(), QKeySequence(u"Ctrl+Meta+I"_qs));
    }

    // A stored list that is empty is kept as it is: the default cities do not come back, and the
    // empty state takes the place of the clocks.
    void withoutCities() {
        start({});
        QVERIFY(content().emptyState()->isVisible());
        QVERIFY(!content().converterBar()->isVisible());
        QVERIFY(!content().actionButtons()->isVisible());
        // With no city there is no clock to convert from, so the digit is ignored.
        QTest::keyClicks(&content(), u"9"_qs);
        QVERIFY(!content().conversion().isConverting());
        ClockCommands& c = app->commands();
        c.setActions(content().clockActions());
        QVERIFY(!c.convertAction()->isEnabled());
        QVERIFY(!c.addToCalendarAction()->isEnabled());
        QVERIFY(!c.showCurrentTimeAction()->isEnabled());
        // The pane does not depend on any city, so its command stays on.
        QVERIFY(c.togglePaneAction()->isEnabled());
        screenshot(u"empty"_qs);
    }

    void contextMenu() {
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs});
        // Renamed before the menus are built, so the last one shows the custom name and also
        // offers the original.
        app->store().rename(builtIn(u"Tokyo"_qs), u"HQ"_qs);
        // The caller owns the menu. The city is given by its id, which a rename leaves alone:
        // Tokyo's id still finds the clock now called HQ.
        std::unique_ptr<QMenu> first(content().buildContextMenu(builtIn(u"New York"_qs).id()));
        QCOMPARE(actionTexts(first.get()),
                 (QStringList{u"Convert Time from New York"_qs, u"-"_qs, u"Rename\u2026"_qs,
                              u"Working Hours\u2026"_qs, u"-"_qs, u"Move Left (off)"_qs, u"Move Right"_qs,
                              u"-"_qs, u"Remove New York"_qs}));
        std::unique_ptr<QMenu> last(content().buildContextMenu(builtIn(u"Tokyo"_qs).id()));
        QCOMPARE(actionTexts(last.get()),
                 (QStringList{u"Convert Time from HQ"_qs, u"-"_qs, u"Rename\u2026"_qs,
                              u"Use Original Name (Tokyo)"_qs, u"Working Hours\u2026"_qs, u"-"_qs,
                              u"Move Left"_qs, u"Move Right (off)"_qs, u"-"_qs, u"Remove HQ"_qs}));

        {
            // What the menu shows, mnemonics taken out: a name's "&" stays.
            app->store().rename(builtIn(u"London"_qs), u"R&D"_qs);
            // An action's text marks mnemonics with "&", so a literal one has to be escaped there.
            // The icon text has the marks removed, which is what a user reads.
            std::unique_ptr<QMenu> named(content().buildContextMenu(builtIn(u"London"_qs).id()));
            QStringList shown;
            for (QAction* a : named->actions())
                if (a->text().contains(u"R&"_qs)) shown << a->iconText();
            QCOMPARE(shown, (QStringList{u"Convert Time from R&D"_qs, u"Remove R&D"_qs}));
            app->store().rename(builtIn(u"London"_qs), QString());
        }

        // New York goes from first to second, giving London, New York, Tokyo. The menu was built
        // before that.
        findAction(first.get(), u"Move Right"_qs)->trigger();
        QCOMPARE(app->store().cities()[1].name, u"New York"_qs);
        {
            // Mirrored right to left the first card is the rightmost: Move Left takes it on to
            // the next place, which lies leftwards; Move Right is off.
            content().setLayoutDirection(Qt::RightToLeft);
            // London is first now. Its Move Left leads to New York, London, Tokyo; the shift by -1
            // below puts London first again for the checks that follow.
            std::unique_ptr<QMenu> mirrored(content().buildContextMenu(builtIn(u"London"_qs).id()));
            QVERIFY(!findAction(mirrored.get(), u"Move Right"_qs)->isEnabled());
            findAction(mirrored.get(), u"Move Left"_qs)->trigger();
            QCOMPARE(app->store().cities()[1].name, u"London"_qs);
            content().setLayoutDirection(Qt::LeftToRight);
            app->store().shift(builtIn(u"London"_qs), -1);
            QCOMPARE(app->store().cities()[1].name, u"New York"_qs);
        }
        // Built before the moves, this menu still reaches Tokyo, now as then the third city.
        findAction(last.get(), u"Use Original Name (Tokyo)"_qs)->trigger();
        QVERIFY(!app->store().cities()[2].customName);
        // The label still says HQ although the custom name is gone: it was fixed when the menu was
        // built, while the action works on the city itself.
        findAction(last.get(), u"Convert Time from HQ"_qs)->trigger();
        QVERIFY(content().conversion().isConverting());
        QCOMPARE(content().conversion().referenceCity()->name, u"Tokyo"_qs);
        findAction(first.get(), u"Remove New York"_qs)->trigger();
        QCOMPARE(app->store().cities().size(), 2);

        // The menus belong to the window that is about to go.
        first.reset();
        last.reset();
        // Set before the restart, so the new window opens with the digital list, whose menu says
        // Up and Down in place of Left and Right.
        app->preferences().setClockStyle(ClockStyle::digital);
        start({u"Lima"_qs});
        std::unique_ptr<QMenu> single(content().buildContextMenu(builtIn(u"Lima"_qs).id()));
        // A single city is both first and last, so neither move is possible.
        QVERIFY(!findAction(single.get(), u"Move Up"_qs)->isEnabled());
        QVERIFY(!findAction(single.get(), u"Move Down"_qs)->isEnabled());
    }

    void clickingAClockWhileConverting() {
        start({u"New York"_qs, u"London"_qs});
        content().conversion().startConverting();
        // Taken before the click, to show that only the reference city changes and the moment on
        // display stays.
        const Instant shown = content().conversion().displayedInstant();
        Q_EMIT content().analogGrid()->clockClicked(builtIn(u"London"_qs).id());
        QCOMPARE(content().conversion().referenceCity()->name, u"London"_qs);
        QCOMPARE(content().conversion().displayedInstant(), shown);
    }

    void renameAlert() {
        start({u"New York"_qs, u"Tokyo"_qs});
        struct Case {
            QString typed;
            std::optional<QString> expected;
        };
        // Spaces around a name are trimmed, and an empty one takes the custom name away. The order
        // matters: the second case starts from HQ, so the field shows HQ while the placeholder
        // still says Tokyo.
        const Case cases[] = {{u"  HQ "_qs, u"HQ"_qs}, {u""_qs, std::nullopt}};
        for (const auto& [typed, expected] : cases) {
            const City tokyo = app->store().cities()[1];
            content().beginRename(tokyo);
            RenameCityDialog* dialog = content().renameDialog();
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"Rename City"_qs);
            QCOMPARE(dialog->field()->text(), tokyo.displayName());
            QCOMPARE(dialog->field()->placeholderText(), u"Tokyo"_qs);
            dialog->field()->setText(typed);
            QTest::keyClick(dialog->field(), Qt::Key_Return);
            QCOMPARE(app->store().cities()[1].customName, expected);
        }
        // Escape must discard the typed text. The loop ended without a custom name, so "Nope"
        // would show if it were kept.
        content().beginRename(app->store().cities()[1]);
        content().renameDialog()->field()->setText(u"Nope"_qs);
        QTest::keyClick(content().renameDialog()->field(), Qt::Key_Escape);
        QVERIFY(!app->store().cities()[1].customName);
    }

    void styleAndPanePersist() {
        // Eight cities fill the app, so the button for adding one is off and its tooltip gives the
        // reason.
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"Paris"_qs, u"Berlin"_qs,
               u"Dubai"_qs, u"Mumbai"_qs});
        QTest::mouseClick(app->mainWindow().digitalButton(), Qt::LeftButton);
        QCOMPARE(app->preferences().clockStyle(), ClockStyle::digital);
        QVERIFY(content().digitalList()->isVisible());
        QVERIFY(!app->mainWindow().addCityButton()->isEnabled());
        QCOMPARE(app->mainWindow().addCityButton()->toolTip(), u"Horlune shows up to 8 cities"_qs);
        screenshot(u"digital-8"_qs);

        QTest::mouseClick(app->mainWindow().paneButton(), Qt::LeftButton);
        // Polled, as the pane need not be hidden at the moment of the click.
        QTRY_VERIFY(!content().conversionPane()->isVisible());
        QCOMPARE(app->mainWindow().paneButton()->toolTip(),
                 u"Show the Recent pane (%1)"_qs.arg(
                     QKeySequence(u"Ctrl+Meta+I"_qs).toString(QKeySequence::NativeText)));

        // A fresh store on the same preferences, so the second launch sees only what the first one
        // saved.
        prefs->store = prefs->reopen();
        QVERIFY(launch());
        QVERIFY(app->mainWindow().digitalButton()->isChecked());
        QVERIFY(content().digitalList()->isVisible());
        QVERIFY(!content().conversionPane()->isVisible());
        content().togglePane();
        QTRY_VERIFY(content().conversionPane()->isVisible());
        // The pane was hidden at launch, yet it must open at its full width.
        QTRY_COMPARE(content().conversionPane()->width(), 270);
    }

    void daylightSavingScreens() {
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs});
        context->now_ = test::utc(2025, 3, 9, 12);
        QTest::keyClicks(&content(), u"230"_qs);
        // New York's clocks went from 02:00 to 03:00 that morning, so 02:30 never occurred and is
        // shown an hour later.
        QCOMPARE(shownInFirstCity(), u"03:30"_qs);
        screenshot(u"converting-spring-forward"_qs);
        QTest::keyClick(&app->mainWindow(), Qt::Key_Escape);
        context->now_ = test::utc(2025, 11, 2, 12);
        QTest::qWait(2100);  // the typed digits expire
        QTest::keyClicks(&content(), u"130"_qs);
        // Here 01:30 occurs twice, and either one reads the same.
        QCOMPARE(shownInFirstCity(), u"01:30"_qs);
        screenshot(u"converting-fall-back"_qs);
    }

    // Qt measures the editor once: a longer format than its first (the process locale's, or
    // before a switch to the 12-hour clock) was cut off.
    void timeEditorShowsItsWholeText() {
        // Qt's first format for the editor is that of the process's locale.
        QLocale::setDefault(QLocale(u"en_US"_qs));
        // Runs even when a failed check leaves the test early, so later tests get the system's
        // locale back.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs});
        // Run in this order on one editor. The last two differ only in the hour cycle, and the
        // text grows from 14 to 17 characters, which an editor measured for the shorter one would
        // cut off.
        const struct {
            QString locale;
            const char* shown;
        } cases[]{
            {u"en_GB"_qs, "11/06/2025 09:30"},
            {u"de_DE"_qs, "11.06.2025 09:30"},
            {u"ja_JP"_qs, "2025/06/11 9:30"},
            {SystemContext::withHourCycle(u"en_US"_qs, SystemContext::HourCycle::h23), "6/11/2025 9:30"},
            {u"en_US"_qs, "6/11/2025 9:30 AM"},
        };
        content().startConverting();  // the editor is made when first converting
        auto* field = content().converterBar()->findChild<QDateTimeEdit*>();
        QVERIFY(field);
        auto* text = field->findChild<QLineEdit*>();
        for (const auto& c : cases) {
            context->locale_ = c.locale;
            // Stopping and typing again starts a new conversion, which must take up the locale
            // just set.
            content().stopConverting();
            QTest::keyClicks(&content(), u"0930"_qs);
            // The second size is the narrowest the content allows, where the editor is most likely
            // to be squeezed.
            for (const QSize size :
                 {MainWindow::kDefaultSize, QSize(MainWindow::kMinimumContentSize.width(), 560)}) {
                app->mainWindow().resize(size);
                QTRY_COMPARE(app->mainWindow().size(), size);
                QCOMPARE(text->text(), QString::fromUtf8(c.shown));
                // As wide as an editor made for this format asks to be.
                QDateTimeEdit fresh;
                // A new editor with the same locale and format serves as the measure, so no pixel
                // width depends on the font.
                fresh.setLocale(field->locale());
                fresh.setDisplayFormat(field->displayFormat());
                QTRY_VERIFY2(field->width() >= fresh.sizeHint().width(), qPrintable(c.locale));
                // Also checks the text itself, since the editor's width includes its frame and
                // buttons.
                QVERIFY2(text->fontMetrics().horizontalAdvance(text->text()) < text->width(),
                         qPrintable(c.locale));
            }
            // The part after "@" is dropped from the name and marked by "-24h" instead, so the two
            // en_US cases do not overwrite each other's picture.
            screenshot(u"time-editor-"_qs + c.locale.section(u'@', 0, 0) +
                       (c.locale.contains(u'@') ? u"-24h"_qs : QString()));
        }
    }

    void darkAppearanceAppliesAtOnce() {
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs});
        app->preferences().setAppearance(AppAppearance::dark);
        // The application's palette must change within the call; the widgets get up to half a
        // second to take it over. Lightness runs from 0 to 255.
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 80);
        QTRY_VERIFY_WITH_TIMEOUT(app->mainWindow().palette().color(QPalette::Window).lightness() < 80, 500);
        QTRY_VERIFY_WITH_TIMEOUT(content().palette().color(QPalette::WindowText).lightness() > 200, 500);
        screenshot(u"dark"_qs);
        // The checked clock style stands out in the accent color, in the dark as in the light.
        const auto checkedStandsOut = [this] {
            // Reads the palettes afresh on each poll, so it can be used again after the switch to
            // light.
            const QColor checked = app->mainWindow().analogButton()->palette().color(QPalette::Button);
            const QColor unchecked = app->mainWindow().digitalButton()->palette().color(QPalette::Button);
            return app->mainWindow().analogButton()->isChecked() &&
                   checked == app->mainWindow().palette().color(QPalette::Highlight) && unchecked != checked;
        };
        QTRY_VERIFY_WITH_TIMEOUT(checkedStandsOut(), 500);
        app->preferences().setAppearance(AppAppearance::light);
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > 200);
        QTRY_VERIFY_WITH_TIMEOUT(checkedStandsOut(), 500);
        // The palette belongs to the QApplication, which outlives this test's window, so the
        // explicit choice is withdrawn at the end.
        app->preferences().setAppearance(AppAppearance::system);
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
