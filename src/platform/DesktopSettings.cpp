#include "DesktopSettings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace horlune {
namespace {

const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kInterfaceSettings = QStringLiteral("org.gnome.desktop.interface");
const QString kClockFormat = QStringLiteral("clock-format");

// A missing portal answers at once; a hung one is given up on (its defaults stand meanwhile).
constexpr int kReadTimeoutMs = 3000;

// Read wraps the value in a second variant; SettingChanged does not.
QVariant unwrapped(QVariant value) {
    while (value.userType() == qMetaTypeId<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

DesktopSettings::DesktopSettings(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    if (!bus_.isConnected()) return;
    // The slot is found by its signature, which names QDBusVariant: a type QtDBus registers
    // only once it first reads a variant, too late for a connection made first thing.
    qRegisterMetaType<QDBusVariant>();
    bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(kAppearance, kColorScheme);
    read(kInterfaceSettings, kClockFormat);
}

DesktopSettings::ColorScheme DesktopSettings::colorSchemeFrom(const QVariant& value) {
    bool ok = false;
    const uint v = value.toUInt(&ok);
    if (!ok) return ColorScheme::noPreference;
    return v == 1 ? ColorScheme::dark : v == 2 ? ColorScheme::light : ColorScheme::noPreference;
}

DesktopSettings::ClockFormat DesktopSettings::clockFormatFrom(const QVariant& value) {
    const QString v = value.toString();
    if (v == QLatin1String("24h")) return ClockFormat::twentyFourHour;
    if (v == QLatin1String("12h")) return ClockFormat::twelveHour;
    return ClockFormat::noPreference;
}

void DesktopSettings::read(const QString& nameSpace, const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << nameSpace << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kReadTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, nameSpace, key] {
        watcher->deleteLater();
        // An error (no portal, an older one without the key) leaves the default.
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (reply.isValid()) take(nameSpace, key, reply.value().variant(), true);
    });
}

void DesktopSettings::onSettingChanged(const QString& nameSpace, const QString& key,
                                       const QDBusVariant& value) {
    take(nameSpace, key, value.variant(), false);
}

void DesktopSettings::take(const QString& nameSpace, const QString& key, const QVariant& value,
                           bool fromRead) {
    const QVariant v = unwrapped(value);
    if (nameSpace == kAppearance && key == kColorScheme) {
        if (fromRead && colorSchemeSignalled_) return;
        colorSchemeSignalled_ = colorSchemeSignalled_ || !fromRead;
        const ColorScheme scheme = colorSchemeFrom(v);
        if (scheme == colorScheme_) return;
        colorScheme_ = scheme;
        Q_EMIT colorSchemeChanged(scheme);
    } else if (nameSpace == kInterfaceSettings && key == kClockFormat) {
        if (fromRead && clockFormatSignalled_) return;
        clockFormatSignalled_ = clockFormatSignalled_ || !fromRead;
        const ClockFormat format = clockFormatFrom(v);
        if (format == clockFormat_) return;
        clockFormat_ = format;
        Q_EMIT clockFormatChanged(format);
    }
}

}  // namespace horlune
