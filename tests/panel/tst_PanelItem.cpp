/*
 * Runs the app's panel item against a real session bus, with the test playing the desktop's part.
 * TestWatcher takes the registration, PanelReader reads properties and the menu and sends events
 * as a panel would, and the app answers in the same process, except in the Quit test, which starts
 * the real program. Replies and effects need the event loop, so the tests wait for a state instead
 * of expecting it at once. Most tests bring up a watcher and then the app; cleanup() takes them
 * down in the opposite order.
 */
#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "conversion/ConversionState.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "panel/DBusMenuAdaptor.h"
#include "panel/PanelIcon.h"
#include "panel/PanelPresenter.h"
#include "platform/AutostartEntry.h"
#include "platform/DesktopSettings.h"
#include "platform/PanelHost.h"
#include "platform/TimeZoneDatabase.h"
#include "settings/GeneralSettingsView.h"
#include "settings/SettingsView.h"
#include "support/AppFixture.h"
#include "support/BuiltInCities.h"
#include "support/FakeDesktopPortal.h"
#include "support/Screenshot.h"
#include "time/TickSource.h"
#include "window/ContentView.h"

using namespace horlune;

// A panel's watcher, as the test's desktop has one: on a connection of its own, it keeps the
// items that register and can leave the bus and come back, as a restarting panel does.
class TestWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")

public:
    // The connection has a name of its own, so the watcher is a separate client on the bus and the
    // app's default connection sees it come and go like another process.
    TestWatcher() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"watcher"_qs)) {}
    ~TestWatcher() override {
        stop();
        QDBusConnection::disconnectFromBus(u"watcher"_qs);
    }
    // The object is exported before the service name is taken: the app may call as soon as it sees
    // the name, and must find the object there. Only slots marked scriptable are exported.
    bool start() {
        return bus_.registerObject(StatusNotifierItem::kWatcherPath, this,
                                   QDBusConnection::ExportScriptableSlots) &&
               bus_.registerService(PanelHost::kWatcherService);
    }
    // Takes back the name first, then the object, and keeps the connection, so start() can follow
    // on the same watcher. The items stay listed until a test clears them.
    void stop() {
        bus_.unregisterService(PanelHost::kWatcherService);
        bus_.unregisterObject(StatusNotifierItem::kWatcherPath);
    }
    QStringList items;

public Q_SLOTS:
    // Keeps the text just as it was sent, repeats included, so a second registration would show up
    // as a second entry.
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& service) { items << service; }

private:
    QDBusConnection bus_;
};

