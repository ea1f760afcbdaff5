// The add-to-calendar sheet against Evolution Data Server on a private session bus (the
// test runs inside support/with-private-bus.sh): access, saving, errors, the confirmation.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "calendar/AddToCalendarView.h"
#include "calendar/CalendarService.h"
#include "calendar/CalendarSheetPresenter.h"
#include "model/ClockStore.h"
#include "support/BuiltInCities.h"
#include "support/Menus.h"
#include "support/PinnedSystemContext.h"
#include "support/Screenshot.h"
#include "support/SeedCities.h"
#include "support/SourceRegistryClient.h"
#include "support/TempPreferences.h"
#include "window/ContentView.h"

using namespace horlune;
using test::SourceRegistryClient;

namespace {

constexpr int kPatience = 20000;  // ms; only ever reached when something is broken

using test::builtIn;

// Flattens the picker into one list, so a single comparison checks grouping, order and names
// together. A row that can't be selected counts as a group header and gets a "# " prefix: a header
// "On This Computer" over "Personal" gives "# On This Computer", "Personal".
QStringList pickerEntries(QComboBox* picker) {
    QStringList entries;
    for (int i = 0; i < picker->count(); ++i) {
        const bool header = !(picker->model()->flags(picker->model()->index(i, 0)) & Qt::ItemIsSelectable);
        entries << (header ? QStringLiteral("# ") : QString()) + picker->itemText(i);
    }
    return entries;
}

}  // namespace

// Each case gets a fresh context, folder and access record from init(), but the calendar store
// outlives the cases. Qt Test runs the slots in the order they are declared, and a calendar one
// case creates is still there for the next, so moving or adding a case can change what the picker
// lists.
class AddToCalendarStoreTest : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture: made in init() and deleted last in cleanup().
    test::PinnedSystemContext* context = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<CalendarService> service;
    // The access question's reply callback, kept so that a case decides when and how to answer.
    // Empty until the service has asked; calling it before then throws.
    std::function<void(bool)> pendingAnswer;
    // How often the service has asked for access in this case.
    int asked = 0;
    QList<City> cities;

    // Names the same file in the case's temporary folder on every call, so an answer written by
    // one case can't reach another.
    CalendarAccessRecord record() const {
        return CalendarAccessRecord(dir->filePath(QStringLiteral("access.conf")));
    }
    // Stores the answer before the service is built from the record, so the service starts as it
    // would after an earlier run. The prompt only counts and keeps the callback, which leaves the
    // question open until the case calls pendingAnswer.
    void startService(CalendarAccessRecord::Answer answer) {
        CalendarAccessRecord r = record();
        r.setAnswer(answer);
        service = std::make_unique<CalendarService>(r);
        service->setAccessPrompt([this](std::function<void(bool)> a) {
            ++asked;
            pendingAnswer = std::move(a);
        });
    }
    // Null when the window is never exposed. The extra round of events lets work queued by showing
    // the sheet run before the caller looks at it. The caller owns the sheet, which goes at the
    // end of the case, before cleanup() drops the service.
    std::unique_ptr<AddToCalendarView> open(const EventDraft& draft) {
        auto view = std::make_unique<AddToCalendarView>(draft, cities, *service);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
        QCoreApplication::processEvents();
        return view;
    }
    // Allowed, and the store has listed its calendars.
    std::unique_ptr<AddToCalendarView> openAllowed(const EventDraft& draft) {
        startService(CalendarAccessRecord::Answer::allowed);
        auto view = open(draft);
        // A chosen calendar is the sign that the listing has arrived. A timeout gives null, which
        // is why the cases check the result with QVERIFY(view) first.
        if (!QTest::qWaitFor([&] { return view->calendarID().has_value(); }, kPatience)) return nullptr;
        return view;
    }
    // Midnight UTC on 11 June is 09:00 the same day in Tokyo.
    EventDraft draft() { return EventDraft(test::utc(2025, 6, 11, 0), builtIn(QStringLiteral("Tokyo"))); }
    void screenshot(QWidget* w, const QString& name) { QVERIFY(test::saveScreenshot(w, name)); }

