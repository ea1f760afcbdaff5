/*
 * Puts the panel item and its menu on the session bus under a name made from the process id, then
 * announces that name to the panel's watcher. show() and hide() flip one flag, shown_, which
 * guards both them and registerWithWatcher(). The setters keep their value first and then emit the
 * adaptor's signal, so a panel that reads the property in answer gets the new one. They work while
 * hidden too, and the values wait for the next show().
 */
#include "StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "DBusMenuAdaptor.h"
#include "PanelMenu.h"
#include "platform/Log.h"
#include "platform/PanelHost.h"

namespace horlune {

namespace {

// Tokens are short; anything longer is not one.
constexpr qsizetype kMaxTokenLength = 1024;

}  // namespace

StatusNotifierItem::StatusNotifierItem(PanelMenu& menu, QDBusConnection bus, QObject* parent)
    : QObject(parent),
      menu_(menu),
      bus_(std::move(bus)),
      adaptor_(new StatusNotifierItemAdaptor(*this)),
      service_(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid())) {
    // QtDBus can send the icon, tooltip and menu structures only once their types are registered,
    // so this comes before anything is exported.
    StatusNotifierItemAdaptor::registerTypes();
    DBusMenuAdaptor::registerTypes();
    // Made here because show() exports the menu through the adaptors attached to it.
    new DBusMenuAdaptor(&menu_, menu_);
}

// Leaves the bus while the connection and the service name still exist.
StatusNotifierItem::~StatusNotifierItem() {
    hide();
}

bool StatusNotifierItem::show() {
    if (shown_) return true;
    if (!bus_.isConnected()) return false;
    // The name is claimed last: whoever sees it appear finds the item and the menu already
    // answering. The chain stops at the first refusal, so a failure never leaves the name held.
    if (!bus_.registerObject(kItemPath, this, QDBusConnection::ExportAdaptors) ||
        !bus_.registerObject(kMenuPath, &menu_, QDBusConnection::ExportAdaptors) ||
        !bus_.registerService(service_)) {
        qCWarning(lcHorlune) << "cannot show the panel item: the session bus refused" << service_
                             << bus_.lastError().message();
        // Either path may not have been registered yet; unregistering it then does nothing.
        bus_.unregisterObject(kItemPath);
        bus_.unregisterObject(kMenuPath);
        return false;
    }
    // Must be set before registerWithWatcher(), which returns at once while the item is hidden.
    shown_ = true;
    registerWithWatcher();
    return true;
}

void StatusNotifierItem::hide() {
    // Clears the flag and tests its old value in one step, so the destructor's call after an
    // earlier hide() does nothing.
    if (!std::exchange(shown_, false)) return;
    // The watcher forgets the item as its name leaves the bus.
    bus_.unregisterService(service_);
    bus_.unregisterObject(kMenuPath);
    bus_.unregisterObject(kItemPath);
}

void StatusNotifierItem::registerWithWatcher() {
    if (!shown_) return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(PanelHost::kWatcherService, kWatcherPath, kWatcherInterface,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << service_;
    // Asynchronous, so a slow panel cannot stall the interface. As a child of the item, the
    // pending call goes with it and its handler cannot run on a destroyed item.
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<> reply = *w;
        // No watcher is no fault: the item registers when one appears.
        if (reply.isError() && reply.error().type() != QDBusError::ServiceUnknown)
            qCWarning(lcHorlune) << "the panel did not take the item:" << reply.error().message();
    });
}

// The signal goes out when either text differs; it carries both, so the panel need not read them
// back.
void StatusNotifierItem::setLabel(const QString& label, const QString& guide) {
    if (label == label_ && guide == guide_) return;
    label_ = label;
    guide_ = guide;
    Q_EMIT adaptor_->XAyatanaNewLabel(label_, guide_);
}

// The signal has no payload: the panel reads IconPixmap again. Comparing the pixels first spares
// it that for an icon drawn the same.
void StatusNotifierItem::setIcon(const QList<Pixmap>& icon) {
    if (icon == icon_) return;
    icon_ = icon;
    Q_EMIT adaptor_->NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& title, const QString& text) {
    if (title == toolTip_.title && text == toolTip_.text) return;
    toolTip_.title = title;
    toolTip_.text = text;
    Q_EMIT adaptor_->NewToolTip();
}

// A token of 1024 characters is kept; one of 1025 is ignored and the token held before stays.
void StatusNotifierItem::setActivationToken(const QString& token) {
    if (token.size() <= kMaxTokenLength) token_ = token;
}

}  // namespace horlune