// What a panel reads and hears, over a connection of its own. Every call is asynchronous: the
// app answers from this same thread.
class PanelReader : public QObject {
    Q_OBJECT

public:
    // Signals of the item and of its menu all end in one slot. Taking the whole QDBusMessage lets
    // that slot serve signals with different arguments.
    explicit PanelReader(QString service)
        : service_(std::move(service)),
          bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"panel"_qs)) {
        for (const char* name : {"XAyatanaNewLabel", "NewToolTip", "NewIcon"})
            bus_.connect(service_, StatusNotifierItem::kItemPath, u"org.kde.StatusNotifierItem"_qs,
                         QString::fromLatin1(name), this, SLOT(heard(QDBusMessage)));
        bus_.connect(service_, StatusNotifierItem::kMenuPath, u"com.canonical.dbusmenu"_qs,
                     u"LayoutUpdated"_qs, this, SLOT(heard(QDBusMessage)));
    }
    // Dropping the named connection lets the next reader open a fresh one under the same name.
    ~PanelReader() override { QDBusConnection::disconnectFromBus(u"panel"_qs); }

    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(service_, path, interface, method);
        m.setArguments(arguments);
        // A blocking call would hold up the thread that has to answer it. qWaitFor keeps the event
        // loop running instead, and its 12 seconds outlast the call's own 10, so a call without an
        // answer ends as a D-Bus error before the wait gives up.
        QDBusPendingCall pending = bus_.asyncCall(m, 10000);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 12000)) return {};
        return pending.reply();
    }
    QVariant property(const QString& name) {
        const QDBusMessage reply = call(StatusNotifierItem::kItemPath, u"org.freedesktop.DBus.Properties"_qs,
                                        u"Get"_qs, {u"org.kde.StatusNotifierItem"_qs, name});
        // An error reply or a timeout gives an invalid QVariant, which label() turns into an empty
        // string. A test that must tell failure from an empty label needs more than label().
        if (reply.type() != QDBusMessage::ReplyMessage) return {};
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QString label() { return property(u"XAyatanaLabel"_qs).toString(); }
    StatusNotifierItemAdaptor::ToolTip toolTip() {
        StatusNotifierItemAdaptor::ToolTip tip;
        // A structure comes over the bus still packed in a QDBusArgument, and streaming it out in
        // the adaptor's own type undoes that.
        property(u"ToolTip"_qs).value<QDBusArgument>() >> tip;
        return tip;
    }
    // The labels of the root's children, as the panel would show them.
    QStringList menuLabels() {
        // Asks for the root, id 0, to its full depth with all properties. A good reply has two
        // arguments, the revision and then the layout; something else yields a text that no
        // expected menu contains.
        const QDBusMessage reply = call(StatusNotifierItem::kMenuPath, u"com.canonical.dbusmenu"_qs,
                                        u"GetLayout"_qs, {0, -1, QStringList()});
        if (reply.arguments().size() != 2) return {u"no layout"_qs};
        DBusMenuAdaptor::LayoutItem root;
        reply.arguments().at(1).value<QDBusArgument>() >> root;
        QStringList out;
        // Separators carry no label, so their type stands in, and the expected lists can show
        // where they are.
        for (const auto& child : root.children)
            out << child.properties.value(u"label"_qs, child.properties.value(u"type"_qs)).toString();
        return out;
    }
    void event(int id, const QString& eventId = u"clicked"_qs) {
        // The arguments must have the types the method is declared with: int, string, variant and
        // unsigned time. The call waits for the reply, but the menu acts only after answering, so
        // callers still have to wait for the effect.
        call(StatusNotifierItem::kMenuPath, u"com.canonical.dbusmenu"_qs, u"Event"_qs,
             {id, eventId, QVariant::fromValue(QDBusVariant(0)), 0u});
    }
    QStringList heardSignals;

private Q_SLOTS:
    void heard(const QDBusMessage& m) { heardSignals << m.member(); }

private:
    QString service_;
    QDBusConnection bus_;
};

// QObject has to be the first base for moc. The fixture supplies the app, its preferences and the
// pinned context with the clock.
class PanelItemTest : public QObject, private test::AppFixture {
    Q_OBJECT

    // Monday 2025-03-10, 10:15 in New York: 11:15 PM in Tokyo.
    const Instant kNow = test::utc(2025, 3, 10, 14, 15);

    // Cities and preference are stored before the app is created, so it starts with them. Tokyo is
    // seeded first and is therefore the clock the label falls back to.
    void start(bool panel = true) {
        seedBuiltInCities({u"Tokyo"_qs, u"London"_qs, u"New York"_qs});
        prefs->store->setBoolean(InterfacePreferences::kShowInPanel, panel);
        createApp();
    }
    QString service() { return app->panel().item().serviceName(); }
    // The clock is moved before the tick is sent, so code that reads the time while handling the
    // tick sees the same instant.
    void tick(Instant t) {
        context->now_ = t;
        Q_EMIT app->ticks().tick(t);
    }

private Q_SLOTS:
    void init() {
        // The tests take the watcher's well-known name, which a running desktop's own panel would
        // already hold.
        if (!test::onPrivateBus()) QSKIP("needs the private session bus of with-private-bus.sh");
        setUp(kNow, u"America/New_York"_qs, u"en_US"_qs);
    }
    void cleanup() {
        // The app goes first, so its item leaves the bus while the watcher is still there.
        tearDown();
        watcher.reset();
    }

