/*
 * Changes the system zone or the hour cycle under a living ContentView and checks that the next
 * tick renews the texts that depend on them. init() prepares the store, preferences and tick
 * source, but each test builds the view itself, after choosing the clock style. A change is made
 * in the pinned context first and announced by a tick second, because nothing tells the view about
 * it sooner. The helpers then read the texts back from the widgets of whichever style is in use.
 */
#include <QDateTimeEdit>
#include <QLabel>
#include <QtTest>

#include "clocks/AnalogClockCard.h"
#include "clocks/AnalogClockGrid.h"
#include "clocks/DigitalClockList.h"
#include "clocks/DigitalClockRow.h"
#include "conversion/TimeConverterBar.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "support/BuiltInCities.h"
#include "support/PinnedSystemContext.h"
#include "support/TempPreferences.h"
#include "time/EventDraft.h"
#include "time/TickSource.h"
#include "window/ContentView.h"
#include "window/HistoryRow.h"
#include "window/HistoryView.h"

using namespace horlune;

namespace {

using test::builtIn;

// 20:20 in Berlin, 13:20 in Chicago, 03:20 of the next day in Tokyo.
const Instant kNow = test::utc(2025, 6, 11, 18, 20, 42);
// 05:00 the day before in Berlin, 22:00 two days before in Chicago.
const Instant kCheckedAt = test::utc(2025, 6, 10, 3, 0, 0);

}  // namespace

// The system zone and the way times are written are read afresh at every tick: nothing the
// window shows keeps the old ones.
class SystemZoneChangeTest : public QObject {
    Q_OBJECT

private:
    test::PinnedSystemContext* context = nullptr;
    std::unique_ptr<test::TempPreferences> prefs;
    std::unique_ptr<ClockStore> store;
    std::unique_ptr<InterfacePreferences> ui;
    std::unique_ptr<TickSource> ticks;
    std::unique_ptr<ContentView> view;

    // Reads the relation labels from the cards or the rows, depending on the clock style, in the
    // order of the cities. The labels are found by object name, so renaming one in the widgets
    // breaks this helper.
    QStringList relations() const {
        QStringList out;
        if (ui->clockStyle() == ClockStyle::analog) {
            for (AnalogClockCard* card : view->analogGrid()->cards())
                out << card->findChild<QLabel*>(u"relation"_qs)->text();
        } else {
            for (DigitalClockRow* row : view->digitalList()->rows())
                out << row->findChild<QLabel*>(u"relation"_qs)->text();
        }
        return out;
    }
    QStringList digitalTimes() const {
        QStringList out;
        for (DigitalClockRow* row : view->digitalList()->rows())
            out << row->findChild<QLabel*>(u"time"_qs)->text();
        return out;
    }
    QString checkedAtText() const { return view->historyView()->rows().first()->checkedAtText(); }
    // Asks for a calendar draft and returns the name of its city, which is how the test sees the
    // zone the view uses for new events. The result is empty if no draft is sent.
    QString draftCity() {
        QString name;
        auto c = connect(view.get(), &ContentView::draftRequested, this,
                         [&](const EventDraft& draft) { name = draft.city.name; });
        view->addToCalendar();
        // The lambda holds a reference to a local variable, so the connection must end before the
        // function returns.
        disconnect(c);
        return name;
    }
    // The context is moved before the signal goes out, so a listener that asks it for the time
    // gets the same value as the tick carries.
    void tick(Instant t) {
        context->now_ = t;
        Q_EMIT ticks->tick(t);
    }

private Q_SLOTS:
    void init() {
        context = new test::PinnedSystemContext(kNow, u"Europe/Berlin"_qs, u"en_US"_qs);
        prefs = std::make_unique<test::TempPreferences>();
        prefs->store->setData(ClockStore::kCitiesKey,
                              *City::encodeList({builtIn(u"Tokyo"_qs), builtIn(u"London"_qs)}));
        store = std::make_unique<ClockStore>(*prefs->store);
        // Tokyo is also a clock here. What matters is when the entry was checked, since the day
        // that moment falls on depends on the system zone.
        store->record(kNow - 3600, builtIn(u"Tokyo"_qs), kCheckedAt);
        ui = std::make_unique<InterfacePreferences>(*prefs->store);
        ui->setShowHistory(true);
        ticks = std::make_unique<TickSource>();
    }
    void cleanup() {
        // The view goes first because it was built on the store, the preferences and the tick
        // source; the settings they share and the context follow.
        view.reset();
        ticks.reset();
        ui.reset();
        store.reset();
        prefs.reset();
        delete context;
    }

