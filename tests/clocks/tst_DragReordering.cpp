#include <QMimeData>
#include <QTest>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "clocks/AnalogClockCard.h"
#include "clocks/AnalogClockGrid.h"
#include "clocks/DigitalClockList.h"
#include "clocks/DigitalClockRow.h"
#include "clocks/ReorderAnimator.h"
#include "clocks/ReorderableClock.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "support/AppFixture.h"
#include "support/BuiltInCities.h"
#include "window/ContentView.h"

using namespace horlune;

namespace {

using test::builtIn;

std::unique_ptr<QMimeData> plainText(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

}  // namespace

// Reordering the clocks by dragging one over another, in the grid and in the list. The
// platform's drag loop is not run: its events are sent to the clocks as it would send them.
class DragReorderingTest : public QObject, private test::AppFixture {
    Q_OBJECT

private:
    void start(const QStringList& cities, ClockStyle::Value style) {
        seedBuiltInCities(cities);
        seedClockStyle(style);
        QVERIFY(launch());
    }
    ContentView& content() { return *app->mainWindow().content(); }
    bool digital() { return app->preferences().clockStyle() == ClockStyle::digital; }
    QStringList order() {
        QStringList names;
        for (const City& c : app->store().cities()) names << c.name;
        return names;
    }
    // The clock widgets as shown, in display order.
    QList<QWidget*> clocks() {
        if (digital()) {
            const auto& rows = content().digitalList()->rows();
            return {rows.begin(), rows.end()};
        }
        const auto& cards = content().analogGrid()->cards();
        return {cards.begin(), cards.end()};
    }
    QWidget* clockOf(const QString& name) {
        const QString id = builtIn(name).id();
        for (QWidget* w : clocks()) {
            const QString wid = digital() ? static_cast<DigitalClockRow*>(w)->cityID()
                                          : static_cast<AnalogClockCard*>(w)->cityID();
            if (wid == id) return w;
        }
        return nullptr;
    }
    QWidget* dropArea() {
        return digital() ? content().digitalList()->dropArea() : content().analogGrid()->dropArea();
    }
    ReorderAnimator* animator() {
        return digital() ? content().digitalList()->reorderAnimator()
                         : content().analogGrid()->reorderAnimator();
    }
    // What the platform does when a drag begins on a clock.
    std::unique_ptr<QMimeData> beginDrag(const QString& name) {
        auto* reorderable = clockOf(name)->findChild<ReorderableClock*>();
        return std::unique_ptr<QMimeData>(reorderable->dragStarted());
    }
    bool enter(QWidget* target, const QMimeData& data, QPoint at = {}) {
        if (at.isNull()) at = target->rect().center();
        QDragEnterEvent e(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
        return e.isAccepted();
    }
    bool drop(QWidget* target, const QMimeData& data, QPoint at = {}) {
        if (at.isNull()) at = target->rect().center();
        QDropEvent e(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
        return e.isAccepted() && e.dropAction() == Qt::MoveAction;
    }

private Q_SLOTS:
    void init() { setUp(test::utc(2025, 6, 11, 18, 20, 42), u"Europe/Berlin"_qs, u"en_US"_qs); }
    void cleanup() { tearDown(); }

    void reorderStepByStep_data() {
        QTest::addColumn<ClockStyle::Value>("style");
        QTest::newRow("analog grid") << ClockStyle::analog;
        QTest::newRow("digital list") << ClockStyle::digital;
    }
    void reorderStepByStep() {
        QFETCH(ClockStyle::Value, style);
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs}, style);
        const auto payload = beginDrag(u"New York"_qs);
        QCOMPARE(payload->text(), builtIn(u"New York"_qs).id());
        QCOMPARE(content().draggingCity()->id(), builtIn(u"New York"_qs).id());

        // Over its own place: nothing moves.
        QVERIFY(enter(clockOf(u"New York"_qs), *payload));
        QCOMPARE(order(), (QStringList{u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs}));

        QVERIFY(enter(clockOf(u"Tokyo"_qs), *payload));
        QCOMPARE(order(), (QStringList{u"London"_qs, u"Tokyo"_qs, u"New York"_qs, u"Sydney"_qs}));
        // The clocks follow at once and slide into place with the spring.
        QCOMPARE(clocks(), (QList<QWidget*>{clockOf(u"London"_qs), clockOf(u"Tokyo"_qs),
                                            clockOf(u"New York"_qs), clockOf(u"Sydney"_qs)}));
        QVERIFY(animator()->isSliding());

        QVERIFY(enter(clockOf(u"Sydney"_qs), *payload));
        QCOMPARE(order(), (QStringList{u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"New York"_qs}));
        QTRY_VERIFY(!animator()->isSliding());
        // Settled where the layout puts them: along the row, or down the list.
        const QList<QWidget*> shown = clocks();
        for (qsizetype i = 1; i < shown.size(); ++i) {
            if (digital())
                QVERIFY(shown[i]->y() > shown[i - 1]->y());
            else
                QVERIFY(shown[i]->x() > shown[i - 1]->x());
        }

        // Releasing over a clock ends the drag without another step.
        QVERIFY(drop(clockOf(u"Sydney"_qs), *payload));
        QVERIFY(!content().draggingCity());
        QCOMPARE(order(), (QStringList{u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"New York"_qs}));

        // Each step was saved.
        prefs->store = prefs->reopen();
        QVERIFY(launch());
        QCOMPARE(order(), (QStringList{u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"New York"_qs}));
    }