    void registersAndTellsTheLabelTooltipAndMenu() {
        watcher = std::make_unique<TestWatcher>();
        QVERIFY(watcher->start());
        start();
        // Registration travels over the bus after start() has returned, so the list fills only
        // while the event loop runs.
        QTRY_COMPARE(watcher->items, QStringList{service()});
        QVERIFY(app->panel().isShown());
        // With the item shown, closing the last window must not end the app.
        QVERIFY(!QApplication::quitOnLastWindowClosed());

        PanelReader panel(service());
        QCOMPARE(panel.label(), u"Tokyo 11:15 PM"_qs);
        QCOMPARE(panel.property(u"XAyatanaLabelGuide"_qs).toString(), u"Tokyo 88:88 PM"_qs);
        QCOMPARE(panel.property(u"IconName"_qs).toString(), QString());
        QCOMPARE(panel.property(u"Menu"_qs).value<QDBusObjectPath>().path(), StatusNotifierItem::kMenuPath);
        auto tip = panel.toolTip();
        QCOMPARE(tip.title, u"Tokyo 11:15 PM"_qs);
        QCOMPARE(tip.text,
                 u"Tokyo 11:15 PM, Today, +13HRS\n"
                 "London 2:15 PM, Today, +4HRS\n"
                 "New York 10:15 AM, Today, +0HRS"_qs);
        QCOMPARE(panel.menuLabels(),
                 (QStringList{u"Tokyo 11:15 PM"_qs, u"London 2:15 PM"_qs, u"New York 10:15 AM"_qs,
                              u"separator"_qs, u"_Convert a Time\u2026"_qs, u"_Show Horlune"_qs,
                              u"S_ettings\u2026"_qs, u"separator"_qs, u"_Quit"_qs}));

        // The next minute, and a second within it that changes nothing.
        tick(kNow + 60);
        QTRY_VERIFY(panel.heardSignals.contains(u"XAyatanaNewLabel"_qs));
        QTRY_VERIFY(panel.heardSignals.contains(u"NewToolTip"_qs));
        QTRY_VERIFY(panel.heardSignals.contains(u"NewIcon"_qs));
        QCOMPARE(panel.label(), u"Tokyo 11:16 PM"_qs);
        QVERIFY(panel.toolTip().text.startsWith(u"Tokyo 11:16 PM, Today"_qs));
        QCOMPARE(panel.menuLabels().first(), u"Tokyo 11:16 PM"_qs);
        // Emptied so that the check below sees only what the next tick causes. At 61 seconds it is
        // still 11:16 PM, so not one signal may follow.
        panel.heardSignals.clear();
        tick(kNow + 61);
        // Silence has no event to wait for, so a fixed pause gives a stray signal time to arrive.
        QTest::qWait(100);
        QCOMPARE(panel.heardSignals, QStringList());

        // The clocks change: a city chosen for the label, the first clock removed, a new one.
        app->preferences().setPanelLabelCities(
            {test::builtIn(u"London"_qs).id(), test::builtIn(u"New York"_qs).id()});
        QTRY_COMPARE(panel.label(), u"London 2:16 PM \u00b7 New York 10:16 AM"_qs);
        app->store().remove(test::builtIn(u"Tokyo"_qs));
        app->store().add(test::builtIn(u"Sydney"_qs));
        QTRY_VERIFY(panel.heardSignals.contains(u"LayoutUpdated"_qs));
        // Sydney goes to the end of the list. On this date it is at UTC+11, so 14:16 UTC is 1:16
        // AM on the next day there, 15 hours ahead of New York.
        QCOMPARE(panel.menuLabels().mid(0, 4), (QStringList{u"London 2:16 PM"_qs, u"New York 10:16 AM"_qs,
                                                            u"Sydney 1:16 AM"_qs, u"separator"_qs}));
        QVERIFY(panel.toolTip().text.endsWith(u"Sydney 1:16 AM, Tomorrow, +15HRS"_qs));
        app->store().remove(test::builtIn(u"London"_qs));
        app->store().remove(test::builtIn(u"New York"_qs));
        // Both cities chosen for the label are gone now, so it falls back to the first clock left,
        // which is Sydney.
        QTRY_COMPARE(panel.label(), u"Sydney 1:16 AM"_qs);
    }

    void menuAndClicksBringTheWindowUpAndClosingFreesIt() {
        watcher = std::make_unique<TestWatcher>();
        QVERIFY(watcher->start());
        start();
        QTRY_VERIFY(app->panel().isShown());
        // Starting the app makes no window here, so the one that appears next is due to the menu.
        QVERIFY(!app->hasWindow());
        PanelReader panel(service());

        panel.event(PanelMenu::kShow);
        QTRY_VERIFY(app->hasWindow() && app->mainWindow().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&app->mainWindow()));
        // Closed with the item in the panel: the window goes, the app stays.
        QVERIFY(app->mainWindow().close());
        // The window is not just hidden but freed, and that happens some time after close()
        // returns. Each later step waits for this, so that the next window seen is a new one.
        QTRY_VERIFY(!app->hasWindow());

