// The sheet's form without a calendar store: access never asked or refused, so the store is
// never opened. Saving is tested against the store in store/tst_AddToCalendarStore.cpp.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <libical/ical.h>

#include "calendar/AddToCalendarView.h"
#include "calendar/CalendarService.h"
#include "platform/GregorianCalendar.h"
#include "support/BuiltInCities.h"
#include "support/PinnedSystemContext.h"
#include "support/Screenshot.h"
#include "ui/LocaleDateTimeEdit.h"

using namespace horlune;

namespace {

using test::builtIn;

// Reads the picker's value in a fixed format of its own, so the expected strings depend neither on
// the locale nor on whether the picker displays times or dates.
QString shown(QDateTimeEdit* picker) {
    return picker->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace

// Stands for the desktop's handler of files.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Collects the addresses in the order they arrive, so a test can check both how many were
    // opened and which.
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this by its name through the meta-object system, so it has to remain
    // a slot named "open" that takes one QUrl. Renaming it means changing the string given to
    // setUrlHandler as well.
    void open(const QUrl& url) { opened.append(url); }
};

// Qt Test runs all the test functions on one object of this class, so the fields outlive a single
// test. init and cleanup rebuild them around each function, and around each row of a data-driven
// one.
class AddToCalendarViewTest : public QObject {
    Q_OBJECT

private:
    test::PinnedSystemContext* context = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<CalendarService> service;
    // Counts how often the view had the service ask for access. Both counters go back to 0 in
    // init, so a test can compare them with absolute numbers.
    int asked = 0;
    int privacyOpened = 0;
    // The cities of the window behind the sheet. Their order matters, since the world times are
    // listed in it.
    QList<City> cities;

    // Writes the answer first and then builds the service on that record, replacing the one from
    // init. A test that needs another answer calls this before open, because open builds the view
    // on the current service.
    void startService(CalendarAccessRecord::Answer answer) {
        CalendarAccessRecord record(dir->filePath(QStringLiteral("access.conf")));
        record.setAnswer(answer);
        service = std::make_unique<CalendarService>(record);
        // The question stays open: nothing here answers it.
        service->setAccessPrompt([this](std::function<void(bool)>) { ++asked; });
        service->setPrivacySettingsOpener([this] { ++privacyOpened; });
    }
    // Shows the view and waits until its window is exposed, since the checks of visibility and
    // height need a window that is really up. Pending events run once before it is returned, so
    // work queued by opening it is done. The caller owns the view, which goes away at the end of
    // the test function, before cleanup destroys the service.
    std::unique_ptr<AddToCalendarView> open(const EventDraft& draft) {
        auto view = std::make_unique<AddToCalendarView>(draft, cities, *service);
        view->show();
        // Null means that the window did not appear within the time the wait allows.
        if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
        QCoreApplication::processEvents();
        return view;
    }
    // 2025-06-11 09:00-10:00 in Tokyo (UTC+9) is 00:00-01:00 UTC.
    EventDraft tokyoMorning() {
        return EventDraft(test::utc(2025, 6, 11, 0), builtIn(QStringLiteral("Tokyo")));
    }

private Q_SLOTS:
    void init() {
        // It is 20:20 in Berlin at the pinned moment. Berlin's zone differs from those of the
        // three cities below, so a picker that showed the system's time would not match the
        // expected strings.
        context = new test::PinnedSystemContext(test::utc(2025, 6, 11, 18, 20),
                                                QStringLiteral("Europe/Berlin"), QStringLiteral("en_US"));
        dir = std::make_unique<QTemporaryDir>();
        asked = privacyOpened = 0;
        // New York has to stay first and Tokyo has to stay in the list: the time zone test looks
        // for the one in the first row and relies on the other being known to the window.
        cities = {builtIn(QStringLiteral("New York")), builtIn(QStringLiteral("London")),
                  builtIn(QStringLiteral("Tokyo"))};
        startService(CalendarAccessRecord::Answer::notAsked);
    }
    void cleanup() {
        // The reverse of the order in init: the service goes before the folder that holds its
        // record, and the pinned clock and zone go last.
        service.reset();
        dir.reset();
        delete context;
    }