    void everyTextFollowsTheZoneAtTheNextTick_data() {
        QTest::addColumn<bool>("analog");
        QTest::addColumn<double>("secondsToNextTick");
        // Second hands tick within the minute; the digital list at the next minute, and the
        // tick after that falls within the same minute again.
        QTest::newRow("analog") << true << 1.0;
        QTest::newRow("digital") << false << 18.0;
    }
    void everyTextFollowsTheZoneAtTheNextTick() {
        QFETCH(bool, analog);
        QFETCH(double, secondsToNextTick);
        // Chosen before the view is built, so it starts in the style being tested.
        ui->setClockStyle(analog ? ClockStyle::analog : ClockStyle::digital);
        view = std::make_unique<ContentView>(*store, *ui, *ticks);
        view->resize(1100, 600);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));

        // It is 20:20 on the 11th in Berlin. Tokyo, at 03:20 on the 12th, is 7 hours ahead and
        // tomorrow; London, at 19:20, is 1 hour behind on the same day.
        QCOMPARE(relations(), (QStringList{u"Tomorrow, +7HRS"_qs, u"Today, -1HRS"_qs}));
        QCOMPARE(checkedAtText(), u"yesterday"_qs);
        QCOMPARE(draftCity(), u"Berlin"_qs);

        // From 13:20 in Chicago the same two clocks are 14 and 6 hours ahead.
        context->zone_ = u"America/Chicago"_qs;
        tick(kNow + secondsToNextTick);
        QCOMPARE(relations(), (QStringList{u"Tomorrow, +14HRS"_qs, u"Today, +6HRS"_qs}));
        // About 39 hours have passed in either zone, so it is the calendar that decides: the check
        // fell on the 10th in Berlin but on the 9th in Chicago, two dates before the 11th.
        QCOMPARE(checkedAtText(), u"2 days ago"_qs);
        QCOMPARE(draftCity(), u"Chicago"_qs);

        // And back, as when $TZ is unset again.
        context->zone_ = u"Europe/Berlin"_qs;
        // In the digital case this is 18:21:18, the minute of the tick before, so the zone alone
        // has to cause the redraw.
        tick(kNow + 2 * secondsToNextTick);
        QCOMPARE(relations(), (QStringList{u"Tomorrow, +7HRS"_qs, u"Today, -1HRS"_qs}));
        QCOMPARE(checkedAtText(), u"yesterday"_qs);
    }

    // Converted clocks stand still, yet the way their times are written follows the desktop.
    void convertedClocksFollowASwitchOfTheClockFormat() {
        // Undoes what init() set; both preferences are in place before the view reads them.
        ui->setShowHistory(false);
        ui->setClockStyle(ClockStyle::digital);
        view = std::make_unique<ContentView>(*store, *ui, *ticks);
        view->resize(1100, 600);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // The conversion starts from the current minute in the first city: 3:20 AM on the 12th in
        // Tokyo, which is 7:20 PM on the 11th in London.
        view->startConverting();
        auto* editor = view->converterBar()->findChild<QDateTimeEdit*>();
        QCOMPARE(digitalTimes(), (QStringList{u"3:20"_qs, u"7:20"_qs}));
        QCOMPARE(editor->text(), u"6/12/2025 3:20 AM"_qs);

        // The switch comes with a tick of its own, whatever the clocks ask for.
        context->locale_ = SystemContext::withHourCycle(u"en_US"_qs, SystemContext::HourCycle::h23);
        // No time passes, so the texts can change just because of the hour cycle. The clocks pad
        // the hour to 03:20 while the editor keeps 3:20.
        ticks->refresh();
        QCOMPARE(digitalTimes(), (QStringList{u"03:20"_qs, u"19:20"_qs}));
        QCOMPARE(editor->text(), u"6/12/2025 3:20"_qs);
        // While converting, relations count from the entered city and not from the system zone:
        // London is 8 hours behind Tokyo and still on the day before.
        QCOMPARE(relations(), (QStringList{u"Entered time"_qs, u"Previous day, -8HRS"_qs}));
    }
};

QTEST_MAIN(SystemZoneChangeTest)
#include "tst_SystemZoneChange.moc"
