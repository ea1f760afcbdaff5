/*
 * Serves portal settings over D-Bus from an in-memory table. Read replies are messages sent by
 * hand, at once or when releaseReads() runs, so the value is the one in the table at answering
 * time, not at asking time. publish() has to succeed before clients can reach the portal by its
 * name.
 */
#include "FakeDesktopPortal.h"

#include <QDBusConnectionInterface>

#include "platform/DesktopSettings.h"

namespace horlune::test {
namespace {

// The newline keeps pairs apart that would otherwise join alike, such as "a" + "bc" and "ab" +
// "c".
QString keyOf(const QString& nameSpace, const QString& key) {
    return nameSpace + u'\n' + key;
}

// connectToBus hands back the existing connection for a name already in use, so a fresh name gives
// each instance its own.
QString nextConnectionName() {
    static int count = 0;
    return QStringLiteral("fake-desktop-portal-%1").arg(++count);
}

}  // namespace

FakeDesktopPortal::FakeDesktopPortal()
    : connectionName_(nextConnectionName()),
      bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_)) {}

FakeDesktopPortal::~FakeDesktopPortal() {
    bus_.unregisterObject(DesktopSettings::kPath);
    bus_.unregisterService(DesktopSettings::kService);
    QDBusConnection::disconnectFromBus(connectionName_);
}

bool FakeDesktopPortal::publish() {
    // The object goes up first, so a client that sees the name appear can already call it.
    return bus_.registerObject(DesktopSettings::kPath, this, QDBusConnection::ExportAllSlots) &&
           bus_.registerService(DesktopSettings::kService);
}

void FakeDesktopPortal::set(const QString& nameSpace, const QString& key, const QVariant& value) {
    if (value.isValid())
        values_.insert(keyOf(nameSpace, key), value);
    else
        values_.remove(keyOf(nameSpace, key));
}

// The table is updated before the signal goes out, so a Read prompted by the signal finds the new
// value.
void FakeDesktopPortal::change(const QString& nameSpace, const QString& key, const QVariant& value) {
    set(nameSpace, key, value);
    QDBusMessage signal = QDBusMessage::createSignal(DesktopSettings::kPath, DesktopSettings::kInterface,
                                                     QStringLiteral("SettingChanged"));
    signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
    bus_.send(signal);
}

void FakeDesktopPortal::releaseReads() {
    holding_ = false;
    for (const QDBusMessage& call : std::exchange(held_, {})) answer(call);
}

QDBusVariant FakeDesktopPortal::Read(const QString&, const QString&) {
    ++reads_;
    // With a delayed reply Qt drops the return value below; answer() sends the real one.
    setDelayedReply(true);
    if (holding_)
        held_.append(message());
    else
        answer(message());
    return {};
}

void FakeDesktopPortal::answer(const QDBusMessage& call) {
    const QList<QVariant> args = call.arguments();
    const QVariant value = values_.value(keyOf(args.value(0).toString(), args.value(1).toString()));
    if (!value.isValid()) {
        bus_.send(call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                        QStringLiteral("Requested setting not found")));
        return;
    }
    // Read's answer is a variant holding the variant of the value.
    const QVariant inner = QVariant::fromValue(QDBusVariant(value));
    bus_.send(call.createReply(QVariant::fromValue(QDBusVariant(inner))));
}

}  // namespace horlune::test