    void opensAskingOnceWithNothingToSave() {
        auto view = open(tokyoMorning());
        QCOMPARE(view->width(), AddToCalendarView::kWidth);
        QCOMPARE(view->titleField()->placeholderText(), QStringLiteral("New Event"));
        QCOMPARE(view->locationField()->placeholderText(), QStringLiteral("Optional"));
        // open has already run the pending events, so a second question queued while opening would
        // be counted here.
        QCOMPARE(asked, 1);
        QCOMPARE(view->calendarRow(), AddToCalendarView::CalendarRow::askAccess);
        QVERIFY(view->allowAccessButton()->isVisible());
        QVERIFY(!view->calendarPicker()->isVisible());
        QVERIFY(!view->calendarID().has_value());
        QVERIFY(!view->canSave());
        QVERIFY(!view->addButton()->isEnabled());
        QVERIFY(!view->errorBar()->isVisible());
        QCOMPARE(view->alertPicker()->currentText(), QStringLiteral("15 minutes before"));
        QCOMPARE(view->alertPicker()->count(), 7);
        // Return with nothing to save does nothing; the sheet stays.
        QTest::keyClick(view->titleField(), Qt::Key_Return);
        QVERIFY(view->isVisible());
        QVERIFY(!view->savedCalendarTitle().has_value());
    }

    void refusedAccessOffersThePrivacySettings() {
        // Replaces the service from init, which was never asked.
        startService(CalendarAccessRecord::Answer::refused);
        auto view = open(tokyoMorning());
        // A question that has been answered is not put again just because the sheet opens; the way
        // on is through the privacy settings.
        QCOMPARE(asked, 0);
        QCOMPARE(view->calendarRow(), AddToCalendarView::CalendarRow::denied);
        QVERIFY(view->deniedMessage()->isVisible());
        QVERIFY(!view->allowAccessButton()->isVisible());
        QVERIFY(!view->addButton()->isEnabled());
        QTest::mouseClick(view->privacySettingsButton(), Qt::LeftButton);
        QCOMPARE(privacyOpened, 1);
    }

    // An allowed store that cannot be reached is no matter of access: the sheet says what the
    // store said and offers to try again.
    void anUnreachableStoreIsToldInItsOwnWords() {
        // The address is an environment variable of the whole process, so the old value is kept
        // for the tests that follow.
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        // A failed QVERIFY or QCOMPARE returns from the function at that point, so the restoring
        // is left to a guard. It is declared before the view and therefore runs after the view is
        // destroyed.
        const auto restore = qScopeGuard([&] { qputenv("DBUS_SESSION_BUS_ADDRESS", bus); });
        // The path lies in this test's new folder, where no socket exists, so a connection to it
        // fails. It has to be set before the view makes the service open its store.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(dir->filePath(u"no-bus"_qs)));
        startService(CalendarAccessRecord::Answer::allowed);
        auto view = open(tokyoMorning());
        using Row = AddToCalendarView::CalendarRow;
        // The failure arrives through the event loop, which qWaitFor keeps running while it checks
        // the condition again, for up to 10 seconds.
        QVERIFY(QTest::qWaitFor([&] { return view->calendarRow() == Row::unreachable; }, 10000));
        QVERIFY(view->unreachableMessage()->isVisible());
        // Only the fixed beginning is compared; what follows it is the store's own text.
        QVERIFY(view->unreachableLabel()->text().startsWith(u"The calendar store cannot be reached: "_qs));
        QVERIFY(!view->deniedMessage()->isVisible());
        QVERIFY(!view->noCalendarsLabel()->isVisible());
        QVERIFY(!view->addButton()->isEnabled());
        QVERIFY(test::saveScreenshot(view.get(), u"add-to-calendar-unreachable"_qs));
        QTest::mouseClick(view->tryAgainButton(), Qt::LeftButton);
        // Checked with no wait in between: the click itself has to put the row back to loading.
        // The address is still the dead one, so the second attempt ends as unreachable too.
        QCOMPARE(view->calendarRow(), Row::loading);
        QVERIFY(QTest::qWaitFor([&] { return view->calendarRow() == Row::unreachable; }, 10000));
        // Failing to connect must not lead to a new question about access, as the answer was
        // already given.
        QCOMPARE(asked, 0);
    }

