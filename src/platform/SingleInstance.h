#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace horlune {

// One running instance per user. The first process owns the application id on the session
// bus and answers org.freedesktop.Application there; a later one asks it to come forward
// (handing on the token of its own launch) and ends. Without a session bus each process
// runs alone.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    enum class Role {
        primary,    // owns the name and answers activation
        secondary,  // another instance answered: this one should end
        alone,      // no bus, or no answer: runs without the name
    };

    explicit SingleInstance(QString applicationID, QDBusConnection bus = QDBusConnection::sessionBus(),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the name, or activates its owner with the launch tokens of `environment`
    // (DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN).
    Role start(const QStringList& environment);
    Role role() const { return role_; }

    // "io.github.horlune.Horlune" -> "/io/github/horlune/Horlune"
    static QString objectPath(const QString& applicationID);
    // The platform data of an activation from the launch tokens of an environment.
    static QVariantMap platformData(const QStringList& environment);
    // The token to activate a window with: "activation-token", else "desktop-startup-id"
    // (on Wayland, launchers that set only the latter put the same token there).
    static QString activationToken(const QVariantMap& platformData);
    // The one string an action was given, or absent (none, more, or another type).
    static std::optional<QString> stringParameter(const QVariantList& parameter);

public Q_SLOTS:
    // org.freedesktop.Application, on the bus.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& action, const QVariantList& parameter,
                                     const QVariantMap& platformData);

Q_SIGNALS:
    // A later launch asked this one to come forward.
    void activated(const QVariantMap& platformData);
    // Another process asked for one of the app's actions (a search result to show): as
    // outside input, checked by whoever handles it.
    void actionActivated(const QString& action, const QVariantList& parameter,
                         const QVariantMap& platformData);

private:
    bool claim();
    bool activateOwner(const QStringList& environment);

    QString id_;
    QDBusConnection bus_;
    Role role_ = Role::alone;
};

}  // namespace horlune
