#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusVariant;

namespace horlune {

// The desktop's light or dark preference and its 12- or 24-hour clock, read from the XDG
// desktop portal's settings at start and followed as the user changes them. The first read
// is asynchronous: until the portal answers, and for good when there is none, both read as
// "no preference".
class DesktopSettings : public QObject {
    Q_OBJECT

public:
    enum class ColorScheme { noPreference, dark, light };
    enum class ClockFormat { noPreference, twelveHour, twentyFourHour };

    static inline const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

    explicit DesktopSettings(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    ColorScheme colorScheme() const { return colorScheme_; }
    ClockFormat clockFormat() const { return clockFormat_; }

    // The portal's values: color-scheme 0, 1, 2; clock-format "12h", "24h".
    static ColorScheme colorSchemeFrom(const QVariant& value);
    static ClockFormat clockFormatFrom(const QVariant& value);

Q_SIGNALS:
    void colorSchemeChanged(horlune::DesktopSettings::ColorScheme scheme);
    void clockFormatChanged(horlune::DesktopSettings::ClockFormat format);

private Q_SLOTS:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& nameSpace, const QString& key);
    // `fromRead`: an answer to the first read, which a change signalled meanwhile overrides.
    void take(const QString& nameSpace, const QString& key, const QVariant& value, bool fromRead);

    QDBusConnection bus_;
    ColorScheme colorScheme_ = ColorScheme::noPreference;
    ClockFormat clockFormat_ = ClockFormat::noPreference;
    bool colorSchemeSignalled_ = false;
    bool clockFormatSignalled_ = false;
};

}  // namespace horlune