    // Without the store the event still reaches a calendar: saved as a file, or handed to the
    // desktop's handler of calendar files, with what the store would have been given.
    void withoutTheStoreTheEventBecomesAFile() {
        // The same dead address as in the test above, again with the old value kept for later
        // tests.
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const auto restore = qScopeGuard([&] { qputenv("DBUS_SESSION_BUS_ADDRESS", bus); });
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(dir->filePath(u"no-bus"_qs)));
        startService(CalendarAccessRecord::Answer::allowed);
        // Across London's change to summer time, in London's time.
        EventDraft draft(test::utc(2025, 3, 30, 0, 30), builtIn(QStringLiteral("London")));
        // London's clocks go from 01:00 to 02:00 at 01:00 UTC that day. The event therefore reads
        // 00:30 to 02:30 on the wall but lasts one hour, from 00:30 to 01:30 UTC.
        draft.end = test::utc(2025, 3, 30, 1, 30);
        // Commas and semicolons have to be escaped in iCalendar text, and the last two characters
        // take several bytes each in UTF-8. Reading back the very same string shows that both
        // survive the file.
        draft.title = u"Plan, review; 東京"_qs;
        draft.location = u"Room 4"_qs;
        auto view = open(draft);
        using Row = AddToCalendarView::CalendarRow;
        QVERIFY(QTest::qWaitFor([&] { return view->calendarRow() == Row::unreachable; }, 10000));
        for (QPushButton* b : {view->saveFileButton(), view->openInAppButton(), view->tryAgainButton()})
            QVERIFY(b->isVisible());

