/*
 * Shows a history list in a window over temporary preferences and a pinned time, zone and locale,
 * then checks what its rows, footer and placeholder display. Data goes in through the store's
 * record() and comes back out as row texts, while clicks and menu actions come back through two
 * callbacks that fill lists. Tests move time by changing the pinned context and emitting a tick by
 * hand. The view is not handed that context, yet its texts depend on it, so the context has to
 * exist before the view does.
 */
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "model/ClockStore.h"
#include "platform/SystemContext.h"
#include "support/BuiltInCities.h"
#include "support/Menus.h"
#include "support/PinnedSystemContext.h"
#include "support/SeedCities.h"
#include "support/TempPreferences.h"
#include "time/TickSource.h"
#include "ui/TextStyles.h"
#include "window/HistoryRow.h"
#include "window/HistoryView.h"

using namespace horlune;

namespace {

using test::builtIn;

using test::actionTexts;
using test::findAction;

// Wednesday 2025-06-11, 18:20:42 UTC.
const Instant kNow = test::utc(2025, 6, 11, 18, 20, 42);

}  // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each data row,
// so no history, locale or callback result carries over from one case to the next.
class HistoryViewTest : public QObject {
    Q_OBJECT

private:
    // A plain pointer, created in init() and deleted by hand as the last step of cleanup(), after
    // the objects that may still ask it for the time or locale.
    test::PinnedSystemContext* context = nullptr;
    std::unique_ptr<test::TempPreferences> prefs;
    std::unique_ptr<ClockStore> store;
    std::unique_ptr<TickSource> ticks;
    std::unique_ptr<HistoryView> view;
    // Filled by the callbacks that start() gives the view: selected by a click on a row or by
    // "Show on Clocks", forCalendar by "Add to Calendar".
    QList<CheckedTime> selected, forCalendar;

