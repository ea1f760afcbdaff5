/*
 * Drives TimeConverterBar as a user would, through clicks, keys and the wheel, and checks both
 * what the bar shows and what reaches ConversionState. Each test builds a Fixture that puts a bar
 * in a real window over its own store and state. Data flows both ways: a control writes to the
 * state, whose change signal refreshes the controls, and that refresh must not write back. Many
 * tests use New York's two clock changes of 2025, where a reading is skipped or occurs twice.
 * Widgets are found by type and text, since the bar is the only handle to them.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "conversion/ConversionState.h"
#include "conversion/TimeConverterBar.h"
#include "model/ClockStore.h"
#include "support/ManualPendingCall.h"
#include "support/PinnedSystemContext.h"
#include "support/Screenshot.h"
#include "support/SeedCities.h"
#include "support/TempPreferences.h"
#include "ui/TextStyles.h"

// Symbols fall back to drawings in the UI library's resources, which a static library does
// not register by itself.
static void registerResources() {
    // The macro declares the resource initialiser where it is expanded, so it has to stay in a
    // function outside any namespace. Inside horlune it would name a function that does not exist,
    // and linking would fail.
    Q_INIT_RESOURCE(resources);
}

namespace horlune {
namespace {

using test::utc;

const City kNewYork(u"New York"_qs, u"United States"_qs, u"America/New_York"_qs);
const City kLondon(u"London"_qs, u"United Kingdom"_qs, u"Europe/London"_qs);
const City kTokyo(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs);

const QString kSpringForwardNotice =
    u"2:30 AM doesn't exist in New York on Mar 9: clocks spring forward. Showing 3:30 AM."_qs;
const QString kFallBackNotice = u"1:30 AM happens twice in New York on Nov 2: clocks fall back."_qs;

// A bar over its own store and conversion state; no timer ever runs.
struct Fixture {
    // Seeds the preferences before building the store from them, then lays out the window and
    // shows it, because sizes and visibility are what many tests check. The window takes ownership
    // of the layout and of both widgets added to it.
    explicit Fixture(const QList<City>& cities = {kNewYork, kLondon, kTokyo}) {
        test::seedCities(*prefs.store, cities);
        store = std::make_unique<ClockStore>(*prefs.store);
        state = std::make_unique<ConversionState>(*store, std::make_unique<test::ManualPendingCall>(),
                                                  std::make_unique<test::ManualPendingCall>());
        // Under a stand-in for the clocks, as in the window.
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* clocks = new QWidget;
        // Takes up the spare height, so the bar gets the height it asks for instead of being
        // stretched to fill the window.
        clocks->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        column->addWidget(clocks);
        bar = new TimeConverterBar(*state, *store);
        column->addWidget(bar);
        resize(760);
        window.show();
    }

    // New York reading the wall clock (carried as the UTC instant of the same reading).
    void convert(Instant wallClock) {
        // Starting comes first, so that New York is already the reference when the wall clock is
        // set and the reading is resolved by its rules.
        state->startConverting(kNewYork);
        state->setEnteredWallClock(wallClock);
    }
    void resize(int width) {
        window.resize(width, 300);
        settle();
    }
    // Lays out what the last changes invalidated, as the event loop would: each nested
    // layout passes its new size up in a request of its own.
    static void settle() {
        // With no receiver given, the pending layout requests of all objects are delivered, while
        // posted events of other types stay in the queue.
        for (int level = 0; level < 4; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // In reading order, line by line.
    template <typename T>
    QList<T*> shown() const {
        // Children are found in creation order, which need not match the screen, so they are
        // sorted by position. Visibility is asked relative to the bar, and the layout is activated
        // before any geometry is read.
        QList<T*> out;
        for (T* w : bar->findChildren<T*>())
            if (w->isVisibleTo(bar)) out.append(w);
        bar->layout()->activate();
        std::stable_sort(out.begin(), out.end(), [this](QWidget* a, QWidget* b) {
            const QRect ra(a->mapTo(bar, QPoint()), a->size()), rb(b->mapTo(bar, QPoint()), b->size());
            // Two widgets share a line if their vertical extents overlap at all, so a 16-pixel
            // label centred beside a 28-pixel button is ordered by its left edge. Only widgets
            // entirely above or below each other are ordered by height.
            if (ra.bottom() < rb.top() || rb.bottom() < ra.top()) return ra.top() < rb.top();
            return ra.left() < rb.left();
        });
        return out;
    }
    QStringList shownTexts() const {
        QStringList out;
        // Labels that carry only a symbol have no text and are left out.
        for (QLabel* l : shown<QLabel>())
            if (!l->text().isEmpty()) out.append(l->text());
        return out;
    }
    // Searches hidden buttons too, and returns null if none has the text. A test that cares about
    // visibility must check it separately.
    QAbstractButton* button(const QString& text) const {
        for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    QDateTimeEdit* edit() const { return bar->findChild<QDateTimeEdit*>(); }
    QComboBox* combo() const { return bar->findChild<QComboBox*>(); }
    // The notice is recognised as the label that wraps its text, so a second wrapping label in the
    // bar could make this return the wrong one.
    QLabel* notice() const {
        for (QLabel* l : bar->findChildren<QLabel*>())
            if (l->wordWrap()) return l;
        return nullptr;
    }
    // The buttons of the occurrence control that are shown, and which of them is checked.
    QStringList occurrence() const {
        QStringList out;
        // Being checkable sets these buttons apart from the hour buttons. The checked one is
        // marked with an asterisk, so one list comparison covers labels, order and choice.
        for (QAbstractButton* b : shown<QAbstractButton>())
            if (b->isCheckable()) out.append(b->text() + (b->isChecked() ? u" *"_qs : QString()));
        return out;
    }

    void saveScreenshot(const QString& name) const {
        settle();
        // A failed QVERIFY returns from this helper alone: the test is marked as failed, but its
        // remaining lines still run.
        QVERIFY(test::saveScreenshot(bar, u"TimeConverterBar-"_qs + name));
    }

    // 2025-06-11 14:20:42 in New York.
    test::PinnedSystemContext context{utc(2025, 6, 11, 18, 20, 42), u"America/New_York"_qs, u"en_US"_qs};
    test::TempPreferences prefs;
    std::unique_ptr<ClockStore> store;
    std::unique_ptr<ConversionState> state;
    // Declared after the state and the store, so the window is destroyed first and takes the bar
    // with it while both objects the bar refers to still exist.
    QWidget window;
    TimeConverterBar* bar = nullptr;
};

// Built in UTC, the way the editor carries a wall clock. UTC has no clock changes, so 2:30 on
// March 9 is kept as it stands, whatever zone the machine is in.
QDateTime reading(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one named before the suffix. No widgets are shared between tests, since each builds its own
// Fixture.
class TimeConverterBarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { registerResources(); }

    void liveShowsOnlyTheSymbolAndText() {
        Fixture f;
        QCOMPARE(f.shownTexts(), QStringList{u"Showing the current time"_qs});
        // The two labels are the symbol and the text; the text check above sees only the second.
        QCOMPARE(f.shown<QLabel>().size(), 2);
        QVERIFY(f.shown<QAbstractButton>().isEmpty());
        QVERIFY(f.shown<QComboBox>().isEmpty());
        QVERIFY(f.shown<QDateTimeEdit>().isEmpty());
        QVERIFY(f.bar->height() >= 48);
        f.saveScreenshot(u"live"_qs);
    }

    void stoppingReturnsToTheLiveLine() {
        Fixture f;
        // A skipped time is used so that the notice is up as well and has to go away with the
        // controls.
        f.convert(utc(2025, 3, 9, 2, 30));
        f.state->stopConverting();
        QCOMPARE(f.shownTexts(), QStringList{u"Showing the current time"_qs});
        QVERIFY(f.shown<QComboBox>().isEmpty());
    }

    void exactTimeShowsNoNotice() {
        Fixture f;
        f.convert(utc(2025, 6, 11, 9, 15));
        QCOMPARE(f.shownTexts(), QStringList{u"in"_qs});
        QCOMPARE(f.edit()->dateTime(), reading(2025, 6, 11, 9, 15));
        QCOMPARE(f.combo()->currentText(), u"New York"_qs);
        QVERIFY(f.button(u"Hour Earlier"_qs)->isVisibleTo(f.bar));
        QVERIFY(f.button(u"Hour Later"_qs)->isVisibleTo(f.bar));
        // The converting line's symbols are made when it first shows, not at start.
        QVERIFY(!f.button(u"Hour Earlier"_qs)->icon().isNull());
        QVERIFY(!f.button(u"Hour Later"_qs)->icon().isNull());
        int symbols = 0;
        // Only the symbol label has a pixmap. A warning symbol left visible without its notice
        // would make the count two.
        for (QLabel* l : f.shown<QLabel>()) symbols += l->pixmap().isNull() ? 0 : 1;
        QCOMPARE(symbols, 1);
    }

    void springForwardExplainsTheShownTime() {
        Fixture f;
        f.convert(utc(2025, 3, 9, 2, 30));
        QCOMPARE(f.shownTexts(), (QStringList{u"in"_qs, kSpringForwardNotice}));
        QVERIFY(f.occurrence().isEmpty());
        // The editor keeps the reading the city skips.
        QCOMPARE(f.edit()->dateTime(), reading(2025, 3, 9, 2, 30));
        f.saveScreenshot(u"spring-forward"_qs);
    }

    void fallBackOffersBothOccurrences() {
        Fixture f;
        f.convert(utc(2025, 11, 2, 1, 30));
        QCOMPARE(f.shownTexts(), (QStringList{u"in"_qs, kFallBackNotice}));
        // Daylight time comes first: 1:30 EDT is 05:30 UTC and 1:30 EST is 06:30 UTC. The first
        // occurrence is the default.
        QCOMPARE(f.occurrence(), (QStringList{u"First (EDT) *"_qs, u"Second (EST)"_qs}));
    }

    void warningSymbolIsNotAnAccessibleObject() {
        Fixture f;
        f.convert(utc(2025, 11, 2, 1, 30));
        // The notice's parent is the line that holds the symbol, the text and the occurrence
        // control. A screen reader should meet just the last two there, as the text already says
        // what the symbol means.
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(f.notice()->parentWidget());
        QVERIFY(line);
        QStringList names;
        for (int i = 0; i < line->childCount(); ++i) {
            QAccessibleInterface* child = line->child(i);
            QVERIFY(child->role() != QAccessible::Graphic);
            names.append(child->text(QAccessible::Name));
        }
        QCOMPARE(names, (QStringList{kFallBackNotice, u"Occurrence"_qs}));
    }

    void noticeKeepsItsNaturalHeight_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("wide") << 760 << false;
        QTest::newRow("narrow") << 420 << true;
    }
    void noticeKeepsItsNaturalHeight() {
        QFETCH(int, width);
        QFETCH(bool, wrapped);
        Fixture f;
        f.convert(utc(2025, 11, 2, 1, 30));
        f.resize(width);
        QLabel* notice = f.notice();
        // The label must be at least as tall as its text needs at the width it was given, or
        // wrapped lines would be cut off.
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
        // One and a half line spacings separate one line from two: with a spacing of 16 the limit
        // is 24, above a single line and below two lines of about 32.
        QCOMPARE(notice->heightForWidth(notice->width()) > notice->fontMetrics().lineSpacing() * 3 / 2,
                 wrapped);
        // The occurrence control follows the text rather than the far edge.
        const QWidget* control = f.button(u"First (EDT)"_qs)->parentWidget();
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the edge
        // and 8 for the gap. A notice at 0 that is 100 wide has right() 99, which puts the control
        // at 108.
        QCOMPARE(control->x(), notice->geometry().right() + 1 + 8);
        f.saveScreenshot(u"fall-back-"_qs + QString::number(width));
    }

    void choosingTheSecondOccurrence() {
        Fixture f;
        f.convert(utc(2025, 11, 2, 1, 30));
        f.button(u"Second (EST)"_qs)->click();
        QCOMPARE(f.state->repeatedChoice(), RepeatedTimeChoice::second);
        QCOMPARE(f.state->displayedInstant(), utc(2025, 11, 2, 6, 30));
        QCOMPARE(f.occurrence(), (QStringList{u"First (EDT)"_qs, u"Second (EST) *"_qs}));
        // Both occurrences have the same reading, so the choice moves the instant by an hour and
        // leaves the editor alone.
        QCOMPARE(f.edit()->dateTime(), reading(2025, 11, 2, 1, 30));
        QVERIFY(f.edit()->text().contains(u"1:30"_qs));

        f.button(u"First (EDT)"_qs)->click();
        QCOMPARE(f.state->displayedInstant(), utc(2025, 11, 2, 5, 30));
    }

    void choosingAnotherCityKeepsTheEnteredTime() {
        Fixture f;
        f.convert(utc(2025, 11, 2, 1, 30));
        f.button(u"Second (EST)"_qs)->click();
        // The keyboard, as a user would: the next item is London.
        QTest::keyClick(f.combo(), Qt::Key_Down);
        QCOMPARE(f.state->referenceCity()->id(), kLondon.id());
        // The choice of the second occurrence belonged to New York's overlap, so a new city starts
        // again from the first.
        QCOMPARE(f.state->repeatedChoice(), RepeatedTimeChoice::first);
        QCOMPARE(f.state->enteredWallClock(), utc(2025, 11, 2, 1, 30));
        QCOMPARE(f.edit()->dateTime(), reading(2025, 11, 2, 1, 30));
        QCOMPARE(f.combo()->currentText(), u"London"_qs);
        // London fell back a week earlier: the reading is plain there.
        QCOMPARE(f.shownTexts(), QStringList{u"in"_qs});
    }

    // A wheel passing over the bar changes nothing; a focused control takes it.
    void theWheelChangesOnlyAFocusedControl() {
        Fixture f;
        f.convert(utc(2025, 6, 11, 9, 15));
        f.window.show();
        // Keyboard focus is only given inside an active window, so the focus checks below would
        // mean nothing before this.
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // Activation may have focused one of the controls, which would then rightly accept the
        // wheel.
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        const auto wheel = [](QWidget* w) {
            const QPointF at(w->width() / 2.0, w->height() / 2.0);
            // One notch downwards: Qt measures the angle in eighths of a degree, and 120 is a
            // usual step of 15 degrees. On a focused combo box this selects the next item.
            QWheelEvent event(at, w->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // As the window system delivers it, which gives a wheel-focus control the focus.
            QSpontaneKeyEvent::setSpontaneous(&event);
            QApplication::sendEvent(w, &event);
        };
        for (QWidget* control : std::initializer_list<QWidget*>{f.combo(), f.edit()}) {
            wheel(control);
            QVERIFY(!control->hasFocus());
            QCOMPARE(f.state->referenceCity()->id(), kNewYork.id());
            QCOMPARE(f.state->enteredWallClock(), utc(2025, 6, 11, 9, 15));
        }

        f.combo()->setFocus();
        wheel(f.combo());
        QCOMPARE(f.state->referenceCity()->id(), kLondon.id());
    }

    void comboListsTheStoreCitiesInOrder() {
        Fixture f;
        f.convert(utc(2025, 6, 11, 9, 15));
        QComboBox* combo = f.combo();
        QCOMPARE(combo->count(), 3);
        const City* cities[] = {&kNewYork, &kLondon, &kTokyo};
        // Each item carries the city's id as its data, so a city can be identified even when its
        // displayed name changes.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(combo->itemText(i), cities[i]->displayName());
            QCOMPARE(combo->itemData(i).toString(), cities[i]->id());
        }
        QCOMPARE(combo->accessibleName(), u"City"_qs);
        QCOMPARE(combo->toolTip(), u"The city whose local time you entered"_qs);
    }

    void comboFollowsRenamesWithoutRebuildingOnEveryChange() {
        Fixture f;
        f.convert(utc(2025, 6, 11, 9, 15));
        // Refilling the menu would insert rows, so a count of zero shows that changes of time left
        // the items alone.
        QSignalSpy inserted(f.combo()->model(), &QAbstractItemModel::rowsInserted);
        f.state->shiftHours(1);
        f.state->setEnteredWallClock(utc(2025, 6, 12, 9, 15));
        QCOMPARE(inserted.count(), 0);

        // A rename must reach the item's text without disturbing the selection.
        f.store->rename(kLondon, u"Home"_qs);
        QCOMPARE(f.combo()->itemText(1), u"Home"_qs);
        QCOMPARE(f.combo()->currentText(), u"New York"_qs);
    }

    void comboMarksTheReference_data() {
        QTest::addColumn<QList<City>>("cities");
        QTest::addColumn<QList<City>>("removed");
        QTest::addColumn<int>("index");
        QTest::newRow("no cities") << QList<City>{} << QList<City>{} << -1;
        QTest::newRow("every city removed")
            << QList<City>{kNewYork, kLondon} << QList<City>{kNewYork, kLondon} << -1;
        // The state then reads the entered time in the first city, so the menu says so.
        QTest::newRow("reference removed")
            << QList<City>{kNewYork, kLondon, kTokyo} << QList<City>{kNewYork} << 0;
        // New York stays the reference but moves from index 1 to 0, so the selection must follow
        // the city and not the position.
        QTest::newRow("another city removed")
            << QList<City>{kTokyo, kNewYork, kLondon} << QList<City>{kTokyo} << 0;
    }
    void comboMarksTheReference() {
        QFETCH(QList<City>, cities);
        QFETCH(QList<City>, removed);
        QFETCH(int, index);
        Fixture f(cities);
        // New York can only be the reference if it is in the store; the row without cities starts
        // with no city given.
        if (f.store->contains(kNewYork))
            f.state->startConverting(kNewYork);
        else
            f.state->startConverting();
        for (const City& c : removed) f.store->remove(c);
        QCOMPARE(f.combo()->currentIndex(), index);
        QCOMPARE(f.combo()->count(), cities.size() - removed.size());
        // Without cities there is no reference city to read an id from, so this is checked only
        // where an index is expected.
        if (index >= 0) QCOMPARE(f.combo()->currentData().toString(), f.state->referenceCity()->id());
    }

    void hourButtonsStepThroughBothOccurrences() {
        Fixture f;
        f.convert(utc(2025, 11, 2, 0, 30));
        struct Step {
            const char* button;
            Instant displayed;
            QDateTime edit;
            QStringList occurrence;
        };
        // Each step is one hour of elapsed time, from 04:30 UTC up to 07:30 and back. Two steps
        // leave the editor at 1:30 and change only the occurrence, and outside the overlap the
        // control disappears. Going back from 2:30 must land on the second 1:30, since that is the
        // nearer one.
        const Step steps[] = {
            {"Hour Later",
             utc(2025, 11, 2, 5, 30),
             reading(2025, 11, 2, 1, 30),
             {u"First (EDT) *"_qs, u"Second (EST)"_qs}},
            {"Hour Later",
             utc(2025, 11, 2, 6, 30),
             reading(2025, 11, 2, 1, 30),
             {u"First (EDT)"_qs, u"Second (EST) *"_qs}},
            {"Hour Later", utc(2025, 11, 2, 7, 30), reading(2025, 11, 2, 2, 30), {}},
            {"Hour Earlier",
             utc(2025, 11, 2, 6, 30),
             reading(2025, 11, 2, 1, 30),
             {u"First (EDT)"_qs, u"Second (EST) *"_qs}},
            {"Hour Earlier",
             utc(2025, 11, 2, 5, 30),
             reading(2025, 11, 2, 1, 30),
             {u"First (EDT) *"_qs, u"Second (EST)"_qs}},
            {"Hour Earlier", utc(2025, 11, 2, 4, 30), reading(2025, 11, 2, 0, 30), {}},
        };
        int n = 0;
        for (const Step& s : steps) {
            // Names the step in a failure message, as the same loop body serves all six.
            const QByteArray where = QByteArray("step ") + QByteArray::number(++n);
            QAbstractButton* button = f.button(QString::fromLatin1(s.button));
            QVERIFY2(button, where);
            button->click();
            QVERIFY2(f.state->displayedInstant() == s.displayed, where);
            QVERIFY2(f.edit()->dateTime() == s.edit, where);
            QVERIFY2(f.occurrence() == s.occurrence, where);
        }
    }

    void hourButtonsDescribeThemselves() {
        Fixture f;
        f.convert(utc(2025, 6, 11, 9, 15));
        QCOMPARE(f.button(u"Hour Earlier"_qs)->toolTip(), u"One hour earlier"_qs);
        QCOMPARE(f.button(u"Hour Later"_qs)->toolTip(), u"One hour later"_qs);
    }

    void editingWritesTheWallClock_data() {
        QTest::addColumn<Instant>("start");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("key");
        QTest::addColumn<Instant>("entered");
        QTest::addColumn<QString>("notice");
        QTest::newRow("minute down") << utc(2025, 6, 11, 9, 15) << int(QDateTimeEdit::MinuteSection)
                                     << int(Qt::Key_Down) << utc(2025, 6, 11, 9, 14) << QString();
        QTest::newRow("day up") << utc(2025, 6, 11, 9, 15) << int(QDateTimeEdit::DaySection)
                                << int(Qt::Key_Up) << utc(2025, 6, 12, 9, 15) << QString();
        // The day and time stay while the month goes from February to March, which lands on the
        // day of the clock change and in the skipped hour.
        QTest::newRow("month up") << utc(2025, 2, 9, 2, 30) << int(QDateTimeEdit::MonthSection)
                                  << int(Qt::Key_Up) << utc(2025, 3, 9, 2, 30) << kSpringForwardNotice;
        // Into the hour New York skips: the editor keeps the reading, the notice explains.
        QTest::newRow("hour up into the gap")
            << utc(2025, 3, 9, 1, 30) << int(QDateTimeEdit::HourSection) << int(Qt::Key_Up)
            << utc(2025, 3, 9, 2, 30) << kSpringForwardNotice;
        QTest::newRow("hour up into the overlap")
            << utc(2025, 11, 2, 0, 30) << int(QDateTimeEdit::HourSection) << int(Qt::Key_Up)
            << utc(2025, 11, 2, 1, 30) << kFallBackNotice;
    }
    void editingWritesTheWallClock() {
        QFETCH(Instant, start);
        QFETCH(int, section);
        QFETCH(int, key);
        QFETCH(Instant, entered);
        QFETCH(QString, notice);
        Fixture f;
        f.convert(start);
        // Attached after convert, whose own writes would otherwise be counted.
        QSignalSpy changed(f.state.get(), &ConversionState::changed);
        f.edit()->setCurrentSection(QDateTimeEdit::Section(section));
        QTest::keyClick(f.edit(), Qt::Key(key));
        QCOMPARE(f.state->enteredWallClock(), entered);
        // One write, and the refresh it causes writes nothing back.
        QCOMPARE(changed.count(), 1);
        // The entered instant holds the reading as if it were UTC, so it converts back to the
        // editor's value with no zone applied.
        QCOMPARE(f.edit()->dateTime(),
                 QDateTime::fromSecsSinceEpoch(qint64(toUnixSeconds(entered)), Qt::UTC));
        QCOMPARE(f.notice()->isVisibleTo(f.bar), !notice.isEmpty());
        if (!notice.isEmpty()) QCOMPARE(f.notice()->text(), notice);
    }

    void editingKeepsTheChosenOccurrence() {
        Fixture f;
        f.convert(utc(2025, 11, 2, 1, 30));
        f.button(u"Second (EST)"_qs)->click();
        f.edit()->setCurrentSection(QDateTimeEdit::MinuteSection);
        QTest::keyClick(f.edit(), Qt::Key_Up);
        // Unlike a change of city, an edit within the overlap keeps the second occurrence: 1:31
        // EST is 06:31 UTC, where a fall back to the first would give 05:31.
        QCOMPARE(f.state->enteredWallClock(), utc(2025, 11, 2, 1, 31));
        QCOMPARE(f.state->repeatedChoice(), RepeatedTimeChoice::second);
        QCOMPARE(f.state->displayedInstant(), utc(2025, 11, 2, 6, 31));
        QCOMPARE(f.occurrence(), (QStringList{u"First (EDT)"_qs, u"Second (EST) *"_qs}));
    }

    void secondaryTextFollowsThePalette() {
        Fixture f;
        f.convert(utc(2025, 3, 9, 2, 30));
        // Set after the labels are already on show, so they pass only if their secondary colour is
        // worked out again when the palette changes.
        QPalette dark = f.bar->palette();
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        f.bar->setPalette(dark);
        for (QLabel* label : f.shown<QLabel>())
            if (!label->text().isEmpty())
                QCOMPARE(label->palette().color(QPalette::WindowText), TextStyles::secondary(dark));
    }

    void editorIsNamedAndFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << u"en_US"_qs << u"11/2/2025 1:30 AM"_qs;
        QTest::newRow("de_DE") << u"de_DE"_qs << u"02.11.2025 01:30"_qs;
        QTest::newRow("ja_JP") << u"ja_JP"_qs << u"2025/11/02 1:30"_qs;
    }
    void editorIsNamedAndFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        Fixture f;
        // The bar was built under en_US, so the other rows pass only if the editor takes its
        // format from the locale in force after construction.
        f.context.locale_ = locale;
        f.convert(utc(2025, 11, 2, 1, 30));
        QCOMPARE(f.edit()->accessibleName(), u"Time"_qs);
        QCOMPARE(f.edit()->text(), text);
    }
};

}  // namespace horlune

// Supplies a main function with the application object that widgets need. The moc output has to be
// included here because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(horlune::TimeConverterBarTest)
#include "tst_TimeConverterBar.moc"
