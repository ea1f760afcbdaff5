/*
 * Types and presses keys in a TimeField, then checks its time, its text and its signal. The pinned
 * context comes before the field because its locale decides the form shown: 12-hour for en_US,
 * 24-hour for de_DE. Qt Test runs typedTimes() once per row of typedTimes_data().
 */
#include <QSignalSpy>
#include <QTest>

#include "support/PinnedSystemContext.h"
#include "ui/TimeField.h"

using namespace horlune;

// A time typed the way people write it is the time, whatever the field showed before; the
// field shows it back in the locale's form.
class TimeFieldTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedTimes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        const QTime ten(22, 0);
        QTest::newRow("with a day period") << u"en_US"_qs << u"10:00 PM"_qs << ten << u"10:00\u202fPM"_qs;
        QTest::newRow("no space") << u"en_US"_qs << u"10:00PM"_qs << ten << u"10:00\u202fPM"_qs;
        QTest::newRow("short") << u"en_US"_qs << u"10pm"_qs << ten << u"10:00\u202fPM"_qs;
        QTest::newRow("24-hour") << u"en_US"_qs << u"22:00"_qs << ten << u"10:00\u202fPM"_qs;
        QTest::newRow("French form") << u"de_DE"_qs << u"9h30"_qs << QTime(9, 30) << u"09:30"_qs;
        QTest::newRow("digits") << u"de_DE"_qs << u"1745"_qs << QTime(17, 45) << u"17:45"_qs;
        // typedTimes() sets 9:00 before typing, so text that is no time must bring 9:00 back.
        QTest::newRow("nonsense keeps the time")
            << u"en_US"_qs << u"later"_qs << QTime(9, 0) << u"9:00\u202fAM"_qs;
        QTest::newRow("no hour 25") << u"de_DE"_qs << u"25:00"_qs << QTime(9, 0) << u"09:00"_qs;
    }
    void typedTimes() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        test::PinnedSystemContext context(test::utc(2025, 6, 11, 12), u"UTC"_qs, locale);
        QWidget window;
        auto* field = new TimeField(&window);
        // Gives the focus somewhere to go, as the typed text is checked after the field loses it.
        auto* other = new QLineEdit(&window);
        other->move(0, 40);
        field->setTime(QTime(9, 0));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        // Made after setTime(), so the starting 9:00 isn't counted.
        QSignalSpy changed(field, &TimeField::timeChanged);
        field->selectAll();
        QTest::keyClicks(field, typed);
        other->setFocus();  // Tab away
        QCOMPARE(field->time(), time);
        QCOMPARE(field->text(), shown);
        // Covers both outcomes: a row expecting 22:00 needs a last signal other than 9:00, while a
        // row expecting 9:00 allows no signal or a last one of 9:00.
        QCOMPARE(changed.isEmpty() || changed.last().first().toTime() == QTime(9, 0), time == QTime(9, 0));
    }

    // Up and Down go to the next quarter hour, around midnight.
    void steps() {
        test::PinnedSystemContext context(test::utc(2025, 6, 11, 12), u"UTC"_qs, u"de_DE"_qs);
        TimeField field;
        // Off the quarter on purpose: Up must reach 0:00, where adding 15 minutes would give 0:05.
        field.setTime(QTime(23, 50));
        QTest::keyClick(&field, Qt::Key_Up);
        QCOMPARE(field.time(), QTime(0, 0));
        QTest::keyClick(&field, Qt::Key_Down);
        QCOMPARE(field.time(), QTime(23, 45));
        QTest::keyClick(&field, Qt::Key_Down);
        QCOMPARE(field.time(), QTime(23, 30));
        QCOMPARE(field.text(), u"23:30"_qs);
    }
};

// The moc include below must stay, because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TimeFieldTest)
#include "tst_TimeField.moc"
