#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>

namespace horlune::test {

// True on the private session bus of tests/support/with-private-bus.sh, the only bus on
// which the tests may own names.
inline bool onPrivateBus() {
    return qEnvironmentVariableIsSet("HORLUNE_PRIVATE_BUS");
}

// The XDG desktop portal's settings as a desktop serves them, on a bus connection of its
// own: Read answers from a table (the value wrapped in a second variant, as the portal
// does), change() signals SettingChanged. Reads can be held back to play a slow portal.
class FakeDesktopPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    FakeDesktopPortal();
    ~FakeDesktopPortal() override;

    // Takes the portal's name on the bus; false if that failed.
    bool publish();
    // A value for Read, with no signal; an invalid value: a key the portal does not know.
    void set(const QString& nameSpace, const QString& key, const QVariant& value);
    void change(const QString& nameSpace, const QString& key, const QVariant& value);
    void holdReads() { holding_ = true; }
    void releaseReads();
    int reads() const { return reads_; }

    void setColorScheme(uint value) {
        set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), value);
    }
    void setClockFormat(const QString& value) {
        set(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("clock-format"), value);
    }
    void changeColorScheme(uint value) {
        change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), value);
    }
    void changeClockFormat(const QString& value) {
        change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("clock-format"), value);
    }

public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key);

private:
    void answer(const QDBusMessage& call);

    QString connectionName_;
    QDBusConnection bus_;
    QHash<QString, QVariant> values_;
    bool holding_ = false;
    QList<QDBusMessage> held_;
    int reads_ = 0;
};

}  // namespace horlune::test
