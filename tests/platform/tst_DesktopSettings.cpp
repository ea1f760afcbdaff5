/*
 * Checks how DesktopSettings reads and follows the desktop's color scheme and clock format, with
 * FakeDesktopPortal answering under the portal's name. Where a portal is there from the start, a
 * test fills the fake, publishes it and only then constructs DesktopSettings, which sends one read
 * per setting and turns the answers into enum values and change signals. Holding the reads opens a
 * window before the first answer, in which the defaults and early changes can be checked. Answers
 * and signals come in through the event loop, so results are awaited with QTRY_COMPARE.
 */
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>

#include "platform/DesktopSettings.h"
#include "support/FakeDesktopPortal.h"

using namespace horlune;
using test::FakeDesktopPortal;
using Scheme = DesktopSettings::ColorScheme;
using Format = DesktopSettings::ClockFormat;

// The data columns and the signal spies carry these enums inside a QVariant, which needs them as
// metatypes. Scheme and Format are aliases of the same two types, so they are covered too.
Q_DECLARE_METATYPE(horlune::DesktopSettings::ColorScheme)
Q_DECLARE_METATYPE(horlune::DesktopSettings::ClockFormat)

// Runs on a private session bus (tests/support/with-private-bus.sh), where each test may
// own the portal's name.
class DesktopSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test, and a skip here skips that test as well, so no fake portal takes the
    // name on a user's own session bus.
    void init() {
        if (!test::onPrivateBus()) QSKIP("needs the private session bus of with-private-bus.sh");
    }

    void readsBothSettingsAtStart_data() {
        QTest::addColumn<QVariant>("colorScheme");
        QTest::addColumn<QVariant>("clockFormat");
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Format>("format");
        QTest::newRow("dark, 24h") << QVariant(1u) << QVariant(u"24h"_qs) << Scheme::dark
                                   << Format::twentyFourHour;
        QTest::newRow("light, 12h") << QVariant(2u) << QVariant(u"12h"_qs) << Scheme::light
                                    << Format::twelveHour;
        QTest::newRow("no preference")
            << QVariant(0u) << QVariant(u""_qs) << Scheme::noPreference << Format::noPreference;
        // A portal without the keys (older desktops) answers with an error.
        QTest::newRow("keys unknown")
            << QVariant() << QVariant() << Scheme::noPreference << Format::noPreference;
        // Both values have the right type but no meaning here, and must read as no preference, not
        // as some nearby value.
        QTest::newRow("out of range")
            << QVariant(7u) << QVariant(u"36h"_qs) << Scheme::noPreference << Format::noPreference;
    }
    void readsBothSettingsAtStart() {
        QFETCH(QVariant, colorScheme);
        QFETCH(QVariant, clockFormat);
        QFETCH(Scheme, scheme);
        QFETCH(Format, format);
        FakeDesktopPortal portal;
        portal.set(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, colorScheme);
        portal.set(u"org.gnome.desktop.interface"_qs, u"clock-format"_qs, clockFormat);
        QVERIFY(portal.publish());

        DesktopSettings desktop;
        // One read per setting. Three of the rows expect no preference, which is also the value
        // before any answer, so the comparisons alone would not show that the portal had been
        // asked.
        QTRY_COMPARE(portal.reads(), 2);
        QTRY_COMPARE(desktop.colorScheme(), scheme);
        QTRY_COMPARE(desktop.clockFormat(), format);
    }

    // Start-up never waits for the portal: until it answers, both read as no preference.
    void answersArriveLater() {
        FakeDesktopPortal portal;
        portal.setColorScheme(1);
        portal.setClockFormat(u"24h"_qs);
        portal.holdReads();
        QVERIFY(portal.publish());

        DesktopSettings desktop;
        // The reads are held, so both spies are connected before an answer can change anything.
        QSignalSpy schemes(&desktop, &DesktopSettings::colorSchemeChanged);
        QSignalSpy formats(&desktop, &DesktopSettings::clockFormatChanged);
        QCOMPARE(desktop.colorScheme(), Scheme::noPreference);
        QCOMPARE(desktop.clockFormat(), Format::noPreference);
        // Both requests have reached the portal by now, yet the value must stay at its default
        // until the answer itself arrives.
        QTRY_COMPARE(portal.reads(), 2);
        QCOMPARE(desktop.colorScheme(), Scheme::noPreference);

        portal.releaseReads();
        QTRY_COMPARE(desktop.colorScheme(), Scheme::dark);
        QTRY_COMPARE(desktop.clockFormat(), Format::twentyFourHour);
        // Going from no preference to dark is one change, so one signal; the same holds for the
        // clock format.
        QCOMPARE(schemes.size(), 1);
        QCOMPARE(schemes.at(0).at(0).value<Scheme>(), Scheme::dark);
        QCOMPARE(formats.size(), 1);
    }

    void followsChanges() {
        FakeDesktopPortal portal;
        portal.setColorScheme(1);
        portal.setClockFormat(u"24h"_qs);
        QVERIFY(portal.publish());
        DesktopSettings desktop;
        // The start values must be in before the spies are made, or their signals would be counted
        // below as changes.
        QTRY_COMPARE(desktop.clockFormat(), Format::twentyFourHour);
        QTRY_COMPARE(desktop.colorScheme(), Scheme::dark);
        QSignalSpy schemes(&desktop, &DesktopSettings::colorSchemeChanged);
        QSignalSpy formats(&desktop, &DesktopSettings::clockFormatChanged);

        portal.changeColorScheme(2);
        QTRY_COMPARE(desktop.colorScheme(), Scheme::light);
        portal.changeClockFormat(u"12h"_qs);
        QTRY_COMPARE(desktop.clockFormat(), Format::twelveHour);
        // The same key of another namespace, and an equal value, change nothing.
        portal.change(u"org.gnome.desktop.calendar"_qs, u"clock-format"_qs, u"24h"_qs);
        // Taken for the real key, this 1 would turn light into dark and add to the signal count.
        portal.change(u"org.freedesktop.other"_qs, u"color-scheme"_qs, 1u);
        portal.changeColorScheme(2);
        // This last change also marks the end of the wait: signals from one sender arrive in
        // order, so once it shows, the ones before it have been handled. The scheme went 1, 2, 2,
        // 0, which makes two signals; the format went from 24h to 12h, which makes one.
        portal.changeColorScheme(0);
        QTRY_COMPARE(desktop.colorScheme(), Scheme::noPreference);
        QCOMPARE(desktop.clockFormat(), Format::twelveHour);
        QCOMPARE(schemes.size(), 2);
        QCOMPARE(formats.size(), 1);
    }

    // A change signalled while the first read is on its way is newer than that read's answer.
    void aChangeOutrunsTheFirstRead() {
        FakeDesktopPortal portal;
        portal.setColorScheme(1);
        portal.holdReads();
        QVERIFY(portal.publish());
        DesktopSettings desktop;
        // The change has to come after the read requests, otherwise nothing would be outrun.
        QTRY_COMPARE(portal.reads(), 2);

        portal.changeColorScheme(2);
        QTRY_COMPARE(desktop.colorScheme(), Scheme::light);
        // Puts 1 back as the portal's stored value, so that a released read answering with it
        // would say dark against the light already signalled.
        portal.set(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, 1u);
        portal.releaseReads();
        // That nothing happens has no condition to wait for, so the late answers get a fixed time
        // to arrive.
        QTest::qWait(200);
        QCOMPARE(desktop.colorScheme(), Scheme::light);
    }

    // No portal: no preference, and a portal that comes later is followed from its first change.
    void noPortal() {
        // A bus that can start a portal on demand would do so when DesktopSettings sends its
        // reads, and the test would then meet a real desktop's settings.
        if (QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(
                DesktopSettings::kService))
            QSKIP("the bus would start the desktop's own portal");
        DesktopSettings desktop;
        QTest::qWait(200);
        QCOMPARE(desktop.colorScheme(), Scheme::noPreference);
        QCOMPARE(desktop.clockFormat(), Format::noPreference);

        FakeDesktopPortal portal;
        QVERIFY(portal.publish());
        portal.changeColorScheme(1);
        QTRY_COMPARE(desktop.colorScheme(), Scheme::dark);
    }

    void noBus() {
        QDBusConnection nowhere =
            QDBusConnection::connectToBus(u"unix:path=/nonexistent/horlune-bus"_qs, u"nowhere"_qs);
        // A connection that failed to open is still a valid object to pass on. DesktopSettings
        // must take it and keep its defaults.
        QVERIFY(!nowhere.isConnected());
        DesktopSettings desktop(nowhere);
        QCOMPARE(desktop.colorScheme(), Scheme::noPreference);
        QCOMPARE(desktop.clockFormat(), Format::noPreference);
        // Qt keeps a connection under its name until it is told to drop it.
        QDBusConnection::disconnectFromBus(u"nowhere"_qs);
    }
};

// Supplies a QCoreApplication, whose event loop the QTRY macros and qWait run, without needing a
// display.
QTEST_GUILESS_MAIN(DesktopSettingsTest)
#include "tst_DesktopSettings.moc"
