/*
 * Checks the analog grid and the digital list as real widgets: which widgets survive an update,
 * where they land, how they are coloured, when they scroll and what their clicks report. Each test
 * builds clocks with clockOf or clocks, hands them over through setClocks or setClock, and then
 * reads geometry, palettes, label texts or rendered pixels. Widgets that are shown need settle
 * before their geometry is read, since layout and deletion wait for the event loop. Expected texts
 * rest on one pinned instant, system zone and locale.
 */
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "clocks/AnalogClockCard.h"
#include "clocks/AnalogClockGrid.h"
#include "clocks/AnalogClockView.h"
#include "clocks/DigitalClockList.h"
#include "clocks/DigitalClockRow.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"
#include "time/ClockBoardBuilder.h"
#include "ui/TextStyles.h"

using namespace horlune;

namespace {

// The lookup result is dereferenced at once, so the id has to be one the time zone database knows.
TimeZone zone(const char* id) {
    return *TimeZoneDatabase::shared().zone(QString::fromLatin1(id));
}

// Seconds stand at 30, so kNoon + 1 stays in the same minute while kNoon + 60 moves to 12:08. The
// date is in January, when London is level with UTC; Tokyo reads 21:07.
const Instant kNoon = test::utc(2025, 1, 15, 12, 7, 30);

// With its reading, as the window's board gives it.
CityClock clockOf(const char* name, const char* zoneID, Instant t = kNoon, bool reference = false) {
    // The clock is measured against UTC, which is why the tests expect "+0HRS" for London and
    // "+9HRS" for Tokyo.
    CityClock clock{City(QString::fromUtf8(name), QString(), QString::fromLatin1(zoneID)), t, zone("UTC"),
                    false, reference};
    // The reading is made with the locale in force at this moment. A test that pins another locale
    // must do so before it calls clockOf.
    clock.reading = ClockBoardBuilder::readingOf(clock, SystemContext::current().localeName());
    return clock;
}

// Names are paired with zones by position, not by meaning: the first name gets Europe/London
// whatever it says. Only lists in the order of names() have matching cities and zones.
QList<CityClock> clocks(const QStringList& names, Instant t = kNoon) {
    static const char* zones[] = {"Europe/London", "Asia/Tokyo",       "America/New_York", "Europe/Berlin",
                                  "Asia/Kolkata",  "Australia/Sydney", "America/Denver",   "Africa/Cairo"};
    QList<CityClock> out;
    // From the ninth name on, the zones start again from the first.
    for (qsizetype i = 0; i < names.size(); ++i)
        out.append(clockOf(names[i].toUtf8().constData(), zones[i % 8], t));
    return out;
}

// The order must stay in step with the zones in clocks(). A count above eight still gives eight
// names, because mid() stops at the end of the list.
QStringList names(int count) {
    const QStringList all{u"London"_qs,  u"Tokyo"_qs,  u"New York"_qs, u"Berlin"_qs,
                          u"Kolkata"_qs, u"Sydney"_qs, u"Denver"_qs,   u"Cairo"_qs};
    return all.mid(0, count);
}

template <typename T>
QStringList idsOf(const QList<T*>& widgets) {
    QStringList ids;
    for (T* w : widgets) ids.append(w->cityID());
    return ids;
}

// Widgets dropped with deleteLater are destroyed first, by sending their DeferredDelete events
// explicitly: processEvents called outside a running event loop does not deliver those. The second
// call then handles what else is pending, such as layout requests and paints.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The label must exist under this object name, as the pointer is used without a check. The colour
// comes from the label's own palette, so it shows what was set on the label or inherited from its
// parents.
QColor textColor(QWidget* parent, const char* objectName) {
    return parent->findChild<QLabel*>(QString::fromLatin1(objectName))->palette().color(QPalette::WindowText);
}

QString labelText(QWidget* parent, const char* objectName) {
    return parent->findChild<QLabel*>(QString::fromLatin1(objectName))->text();
}

// Lowest row with dark pixels inside `area` of a light image: the baseline of digits and capitals.
int lowestInk(const QImage& image, const QRect& area) {
    // Rows are scanned upwards from the bottom, so the first hit is the answer. The threshold of
    // 128 skips the pale pixels of smoothed edges.
    for (int y = area.bottom(); y >= area.top(); --y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return y;
    // No ink at all gives -1, which the caller's check for a value above 0 turns into a failure.
    return -1;
}

}  // namespace

// The pinned context is a member, so the instant, system zone and locale hold for every test in
// the class; dayPeriodOnlyWhenPresent pins a locale of its own on top.
class TestClockViews : public QObject {
    Q_OBJECT

