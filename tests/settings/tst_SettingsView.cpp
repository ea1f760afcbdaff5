/*
 * Drives the settings window of a running app with real clicks, keys and drops, and checks that
 * the store, the preferences and the main window agree with it. Each test gets a fresh fixture
 * from init(), and start() seeds the cities, launches the app and opens the window. From there
 * changes are made on one side and read on the other: a control is used and the store checked, or
 * the store is changed and the view checked. Helpers look widgets and rows up again on each call,
 * because windows are deleted and rows move during a test. Where the app finishes its work in the
 * event loop, the test waits with QTRY or qWaitFor.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "clocks/WorkingHoursDialog.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "picker/CityPickerView.h"
#include "platform/PreferencesStore.h"
#include "settings/CitiesSettingsView.h"
#include "settings/CityListModel.h"
#include "settings/CitySettingsRow.h"
#include "settings/GeneralSettingsView.h"
#include "settings/SettingsView.h"
#include "support/AppFixture.h"
#include "support/BuiltInCities.h"
#include "support/Menus.h"
#include "support/Screenshot.h"
#include "time/TickSource.h"
#include "ui/SegmentedControl.h"
#include "ui/TimeField.h"
#include "window/ContentView.h"

using namespace horlune;

namespace {

using test::builtIn;

// Uses displayName(), so a renamed city appears under its custom name. The order of the list is
// kept, which lets callers check order and content in one comparison.
QStringList displayNames(const QList<City>& cities) {
    QStringList out;
    for (const City& c : cities) out << c.displayName();
    return out;
}

}  // namespace

// QObject must stay the first base, as moc requires. Qt Test runs the private slots as tests, with
// init() and cleanup() around each; helpers belong in the plain private section or they would be
// run as tests too.
class SettingsViewTest : public QObject, private test::AppFixture {
    Q_OBJECT

private:
    // Cities are seeded before launch(), so the app starts with them in its store. The wait
    // matters to the tests that click: the window has to be on screen first.
    void start(const QStringList& cities) {
        seedBuiltInCities(cities);
        QVERIFY(launch());
        app->showSettings();
        QVERIFY(QTest::qWaitForWindowExposed(settings()));
    }
    // Asks the app each time instead of keeping a pointer, because some tests delete or close the
    // window and then open a new one.
    SettingsView* settings() { return app->settingsWindow(); }
    GeneralSettingsView* general() { return settings()->general(); }
    // Brings the Cities tab to the front as a side effect, so its widgets are visible and can be
    // clicked. row(), name() and select() go through here and switch the tab too; general() does
    // not switch back.
    CitiesSettingsView* cities() {
        settings()->tabs()->setCurrentWidget(settings()->cities());
        return settings()->cities();
    }
    // Made anew for each use: a plain QModelIndex must not be kept across changes to the model,
    // and these tests reorder and remove rows.
    QModelIndex row(int r) { return cities()->model()->index(r); }
    QString name(int r) { return row(r).data().toString(); }
    // The name field of a row, opened by clicking the name as a user does.
    QLineEdit* openField(int r) {
        // The pause of a person between two clicks: the view forgets the editor it just closed.
        QApplication::processEvents();
        // The click is aimed with the row's own layout: nameRect() gives the place of the name
        // within the row's rectangle. It goes to the viewport, since visualRect() is in viewport
        // coordinates and that is where an item view takes its mouse events.
        QListView* list = cities()->list();
        QStyleOptionViewItem option;
        option.rect = list->visualRect(row(r));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          CitySettingsRow::nameRect(option, row(r)).center());
        // The editor counts as open once the view has a widget at that index. Callers get null if
        // it does not appear in time, is no line edit or never takes the focus, so they must check
        // before using it.
        if (!QTest::qWaitFor([&] { return list->indexWidget(row(r)) != nullptr; })) return nullptr;
        auto* field = qobject_cast<QLineEdit*>(list->indexWidget(row(r)));
        // A field that never takes the focus is as good as none to the person typing.
        if (field && !QTest::qWaitFor([&] { return field->hasFocus(); })) return nullptr;
        return field;
    }
    // Selects through the selection model, not by a click, because a click on the name would also
    // open its field. ClearAndSelect leaves this row as the only one selected.
    void select(int r) {
        cities()->list()->selectionModel()->select(row(r), QItemSelectionModel::ClearAndSelect);
    }
    QStringList shownInMainWindow() {
        QStringList out;
        for (const CityClock& c : app->mainWindow().content()->clocks()) out << c.city.displayName();
        return out;
    }
    void screenshot(QWidget* w, const QString& name) { QVERIFY(test::saveScreenshot(w, name)); }

private Q_SLOTS:
    void init() {
        // Wednesday 2025-06-11, 14:20:42 in New York.
        setUp(test::utc(2025, 6, 11, 18, 20, 42), u"America/New_York"_qs, u"en_US"_qs);
    }
    void cleanup() { tearDown(); }

    void openedFromTheMenu() {
        start({u"New York"_qs});
        // start() has already opened the window. Deleting it makes the menu action create one, so
        // the checks below are about the action.
        delete settings();
        QAction* open = app->mainWindow().settingsAction();
        QCOMPARE(test::shownText(open->text()), u"Settings\u2026"_qs);
        QCOMPARE(open->shortcut(), QKeySequence(u"Ctrl+,"_qs));
        open->trigger();
        QVERIFY(settings());
        QVERIFY(QTest::qWaitForWindowExposed(settings()));
        QCOMPARE(settings()->width(), SettingsView::kWidth);
        QCOMPARE(settings()->tabs()->count(), 2);
        QCOMPARE(test::shownText(settings()->tabs()->tabText(0)), u"General"_qs);
        QCOMPARE(test::shownText(settings()->tabs()->tabText(1)), u"Cities"_qs);
        // Only one settings window.
        SettingsView* first = settings();
        open->trigger();
        // The same pointer shows that a second trigger reuses the open window instead of building
        // another.
        QCOMPARE(settings(), first);
        QCOMPARE(general()->height(), GeneralSettingsView::kFormHeight);
        screenshot(settings(), u"settings-general"_qs);
    }

    void pickersFollowThePreferencesBothWays() {
        start({u"New York"_qs});
        SegmentedControl* appearance = general()->appearancePicker();
        SegmentedControl* style = general()->stylePicker();
        QCOMPARE(appearance->segment(0)->text(), u"System"_qs);
        QCOMPARE(appearance->segment(1)->text(), u"Light"_qs);
        QCOMPARE(appearance->segment(2)->text(), u"Dark"_qs);
        QCOMPARE(style->segment(0)->text(), u"Analog"_qs);
        QCOMPARE(style->segment(1)->text(), u"Digital"_qs);
        QCOMPARE(style->segment(2)->text(), u"Planner"_qs);
        QCOMPARE(appearance->currentIndex(), 0);
        QCOMPARE(style->currentIndex(), 0);

        // First direction: a click on a segment reaches the preferences, and for the style also
        // the buttons of the main window. The segments stand in the order checked above, so index
        // 2 is Dark and, below, Planner.
        QTest::mouseClick(appearance->segment(2), Qt::LeftButton);
        QCOMPARE(app->preferences().appearance(), AppAppearance::dark);
        QTest::mouseClick(style->segment(1), Qt::LeftButton);
        QCOMPARE(app->preferences().clockStyle(), ClockStyle::digital);
        QVERIFY(app->mainWindow().digitalButton()->isChecked());

        QTest::mouseClick(style->segment(2), Qt::LeftButton);
        QCOMPARE(app->preferences().clockStyle(), ClockStyle::planner);
        QVERIFY(app->mainWindow().plannerButton()->isChecked());
        // The other direction: a button in the main window, then a preference set in code, must
        // move the pickers here.
        QTest::mouseClick(app->mainWindow().analogButton(), Qt::LeftButton);
        QCOMPARE(style->currentIndex(), 0);
        app->preferences().setAppearance(AppAppearance::light);
        QCOMPARE(appearance->currentIndex(), 1);
        // Puts the appearance back to System, the value the test began with.
        app->preferences().setAppearance(AppAppearance::system);
    }

    void resetAsksFirst() {
        // What follows moves each setting away from its default, since a reset could not be seen
        // on a value that already had it.
        start({u"Lima"_qs, u"Tokyo"_qs});
        app->store().rename(builtIn(u"Tokyo"_qs), u"HQ"_qs);
        app->store().record(context->now_, builtIn(u"Lima"_qs), context->now_);
        app->preferences().setAppearance(AppAppearance::dark);
        app->preferences().setClockStyle(ClockStyle::digital);
        app->preferences().setShowHistory(false);
        app->preferences().setConversionPaneWidth(320);
        // Minutes after midnight: 1320 to 360 is a night shift, 22:00 to 6:00, whose end is
        // smaller than its start.
        app->store().setWorkingHours(builtIn(u"Lima"_qs), {22 * 60, 6 * 60});
        const QList<City> before = app->store().cities();

        QCOMPARE(test::shownText(general()->resetButton()->text()), u"Reset to Defaults\u2026"_qs);
        // Cancel has to come first. Its checks need the changed state still in place, and Reset
        // then wipes that same state.
        for (const QString& choice : {u"Cancel"_qs, u"Reset"_qs}) {
            QTest::mouseClick(general()->resetButton(), Qt::LeftButton);
            // The click returns while the box is still open, so the box must not block in a loop
            // of its own; otherwise the test could not read it or press its buttons.
            QMessageBox* box = general()->resetConfirmation();
            QVERIFY(box);
            QCOMPARE(box->text(), u"Reset Horlune to its defaults?"_qs);
            QCOMPARE(
                box->informativeText(),
                u"Your cities will be replaced with the default four (including any names, working hours and "
                "working days you gave them), Recent times will be cleared, and appearance, clock style and "
                "the Recent pane will go "
                "back to their defaults. Events already added to Calendar are not affected."_qs);
            if (choice == u"Reset"_qs) screenshot(box, u"settings-reset-confirmation"_qs);
            QAbstractButton* button = nullptr;
            // The button is found by its visible text, as a user finds it. If the wording changes,
            // button stays null and the check below stops the test.
            for (QAbstractButton* b : box->buttons())
                if (test::shownText(b->text()) == choice) button = b;
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
            // Waits until the box is gone, so that the second round does not pick up the first
            // one's box.
            QTRY_VERIFY(!general()->resetConfirmation());
            if (choice == u"Cancel"_qs) {
                QCOMPARE(app->store().cities(), before);
                QCOMPARE(app->store().history().size(), 1);
                QCOMPARE(app->preferences().appearance(), AppAppearance::dark);
            }
        }
        QCOMPARE(app->store().cities(), ClockStore::defaultCities());
        QVERIFY(app->store().history().isEmpty());
        QCOMPARE(app->preferences().appearance(), AppAppearance::system);
        QCOMPARE(app->preferences().clockStyle(), ClockStyle::analog);
        QVERIFY(app->preferences().showHistory());
        QCOMPARE(app->preferences().conversionPaneWidth(), 270.0);
        // The key has to be gone from the stored preferences, not merely hold default values. The
        // loop over InterfacePreferences::keys() below asks the same of the interface settings.
        QVERIFY(!prefs->store->contains(ClockStore::kWorkingHoursKey));
        QCOMPARE(app->store().workingHours(builtIn(u"Lima"_qs)), WorkingHours{});
        QCOMPARE(general()->appearancePicker()->currentIndex(), 0);
        QCOMPARE(general()->stylePicker()->currentIndex(), 0);
        for (const QString& key : InterfacePreferences::keys()) QVERIFY(!prefs->store->contains(key));
        // The main window follows at once.
        QCOMPARE(shownInMainWindow(), displayNames(ClockStore::defaultCities()));
    }

    void listShowsTheStoreInOrder() {
        start({u"Lima"_qs, u"Tokyo"_qs, u"Paris"_qs});
        app->store().rename(builtIn(u"Tokyo"_qs), u"HQ"_qs);
        QCOMPARE(cities()->model()->rowCount(), 3);
        QCOMPARE(cities()->countLabel()->text(), u"3 of 8 cities"_qs);
        QCOMPARE(cities()->hintLabel()->text(),
                 u"Drag to reorder. Click a name to rename it; clear it to use the original name."_qs);
        QCOMPARE(cities()->list()->height(), CitiesSettingsView::kListHeight);
        QVERIFY(cities()->list()->alternatingRowColors());
        struct Row {
            QString name, caption, time;
        };
        // 18:20 UTC in each place: Lima at UTC-5, Tokyo at UTC+9, where it is already Thursday,
        // and Paris at UTC+2 in summer. A renamed city moves its original name into the caption,
        // before the country.
        const Row expected[] = {
            {u"Lima"_qs, u"Peru"_qs, u"1:20 PM"_qs},
            {u"HQ"_qs, u"Tokyo \u00b7 Japan"_qs, u"3:20 AM"_qs},
            {u"Paris"_qs, u"France"_qs, u"8:20 PM"_qs},
        };
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(name(r), expected[r].name);
            QCOMPARE(row(r).data(CityListModel::captionRole).toString(), expected[r].caption);
            QCOMPARE(row(r).data(CityListModel::timeRole).toString(), expected[r].time);
        }
        select(2);
        screenshot(settings(), u"settings-cities"_qs);

        // Times follow the minute, and only the minute.
        QSignalSpy changed(cities()->model(), &QAbstractItemModel::dataChanged);
        // The clock starts at 14:20:42. Ten seconds later it is 14:20:52, the same minute, so no
        // signal. Ten more make 14:21:02, and one dataChanged covers all three rows.
        context->now_ += 10;
        Q_EMIT app->ticks().tick(context->now_);
        QCOMPARE(changed.count(), 0);
        context->now_ += 10;
        Q_EMIT app->ticks().tick(context->now_);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(row(0).data(CityListModel::timeRole).toString(), u"1:21 PM"_qs);
    }

    void addButtonFollowsTheLimit() {
        // Seven cities, one below the limit of eight, so that a single add() reaches it.
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"Paris"_qs, u"Berlin"_qs,
               u"Dubai"_qs});
        QToolButton* add = cities()->addButton();
        QCOMPARE(add->accessibleName(), u"Add City"_qs);
        QCOMPARE(add->size(), QSize(22, 18));
        QVERIFY(add->isEnabled());
        QCOMPARE(add->toolTip(), u"Add a city"_qs);
        app->store().add(builtIn(u"Mumbai"_qs));
        QVERIFY(!add->isEnabled());
        QCOMPARE(add->toolTip(), u"You can show up to 8 cities"_qs);
        QCOMPARE(cities()->countLabel()->text(), u"8 of 8 cities"_qs);
        // Makes room again, since the picker below needs an enabled button to open and a free
        // place to add to.
        app->store().remove(builtIn(u"Mumbai"_qs));

        // The picker opens as a sheet of the settings window.
        QTest::mouseClick(add, Qt::LeftButton);
        CityPickerView* picker = cities()->cityPicker();
        QVERIFY(picker);
        QCOMPARE(picker->parentWidget(), settings());
        QCOMPARE(picker->windowModality(), Qt::WindowModal);
        // Return takes the match for the typed text without a click on it. The city goes to the
        // end of the list, row 7, and the limit is reached once more.
        QTest::keyClicks(picker->searchField(), u"Lima"_qs);
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        QTRY_VERIFY(!cities()->cityPicker());
        QCOMPARE(app->store().cities().last().name, u"Lima"_qs);
        QCOMPARE(name(7), u"Lima"_qs);
        QVERIFY(!add->isEnabled());
    }

    void workingHoursOfTheSelectedCity() {
        start({u"Lima"_qs, u"Jerusalem"_qs});
        QPushButton* hours = cities()->workingHoursButton();
        QCOMPARE(test::shownText(hours->text()), u"Working Hours\u2026"_qs);
        QVERIFY(!hours->isEnabled());
        select(1);
        QVERIFY(hours->isEnabled());
        QTest::mouseClick(hours, Qt::LeftButton);
        auto* dialog = settings()->findChild<WorkingHoursDialog*>();
        QVERIFY(dialog);
        // Jerusalem's country works Sunday to Thursday.
        QStringList checked;
        // Collects the checked days in the order of the buttons, so the comparison also fixes that
        // the week starts on Sunday here.
        for (QToolButton* b : dialog->dayButtons())
            if (b->isChecked()) checked << b->text();
        QCOMPARE(checked, (QStringList{u"Sun"_qs, u"Mon"_qs, u"Tue"_qs, u"Wed"_qs, u"Thu"_qs}));
        dialog->startField()->setTime(QTime(8, 30));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // Start is 8 * 60 + 30 = 510 minutes. The end was not touched and keeps its default of
        // 17:00, and Lima, which was not selected, keeps the default hours.
        QCOMPARE(app->store().workingHours(builtIn(u"Jerusalem"_qs)), (WorkingHours{8 * 60 + 30, 17 * 60}));
        QCOMPARE(app->store().workingHours(builtIn(u"Lima"_qs)), WorkingHours{});
    }

    void removeNeedsASelection() {
        start({u"Lima"_qs, u"Tokyo"_qs, u"Paris"_qs});
        QToolButton* remove = cities()->removeButton();
        QCOMPARE(remove->accessibleName(), u"Remove City"_qs);
        QCOMPARE(remove->toolTip(), u"Remove the selected city"_qs);
        QVERIFY(!remove->isEnabled());
        // A click on a disabled button must do nothing: all three cities are still there.
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(app->store().cities().size(), 3);

        select(1);
        QVERIFY(remove->isEnabled());
        // The selection is a city's id, not a row number, which is what lets it follow a city when
        // rows move.
        QCOMPARE(cities()->selection(), builtIn(u"Tokyo"_qs).id());
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(displayNames(app->store().cities()), (QStringList{u"Lima"_qs, u"Paris"_qs}));
        QCOMPARE(shownInMainWindow(), (QStringList{u"Lima"_qs, u"Paris"_qs}));
        // After a removal nothing is selected, rather than the next row, so a second click can't
        // remove another city by accident.
        QVERIFY(!cities()->selection());
        QVERIFY(!remove->isEnabled());

        // The Delete key does the same while the list has focus.
        settings()->activateWindow();
        // The list can only take the keyboard focus in an active window, and the Delete key below
        // goes to the list.
        QVERIFY(QTest::qWaitForWindowActive(settings()));
        cities()->list()->setFocus();
        select(0);
        QTest::keyClick(cities()->list(), Qt::Key_Delete);
        QCOMPARE(displayNames(app->store().cities()), QStringList{u"Paris"_qs});
        QVERIFY(!cities()->selection());

        // Clicking a name selects its row as well as opening its field.
        QVERIFY(openField(0));
        QCOMPARE(cities()->selection(), builtIn(u"Paris"_qs).id());
    }

    void renameInPlace() {
        start({u"Lima"_qs, u"Tokyo"_qs});
        settings()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(settings()));
        QListView* list = cities()->list();

        QLineEdit* tokyo = openField(1);
        QVERIFY(tokyo);
        QCOMPARE(tokyo->text(), u"Tokyo"_qs);
        // The placeholder is the original name, so an emptied field already shows what clearing it
        // will bring back.
        QCOMPARE(tokyo->placeholderText(), u"Tokyo"_qs);
        tokyo->selectAll();
        // The blanks around the name are dropped before it is stored: "  HQ " becomes "HQ".
        QTest::keyClicks(tokyo, u"  HQ "_qs);
        QTest::keyClick(tokyo, Qt::Key_Return);
        QCOMPARE(app->store().cities()[1].customName, std::optional(u"HQ"_qs));
        // The view removes its editor a little after Return, so this waits. The store, checked
        // just above, has the name at once.
        QTRY_VERIFY(!list->indexWidget(row(1)));
        QCOMPARE(name(1), u"HQ"_qs);
        QCOMPARE(row(1).data(CityListModel::captionRole).toString(), u"Tokyo \u00b7 Japan"_qs);
        QCOMPARE(shownInMainWindow(), (QStringList{u"Lima"_qs, u"HQ"_qs}));

        // Cleared: the original name is back in the row and on the clock.
        tokyo = openField(1);
        QVERIFY(tokyo);
        QCOMPARE(tokyo->text(), u"HQ"_qs);
        // An empty field means no custom name. The store then holds nullopt, not an empty string,
        // and the caption goes back to the country alone.
        tokyo->clear();
        QTest::keyClick(tokyo, Qt::Key_Return);
        QVERIFY(!app->store().cities()[1].customName);
        QCOMPARE(name(1), u"Tokyo"_qs);
        QCOMPARE(row(1).data(CityListModel::captionRole).toString(), u"Japan"_qs);
        QCOMPARE(shownInMainWindow(), (QStringList{u"Lima"_qs, u"Tokyo"_qs}));

        // Typing and moving on stores the name without Return.
        QLineEdit* lima = openField(0);
        QVERIFY(lima);
        lima->selectAll();
        QTest::keyClicks(lima, u"Home"_qs);
        // Typing alone stores nothing; the name is committed when the field loses the focus to the
        // list.
        QVERIFY(!app->store().cities()[0].customName);
        list->setFocus();
        QTRY_COMPARE(app->store().cities()[0].customName, std::optional(u"Home"_qs));
        QCOMPARE(name(0), u"Home"_qs);

        // Escape gives the typing up.
        tokyo = openField(1);
        QVERIFY(tokyo);
        tokyo->selectAll();
        QTest::keyClicks(tokyo, u"Nope"_qs);
        QTest::keyClick(tokyo, Qt::Key_Escape);
        QTRY_VERIFY(!list->indexWidget(row(1)));
        QVERIFY(!app->store().cities()[1].customName);
        QCOMPARE(name(1), u"Tokyo"_qs);

        // A rename elsewhere shows at once.
        app->store().rename(app->store().cities()[1], u"Office"_qs);
        QCOMPARE(name(1), u"Office"_qs);
    }

    void dragReorders() {
        start({u"Lima"_qs, u"Tokyo"_qs, u"Paris"_qs, u"Sydney"_qs});
        CityListModel* model = cities()->model();
        // Dropped between rows: the destination is the gap before the given row.
        struct Case {
            int dragged, destination;
            QStringList order;
        };
        // Each case starts from the order the one before left. Lima dropped before row 2 lands
        // between Tokyo and Paris; -1 stands for no row and puts Tokyo at the end. Dropping Paris
        // in the gap before itself changes nothing but is still accepted.
        const Case cases[] = {
            {0, 2, {u"Tokyo"_qs, u"Lima"_qs, u"Paris"_qs, u"Sydney"_qs}},
            {3, 0, {u"Sydney"_qs, u"Tokyo"_qs, u"Lima"_qs, u"Paris"_qs}},
            {1, -1, {u"Sydney"_qs, u"Lima"_qs, u"Paris"_qs, u"Tokyo"_qs}},  // below the last row
            {2, 2, {u"Sydney"_qs, u"Lima"_qs, u"Paris"_qs, u"Tokyo"_qs}},   // onto itself
        };
        for (const Case& c : cases) {
            // mimeData() hands its object to the caller, who must delete it; the drop only borrows
            // it.
            std::unique_ptr<QMimeData> data(model->mimeData({row(c.dragged)}));
            QVERIFY(model->dropMimeData(data.get(), Qt::MoveAction, c.destination, 0, {}));
            QCOMPARE(displayNames(app->store().cities()), c.order);
            QCOMPARE(shownInMainWindow(), c.order);
            for (int r = 0; r < 4; ++r) QCOMPARE(name(r), c.order[r]);
        }
        // A move through the view keeps the moved row selected.
        select(0);
        // The destination counts rows as they are before the move: Sydney leaves row 0 for the gap
        // before row 3, Tokyo, and ends up at row 2. The selection goes with it.
        QVERIFY(model->moveRows({}, 0, 1, {}, 3));
        QCOMPARE(displayNames(app->store().cities()),
                 (QStringList{u"Lima"_qs, u"Paris"_qs, u"Sydney"_qs, u"Tokyo"_qs}));
        QCOMPARE(cities()->selection(), builtIn(u"Sydney"_qs).id());
        // A row moved to the gap before itself is refused with false, as Qt's moveRows() rules
        // ask, while the same drop above returned true.
        QVERIFY(!model->moveRows({}, 1, 1, {}, 1));

        // A real drop on the list's viewport, between the first and second rows.
        cities()->list()->selectionModel()->clear();
        std::unique_ptr<QMimeData> data(model->mimeData({row(3)}));
        // Two pixels below the top edge of the second row is close enough to count as the gap
        // above it, not as a drop on the row. Tokyo, dragged from row 3, therefore lands at row 1.
        const QRect second = cities()->list()->visualRect(row(1));
        QDropEvent drop(QPointF(second.center().x(), second.top() + 2), Qt::MoveAction, data.get(),
                        Qt::LeftButton, Qt::NoModifier);
        // The events go out in the order of a real drag: enter, move, drop. sendEvent() delivers
        // each before it returns, so the new order can be checked straight away. They share the
        // data object, which must outlive them all.
        QDragEnterEvent enter(drop.position().toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(cities()->list()->viewport(), &enter);
        QDragMoveEvent move(drop.position().toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(cities()->list()->viewport(), &move);
        QApplication::sendEvent(cities()->list()->viewport(), &drop);
        QCOMPARE(displayNames(app->store().cities()),
                 (QStringList{u"Lima"_qs, u"Tokyo"_qs, u"Paris"_qs, u"Sydney"_qs}));
    }

    void changesInTheMainWindowShowHere() {
        start({u"Lima"_qs, u"Tokyo"_qs});
        app->mainWindow().content()->buildContextMenu(builtIn(u"Lima"_qs).id());
        app->store().remove(builtIn(u"Lima"_qs));
        QCOMPARE(cities()->model()->rowCount(), 1);
        QCOMPARE(name(0), u"Tokyo"_qs);
        QCOMPARE(cities()->countLabel()->text(), u"1 of 8 cities"_qs);
        // A city that comes back is added at the end, so Lima is now below Tokyo.
        app->store().add(builtIn(u"Lima"_qs));
        QCOMPARE(name(1), u"Lima"_qs);

        // The selected city stays selected through changes made elsewhere.
        select(1);
        // Shifting by -1 moves Lima up from row 1 to row 0. Both the stored id and the highlighted
        // row must follow, or the remove button would act on a different city from the one shown
        // as selected.
        app->store().shift(builtIn(u"Lima"_qs), -1);  // a reorder in the main window
        QCOMPARE(cities()->selection(), builtIn(u"Lima"_qs).id());
        QVERIFY(cities()->list()->selectionModel()->isRowSelected(0));
        QVERIFY(cities()->removeButton()->isEnabled());
        app->store().add(builtIn(u"Paris"_qs));  // a city added from the picker
        QCOMPARE(cities()->selection(), builtIn(u"Lima"_qs).id());
        app->store().remove(builtIn(u"Lima"_qs));  // gone: nothing selected
        QVERIFY(!cities()->selection());
        QVERIFY(!cities()->removeButton()->isEnabled());
    }

    void closingForgetsTheViewState() {
        start({u"Lima"_qs, u"Tokyo"_qs});
        select(1);
        settings()->close();
        // Closing deletes the window, but not necessarily before close() returns, so the test
        // waits for settings() to become null. The window opened next is a new one and starts with
        // nothing selected.
        QTRY_VERIFY(!settings());
        app->showSettings();
        QVERIFY(QTest::qWaitForWindowExposed(settings()));
        QVERIFY(!cities()->selection());
    }
};

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// moc output, required because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(SettingsViewTest)
#include "tst_SettingsView.moc"