    // Builds the objects in order of dependence: cities into the preferences, the store on those
    // preferences, the view on the store and ticks. Anything the view should meet at construction,
    // such as another locale, must be set before this call. The history is still empty here, so
    // tests record afterwards and rely on the view updating itself.
    void start(const QStringList& cities) {
        test::seedCities(*prefs->store, test::builtIns(cities));
        store = std::make_unique<ClockStore>(*prefs->store);
        ticks = std::make_unique<TickSource>();
        view = std::make_unique<HistoryView>(
            *store, *ticks, [this](const CheckedTime& e) { selected << e; },
            [this](const CheckedTime& e) { forCalendar << e; });
        view->resize(270, 600);
        view->show();
        // Visibility checks and mouse clicks need a window that is really on screen, so wait for
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    HistoryRow* row(int i) { return view->rows().at(i); }

private Q_SLOTS:
    void init() {
        // Berlin is none of the expected row times: 18:05 UTC would be 20:05 there, but a New York
        // entry has to read 2:05 PM. Rows therefore use the zone of their city, not that of the
        // system.
        context = new test::PinnedSystemContext(kNow, u"Europe/Berlin"_qs, u"en_US"_qs);
        prefs = std::make_unique<test::TempPreferences>();
        selected.clear();
        forCalendar.clear();
    }
    void cleanup() {
        // Reverse order of creation. The view was built on references to the store and ticks, and
        // the store on the preferences, so each goes before what it refers to.
        view.reset();
        ticks.reset();
        store.reset();
        prefs.reset();
        delete context;
    }

    void emptyHistoryShowsOnlyThePlaceholder() {
        start({u"New York"_qs});
        QVERIFY(view->placeholder()->isVisible());
        QVERIFY(!view->list()->isVisible());
        QVERIFY(!view->divider()->isVisible());
        QVERIFY(!view->footer()->isVisible());
        QVERIFY(view->rows().isEmpty());
        // Searches all nested labels, skips those without text, and sorts the rest so the check
        // doesn't depend on child order.
        const auto labels = view->placeholder()->findChildren<QLabel*>();
        QStringList texts;
        for (QLabel* l : labels)
            if (!l->text().isEmpty()) texts << l->text();
        texts.sort();
        QCOMPARE(texts,
                 (QStringList{
                     u"No Recent Times"_qs,
                     u"Times you check with Horlune appear here. Click one to show it on every clock."_qs}));

        // The arguments are the time that was checked, the city it was checked in, and the moment
        // of checking. The view swaps the placeholder for the list within this call, as no event
        // loop runs before the checks.
        store->record(kNow - 600, builtIn(u"New York"_qs), kNow - 60);
        QVERIFY(!view->placeholder()->isVisible());
        QVERIFY(view->list()->isVisible() && view->divider()->isVisible() && view->footer()->isVisible());
        QCOMPARE(view->rows().size(), 1);
    }

    void rowTexts_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("clocks");
        QTest::addColumn<QString>("entryCity");
        QTest::addColumn<Instant>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("dayPeriod");
        // The trailing underscore keeps the expected date text apart from the "date" column, which
        // holds the instant to record.
        QTest::addColumn<QString>("date_");
        QTest::addColumn<QString>("others");

        QTest::newRow("one clock, the entry's own city")
            << u"en_US"_qs << QStringList{u"New York"_qs} << u"New York"_qs << test::utc(2025, 6, 11, 18, 5)
            << u"2:05"_qs << u"PM"_qs << u"Wed, Jun 11"_qs << QString();
        // The (+1) and (-1) marks count days from the entry's city, not from UTC or today. 01:05
        // UTC on June 12 is 21:05 on June 11 in New York, so Honolulu at 15:05 has no mark, while
        // London at 02:05 on June 12 gets (+1).
        QTest::newRow("same day and the next day")
            << u"en_US"_qs << QStringList{u"New York"_qs, u"Honolulu"_qs, u"London"_qs, u"Tokyo"_qs}
            << u"New York"_qs << test::utc(2025, 6, 12, 1, 5) << u"9:05"_qs << u"PM"_qs << u"Wed, Jun 11"_qs
            << u"Honolulu 3:05 PM \u00B7 London 2:05 AM (+1) \u00B7 Tokyo 10:05 AM (+1)"_qs;
        QTest::newRow("the day before")
            << u"en_US"_qs << QStringList{u"Tokyo"_qs, u"London"_qs, u"New York"_qs} << u"Tokyo"_qs
            << test::utc(2025, 6, 11, 22, 5) << u"7:05"_qs << u"AM"_qs << u"Thu, Jun 12"_qs
            << u"London 11:05 PM (-1) \u00B7 New York 6:05 PM (-1)"_qs;
        // Paris is not among the clocks, so nothing is left out of the others. In the cases above,
        // the entry's own city is skipped.
        QTest::newRow("a city no longer on the clocks lists every clock")
            << u"en_US"_qs << QStringList{u"New York"_qs, u"London"_qs} << u"Paris"_qs
            << test::utc(2025, 6, 11, 12, 0) << u"2:00"_qs << u"PM"_qs << u"Wed, Jun 11"_qs
            << u"New York 8:00 AM \u00B7 London 1:00 PM"_qs;
        QTest::newRow("24-hour locale")
            << u"en_GB"_qs << QStringList{u"London"_qs, u"Honolulu"_qs, u"Tokyo"_qs} << u"London"_qs
            << test::utc(2025, 6, 11, 17, 5) << u"18:05"_qs << QString() << u"Wed, 11 Jun"_qs
            << u"Honolulu 07:05 \u00B7 Tokyo 02:05 (+1)"_qs;
    }
    void rowTexts() {
        QFETCH(QString, locale);
        QFETCH(QStringList, clocks);
        QFETCH(QString, entryCity);
        QFETCH(Instant, date);
        // Set before start(), so the view is built under the locale of this data row.
        context->locale_ = locale;
        start(clocks);
        store->record(date, builtIn(entryCity), kNow - 300);
        QCOMPARE(view->rows().size(), 1);
        HistoryRow* r = row(0);
        QTEST(r->timeText(), "time");
        QFETCH(QString, dayPeriod);
        QCOMPARE(r->dayPeriodText().value_or(QString()), dayPeriod);
        // An empty column stands for no day period. The comparison above would also accept an
        // empty string, so this one requires the optional itself to be unset.
        QCOMPARE(r->dayPeriodText().has_value(), !dayPeriod.isEmpty());
        QCOMPARE(r->cityText(), entryCity);
        QTEST(r->dateText(), "date_");
        QTEST(r->otherCitiesText(), "others");
        QCOMPARE(r->otherCitiesLines(400).isEmpty(), r->otherCitiesText().isEmpty());
        QCOMPARE(r->checkedAtText(), u"5 minutes ago"_qs);
    }