        // What the bus sends that the menu has not, or is no click, does nothing.
        for (const auto& [id, event] : std::initializer_list<std::pair<int, QString>>{
                 {PanelMenu::kShow, u"hovered"_qs}, {9999, u"clicked"_qs}, {-7, u"clicked"_qs}})
            panel.event(id, event);
        // Menu actions run after the reply, so a wrong one would show only a little later.
        QTest::qWait(50);
        QVERIFY(!app->hasWindow());

        // A left click on the item, then a city from the menu.
        panel.call(StatusNotifierItem::kItemPath, u"org.kde.StatusNotifierItem"_qs, u"Activate"_qs, {10, 10});
        QTRY_VERIFY(app->hasWindow() && app->mainWindow().isVisible());
        app->mainWindow().close();
        QTRY_VERIFY(!app->hasWindow());
        // This is the id of the second clock, London. A city's entry brings the window up just as
        // Show does.
        panel.event(PanelMenu::kFirstCity + 1);
        QTRY_VERIFY(app->hasWindow() && app->mainWindow().isVisible());

        panel.event(PanelMenu::kSettings);
        QTRY_VERIFY(app->settingsWindow() && app->settingsWindow()->isVisible());

        // Convert a Time: the window, converting from the current time.
        app->mainWindow().close();
        QTRY_VERIFY(!app->hasWindow());
        panel.event(PanelMenu::kConvert);
        QTRY_VERIFY(app->hasWindow() && app->mainWindow().isVisible());
        QTRY_VERIFY(app->mainWindow().content()->conversion().isConverting());
    }

    // The icon follows the desktop's light or dark, but GNOME's top bar is dark in both.
    void iconFollowsThePanelsTheme() {
        // Environment variables belong to the whole process, so the value found here is put back
        // after the loop for the tests that follow.
        const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
        // Scheme 2 asks for light and 1 for dark. The third row has the light scheme as well, yet
        // expects the dark theme, because the session's list of desktops contains GNOME.
        for (const auto& [session, scheme, theme] :
             {std::tuple{"KDE", 2u, PanelIcon::Theme::light}, std::tuple{"KDE", 1u, PanelIcon::Theme::dark},
              std::tuple{"ubuntu:GNOME", 2u, PanelIcon::Theme::dark}}) {
            qputenv("XDG_CURRENT_DESKTOP", session);
            test::FakeDesktopPortal portal;
            portal.setColorScheme(scheme);
            // The portal is on the bus before DesktopSettings is made, so the scheme is there to
            // be read from the start.
            QVERIFY(portal.publish());
            watcher = std::make_unique<TestWatcher>();
            QVERIFY(watcher->start());
            start();
            QTRY_VERIFY(app->panel().isShown());
            DesktopSettings settings;
            app->followDesktop(settings);
            QTRY_COMPARE(app->panel().theme(), theme);
            const QList<StatusNotifierItem::Pixmap> drawn = app->panel().item().icon();
            QCOMPARE(drawn.size(), int(std::size(PanelIcon::kSizes)));
            // Drawing the same face again gives the expected pixels: the first clock's zone,
            // Tokyo, at the pinned instant and in the expected theme, one pixmap for each panel
            // size.
            QCOMPARE(drawn, PanelIcon::pixmaps(kNow, test::builtIn(u"Tokyo"_qs).timeZone(), theme));
            // The app ends while the settings it follows and the portal still exist, as both are
            // locals of this pass. The next pass then starts a new app under another desktop name.
            app.reset();
            watcher.reset();
        }
        qputenv("XDG_CURRENT_DESKTOP", desktop);
    }

    void withoutAWatcherTheOptionSaysSoUntilOneAppears() {
        start();
        // Whether a watcher exists is asked over the bus. Until the answer is in, an item that is
        // not shown would prove nothing.
        QTRY_VERIFY(app->panelHost().isKnown());
        QVERIFY(!app->panel().isShown());
        // Nothing to keep the app in: closing the last window quits again.
        QVERIFY(QApplication::quitOnLastWindowClosed());
        app->showSettings();
        GeneralSettingsView* general = app->settingsWindow()->general();
        // isVisible() is false for a child of a window not yet shown, so the explanation can be
        // checked only after this.
        QVERIFY(QTest::qWaitForWindowExposed(app->settingsWindow()));
        QVERIFY(!general->panelCheck()->isEnabled());
        QVERIFY(general->panelExplanation()->isVisible());
        QVERIFY(!general->labelCitiesButton()->isEnabled());
        QVERIFY(test::saveScreenshot(app->settingsWindow(), u"settings-general-no-panel"_qs));

        watcher = std::make_unique<TestWatcher>();
        QVERIFY(watcher->start());
        // The settings window stays open throughout: its controls have to follow the watcher
        // without being built again.
        QTRY_VERIFY(general->panelCheck()->isEnabled());
        QVERIFY(!general->panelExplanation()->isVisible());
        // The option was on all along: the item registers with the new watcher.
        QTRY_COMPARE(watcher->items, QStringList{service()});
        QVERIFY(general->labelCitiesButton()->isEnabled());
        // No city has been chosen for the label, so the button names the first clock, which is the
        // one the label shows.
        QCOMPARE(general->labelCitiesButton()->text(), u"Tokyo"_qs);
        QVERIFY(test::saveScreenshot(app->settingsWindow(), u"settings-general-panel"_qs));

        // The panel restarts: its new watcher is told again.
        watcher->stop();
        QTRY_VERIFY(!general->panelCheck()->isEnabled());
        QVERIFY(!app->panel().isShown());
        // The list outlives stop(), so without this the first registration would pass for the
        // second.
        watcher->items.clear();
        QVERIFY(watcher->start());
        QTRY_COMPARE(watcher->items, QStringList{service()});
    }

    void settingsSwitchTheItemTheLabelAndTheLoginEntry() {
        watcher = std::make_unique<TestWatcher>();
        QVERIFY(watcher->start());
        // Starts with the option off while a watcher is there: the box can be ticked, but the item
        // must stay away until it is.
        start(false);
        app->showSettings();
        GeneralSettingsView* general = app->settingsWindow()->general();
        QTRY_VERIFY(general->panelCheck()->isEnabled());
        QVERIFY(!app->panel().isShown());

        // A check box reacts only to its indicator and text, and a stretched one may have empty
        // space at its centre. The point 8 pixels in at half height hits the indicator.
        QTest::mouseClick(general->panelCheck(), Qt::LeftButton, {},
                          QPoint(8, general->panelCheck()->height() / 2));
        QTRY_VERIFY(app->panel().isShown());
        QTRY_COMPARE(watcher->items, QStringList{service()});

        // Up to three cities; the last one chosen cannot be unticked.
        QMenu* cities = general->labelCitiesButton()->menu();
        const QList<QAction*> actions = cities->actions();
        QCOMPARE(actions.size(), 3);
        // Nothing has been chosen yet, so Tokyo stands ticked as the fallback, and locked because
        // it is the only one.
        QVERIFY(actions[0]->isChecked() && !actions[0]->isEnabled());
        // Adding New York also stores Tokyo, which until now was only implied, so both ids are in
        // the preference.
        actions[2]->trigger();
        QCOMPARE(app->preferences().panelLabelCities(),
                 (QStringList{test::builtIn(u"Tokyo"_qs).id(), test::builtIn(u"New York"_qs).id()}));
        QCOMPARE(general->labelCitiesButton()->text(), u"Tokyo, New York"_qs);
        QCOMPARE(app->panel().item().label(), u"Tokyo 11:15 PM \u00b7 New York 10:15 AM"_qs);
        // With two cities ticked Tokyo is unlocked again. A disabled action ignores trigger(), so
        // the new label shows that too. The actions are fetched anew instead of trusting the
        // earlier list after the change.
        cities->actions()[0]->trigger();
        QCOMPARE(app->panel().item().label(), u"New York 10:15 AM"_qs);

        const AutostartEntry entry;
        // Checked before the click, because a failed QVERIFY leaves the test: the entry must lie
        // in the test's configuration directory, or the click would change the login entries of
        // the person running it.
        QVERIFY(entry.filePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
        general->startAtLoginCheck()->click();
        QVERIFY(entry.exists());
        // The entry is laid out like an INI file, so QSettings can read it with the group and key
        // as a path. It has to start this very program with the option that keeps it in the panel.
        QSettings desktop(entry.filePath(), QSettings::IniFormat);
        QCOMPARE(desktop.value(u"Desktop Entry/Exec"_qs).toString(),
                 *AutostartEntry::execValue(QCoreApplication::applicationFilePath(), {u"--in-panel"_qs}));
        general->startAtLoginCheck()->click();
        QVERIFY(!entry.exists());

        general->panelCheck()->click();
        QTRY_VERIFY(!app->panel().isShown());
        // The item's own service name must be gone from the bus, since a panel drops an item when
        // its name disappears.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(service()));
        QVERIFY(QApplication::quitOnLastWindowClosed());
    }

    // The real app: started into the panel, it ends with Quit and leaves the bus.
    void quitFromTheMenuEndsTheAppAndTakesTheItemOffTheBus() {
        watcher = std::make_unique<TestWatcher>();
        QVERIFY(watcher->start());
        QTemporaryDir config;
        {
            // The inner block matters: QSettings writes its file at the latest when destroyed, so
            // the preference is on disk before the program starts.
            QSettings seeded(config.filePath(u"Horlune/Horlune.conf"_qs), QSettings::IniFormat);
            seeded.setValue(InterfacePreferences::kShowInPanel, true);
        }
        QProcess horlune;
        // The copied environment carries the address of the private bus, so the program meets this
        // test's watcher. Only its configuration directory is changed.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_CONFIG_HOME"_qs, config.path());
        horlune.setProcessEnvironment(env);
        horlune.setProcessChannelMode(QProcess::ForwardedChannels);
        horlune.start(QStringLiteral(HORLUNE_BINARY), {u"--in-panel"_qs});
        // A whole program has to start and find the watcher first, hence the longer limit. What it
        // registers is its service name, which the reader and the last check both use.
        QTRY_COMPARE_WITH_TIMEOUT(watcher->items.size(), 1, 20000);
        const QString item = watcher->items.first();
        PanelReader panel(item);
        QVERIFY(!panel.label().isEmpty());
        panel.event(PanelMenu::kQuit);
        // The wait keeps the event loop running, so QProcess can notice the end of the program.
        // Its state is what counts, as the reply to the click is not looked at.
        QVERIFY(QTest::qWaitFor([&] { return horlune.state() == QProcess::NotRunning; }, 20000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(horlune.exitStatus(), QProcess::NormalExit);
        QCOMPARE(horlune.exitCode(), 0);
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(item));
    }

    // For a person to look at: the face at the sizes panels draw, on each kind of panel.
    void iconRenders() {
        const TimeZone tokyo = *TimeZoneDatabase::shared().zone(u"Asia/Tokyo"_qs);
        for (const auto& [theme, name, panel] :
             {std::tuple{PanelIcon::Theme::light, "light", QColor(0xf0, 0xf0, 0xf0)},
              std::tuple{PanelIcon::Theme::dark, "dark", QColor(0x24, 0x24, 0x24)}}) {
            for (int size : {16, 22, 32}) {
                const QImage icon = PanelIcon::render(kNow, tokyo, size, theme);
                QCOMPARE(icon.size(), QSize(size, size));
                // On its panel, and large enough to see each pixel.
                QImage shown(size, size, QImage::Format_ARGB32);
                shown.fill(panel);
                // The temporary painter is gone at the end of the statement, so the image is no
                // longer being painted on when it is scaled and saved.
                QPainter(&shown).drawImage(0, 0, icon);
                QVERIFY(QDir().mkpath(QStringLiteral(HORLUNE_SCREENSHOT_DIR)));
                // The default scaling does not smooth, so each pixel becomes a block of 8 by 8 and
                // a 22-pixel icon is saved at 176.
                QVERIFY(shown.scaled(size * 8, size * 8)
                            .save(QStringLiteral(HORLUNE_SCREENSHOT_DIR "/panel-icon-%1-%2.png")
                                      .arg(QLatin1String(name))
                                      .arg(size)));
            }
        }
        // The pixels go in network byte order: alpha first.
        QImage red(1, 1, QImage::Format_ARGB32);
        red.setPixel(0, 0, qRgba(255, 0, 0, 255));
        // Opaque red is 0xffff0000, which a little-endian machine keeps in memory as 00 00 ff ff,
        // so the bytes must be put in order. The length is given because the text would otherwise
        // end at its first zero byte.
        QCOMPARE(PanelIcon::toPixmap(red).data, QByteArray("\xff\xff\x00\x00", 4));
    }

private:
    // Stays null while a test runs without a panel. It is made anew where a test needs one.
    std::unique_ptr<TestWatcher> watcher;
};

// QTEST_MAIN creates the application object the widgets need. The classes with Q_OBJECT are
// defined in a source file and not in a header, so the moc output has to be included after them.
QTEST_MAIN(PanelItemTest)
#include "tst_PanelItem.moc"
