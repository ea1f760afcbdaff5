#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusServiceWatcher;

namespace horlune {

// Whether the desktop has a panel that shows items: a StatusNotifierWatcher on the session bus.
// Asked once at the start, without waiting, then followed as the watcher comes and goes (plain
// GNOME has none until the AppIndicator extension is turned on; a panel that restarts brings a
// new one).
class PanelHost : public QObject {
    Q_OBJECT

public:
    static inline const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

    explicit PanelHost(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~PanelHost() override;

    // False until the bus has answered, and without a bus.
    bool isAvailable() const { return available_; }
    // The bus answered the first question, or there is no bus to ask.
    bool isKnown() const { return known_; }
    QDBusConnection bus() const { return bus_; }

Q_SIGNALS:
    void availabilityChanged(bool available);
    // Another watcher took the name over without a gap (a panel restarting): it knows none of
    // the items registered before.
    void watcherReplaced();
    // Once, when isKnown() turns true.
    void known();

private:
    void setAvailable(bool available);
    void setKnown();

    QDBusConnection bus_;
    QDBusServiceWatcher* watcher_ = nullptr;
    bool available_ = false;
    bool known_ = false;
};

}  // namespace horlune