    void renamedCitiesShowTheirNames() {
        start({u"New York"_qs, u"Tokyo"_qs});
        store->rename(builtIn(u"Tokyo"_qs), u"HQ"_qs);
        // Only this copy gets the name "Home"; the clock in the store stays unnamed. The row must
        // take its title from the recorded city, and still recognize it as the New York clock,
        // since the others list Tokyo alone.
        City ny = store->cities().first();
        ny.customName = u"Home"_qs;
        store->record(test::utc(2025, 6, 11, 18, 5), ny, kNow - 60);
        QCOMPARE(row(0)->cityText(), u"Home"_qs);
        QCOMPARE(row(0)->otherCitiesText(), u"HQ 3:05 AM (+1)"_qs);
    }

    void theRowOnTheClocksIsOrange() {
        start({u"New York"_qs, u"London"_qs});
        // Recorded at 9:00, 10:00 and 11:00 UTC, and the latest record comes first: row 0 is
        // 11:00, row 1 is 10:00, row 2 is 9:00.
        for (int i = 0; i < 3; ++i) store->record(test::utc(2025, 6, 11, 9 + i), builtIn(u"London"_qs), kNow);
        const QColor primary = view->palette().color(QPalette::WindowText);
        // Each row is orange or in the primary color, never anything else.
        auto colors = [&] {
            QList<QColor> out;
            for (HistoryRow* r : view->rows()) out << r->emphasisColor();
            return out;
        };
        const QColor o = TextStyles::orange(), p = primary;
        QCOMPARE(colors(), (QList<QColor>{p, p, p}));
        view->setDisplayedDate(test::utc(2025, 6, 11, 10));
        QCOMPARE(colors(), (QList<QColor>{p, o, p}));
        QVERIFY(row(1)->isDisplayed());
        // A minute not in the list marks none.
        view->setDisplayedDate(test::utc(2025, 6, 11, 10, 1));
        QCOMPARE(colors(), (QList<QColor>{p, p, p}));
        view->setDisplayedDate(test::utc(2025, 6, 11, 11));
        QCOMPARE(colors(), (QList<QColor>{o, p, p}));
        view->setDisplayedDate(std::nullopt);
        QCOMPARE(colors(), (QList<QColor>{p, p, p}));
    }

    void footerCountsAndClear() {
        start({u"New York"_qs});
        for (int i = 0; i < 3; ++i) store->record(kNow - 3600 * (i + 1), builtIn(u"New York"_qs), kNow);
        QCOMPARE(view->countLabel()->text(), u"3 of 20"_qs);
        QCOMPARE(view->clearButton()->text(), u"Clear"_qs);
        // Entries are kept to the whole minute: the last one recorded was 15:20:42, and the 42
        // seconds are dropped to give 15:20:00.
        QCOMPARE(view->clearButton()->toolTip(), u"Remove all recent times"_qs);
        // Newest first, as the store keeps them.
        QCOMPARE(row(0)->entry().date, kNow - 3 * 3600 - 42);

        // Makes 28 records in all, yet the label and the rows stop at 20.
        for (int i = 0; i < 25; ++i) store->record(kNow + 60 * i, builtIn(u"New York"_qs), kNow);
        QCOMPARE(view->countLabel()->text(), u"20 of 20"_qs);
        QCOMPARE(view->rows().size(), 20);

        QTest::mouseClick(view->clearButton(), Qt::LeftButton);
        QVERIFY(store->history().isEmpty());
        QVERIFY(view->placeholder()->isVisible());
        QVERIFY(!view->footer()->isVisible());
    }

