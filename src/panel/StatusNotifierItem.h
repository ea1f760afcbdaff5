#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include "StatusNotifierItemAdaptor.h"

namespace horlune {

class PanelMenu;

// The app's item in the desktop's panel: a name of its own on the session bus, the item and
// its menu on it, registered with the panel's StatusNotifierWatcher. Shown, it holds what the
// panel reads and tells it of every change; hidden, it is off the bus.
class StatusNotifierItem : public QObject {
    Q_OBJECT

public:
    using Pixmap = StatusNotifierItemAdaptor::Pixmap;
    using ToolTip = StatusNotifierItemAdaptor::ToolTip;

    static inline const QString kItemPath = QStringLiteral("/StatusNotifierItem");
    static inline const QString kMenuPath = QStringLiteral("/MenuBar");
    static inline const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
    static inline const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");

    StatusNotifierItem(PanelMenu& menu, QDBusConnection bus = QDBusConnection::sessionBus(),
                       QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // Puts the item on the bus and registers it; false, logged, when the bus refuses.
    bool show();
    void hide();
    bool isShown() const { return shown_; }
    // Tells the watcher of the item again: a watcher that restarted knows none.
    void registerWithWatcher();

    // "org.kde.StatusNotifierItem-<pid>-1"
    QString serviceName() const { return service_; }
    QString title() const { return QStringLiteral("Horlune"); }
    QString label() const { return label_; }
    QString labelGuide() const { return guide_; }
    const QList<Pixmap>& icon() const { return icon_; }
    const ToolTip& toolTip() const { return toolTip_; }
    // A token a panel gave for the next activation, taken once.
    QString takeActivationToken() { return std::exchange(token_, {}); }

    void setLabel(const QString& label, const QString& guide);
    void setIcon(const QList<Pixmap>& icon);
    void setToolTip(const QString& title, const QString& text);
    void setActivationToken(const QString& token);

Q_SIGNALS:
    // A click on the item itself.
    void activated();

private:
    PanelMenu& menu_;
    QDBusConnection bus_;
    StatusNotifierItemAdaptor* adaptor_;
    QString service_;
    QString label_;
    QString guide_;
    QList<Pixmap> icon_;
    ToolTip toolTip_;
    QString token_;
    bool shown_ = false;
};

}  // namespace horlune
