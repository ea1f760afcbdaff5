/*
 * Decides at launch whether this process becomes the one that others reach over D-Bus, or hands
 * its launch over to one already there. start() tries to claim the name, then calls Activate on
 * the owner, then tries the name once more, and records the outcome in role_. In the primary,
 * incoming bus calls arrive at the scriptable slots, which pass them on as signals. The static
 * helpers carry launch tokens from the environment into the call's platform data and back out at
 * the receiver.
 */
#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace horlune {
namespace {

const QString kInterface = QStringLiteral("org.freedesktop.Application");
const QString kTokenKey = QStringLiteral("activation-token");
const QString kStartupIDKey = QStringLiteral("desktop-startup-id");

// A running instance answers at once; one that does not is treated as gone.
constexpr int kActivateTimeoutMs = 5000;

QString environmentValue(const QStringList& environment, QLatin1String name) {
    for (const QString& entry : environment) {
        // The '=' must follow the name directly, so a longer variable that begins with the same
        // text does not match. The size test comes first to keep the index in range.
        if (entry.size() > name.size() && entry[name.size()] == u'=' && entry.startsWith(name))
            return entry.mid(name.size() + 1);
    }
    return {};
}

}  // namespace

SingleInstance::SingleInstance(QString applicationID, QDBusConnection bus, QObject* parent)
    : QObject(parent), id_(std::move(applicationID)), bus_(std::move(bus)) {}

SingleInstance::~SingleInstance() {
    // claim() undoes its own half-finished work, so only a primary has anything to give back.
    if (role_ != Role::primary) return;
    bus_.unregisterObject(objectPath(id_));
    bus_.unregisterService(id_);
}

SingleInstance::Role SingleInstance::start(const QStringList& environment) {
    if (!bus_.isConnected()) return role_ = Role::alone;
    if (claim()) return role_ = Role::primary;
    if (activateOwner(environment)) return role_ = Role::secondary;
    // The owner may have quit between the two calls: take its place if it did.
    return role_ = claim() ? Role::primary : Role::alone;
}

bool SingleInstance::claim() {
    // The object first, so that whoever sees the name can already activate it.
    if (!bus_.registerObject(objectPath(id_), this, QDBusConnection::ExportScriptableSlots)) return false;
    if (bus_.registerService(id_)) return true;
    // The name belongs to another process, so the object must go too; a later claim() can then
    // register it afresh.
    bus_.unregisterObject(objectPath(id_));
    return false;
}

bool SingleInstance::activateOwner(const QStringList& environment) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(id_, objectPath(id_), kInterface, QStringLiteral("Activate"));
    call << platformData(environment);
    // Blocks until the owner replies. An error reply or a timeout gives false, which sends start()
    // back to claim().
    const QDBusMessage reply = bus_.call(call, QDBus::Block, kActivateTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

QString SingleInstance::objectPath(const QString& applicationID) {
    QString path = u'/' + applicationID;
    path.replace(u'.', u'/');
    // D-Bus object paths allow no hyphen: "org.example.my-app" becomes "/org/example/my_app".
    path.replace(u'-', u'_');
    return path;
}

QVariantMap SingleInstance::platformData(const QStringList& environment) {
    QVariantMap data;
    // A missing or empty variable adds no key, so the receiver sees only tokens that hold
    // something.
    if (QString id = environmentValue(environment, QLatin1String("DESKTOP_STARTUP_ID")); !id.isEmpty())
        data.insert(kStartupIDKey, id);
    if (QString token = environmentValue(environment, QLatin1String("XDG_ACTIVATION_TOKEN"));
        !token.isEmpty())
        data.insert(kTokenKey, token);
    return data;
}

QString SingleInstance::activationToken(const QVariantMap& platformData) {
    // A missing key reads as an empty string, so an absent token and an empty one both fall
    // through to the startup id.
    const QString token = platformData.value(kTokenKey).toString();
    return token.isEmpty() ? platformData.value(kStartupIDKey).toString() : token;
}

void SingleInstance::Activate(const QVariantMap& platformData) {
    Q_EMIT activated(platformData);
}

void SingleInstance::Open(const QStringList&, const QVariantMap& platformData) {
    // Nothing is opened from files or links: a request to open one only brings the window.
    Q_EMIT activated(platformData);
}

void SingleInstance::ActivateAction(const QString& action, const QVariantList& parameter,
                                    const QVariantMap& platformData) {
    Q_EMIT actionActivated(action, parameter, platformData);
}

std::optional<QString> SingleInstance::stringParameter(const QVariantList& parameter) {
    if (parameter.size() != 1) return std::nullopt;
    QVariant value = parameter.first();
    // An element may arrive still wrapped as a D-Bus variant; one layer is taken off before the
    // type test. That test is exact, so a number is refused rather than turned into text.
    if (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (value.metaType() != QMetaType::fromType<QString>()) return std::nullopt;
    return value.toString();
}

}  // namespace horlune