    // A full list at start: the rows that can show before the first frame, the rest after it.
    void aFullListWaitsForTheFirstFrameForRowsOutOfSight() {
        // Doesn't use start(), because the history must be full before the view is constructed.
        // The callbacks are null since no row is clicked.
        test::seedCities(*prefs->store, {builtIn(u"New York"_qs)});
        store = std::make_unique<ClockStore>(*prefs->store);
        for (int i = 0; i < 20; ++i) store->record(kNow - 60 * i, builtIn(u"New York"_qs), kNow);
        ticks = std::make_unique<TickSource>();
        view = std::make_unique<HistoryView>(*store, *ticks, nullptr, nullptr);
        // The constructor makes six rows, but the label already counts the whole history.
        // QTRY_COMPARE then runs the event loop until the other fourteen arrive.
        QCOMPARE(view->rows().size(), 6);
        QCOMPARE(view->countLabel()->text(), u"20 of 20"_qs);
        view->resize(270, 600);
        view->show();
        QTRY_COMPARE(view->rows().size(), 20);
        QCOMPARE(view->rows().last()->entry(), store->history().last());
    }

    void relativeTextsFollowTheMinute() {
        start({u"New York"_qs});
        // 5 minutes 20 seconds ago: it reads "6 minutes" from 10 seconds on.
        store->record(kNow - 3600, builtIn(u"New York"_qs), kNow - 320);
        // Checked a day ago but recorded last, so it takes row 0: order follows recording, not the
        // moment of checking.
        store->record(kNow - 7200, builtIn(u"New York"_qs), kNow - 24 * 3600);
        QCOMPARE(row(0)->checkedAtText(), u"yesterday"_qs);
        QCOMPARE(row(1)->checkedAtText(), u"5 minutes ago"_qs);
        HistoryRow* kept = row(1);

        // Ticks within the drawn minute leave the texts alone; the next minute redraws.
        context->now_ = kNow + 17;
        // 18:20:59, still in the drawn minute. The entry is now 337 seconds old, which would round
        // to 6 minutes, so an unchanged text proves nothing was redrawn. One second later it is
        // 18:21:00 and the text moves on.
        Q_EMIT ticks->tick(context->now_);
        QCOMPARE(view->drawnMinute(), std::floor(kNow / 60));
        QCOMPARE(row(1)->checkedAtText(), u"5 minutes ago"_qs);
        context->now_ = kNow + 18;
        Q_EMIT ticks->tick(context->now_);
        QCOMPARE(view->drawnMinute(), std::floor(kNow / 60) + 1);
        QCOMPARE(row(1)->checkedAtText(), u"6 minutes ago"_qs);
        // The same widget has to survive the redraw: texts are refreshed in place, not by
        // rebuilding the rows.
        QCOMPARE(row(1), kept);
    }

    void timesFollowASwitchOfTheClockFormatAtOnce() {
        start({u"New York"_qs, u"Tokyo"_qs});
        store->record(test::utc(2025, 6, 11, 18, 5), builtIn(u"New York"_qs), kNow - 300);
        QCOMPARE(row(0)->timeText(), u"2:05"_qs);
        QCOMPARE(row(0)->dayPeriodText(), std::optional(u"PM"_qs));
        // The switch comes with a tick of its own, within the drawn minute.
        context->locale_ = SystemContext::withHourCycle(u"en_US"_qs, SystemContext::HourCycle::h23);
        // The time hasn't moved, so a check of the minute alone would skip this tick. The view
        // must also notice that the hour cycle changed.
        Q_EMIT ticks->tick(context->now_);
        QCOMPARE(row(0)->timeText(), u"14:05"_qs);
        QCOMPARE(row(0)->dayPeriodText(), std::nullopt);
        QCOMPARE(row(0)->otherCitiesText(), u"Tokyo 03:05 (+1)"_qs);
    }

