#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "app/AppearanceController.h"
#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "clocks/DigitalClockList.h"
#include "clocks/DigitalClockRow.h"
#include "model/InterfacePreferences.h"
#include "platform/DesktopSettings.h"
#include "platform/SystemContext.h"
#include "support/FakeDesktopPortal.h"
#include "support/TempPreferences.h"
#include "time/ClockTexts.h"
#include "window/ContentView.h"

using namespace horlune;
using test::FakeDesktopPortal;

namespace {

QColor window(const QPalette& p) {
    return p.color(QPalette::Window);
}

const QColor kDark = window(AppearanceController::darkPalette());
const QColor kLight = window(AppearanceController::lightPalette());

}  // namespace

// The app under the desktop's settings, served by a fake portal on the private session bus of
// tests/support/with-private-bus.sh.
class FollowsDesktopTest : public QObject {
    Q_OBJECT

    QPalette desktopPalette_;

private Q_SLOTS:
    void initTestCase() { desktopPalette_ = QApplication::palette(); }
    void init() {
        if (!test::onPrivateBus()) QSKIP("needs the private session bus of with-private-bus.sh");
    }
    // Each test starts from the desktop's own look, as the app would.
    void cleanup() { QApplication::setPalette(desktopPalette_); }

    void systemAppearanceFollowsTheDesktopsPreference() {
        // The offscreen desktop's own palette is light, so "prefer light" keeps it.
        QVERIFY(window(desktopPalette_).lightness() >= 128);
        FakeDesktopPortal portal;
        portal.setColorScheme(1);
        QVERIFY(portal.publish());
        test::TempPreferences prefs;
        InterfacePreferences preferences(*prefs.store);
        QCOMPARE(preferences.appearance(), AppAppearance::system);
        AppearanceController appearance(preferences);
        DesktopSettings desktop;
        appearance.followDesktop(desktop);
        QWidget shown;
        shown.show();

        // Dark from the first read on, then each change as it comes.
        QTRY_COMPARE(window(QApplication::palette()), kDark);
        QCOMPARE(window(shown.palette()), kDark);
        portal.changeColorScheme(2);
        QTRY_COMPARE(window(QApplication::palette()), window(desktopPalette_));
        QCOMPARE(window(shown.palette()), window(desktopPalette_));
        portal.changeColorScheme(1);
        QTRY_COMPARE(window(QApplication::palette()), kDark);
        portal.changeColorScheme(0);
        QTRY_COMPARE(window(QApplication::palette()), window(desktopPalette_));
    }

    // "light" and "dark" are the user's own choice: the desktop's changes leave them alone.
    void anExplicitAppearanceWinsOverTheDesktop() {
        FakeDesktopPortal portal;
        portal.setColorScheme(1);
        QVERIFY(portal.publish());
        test::TempPreferences prefs;
        InterfacePreferences preferences(*prefs.store);
        preferences.setAppearance(AppAppearance::light);
        AppearanceController appearance(preferences);
        DesktopSettings desktop;
        appearance.followDesktop(desktop);
        QTRY_COMPARE(desktop.colorScheme(), DesktopSettings::ColorScheme::dark);
        QCOMPARE(window(QApplication::palette()), kLight);

        portal.changeColorScheme(2);
        preferences.setAppearance(AppAppearance::dark);
        QTRY_COMPARE(desktop.colorScheme(), DesktopSettings::ColorScheme::light);
        QCOMPARE(window(QApplication::palette()), kDark);
        preferences.setAppearance(AppAppearance::system);
        QCOMPARE(window(QApplication::palette()), window(desktopPalette_));
        portal.changeColorScheme(1);
        QTRY_COMPARE(window(QApplication::palette()), kDark);
        preferences.setAppearance(AppAppearance::system);
        preferences.setAppearance(AppAppearance::light);
        QCOMPARE(window(QApplication::palette()), kLight);
    }

    // The desktop's 12- or 24-hour clock reaches the locale every view formats with, and
    // follows its changes.
    void clocksFollowTheDesktopsClockFormat() {
        const QByteArray savedLocale = qgetenv("LC_ALL");
        qputenv("LC_ALL", "en_GB.UTF-8");
        FakeDesktopPortal portal;
        portal.setClockFormat(u"12h"_qs);
        QVERIFY(portal.publish());
        test::TempPreferences prefs;
        HorluneApp app(*prefs.store);
        DesktopSettings desktop;
        app.followDesktop(desktop);
        const SystemContext& context = SystemContext::current();

        QTRY_COMPARE(context.localeName(), u"en_GB@hours=h12"_qs);
        QVERIFY(!ClockTexts::uses24HourClock(context.localeName()));
        // The digital list ticks once a minute: the change must not wait for that.
        app.preferences().setClockStyle(ClockStyle::digital);
        app.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.mainWindow()));
        const DigitalClockRow* row = app.mainWindow().content()->digitalList()->rows().first();
        QVERIFY(row->findChild<QLabel*>(u"dayPeriod"_qs)->isVisible());
        portal.changeClockFormat(u"24h"_qs);
        QTRY_COMPARE(context.localeName(), u"en_GB@hours=h23"_qs);
        QVERIFY(ClockTexts::uses24HourClock(context.localeName()));
        QTRY_VERIFY_WITH_TIMEOUT(!row->findChild<QLabel*>(u"dayPeriod"_qs)->isVisible(), 2000);
        portal.changeClockFormat(QString());
        QTRY_COMPARE(context.localeName(), u"en_GB"_qs);

        qputenv("LC_ALL", savedLocale);
    }

    // A later launch brings the window back from the dock, raised and active.
    void presentingUnminimisesAndActivates() {
        test::TempPreferences prefs;
        HorluneApp app(*prefs.store);
        QWidget& w = app.mainWindow();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.showMinimized();
        QTRY_VERIFY(w.isMinimized());

        app.presentMainWindow(u"token-1"_qs);
        QVERIFY(!w.isMinimized());
        QVERIFY(w.isVisible());
        QTRY_VERIFY(w.isActiveWindow());
        // Spent on this window: not passed on to programs started later.
        QVERIFY(qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN"));
    }
};

QTEST_MAIN(FollowsDesktopTest)
#include "tst_FollowsDesktop.moc"