        // Parses a file with libical and returns start, end, summary, location and description in
        // that order, the times as Unix seconds. A file that cannot be opened, or one without an
        // event, gives an empty list, which fails the comparisons below.
        const auto readBack = [](const QString& path) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) return QStringList();
            icalcomponent* calendar = icalparser_parse_string(file.readAll().constData());
            icalcomponent* event =
                calendar ? icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT) : nullptr;
            QStringList out;
            if (event) {
                // The strings libical returns belong to the component, so they are copied into
                // QStrings here, before the component is freed.
                out << QString::number(icaltime_as_timet(icalcomponent_get_dtstart(event)))
                    << QString::number(icaltime_as_timet(icalcomponent_get_dtend(event)))
                    << QString::fromUtf8(icalcomponent_get_summary(event))
                    << QString::fromUtf8(icalcomponent_get_location(event))
                    << QString::fromUtf8(icalcomponent_get_description(event));
            }
            // The parsed tree belongs to the caller. Freeing the calendar frees the event inside
            // it too, so the event is not freed separately.
            if (calendar) icalcomponent_free(calendar);
            return out;
        };
        const QString path = dir->filePath(u"event.ics"_qs);
        QVERIFY(view->saveCalendarFile(path));
        QVERIFY(view->fileResultLabel()->isVisible());
        const QStringList saved = readBack(path);
        QCOMPARE(saved.mid(0, 4),
                 (QStringList{QString::number(qint64(toUnixSeconds(test::utc(2025, 3, 30, 0, 30)))),
                              QString::number(qint64(toUnixSeconds(test::utc(2025, 3, 30, 1, 30)))),
                              draft.title, draft.location}));
        // The notes are built by the same function that makes the store's event, with the cities
        // the view offers. No notes were entered, so the text consists of the world times, and the
        // check that it is not empty keeps the comparison from passing on two missing
        // descriptions.
        const auto notes = CalendarService::newEvent(draft, view->pickerCities(), u"en_US"_qs)
                               .description.value_or(QString());
        QVERIFY(!notes.isEmpty());
        QCOMPARE(saved.value(4), notes);
        QVERIFY(view->isVisible());  // the event stays for another way

        // A folder that cannot be written to: said, not pretended.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"Calendar file: cannot write .*inside\\.ics"_qs));
        // event.ics exists by now as an ordinary file, so nothing can be created beneath it,
        // whatever rights the user running the test has. This step therefore depends on the
        // successful save above.
        QVERIFY(!view->saveCalendarFile(dir->filePath(u"event.ics/inside.ics"_qs)));
        QVERIFY(view->fileResultLabel()->text().startsWith(u"The file could not be saved"_qs));

        // Declared before the guard that removes the handler, so the handler is unset first and
        // QDesktopServices is never left with a destroyed object.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(u"file"_qs, &catcher, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"file"_qs); });
        QTest::mouseClick(view->openInAppButton(), Qt::LeftButton);
        QCOMPARE(catcher.opened.size(), 1);
        QVERIFY(catcher.opened[0].isLocalFile());
        // The file handed over must still exist after the click and hold the same five values as
        // the one saved by hand.
        QCOMPARE(readBack(catcher.opened[0].toLocalFile()), saved);
    }

    // The rows differ in whether the draft's city is among the window's three: Tokyo is, Sydney is
    // not.
    void timeZonePickerOffersTheDraftCityFirst_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<bool>("listed");
        QTest::newRow("one of the window's cities") << QStringLiteral("Tokyo") << true;
        QTest::newRow("a city the window lacks") << QStringLiteral("Sydney") << false;
    }
    void timeZonePickerOffersTheDraftCityFirst() {
        QFETCH(QString, city);
        QFETCH(bool, listed);
        auto view = open(EventDraft(test::utc(2025, 6, 11, 0), builtIn(city)));
        const QList<City> offered = view->pickerCities();
        // Tokyo leaves the picker at three entries, and it is selected where it stands. Sydney
        // makes four, with Sydney put in front.
        QCOMPARE(offered.size(), cities.size() + (listed ? 0 : 1));
        if (!listed) QCOMPARE(offered.first().id(), builtIn(city).id());
        QComboBox* picker = view->timeZonePicker();
        QCOMPARE(picker->count(), offered.size());
        QCOMPARE(picker->currentData().toString(), builtIn(city).id());
        const TimeZone zone = builtIn(city).timeZone();
        // The abbreviation is the one in force at the draft's start, not at the pinned present,
        // because a zone's abbreviation can change with summer time.
        QCOMPARE(picker->currentText(), city + QStringLiteral(" (") +
                                            *zone.abbreviation(view->draft().start, QStringLiteral("en_US")) +
                                            u')');
        QCOMPARE(picker->toolTip(),
                 QStringLiteral("The city whose local time the start and end are shown in"));
        // The preview lists the window's cities only, the event's own among them.
        QCOMPARE(view->worldTimesGrid()->rowCount(), cities.size());
        // Column 0 holds the city's name. New York comes first in both rows of data, so the extra
        // Sydney entry of the picker does not reach the preview.
        auto* first = qobject_cast<QLabel*>(view->worldTimesGrid()->itemAtPosition(0, 0)->widget());
        QCOMPARE(first->text(), QStringLiteral("New York"));
        QVERIFY(view->worldTimesPreview()->isVisible());
    }

    void choosingACityKeepsTheInstants() {
        auto view = open(tokyoMorning());
        QCOMPARE(shown(view->startsPicker()), QStringLiteral("2025-06-11 09:00"));
        QCOMPARE(shown(view->endsPicker()), QStringLiteral("2025-06-11 10:00"));
        // A copy taken before the change, to compare the instants with afterwards.
        const EventDraft before = view->draft();
        QComboBox* picker = view->timeZonePicker();
        // setCurrentIndex does not emit activated, the signal for a choice made by the user, so
        // the next line emits it by hand.
        picker->setCurrentIndex(picker->findData(builtIn(QStringLiteral("New York")).id()));
        Q_EMIT picker->activated(picker->currentIndex());
        QCOMPARE(view->draft().city.id(), builtIn(QStringLiteral("New York")).id());
        QCOMPARE(view->draft().start, before.start);
        QCOMPARE(view->draft().end, before.end);
        // Midnight UTC is 20:00 of the previous day in New York, which is four hours behind UTC in
        // June. The pickers move to the new city's time while the instants stay as they were.
        QCOMPARE(shown(view->startsPicker()), QStringLiteral("2025-06-10 20:00"));
        QCOMPARE(shown(view->endsPicker()), QStringLiteral("2025-06-10 21:00"));
    }

    void movingTheStartMovesTheEvent() {
        auto view = open(tokyoMorning());
        const Instant start = view->draft().start;
        view->startsPicker()->setDateTime(view->startsPicker()->dateTime().addSecs(3600));
        // The end follows by the same hour and the duration is kept: the start moves by 3600
        // seconds and the end lands 3600 after it, at start + 7200.
        QCOMPARE(view->draft().start, start + 3600);
        QCOMPARE(view->draft().end, start + 7200);
        QCOMPARE(shown(view->endsPicker()), QStringLiteral("2025-06-11 11:00"));
        QVERIFY(!view->invalidMessage()->isVisible());

        // An end before the start: the red message, and nothing to save.
        view->endsPicker()->setDateTime(view->startsPicker()->dateTime().addSecs(-1800));
        // The start now shows 10:00 and the end 09:30.
        QVERIFY(view->invalidMessage()->isVisible());
        QVERIFY(!view->worldTimesPreview()->isVisible());
        QVERIFY(!view->draft().isValid());
        QVERIFY(!view->addButton()->isEnabled());
        // A negative duration counts as none: the draft stays invalid until the end moves.
        view->startsPicker()->setDateTime(view->startsPicker()->dateTime().addSecs(-7200));
        // The start has moved from 10:00 to 08:00. The duration was -1800 seconds and is taken as
        // 0, so the end lands on 08:00 as well, and a timed event of no length is still invalid.
        QCOMPARE(view->draft().end, view->draft().start);
        QVERIFY(view->invalidMessage()->isVisible());
        // An end at 08:15 gives a duration of 900 seconds, which makes the draft valid again and
        // brings the preview back.
        view->endsPicker()->setDateTime(view->startsPicker()->dateTime().addSecs(900));
        QVERIFY(!view->invalidMessage()->isVisible());
        QVERIFY(view->worldTimesPreview()->isVisible());
    }

    void skippedStartTakesTheShownTime() {
        // New York skips 02:00-03:00 on 2025-03-09.
        auto view = open(EventDraft(test::utc(2025, 3, 9, 5), builtIn(QStringLiteral("New York"))));
        // New York is still five hours behind UTC at this point, so 05:00 UTC is midnight.
        QCOMPARE(shown(view->startsPicker()), QStringLiteral("2025-03-09 00:00"));
        view->startsPicker()->setDateTime(view->startsPicker()->dateTime().addSecs(2 * 3600 + 1800));
        // The picker was set to 02:30, which does not exist that night. Read with the offset from
        // before the change it is 07:30 UTC, which the clocks show as 03:30. The picker is then
        // corrected to that time, so what is shown and what would be saved agree.
        QCOMPARE(view->draft().start, test::utc(2025, 3, 9, 7, 30));  // 03:30 EDT
        QCOMPARE(shown(view->startsPicker()), QStringLiteral("2025-03-09 03:30"));
        QCOMPARE(view->draft().end - view->draft().start, 3600.0);
    }

    void allDayShowsDatesOnly() {
        auto view = open(tokyoMorning());
        QVERIFY(view->timeZonePicker()->isVisible());
        QVERIFY(view->worldTimesSwitch()->isVisible());
        // A small m stands for minutes in Qt's formats and a capital M for months, so this check
        // and its opposite below have to be case-sensitive.
        QVERIFY(view->startsPicker()->displayFormat().contains(u'm'));
        view->allDaySwitch()->setChecked(true);
        QVERIFY(view->draft().isAllDay);
        QVERIFY(!view->timeZonePicker()->isVisible());
        QVERIFY(!view->worldTimesPreview()->isVisible());
        QVERIFY(!view->worldTimesSwitch()->isVisible());
        QVERIFY(!view->invalidMessage()->isVisible());
        QVERIFY(!view->startsPicker()->displayFormat().contains(u'm'));
        // Both h and H stand for hours, so here the case is ignored.
        QVERIFY(!view->endsPicker()->displayFormat().contains(u'h', Qt::CaseInsensitive));
        // Start and end on the same day is a valid one-day event.
        view->endsPicker()->setDateTime(view->startsPicker()->dateTime());
        // The same end would be invalid for a timed event; with whole days it means the one day
        // that both pickers show.
        QVERIFY(view->draft().isValid());
        QVERIFY(!view->invalidMessage()->isVisible());
        view->endsPicker()->setDateTime(view->startsPicker()->dateTime().addDays(-1));
        QVERIFY(view->invalidMessage()->isVisible());
        // Switching back restores the time zone row even though the end is still a day before the
        // start.
        view->allDaySwitch()->setChecked(false);
        QVERIFY(view->timeZonePicker()->isVisible());
    }

    void typedFieldsGoIntoTheDraft() {
        auto view = open(tokyoMorning());
        // The text is sent as key presses to each field, so the path from typing to the draft is
        // tested, not just a setter.
        QTest::keyClicks(view->titleField(), QStringLiteral("Call"));
        QTest::keyClicks(view->locationField(), QStringLiteral("Room 3"));
        QTest::keyClicks(view->urlField(), QStringLiteral("example.org"));
        QTest::keyClicks(view->notesField(), QStringLiteral("Agenda"));
        view->worldTimesSwitch()->setChecked(false);
        // Index 0 is the choice of no alert. As with the time zone picker, activated has to be
        // emitted by hand.
        view->alertPicker()->setCurrentIndex(0);
        Q_EMIT view->alertPicker()->activated(0);
        QCOMPARE(view->draft().title, QStringLiteral("Call"));
        QCOMPARE(view->draft().location, QStringLiteral("Room 3"));
        QCOMPARE(view->draft().url, QStringLiteral("example.org"));
        QCOMPARE(view->draft().notes, QStringLiteral("Agenda"));
        QVERIFY(!view->draft().includeWorldTimes);
        // QCOMPARE needs the same type on both sides, hence the explicit conversion to Alert.
        QCOMPARE(view->draft().alert, EventDraft::Alert(EventDraft::Alert::none));
        // The preview shows whether or not the times go into the notes.
        QVERIFY(view->worldTimesPreview()->isVisible());
    }

    // The field's height follows its number of lines, with a floor of three and a ceiling of
    // eight. The empty field gives the floor.
    void notesGrowFromThreeToEightLines() {
        auto view = open(tokyoMorning());
        QPlainTextEdit* notes = view->notesField();
        const int three = notes->height();
        notes->setPlainText(QStringLiteral("1\n2\n3\n4\n5"));
        const int five = notes->height();
        notes->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"));
        const int many = notes->height();
        notes->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
        QVERIFY(five > three);
        // Eight lines are as high as twelve, so the ceiling is already reached at eight. Going
        // from twelve back to eight changes nothing.
        QCOMPARE(notes->height(), many);
        const int line = notes->fontMetrics().lineSpacing();
        // Measured in line spacing of the field's own font, so the numbers hold for any font: 5 -
        // 3 = 2 lines here and 8 - 3 = 5 lines below. Margins and frame cancel out in the
        // subtraction.
        QCOMPARE(five - three, 2 * line);
        QCOMPARE(many - three, 5 * line);
    }

    void escapeCancelsWithoutSaving() {
        auto view = open(tokyoMorning());
        // Has to be set up before the key press, as a spy records just the signals emitted after
        // it was made.
        QSignalSpy rejected(view.get(), &QDialog::rejected);
        QTest::keyClick(view->titleField(), Qt::Key_Escape);
        QCOMPARE(rejected.count(), 1);
        QVERIFY(!view->isVisible());
        QVERIFY(!view->savedCalendarTitle().has_value());
    }

    void theButtonsStayOnAShortScreen() {
        // Whatever the form would like, the sheet with its title bar fits the screen's height.
        auto view = open(tokyoMorning());
        // Delivers the layout requests still waiting, so that the height measured below is the
        // settled one.
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The screen's usable height less an allowance for the title bar, which is not part of the
        // widget's own height.
        const int room =
            view->screen()->availableGeometry().height() - AddToCalendarView::kWindowFrameAllowance;
        QVERIFY2(view->height() <= room, qPrintable(QStringLiteral("%1 > %2").arg(view->height()).arg(room)));
        // The button's lower edge in the sheet's coordinates. It has to lie above the sheet's
        // bottom, as a sheet that fits the screen could still have cut its buttons off.
        const QPoint add = view->addButton()->mapTo(view.get(), view->addButton()->rect().bottomLeft());
        QVERIFY(add.y() < view->height());
    }
    void rendersTheForm() {
        auto view = open(tokyoMorning());
        // Saving an image does not create missing folders, so the folder is made first.
        QDir().mkpath(QStringLiteral(HORLUNE_SCREENSHOT_DIR));
        // The test fails if the image cannot be written. Its pixels are not compared with
        // anything; the pictures are there to be looked at.
        QVERIFY(view->grab().save(QStringLiteral(HORLUNE_SCREENSHOT_DIR "/add-to-calendar-ask-access.png")));
        view->allDaySwitch()->setChecked(true);
        // Nested layouts settle one level per pass.
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(view->grab().save(QStringLiteral(HORLUNE_SCREENSHOT_DIR "/add-to-calendar-all-day.png")));
    }
};

// Creates the application object that widgets need and runs the private slots above as tests. The
// moc file is included below because classes with Q_OBJECT are defined in this source file and not
// in a header.
QTEST_MAIN(AddToCalendarViewTest)
#include "tst_AddToCalendarView.moc"