private Q_SLOTS:
    void init() {
        // 18:20 UTC is 20:20 in Berlin, on summer time. The fixed locale matters too, as the cases
        // compare English texts word for word.
        context = new test::PinnedSystemContext(test::utc(2025, 6, 11, 18, 20),
                                                QStringLiteral("Europe/Berlin"), QStringLiteral("en_US"));
        dir = std::make_unique<QTemporaryDir>();
        asked = 0;
        pendingAnswer = nullptr;
        cities = {builtIn(QStringLiteral("New York")), builtIn(QStringLiteral("London")),
                  builtIn(QStringLiteral("Tokyo"))};
    }
    void cleanup() {
        // Undone in reverse: the service goes before the folder that holds its access record, and
        // the pinned context goes last.
        service.reset();
        dir.reset();
        delete context;
    }

    void allowingShowsThePickerWithTheDefault() {
        startService(CalendarAccessRecord::Answer::notAsked);
        auto view = open(draft());
        QCOMPARE(asked, 1);
        // Nobody has called pendingAnswer yet, so the sheet has to stay on the question.
        QCOMPARE(view->calendarRow(), AddToCalendarView::CalendarRow::askAccess);
        // Every row the sheet shows on the way, after its own refresh.
        QList<AddToCalendarView::CalendarRow> rows;
        // Adds a row only when it differs from the last one, so several signals that leave the
        // sheet on the same row count once.
        const auto sample = [&] {
            if (rows.isEmpty() || rows.last() != view->calendarRow()) rows << view->calendarRow();
        };
        // Qt calls slots in the order they were connected, so connecting after the sheet is open
        // puts the sampling behind the sheet's own handlers. The view as context object ends the
        // connections when it goes.
        for (auto signal : {&CalendarService::accessChanged, &CalendarService::calendarsChanged,
                            &CalendarService::storeStatusChanged})
            connect(service.get(), signal, view.get(), sample);
        pendingAnswer(true);
        QVERIFY(QTest::qWaitFor([&] { return view->calendarID().has_value(); }, kPatience));
        using Row = AddToCalendarView::CalendarRow;
        // The exact list rules out a brief detour: a flash of the "no calendars" row before the
        // listing arrived would add a third entry.
        QCOMPARE(rows, (QList<Row>{Row::loading, Row::picker}));
        QCOMPARE(*view->calendarID(), QStringLiteral("system-calendar"));
        QCOMPARE(view->calendarRow(), AddToCalendarView::CalendarRow::picker);
        QVERIFY(view->calendarPicker()->isVisible());
        QCOMPARE(pickerEntries(view->calendarPicker()),
                 (QStringList{QStringLiteral("# On This Computer"), QStringLiteral("Personal")}));
        QCOMPARE(view->calendarPicker()->currentText(), QStringLiteral("Personal"));
        // Row 0 is the account header, so the first calendar is row 1.
        QVERIFY(!view->calendarPicker()->itemIcon(1).isNull());
        QVERIFY(view->addButton()->isEnabled());
        QCOMPARE(asked, 1);
    }

    // A returning user's start leaves the store alone; the sheet connects and says it is loading.
    void anAllowedStoreIsConnectedWhenTheSheetOpens() {
        startService(CalendarAccessRecord::Answer::allowed);
        QCOMPARE(service->store().state(), CalendarStore::State::closed);
        QCOMPARE(service->access(), CalendarService::Access::granted);
        // Built directly rather than through open(), to look at the sheet before it is shown.
        AddToCalendarView view(draft(), cities, *service);
        QCOMPARE(view.calendarRow(), AddToCalendarView::CalendarRow::loading);
        // isVisible() is false for every child of a window not yet shown, so the checks before
        // show() use isHidden(), which tells whether the label itself was hidden.
        QVERIFY(!view.loadingLabel()->isHidden());
        QCOMPARE(view.loadingLabel()->text(), QStringLiteral("Loading Calendars\u2026"));
        QVERIFY(view.noCalendarsLabel()->isHidden());
        QVERIFY(!view.addButton()->isEnabled());
        // Building the sheet must not connect to the store; that happens only once it is shown.
        QCOMPARE(service->store().state(), CalendarStore::State::closed);
        view.show();
        QVERIFY(QTest::qWaitFor([&] { return view.calendarID().has_value(); }, kPatience));
        QCOMPARE(view.calendarRow(), AddToCalendarView::CalendarRow::picker);
        QVERIFY(view.loadingLabel()->isHidden());
        QVERIFY(view.addButton()->isEnabled());
        QCOMPARE(asked, 0);
    }

    void refusingShowsTheDeniedRow() {
        startService(CalendarAccessRecord::Answer::notAsked);
        auto view = open(draft());
        pendingAnswer(false);
        QVERIFY(QTest::qWaitFor([&] { return view->calendarRow() == AddToCalendarView::CalendarRow::denied; },
                                kPatience));
        QVERIFY(view->deniedMessage()->isVisible());
        QVERIFY(!view->calendarID().has_value());
        QVERIFY(!view->addButton()->isEnabled());
        // A refusal must leave the store unopened.
        QCOMPARE(service->store().state(), CalendarStore::State::closed);
    }

    void calendarsAreGroupedByAccount() {
        auto view = openAllowed(draft());
        QVERIFY(view);
        QVERIFY(SourceRegistryClient::createCalendar(QStringLiteral("work"), QStringLiteral("Work"),
                                                     QStringLiteral("#3465a4")));
        // Three rows are the header, Personal and Work. The calendar is added while the sheet is
        // open, so this also checks that the picker follows the store.
        QVERIFY(QTest::qWaitFor([&] { return view->calendarPicker()->count() == 3; }, kPatience));
        QCOMPARE(pickerEntries(view->calendarPicker()),
                 (QStringList{QStringLiteral("# On This Computer"), QStringLiteral("Personal"),
                              QStringLiteral("Work")}));
        // The chosen calendar stays chosen.
        QCOMPARE(view->calendarPicker()->currentText(), QStringLiteral("Personal"));
        view->calendarPicker()->setCurrentIndex(2);
        // Qt emits activated() only when the user picks an entry, not for setCurrentIndex(), so
        // the choice has to be announced by hand.
        Q_EMIT view->calendarPicker()->activated(2);
        QCOMPARE(*view->calendarID(), QStringLiteral("work"));
        screenshot(view.get(), QStringLiteral("add-to-calendar-form"));
    }

    void withoutWritableCalendarsNothingCanBeSaved() {
        auto view = openAllowed(draft());
        QVERIFY(view);
        // Other cases share the store: leave Personal as the only calendar, and enabled at the end.
        SourceRegistryClient::remove(QStringLiteral("work"));
        const auto enablePersonal = [](bool enabled) {
            return SourceRegistryClient::setEnabled(QStringLiteral("system-calendar"),
                                                    QStringLiteral("Personal"), enabled);
        };
        // A scope guard: a failing QVERIFY returns from the function at once, and the deleter
        // still turns Personal back on. The pointer is only there because unique_ptr skips its
        // deleter for null; nothing is deleted.
        const std::unique_ptr<void, std::function<void(void*)>> reenable(
            this, [&](void*) { enablePersonal(true); });
        QVERIFY(enablePersonal(false));
        QVERIFY(QTest::qWaitFor(
            [&] { return view->calendarRow() == AddToCalendarView::CalendarRow::noCalendars; }, kPatience));
        QVERIFY(view->noCalendarsLabel()->isVisible());
        QCOMPARE(view->noCalendarsLabel()->text(), QStringLiteral("No editable calendars"));
        QVERIFY(!view->calendarPicker()->isVisible());
        QVERIFY(!view->addButton()->isEnabled());
        // Turned on here as well, to see the open sheet recover by itself; the guard later just
        // sets the same state again.
        QVERIFY(enablePersonal(true));
        QVERIFY(QTest::qWaitFor([&] { return view->addButton()->isEnabled(); }, kPatience));
    }

    void savingConfirmsAndOpensTheCalendar() {
        auto view = openAllowed(draft());
        QVERIFY(view);
        int launched = 0;
        // Counts the call instead of starting a calendar application, and reports success.
        view->setCalendarLauncher([&] {
            ++launched;
            return true;
        });
        // A title of blanks only is saved as "New Event", which the confirmation text below shows.
        view->titleField()->setText(QStringLiteral("   "));
        QTest::keyClick(view->titleField(), Qt::Key_Return);
        // While the store writes, the sheet waits for its answer: no closing it unseen.
        QVERIFY(view->isSaving());
        QVERIFY(!view->cancelButton()->isEnabled());
        QTest::keyClick(view.get(), Qt::Key_Escape);
        view->close();
        QVERIFY(view->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return view->savedCalendarTitle().has_value(); }, kPatience));
        QCOMPARE(*view->savedCalendarTitle(), QStringLiteral("Personal"));
        QVERIFY(view->confirmation()->isVisible());
        QVERIFY(!view->form()->isVisible());
        QCOMPARE(view->confirmationText()->text(), QStringLiteral("Added \u201cNew Event\u201d to Personal"));
        QVERIFY(view->doneButton()->isDefault());
        screenshot(view.get(), QStringLiteral("add-to-calendar-confirmation"));

        // A spy records only what is emitted after it is made, so it has to exist before the
        // click.
        QSignalSpy accepted(view.get(), &QDialog::accepted);
        QTest::mouseClick(view->openCalendarButton(), Qt::LeftButton);
        QCOMPARE(launched, 1);
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!view->isVisible());
    }

    void aCalendarTurnedReadOnlyShowsTheErrorAndKeepsTheForm() {
        auto view = openAllowed(draft());
        QVERIFY(view);
        const QString path = dir->filePath(QStringLiteral("shared.ics"));
        // Registered with true so that the picker offers it; the rewrite with false below makes it
        // drop out while the sheet still has it chosen.
        QVERIFY(SourceRegistryClient::createFileCalendar(QStringLiteral("shared"), QStringLiteral("Shared"),
                                                         path, true));
        // findText() gives -1 for a missing entry, and row 0 is a header, so a listed calendar is
        // always above 0.
        QVERIFY(QTest::qWaitFor(
            [&] { return view->calendarPicker()->findText(QStringLiteral("Shared")) > 0; }, kPatience));
        const int index = view->calendarPicker()->findText(QStringLiteral("Shared"));
        view->calendarPicker()->setCurrentIndex(index);
        Q_EMIT view->calendarPicker()->activated(index);
        QCOMPARE(*view->calendarID(), QStringLiteral("shared"));

        QVERIFY(SourceRegistryClient::rewriteFileCalendar(QStringLiteral("shared"), QStringLiteral("Shared"),
                                                          path, false));
        QVERIFY(QTest::qWaitFor(
            [&] { return view->calendarPicker()->findText(QStringLiteral("Shared")) < 0; }, kPatience));
        view->titleField()->setText(QStringLiteral("Not written"));
        // setText() doesn't emit textEdited(), which Qt keeps for typing, so the edit is announced
        // by hand.
        Q_EMIT view->titleField()->textEdited(view->titleField()->text());
        // Although the picker no longer lists Shared, the sheet keeps it as the target: Add stays
        // enabled, and the error below names it.
        QVERIFY(view->addButton()->isEnabled());
        QTest::mouseClick(view->addButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return view->errorMessage().has_value(); }, kPatience));
        QCOMPARE(*view->errorMessage(), QStringLiteral("The calendar \u201cShared\u201d is read-only."));
        QVERIFY(view->errorBar()->isVisible());
        QVERIFY(view->errorLabel()->text().startsWith(*view->errorMessage()));
        QVERIFY(view->form()->isVisible());
        QVERIFY(!view->savedCalendarTitle().has_value());
        QVERIFY(view->addButton()->isEnabled());  // the person can try again
        screenshot(view.get(), QStringLiteral("add-to-calendar-error"));
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) QVERIFY(!file.readAll().contains("Not written"));
    }

    // The whole road from the window: the real question box, one sheet per draft.
    void theWindowOpensOneSheetPerDraft() {
        // Declared before the app, so the app is destroyed first, while the store it refers to
        // still exists. This case uses the app's own service, not the fixture's.
        test::TempPreferences preferences;
        test::seedCities(*preferences.store, cities);
        HorluneApp app(*preferences.store);
        app.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.mainWindow()));
        ContentView& content = *app.mainWindow().content();
        const EventDraft first = draft();
        Q_EMIT content.draftRequested(first);
        AddToCalendarView* sheet = app.calendarSheets().sheet();
        QVERIFY(sheet);
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
        QCOMPARE(sheet->parentWidget(), &app.mainWindow());
        QCOMPARE(sheet->cities(), cities);
        // Presenting the same draft again must return the open sheet, not a second one.
        QCOMPARE(app.calendarSheets().present(first), sheet);

        QMessageBox* question = nullptr;
        // The question is a window of its own that the test has no handle to, so it is looked for
        // among the top-level widgets while the event loop runs.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) question = box;
                return question != nullptr;
            },
            kPatience));
        QCOMPARE(question->text(),
                 QStringLiteral("Allow \u201cHorlune\u201d to add events to your calendars?"));
        QPushButton* allow = nullptr;
        for (QAbstractButton* b : question->buttons())
            if (test::shownText(b->text()) == QStringLiteral("Allow")) allow = qobject_cast<QPushButton*>(b);
        QVERIFY(allow);
        QCOMPARE(question->defaultButton(), allow);
        screenshot(question, QStringLiteral("calendar-access-question"));
        allow->click();
        QVERIFY(QTest::qWaitFor([&] { return sheet->calendarID().has_value(); }, kPatience));
        QCOMPARE(app.calendarService().access(), CalendarService::Access::granted);
        // Reads the answer through a new record, to show that it was stored beside the preferences
        // and not just held by the service.
        QCOMPARE(CalendarAccessRecord::besidePreferences(*preferences.store).answer(),
                 CalendarAccessRecord::Answer::allowed);

        // Becomes null when the sheet is destroyed, so the wait covers deletion and not only
        // hiding; the presenter must then have let go of it.
        QPointer<AddToCalendarView> closing(sheet);
        QTest::keyClick(sheet, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return closing.isNull(); }, kPatience));
        QVERIFY(!app.calendarSheets().sheet());
    }
};

QTEST_MAIN(AddToCalendarStoreTest)
#include "tst_AddToCalendarStore.moc"