    test::PinnedSystemContext context_{kNoon, u"UTC"_qs, u"en_US"_qs};

    // Reuse across ticks, reorders, additions and removals, for cards and rows alike.
    template <typename Container, typename Widget>
    void checkReuse(Container& container, QList<Widget*> (Container::*widgets)() const);

private Q_SLOTS:
    void cardsReusedByID();
    void rowsReusedByID();
    void gridPlacement();
    void listPlacement();
    void referenceStylingOnCards();
    void referenceStylingOnRows();
    // Qt Test does not run a slot ending in _data as a test: it calls it to fill the table, then
    // runs the slot of the same name once for each row.
    void dayPeriodOnlyWhenPresent_data();
    void dayPeriodOnlyWhenPresent();
    void rowIsOneAccessibleElement();
    void scrollBarsOnlyWhenNeeded_data();
    void scrollBarsOnlyWhenNeeded();
    void clicksAndContextMenus();
    void screenshots();
};

// The getter is passed as a member pointer so that the same steps run on cards and on rows. Reuse
// is judged by comparing widget pointers, not contents: a rebuilt widget with the same clock would
// fail.
template <typename Container, typename Widget>
void TestClockViews::checkReuse(Container& container, QList<Widget*> (Container::*widgets)() const) {
    container.resize(1000, 600);
    container.show();
    container.setClocks(clocks(names(4)));
    // This copy of the pointers is the baseline for all later steps.
    const QList<Widget*> first = (container.*widgets)();
    QCOMPARE(first.size(), 4);
    QCOMPARE(first[1]->cityID(), clockOf("Tokyo", "Asia/Tokyo").id());

    // The next second: the same widgets, updated.
    container.setClocks(clocks(names(4), kNoon + 1));
    QCOMPARE((container.*widgets)(), first);
    // Same pointers alone would also pass if the update were ignored, so the new instant has to
    // have reached the widget.
    QCOMPARE((container.*widgets)()[0]->clock().date, kNoon + 1);

    // Reordered ids: the same widgets in the new order.
    QList<CityClock> reordered = clocks(names(4));
    std::reverse(reordered.begin(), reordered.end());
    container.setClocks(reordered);
    const QList<Widget*> reversed{first[3], first[2], first[1], first[0]};
    QCOMPARE((container.*widgets)(), reversed);
    // Positions change only once the layout has run, so the geometry below must not be read before
    // this.
    settle();
    // Later in the layout means lower or further right.
    for (int i = 1; i < 4; ++i) {
        const QPoint a = reversed[i - 1]->geometry().topLeft(), b = reversed[i]->geometry().topLeft();
        QVERIFY2(b.y() > a.y() || (b.y() == a.y() && b.x() > a.x()), qPrintable(reversed[i]->cityID()));
    }

    // One removed and one added: the others survive, the removed one goes away.
    QPointer<Widget> removed = first[2];
    // Index 2 is New York. Without it and with Cairo appended the order is London, Tokyo, Berlin,
    // Cairo, so old widgets 0, 1 and 3 remain. The container still shows the reversed order here,
    // so the survivors are moved back in the same update.
    QList<CityClock> changed = clocks(names(4));
    changed.removeAt(2);
    changed.append(clockOf("Cairo", "Africa/Cairo"));
    container.setClocks(changed);
    const QList<Widget*> now = (container.*widgets)();
    QCOMPARE(now.size(), 4);
    QCOMPARE(now[0], first[0]);
    QCOMPARE(now[1], first[1]);
    QCOMPARE(now[2], first[3]);
    QVERIFY(!first.contains(now[3]));
    QCOMPARE(now[3]->cityID(), clockOf("Cairo", "Africa/Cairo").id());
    // The QPointer turns null only when the widget is really destroyed, and a deferred deletion
    // needs this pass.
    settle();
    QVERIFY(removed.isNull());

    container.setClocks({});
    QVERIFY((container.*widgets)().isEmpty());
}

void TestClockViews::cardsReusedByID() {
    AnalogClockGrid grid;
    checkReuse(grid, &AnalogClockGrid::cards);
}

void TestClockViews::rowsReusedByID() {
    DigitalClockList list;
    checkReuse(list, &DigitalClockList::rows);
    // checkReuse leaves the list empty, so the dividers are built afresh here: one between each
    // pair of neighbours, hence 2 for three rows and 0 for a single one.
    list.setClocks(clocks(names(3)));
    QCOMPARE(list.dividers().size(), 2);
    list.setClocks(clocks(names(1)));
    QCOMPARE(list.dividers().size(), 0);
}

void TestClockViews::gridPlacement() {
    AnalogClockGrid grid;
    grid.resize(900, 600);
    grid.setClocks(clocks(names(5)));
    grid.show();
    settle();
    const AnalogGridLayout& decision = grid.gridLayout();
    QCOMPARE(decision.columnCount, 3);
    QCOMPARE(decision.rowCount, 2);
    QCOMPARE(decision.clockSize, 174.0);
    const QList<AnalogClockCard*> cards = grid.cards();
    for (AnalogClockCard* card : cards) {
        // The card is 8 wider than its face, 4 on each side, which leaves room for the reference
        // ring.
        QCOMPARE(card->width(), 182);
        QCOMPARE(card->face()->size(), QSize(174, 174));
    }
    // Three columns of 182 with gaps of 28 are 602 wide: centred in 900.
    QCOMPARE(cards[0]->x(), 149);
    QCOMPARE(cards[1]->x(), 149 + 182 + 28);
    QCOMPARE(cards[2]->x(), 149 + 2 * (182 + 28));
    // With three columns the fourth card opens the second row, straight below the first card and
    // 24 under its bottom edge.
    QCOMPARE(cards[3]->x(), cards[0]->x());
    QCOMPARE(cards[1]->y(), cards[0]->y());
    QCOMPARE(cards[3]->y(), cards[0]->y() + cards[0]->height() + 24);

    // The area shrinks: the faces follow.
    grid.resize(600, 300);
    settle();
    QCOMPARE(grid.gridLayout().clockSize, 80.0);
    // The card pointers were taken before the resize; the same cards must have shrunk their faces.
    QCOMPARE(cards[0]->face()->size(), QSize(80, 80));
}

void TestClockViews::listPlacement() {
    DigitalClockList list;
    list.resize(600, 400);
    // These names do not match their zones, which placement does not depend on. "Auckland" is the
    // longest with 8 letters, the 8 passed to decide() below.
    QList<CityClock> four = clocks({u"Auckland"_qs, u"Tokyo"_qs, u"Berlin"_qs, u"Denver"_qs});
    list.setClocks(four);
    list.show();
    settle();
    QCOMPARE(list.listLayout(), DigitalListLayout::decide(4, 8, 600, 400));
    const QList<DigitalClockRow*> rows = list.rows();
    QCOMPARE(rows[0]->y(), 12);
    QCOMPARE(rows[0]->x(), 28);
    // 28 is kept free on both sides, so the row is 600 - 56 = 544 wide.
    QCOMPARE(rows[0]->width(), 600 - 56);
    QCOMPARE(list.dividers().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QWidget* divider = list.dividers()[i];
        QCOMPARE(divider->height(), 1);
        // QRect::bottom() is the last row of pixels inside, so the next free one is bottom() + 1.
        // A row at y 12 with height 50 ends at 61, its divider lies at 62 and the next row starts
        // at 63.
        QCOMPARE(divider->y(), rows[i]->geometry().bottom() + 1);
        QCOMPARE(rows[i + 1]->y(), divider->y() + 1);
    }
    const QFont name = rows[0]->findChild<QLabel*>(u"name"_qs)->font();
    const QFont time = rows[0]->findChild<QLabel*>(u"time"_qs)->font();
    QCOMPARE(name.pixelSize(), list.listLayout().nameSize());
    QCOMPARE(time.pixelSize(), list.listLayout().timeSize());
    QCOMPARE(time.weight(), QFont::Thin);
}

void TestClockViews::referenceStylingOnCards() {
    AnalogClockCard card(clockOf("London", "Europe/London"), 120, nullptr);
    card.show();
    settle();
    const QColor secondary = TextStyles::secondary(card.palette());
    QCOMPARE(textColor(&card, "relation"), secondary);
    QCOMPARE(textColor(&card, "date"), secondary);
    QCOMPARE(labelText(&card, "name"), u"London"_qs);
    QCOMPARE(labelText(&card, "date"), u"Wed, Jan 15"_qs);
    QCOMPARE(labelText(&card, "relation"), u"Today, +0HRS"_qs);

    // The frame's top edge, where the ring goes; the face starts 4 points further in.
    const QPoint ringTop = card.face()->geometry().topLeft() + QPoint(60, 1);
    // Only DrawChildren is passed, without the window background, so a spot where nothing is drawn
    // keeps the transparent fill and alpha 0 means no ring. The x offset of 60 is the middle of
    // the 120 wide face.
    auto ringPixel = [&] {
        QImage image(card.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        card.render(&image, QPoint(), QRegion(), QWidget::RenderFlags(QWidget::DrawChildren));
        return image.pixelColor(ringTop);
    };
    QCOMPARE(ringPixel().alpha(), 0);

    card.setClock(clockOf("London", "Europe/London", kNoon, true));
    QCOMPARE(textColor(&card, "relation"), TextStyles::orange());
    QCOMPARE(labelText(&card, "relation"), u"Entered time"_qs);
    QCOMPARE(ringPixel(), TextStyles::orange());

    // Back to a plain clock on the same card: because cards are reused, the orange text and the
    // ring must be undone, not just set.
    card.setClock(clockOf("London", "Europe/London"));
    QCOMPARE(textColor(&card, "relation"), secondary);
    QCOMPARE(ringPixel().alpha(), 0);
}

void TestClockViews::referenceStylingOnRows() {
    const DigitalListLayout layout = DigitalListLayout::decide(1, 6, 800, 400);
    DigitalClockRow row(clockOf("Tokyo", "Asia/Tokyo"), layout);
    const QColor text = row.palette().color(QPalette::WindowText);
    const QColor secondary = TextStyles::secondary(row.palette());
    struct Expected {
        bool reference;
        QColor relation, time;
    };
    // One row goes through plain, reference and plain again, so the last step proves the colours
    // are restored. Time, day period and relation change; name and date must keep theirs.
    for (const Expected& e :
         {Expected{false, secondary, text}, Expected{true, TextStyles::orange(), TextStyles::orange()},
          Expected{false, secondary, text}}) {
        row.setClock(clockOf("Tokyo", "Asia/Tokyo", kNoon, e.reference));
        QCOMPARE(textColor(&row, "relation"), e.relation);
        QCOMPARE(textColor(&row, "time"), e.time);
        QCOMPARE(textColor(&row, "dayPeriod"), e.time);
        QCOMPARE(textColor(&row, "name"), text);
        QCOMPARE(textColor(&row, "date"), secondary);
    }
}

void TestClockViews::dayPeriodOnlyWhenPresent_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("dayPeriod");
    // 12:07 UTC is 21:07 in Tokyo: a 12-hour locale splits it into "9:07" and a day period, while
    // the 24-hour en_GB leaves the period empty.
    QTest::newRow("en_US") << u"en_US"_qs << u"9:07"_qs << u"PM"_qs;
    QTest::newRow("en_GB") << u"en_GB"_qs << u"21:07"_qs << QString();
    QTest::newRow("ko_KR") << u"ko_KR"_qs << u"9:07"_qs << u"오후"_qs;
}

void TestClockViews::dayPeriodOnlyWhenPresent() {
    QFETCH(QString, locale);
    QFETCH(QString, time);
    QFETCH(QString, dayPeriod);
    // Must come before clockOf, which makes its reading in the current locale.
    test::PinnedSystemContext pinned(kNoon, u"UTC"_qs, locale);
    DigitalClockRow row(clockOf("Tokyo", "Asia/Tokyo"), DigitalListLayout::decide(1, 6, 800, 400));
    row.resize(700, row.sizeHint().height());
    row.show();
    settle();
    QLabel* period = row.findChild<QLabel*>(u"dayPeriod"_qs);
    QLabel* timeLabel = row.findChild<QLabel*>(u"time"_qs);
    QCOMPARE(timeLabel->text(), time);
    QCOMPARE(period->isVisible(), !dayPeriod.isEmpty());
    // The pixel check needs texts whose ink ends on the baseline. That holds for "9:07" and "PM",
    // but not for Hangul, and an empty period has no ink to measure.
    if (dayPeriod.isEmpty() || locale != u"en_US"_qs) return;
    QCOMPARE(period->text(), dayPeriod);

    // Digits and capitals end on the baseline: the two texts share it.
    QImage image(row.size(), QImage::Format_RGB32);
    // lowestInk looks for dark pixels on a light image, so the background is filled with white
    // before the row draws its text.
    image.fill(Qt::white);
    row.render(&image, QPoint(), QRegion(), QWidget::RenderFlags(QWidget::DrawChildren));
    const int timeBottom = lowestInk(image, timeLabel->geometry());
    const int periodBottom = lowestInk(image, period->geometry());
    QVERIFY(timeBottom > 0);
    QVERIFY2(
        std::abs(timeBottom - periodBottom) <= 1,
        qPrintable(QStringLiteral("time ends at %1, day period at %2").arg(timeBottom).arg(periodBottom)));
    // right() is the last column inside the label, so at least three empty columns lie between: a
    // time ending at column 99 puts the period at 103 or later.
    QVERIFY(period->x() >= timeLabel->geometry().right() + 4);
}

void TestClockViews::rowIsOneAccessibleElement() {
    // A default layout will do, since the accessible name is made of texts and not of sizes.
    DigitalClockRow row(clockOf("Tokyo", "Asia/Tokyo"), DigitalListLayout{});
    QCOMPARE(row.accessibleName(), u"Tokyo, 9:07 PM, Wed, Jan 15, Today, +9HRS"_qs);
    // A minute later the name must say 9:08, so setClock has to refresh it along with the labels.
    row.setClock(clockOf("Tokyo", "Asia/Tokyo", kNoon + 60));
    QCOMPARE(row.accessibleName(), u"Tokyo, 9:08 PM, Wed, Jan 15, Today, +9HRS"_qs);
}

void TestClockViews::scrollBarsOnlyWhenNeeded_data() {
    QTest::addColumn<bool>("analog");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("grid fits") << true << 4 << QSize(1000, 500) << false;
    QTest::newRow("grid too small") << true << 8 << QSize(600, 300) << true;
    QTest::newRow("list fits") << false << 4 << QSize(600, 400) << false;
    QTest::newRow("list too short") << false << 8 << QSize(900, 500) << true;
}

void TestClockViews::scrollBarsOnlyWhenNeeded() {
    QFETCH(bool, analog);
    QFETCH(int, count);
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    // Owns whichever container the row asks for; the typed pointers below only borrow it to reach
    // its layout and scroll area.
    std::unique_ptr<QWidget> widget;
    QScrollArea* area = nullptr;
    bool decided = false;
    if (analog) {
        auto* grid = new AnalogClockGrid;
        widget.reset(grid);
        grid->resize(size);
        grid->setClocks(clocks(names(count)));
        area = grid->scrollArea();
        decided = grid->gridLayout().needsScrolling;
    } else {
        auto* list = new DigitalClockList;
        widget.reset(list);
        list->resize(size);
        list->setClocks(clocks(names(count)));
        area = list->scrollArea();
        decided = list->listLayout().needsScrolling;
    }
    // The decision is compared before the widget is shown: it has to follow from the size and the
    // clocks alone.
    QCOMPARE(decided, scrolls);
    widget->show();
    settle();
    QCOMPARE(area->verticalScrollBar()->isVisible(), scrolls);
    QCOMPARE(area->verticalScrollBarPolicy(), scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->horizontalScrollBarPolicy(), scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Only the fitting case says anything about the horizontal bar; when scrolling is needed it
    // may show or not.
    if (!scrolls) QVERIFY(!area->horizontalScrollBar()->isVisible());

    // The wheel moves the content only when the area scrolls.
    QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event goes straight to the viewport and is handled before sendEvent returns, so the
    // value can be read at once. An angle of -240 is two notches downwards.
    QCoreApplication::sendEvent(area->viewport(), &wheel);
    QCOMPARE(area->verticalScrollBar()->value() > 0, scrolls);

    // Growing the area turns scrolling off again.
    if (scrolls) {
        // The wheel has left the bar away from 0, so this also checks that the content returns to
        // the top once everything fits.
        widget->resize(2400, 1600);
        settle();
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QCOMPARE(area->verticalScrollBar()->value(), 0);
    }
}

void TestClockViews::clicksAndContextMenus() {
    AnalogClockGrid grid;
    grid.resize(1000, 500);
    grid.setClocks(clocks(names(3)));
    grid.show();
    settle();
    QSignalSpy clicked(&grid, &AnalogClockGrid::clockClicked);
    QSignalSpy menus(&grid, &AnalogClockGrid::clockContextMenuRequested);
    AnalogClockCard* second = grid.cards()[1];

    // On the face, on a label and on the card's own edge.
    QTest::mouseClick(second->face(), Qt::LeftButton, {}, second->face()->rect().center());
    // Without a position the click lands in the middle of the label. The child widgets must let
    // the click through to the card, which reports its own city.
    QTest::mouseClick(second->findChild<QLabel*>(u"date"_qs), Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(1, second->height() - 2));
    QCOMPARE(clicked.count(), 3);
    for (const QList<QVariant>& args : clicked) QCOMPARE(args[0].toString(), second->cityID());
    // Other buttons do not click.
    QTest::mouseClick(second, Qt::RightButton);
    QTest::mouseClick(second, Qt::MiddleButton);
    QCOMPARE(clicked.count(), 3);

    // The event carries a local position (5, 5) and a global one (305, 405). They differ so that
    // the check below can tell that the signal passes on the global one, where a menu has to open.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(305, 405));
    QCoreApplication::sendEvent(grid.cards()[2], &menu);
    QCOMPARE(menus.count(), 1);
    QCOMPARE(menus[0][0].toString(), grid.cards()[2]->cityID());
    QCOMPARE(menus[0][1].toPoint(), QPoint(305, 405));

    DigitalClockList list;
    list.resize(800, 500);
    list.setClocks(clocks(names(3)));
    list.show();
    settle();
    QSignalSpy rowClicked(&list, &DigitalClockList::clockClicked);
    QSignalSpy rowMenus(&list, &DigitalClockList::clockContextMenuRequested);
    DigitalClockRow* row = list.rows()[2];
    QTest::mouseClick(row->findChild<QLabel*>(u"time"_qs), Qt::LeftButton);
    // Two pixels below the top edge, to hit the row itself and not one of its labels.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, 2));
    QCOMPARE(rowClicked.count(), 2);
    QCOMPARE(rowClicked[1][0].toString(), row->cityID());
    // sendEvent does not take ownership, so the same event on the stack can be sent again.
    QCoreApplication::sendEvent(list.rows()[0], &menu);
    QCOMPARE(rowMenus.count(), 1);
    QCOMPARE(rowMenus[0][0].toString(), list.rows()[0]->cityID());
}

// Compares no pixels: it passes when both pictures could be written. The directory macro must
// expand to a string literal, as QStringLiteral accepts nothing else.
void TestClockViews::screenshots() {
    const QString dir = QStringLiteral(HORLUNE_SCREENSHOT_DIR);
    // mkpath also succeeds when the directory is already there, so repeated runs overwrite the
    // earlier pictures.
    QVERIFY(QDir().mkpath(dir));
    QList<CityClock> five = clocks(names(5));
    five[1].isReference = true;

    AnalogClockGrid grid;
    grid.resize(900, 600);
    grid.setClocks(five);
    grid.show();
    settle();
    QVERIFY(grid.grab().save(dir + u"/analog-clock-grid.png"_qs));

    DigitalClockList list;
    list.resize(700, 520);
    list.setClocks(five);
    list.show();
    settle();
    QVERIFY(list.grab().save(dir + u"/digital-clock-list.png"_qs));
}

// Creates the application object before the test object, which the widgets need. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestClockViews)
#include "tst_ClockViews.moc"