    void clickAndContextMenu() {
        start({u"New York"_qs, u"London"_qs});
        store->record(kNow - 3600, builtIn(u"London"_qs), kNow);
        store->record(kNow - 7200, builtIn(u"New York"_qs), kNow);
        const CheckedTime first = store->history()[0], second = store->history()[1];

        // Clicks near the bottom right corner, since the whole row must react and not just its
        // texts. The click must not leave focus on the row either.
        QTest::mouseClick(row(1), Qt::LeftButton, {}, row(1)->rect().bottomRight() - QPoint(3, 3));
        QCOMPARE(selected, QList<CheckedTime>{second});
        QVERIFY(!row(1)->hasFocus());

        // The caller owns the menu. Its actions are triggered directly, without popping it up. It
        // is built for the first entry, New York, while the click above hit the second, London, so
        // the callback lists show which entry each came from.
        std::unique_ptr<QMenu> menu(view->buildContextMenu(first));
        QCOMPARE(actionTexts(menu.get()), (QStringList{u"Show on Clocks"_qs, u"Add to Calendar\u2026"_qs,
                                                       u"Copy"_qs, u"-"_qs, u"Remove from Recent"_qs}));
        // Copied for the people it concerns: the entry's city first, its own length.
        findAction(menu.get(), u"Copy"_qs)->trigger();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY2(copied->text().startsWith(u"New York: "_qs), qPrintable(copied->text()));
        QCOMPARE(copied->text().count(u'\n'), 1);
        QVERIFY(copied->data(u"text/calendar"_qs).contains("BEGIN:VEVENT"));
        QVERIFY(findAction(menu.get(), u"Remove from Recent"_qs)->property("destructive").toBool());
        findAction(menu.get(), u"Show on Clocks"_qs)->trigger();
        findAction(menu.get(), u"Add to Calendar\u2026"_qs)->trigger();
        QCOMPARE(selected, (QList<CheckedTime>{second, first}));
        QCOMPARE(forCalendar, QList<CheckedTime>{first});
        // Copying, showing and adding to the calendar leave the history as it was; only the
        // removal below shortens it.
        QCOMPARE(store->history().size(), 2);
        findAction(menu.get(), u"Remove from Recent"_qs)->trigger();
        QCOMPARE(store->history(), QList<CheckedTime>{second});
        QCOMPARE(view->rows().size(), 1);
        QCOMPARE(row(0)->entry(), second);
        QCOMPARE(view->countLabel()->text(), u"1 of 20"_qs);
    }

    void aRowIsOneButtonForAccessibility() {
        start({u"New York"_qs, u"Tokyo"_qs});
        store->record(test::utc(2025, 6, 11, 18, 5), builtIn(u"New York"_qs), kNow - 300);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(row(0));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        // The texts inside the row are not exposed as children, so the name has to carry all of
        // them: time, city, date, other cities and age.
        QCOMPARE(a->childCount(), 0);
        QCOMPARE(a->text(QAccessible::Name),
                 u"2:05 PM, New York, Wed, Jun 11, Tokyo 3:05 AM (+1), 5 minutes ago"_qs);
    }

    void otherCitiesTakeAtMostFourLines() {
        // Eight clocks minus the entry's own leave seven cities, enough to overflow four lines at
        // a width of 120 and force the ellipsis.
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"Paris"_qs, u"Berlin"_qs,
               u"Dubai"_qs, u"Mumbai"_qs});
        store->record(test::utc(2025, 6, 11, 18, 5), builtIn(u"New York"_qs), kNow);
        HistoryRow* r = row(0);
        const QStringList wide = r->otherCitiesLines(2000);
        QCOMPARE(wide, QStringList{r->otherCitiesText()});
        const QStringList narrow = r->otherCitiesLines(120);
        QCOMPARE(narrow.size(), 4);
        QVERIFY(narrow.last().endsWith(u'\u2026'));
        QVERIFY(r->otherCitiesText().startsWith(narrow.first()));
        // Taller when it wraps, but never taller than four lines.
        QVERIFY(r->heightForWidth(150) > r->heightForWidth(2000));
        // Both widths need more than four lines, so the cap makes the heights equal even though 60
        // is much narrower.
        QCOMPARE(r->heightForWidth(100), r->heightForWidth(60));
    }
};

// Supplies a main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(HistoryViewTest)
#include "tst_HistoryView.moc"