    void droppingInAGapEndsTheDrag_data() { reorderStepByStep_data(); }
    void droppingInAGapEndsTheDrag() {
        QFETCH(ClockStyle::Value, style);
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs}, style);
        const auto payload = beginDrag(u"Tokyo"_qs);
        QVERIFY(enter(clockOf(u"New York"_qs), *payload));
        QCOMPARE(order(), (QStringList{u"Tokyo"_qs, u"New York"_qs, u"London"_qs}));
        // The margin of the area, outside every clock.
        const QPoint margin(3, 3);
        QVERIFY(!clocks().first()->geometry().contains(margin));
        QVERIFY(enter(dropArea(), *payload, margin));
        QVERIFY(drop(dropArea(), *payload, margin));
        QVERIFY(!content().draggingCity());
        QCOMPARE(order(), (QStringList{u"Tokyo"_qs, u"New York"_qs, u"London"_qs}));

        // With the drag over, entering a clock moves nothing.
        QVERIFY(!enter(clockOf(u"London"_qs), *payload));
        QCOMPARE(order(), (QStringList{u"Tokyo"_qs, u"New York"_qs, u"London"_qs}));
    }

    void textFromElsewhereIsRefused_data() { reorderStepByStep_data(); }
    void textFromElsewhereIsRefused() {
        QFETCH(ClockStyle::Value, style);
        start({u"New York"_qs, u"London"_qs}, style);
        // The id of a clock, even: only a drag begun on a clock counts.
        const auto text = plainText(builtIn(u"London"_qs).id());
        QVERIFY(!enter(clockOf(u"New York"_qs), *text));
        QVERIFY(!enter(dropArea(), *text, QPoint(3, 3)));
        QCOMPARE(order(), (QStringList{u"New York"_qs, u"London"_qs}));

        // While a clock is dragged, only plain text is taken.
        const auto payload = beginDrag(u"New York"_qs);
        QMimeData image;
        image.setData(u"image/png"_qs, QByteArray("\x89PNG", 4));
        QVERIFY(!enter(clockOf(u"London"_qs), image));
        QCOMPARE(order(), (QStringList{u"New York"_qs, u"London"_qs}));
        QVERIFY(enter(clockOf(u"London"_qs), *payload));
        QCOMPARE(order(), (QStringList{u"London"_qs, u"New York"_qs}));
    }

    void aDragLeftOutsideStaysRemembered() {
        start({u"New York"_qs, u"London"_qs, u"Tokyo"_qs}, ClockStyle::analog);
        const auto payload = beginDrag(u"London"_qs);
        // The pointer left the window and the drag ended there: no drop was performed.
        QVERIFY(content().draggingCity());
        // A menu's move places the clocks at once, without the spring.
        app->store().shift(builtIn(u"Tokyo"_qs), -1);
        QCOMPARE(order(), (QStringList{u"New York"_qs, u"Tokyo"_qs, u"London"_qs}));
        QVERIFY(!animator()->isSliding());
        // The next drag starts afresh.
        const auto next = beginDrag(u"Tokyo"_qs);
        QCOMPARE(content().draggingCity()->name, u"Tokyo"_qs);
        QVERIFY(enter(clockOf(u"New York"_qs), *next));
        QCOMPARE(order(), (QStringList{u"Tokyo"_qs, u"New York"_qs, u"London"_qs}));
    }
};

QTEST_MAIN(DragReorderingTest)
#include "tst_DragReordering.moc"
