#include <QLabel>
#include <QPainter>
#include <QtTest>

#include "clocks/AnalogClockCard.h"
#include "clocks/AnalogClockGrid.h"
#include "clocks/AnalogClockView.h"
#include "clocks/DigitalClockList.h"
#include "clocks/DigitalClockRow.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PaintCounter.h"
#include "support/PinnedSystemContext.h"
#include "time/ClockBoardBuilder.h"

using namespace horlune;

namespace {

// Half a minute into 12:07, so adding 29 seconds stays within the minute and adding 30 reaches
// 12:08:00.
const Instant kNoon = test::utc(2025, 1, 15, 12, 7, 30);

// Eight zones; none changes its date around kNoon.
QList<CityClock> eightClocks(Instant t, bool converting) {
    const char* zones[] = {"Europe/London", "Asia/Tokyo",       "America/New_York", "Europe/Berlin",
                           "Asia/Kolkata",  "Australia/Sydney", "America/Denver",   "Africa/Cairo"};
    const TimeZone utc = *TimeZoneDatabase::shared().zone(u"UTC"_qs);
    QList<CityClock> out;
    for (const char* id : zones) {
        const QString zone = QString::fromLatin1(id);
        out.append(CityClock{City(zone.section('/', -1), QString(), zone), t, utc, converting, false});
    }
    return ClockBoardBuilder::finished(out);
}

}  // namespace

// A tick repaints only the clocks whose drawing changed, and within them only what changed.
class TestClockRepaints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void digitalRowsRepaintTheTimeOnlyWhenItsTextChanges() {
        test::PinnedSystemContext context(kNoon, u"UTC"_qs, u"en_US"_qs);
        DigitalClockList list;
        list.resize(700, 900);
        list.setClocks(eightClocks(kNoon, false));
        list.show();
        // Paint events arrive only once the window is exposed. The initial ones are then drawn
        // before the counter is created, or they would be counted as part of the first case.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        test::PaintCounter::drawPending();
        test::PaintCounter paints(&list);

        struct Case {
            const char* what;
            Instant to;
            int timePaints;
        };
        const Case cases[] = {
            {"next second, same minute", kNoon + 1, 0},
            {"end of the same minute", kNoon + 29, 0},
            {"next minute", kNoon + 30, 8},
            {"the same again", kNoon + 30, 0},
        };
        // Every case passes a freshly built list, even when the time is the same, so a count of 0
        // means that the content was compared and not merely the object.
        for (const Case& c : cases) {
            paints.reset();
            list.setClocks(eightClocks(c.to, false));
            test::PaintCounter::drawPending();
            QVERIFY2(paints.ofLabels(&list, u"time"_qs) == c.timePaints, c.what);
            for (const char* unchanged : {"name", "date", "relation", "dayPeriod"})
                QVERIFY2(paints.ofLabels(&list, QString::fromLatin1(unchanged)) == 0,
                         qPrintable(QString::fromLatin1(c.what) + u": "_qs + QString::fromLatin1(unchanged)));
        }
    }

    void analogFacesRepaintEachSecondOnlyWhileTheSecondHandShows() {
        test::PinnedSystemContext context(kNoon, u"UTC"_qs, u"en_US"_qs);
        AnalogClockGrid grid;
        grid.resize(1100, 700);
        grid.setClocks(eightClocks(kNoon, false));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        test::PaintCounter::drawPending();
        test::PaintCounter paints(&grid);

        struct Case {
            const char* what;
            Instant to;
            bool converting;
            int facePaints;
            int relationPaints;
        };
        // Live clocks move the second hand, so all eight faces change each second. Once converting
        // hides it, going from 30 to 30.4 seconds changes nothing that is drawn.
        const Case cases[] = {
            {"live, next second", kNoon + 1, false, 8, 0},
            {"live, next minute", kNoon + 30, false, 8, 0},
            {"live, the same second again", kNoon + 30, false, 0, 0},
            // Converting hides the second hand and says "Same day": a change, once.
            {"converting", kNoon + 30, true, 8, 8},
            {"converting, a sub-second later", kNoon + 30.4, true, 0, 0},
        };
        for (const Case& c : cases) {
            paints.reset();
            grid.setClocks(eightClocks(c.to, c.converting));
            test::PaintCounter::drawPending();
            int faces = 0;
            for (const AnalogClockCard* card : grid.cards()) {
                // The limit for a single face backs up the total below: eight paints could
                // otherwise be one face drawn twice and another left out.
                QVERIFY2(paints.of(card->face()) <= 1, c.what);
                faces += paints.of(card->face());
            }
            QVERIFY2(faces == c.facePaints,
                     qPrintable(QString::fromLatin1(c.what) + u": "_qs + QString::number(faces)));
            QVERIFY2(paints.ofLabels(&grid, u"relation"_qs) == c.relationPaints, c.what);
            for (const char* label : {"name", "date"})
                QVERIFY2(paints.ofLabels(&grid, QString::fromLatin1(label)) == 0,
                         qPrintable(QString::fromLatin1(c.what) + u": "_qs + QString::fromLatin1(label)));
        }
    }

    // A tick repaints only what the hands covered and now cover: the screen must end up as a
    // face painted whole would, with no trace of where a hand was.
    void handsLeaveNoTraceWhereTheyWere() {
        test::PinnedSystemContext context(kNoon, u"UTC"_qs, u"en_US"_qs);
        AnalogClockView face;
        face.resize(180, 180);
        const TimeZone tokyo = *TimeZoneDatabase::shared().zone(u"Asia/Tokyo"_qs);
        face.setClock(kNoon, tokyo, true);
        face.show();
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        test::PaintCounter::drawPending();
        // The reference is painted whole, apart from the widget and its repaints.
        const auto differingPixels = [&face] {
            const QImage shown =
                face.screen()->grabWindow(face.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            QImage whole(face.size(), QImage::Format_RGB32);
            whole.fill(face.palette().color(QPalette::Window));
            QPainter painter(&whole);
            AnalogClockView::paint(painter, face.contentsRect(), face.date(), face.timeZone(),
                                   face.showsSecondHand());
            painter.end();
            if (shown.size() != whole.size()) return -1;
            int differing = 0;
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x) differing += shown.pixel(x, y) != whole.pixel(x, y);
            return differing;
        };
        // Every second of a minute and a half sweeps all round, over the minute's turn, each
        // looked at: at the quarter minutes the second hand stands upright or level, and only
        // a slanted hand's pieces lie across one another; then the second hand is taken away.
        for (int s = 1; s <= 90; ++s) {
            face.setClock(kNoon + s, tokyo, true);
            test::PaintCounter::drawPending();
            QCOMPARE(differingPixels(), 0);
        }
        face.setClock(kNoon + 91, tokyo, false);
        test::PaintCounter::drawPending();
        QCOMPARE(differingPixels(), 0);
    }
};

QTEST_MAIN(TestClockRepaints)
#include "tst_ClockRepaints.moc"
