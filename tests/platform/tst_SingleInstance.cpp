#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "platform/SingleInstance.h"
#include "support/FakeDesktopPortal.h"

using namespace horlune;

namespace {

// Not the app's own id, so the class's tests never meet a running app.
const QString kTestID = QStringLiteral("io.github.horlune.SingleInstanceTest");
const QString kAppID = QStringLiteral("io.github.horlune.Horlune");

// This binary started with "--launch ID": one launch that prints its role and exits 0.
int launch(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SingleInstance instance(QString::fromLocal8Bit(argv[2]));
    const char* names[] = {"primary", "secondary", "alone"};
    std::printf("%s\n", names[int(instance.start(QProcess::systemEnvironment()))]);
    return 0;
}

struct Launch {
    int exitCode = -1;
    QString role;
};

}  // namespace

// Each process is one launch of the app; they meet on the private session bus of
// tests/support/with-private-bus.sh.
class SingleInstanceTest : public QObject {
    Q_OBJECT

    // A second process of this binary, as a second launch of the app would be.
    Launch launchAnother(const QString& id, const QStringList& environment = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : environment) {
            const qsizetype eq = entry.indexOf(u'=');
            env.insert(entry.left(eq), entry.mid(eq + 1));
        }
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {u"--launch"_qs, id});
        // The first launch answers from this event loop: wait without blocking it.
        if (!QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000)) {
            p.kill();
            p.waitForFinished();
            return {-1, u"still running"_qs};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed()};
    }

private Q_SLOTS:
    void init() {
        if (!test::onPrivateBus()) QSKIP("needs the private session bus of with-private-bus.sh");
    }

    void aSecondLaunchActivatesTheFirstAndEnds() {
        SingleInstance first(kTestID);
        QCOMPARE(first.start({}), SingleInstance::Role::primary);
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(kTestID));
        QSignalSpy activated(&first, &SingleInstance::activated);

        const Launch second =
            launchAnother(kTestID, {u"XDG_ACTIVATION_TOKEN=token-42"_qs, u"DESKTOP_STARTUP_ID=startup-7"_qs});
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.role, u"secondary"_qs);
        QCOMPARE(activated.size(), 1);
        const QVariantMap data = activated.at(0).at(0).toMap();
        QCOMPARE(data.value(u"activation-token"_qs).toString(), u"token-42"_qs);
        QCOMPARE(data.value(u"desktop-startup-id"_qs).toString(), u"startup-7"_qs);
        QCOMPARE(SingleInstance::activationToken(data), u"token-42"_qs);

        // A launch without tokens still activates, with empty platform data.
        QCOMPARE(launchAnother(kTestID).role, u"secondary"_qs);
        QCOMPARE(activated.size(), 2);
        QVERIFY(activated.at(1).at(0).toMap().isEmpty());
    }

    void theNameIsFreeOnceTheFirstHasGone() {
        {
            SingleInstance first(kTestID);
            QCOMPARE(first.start({}), SingleInstance::Role::primary);
        }
        QCOMPARE(launchAnother(kTestID).role, u"primary"_qs);
    }

    // Something else holds the name and does not answer Activate: run, rather than end.
    void aNameThatDoesNotAnswerLeavesTheLaunchAlone() {
        QDBusConnection squatter = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"squatter"_qs);
        QVERIFY(squatter.registerService(kTestID));
        const Launch second = launchAnother(kTestID);
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.role, u"alone"_qs);
        squatter.unregisterService(kTestID);
        QDBusConnection::disconnectFromBus(u"squatter"_qs);
    }

    void noSessionBusRunsAlone() {
        const Launch launch =
            launchAnother(kTestID, {u"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/horlune-bus"_qs});
        QCOMPARE(launch.exitCode, 0);
        QCOMPARE(launch.role, u"alone"_qs);
    }

    void platformDataFromTheLaunchEnvironment_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("token");
        QTest::newRow("Wayland") << QStringList{u"XDG_ACTIVATION_TOKEN=abc"_qs} << u"abc"_qs;
        QTest::newRow("X11") << QStringList{u"DESKTOP_STARTUP_ID=xyz_TIME123"_qs} << u"xyz_TIME123"_qs;
        QTest::newRow("both: the activation token")
            << QStringList{u"DESKTOP_STARTUP_ID=s"_qs, u"XDG_ACTIVATION_TOKEN=t"_qs} << u"t"_qs;
        QTest::newRow("neither") << QStringList{u"PATH=/usr/bin"_qs, u"XDG_ACTIVATION_TOKENS=no"_qs}
                                 << QString();
        QTest::newRow("empty values")
            << QStringList{u"XDG_ACTIVATION_TOKEN="_qs, u"DESKTOP_STARTUP_ID="_qs} << QString();
    }
    void platformDataFromTheLaunchEnvironment() {
        QFETCH(QStringList, environment);
        QFETCH(QString, token);
        QCOMPARE(SingleInstance::activationToken(SingleInstance::platformData(environment)), token);
    }

    // The app itself: a second start with the first running ends at once with status 0 and
    // leaves the first running; without a session bus the app starts all the same.
    void theAppRunsOncePerUser() {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_qs, home.path());
        env.insert(u"XDG_CONFIG_HOME"_qs, home.filePath(u"config"_qs));
        env.insert(u"XDG_DATA_HOME"_qs, home.filePath(u"data"_qs));
        env.insert(u"XDG_CACHE_HOME"_qs, home.filePath(u"cache"_qs));
        env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(HORLUNE_BINARY), QStringList{});
        QVERIFY(first.waitForStarted());
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(kAppID) || first.state() == QProcess::NotRunning,
                                 30000);
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(bus->servicePid(kAppID).value(), uint(first.processId()));

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(HORLUNE_BINARY), QStringList{});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        QProcess alone;
        QProcessEnvironment noBus = env;
        noBus.insert(u"DBUS_SESSION_BUS_ADDRESS"_qs, u"unix:path=/nonexistent/horlune-bus"_qs);
        alone.setProcessEnvironment(noBus);
        alone.start(QStringLiteral(HORLUNE_BINARY), QStringList{});
        QVERIFY(alone.waitForStarted());
        // Running alone it never ends by itself: still there well after a second start ended.
        QVERIFY(!alone.waitForFinished(3000));

        for (QProcess* p : {&first, &alone}) {
            p->terminate();
            QVERIFY(p->waitForFinished(10000));
        }
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--launch") == 0) return launch(argc, argv);
    QCoreApplication app(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SingleInstance.moc"
