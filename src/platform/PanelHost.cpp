/*
 * Follows who owns one bus name, through a watcher for changes and a single query for the state at
 * the start. Whichever answers first settles known_, and the setters emit only on a change. Both
 * answers arrive through the event loop.
 */
#include "PanelHost.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace horlune {

PanelHost::PanelHost(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
    if (!bus_.isConnected()) {
        known_ = true;
        return;
    }
    // Watching is set up before the question is sent, so that a change of owner does not fall
    // between the two.
    watcher_ = new QDBusServiceWatcher(kWatcherService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString& before, const QString& owner) {
                setAvailable(!owner.isEmpty());
                if (!before.isEmpty() && !owner.isEmpty()) Q_EMIT watcherReplaced();
                // Comes last, so that listeners to known() already find isAvailable() up to date.
                setKnown();
            });
    QDBusPendingCall call = bus_.interface()->asyncCall(QStringLiteral("NameHasOwner"), kWatcherService);
    auto* pending = new QDBusPendingCallWatcher(call, this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<bool> reply = *w;
        // A change seen meanwhile is newer than this answer.
        if (!known_ && reply.isValid() && reply.value()) setAvailable(true);
        setKnown();
    });
}

PanelHost::~PanelHost() = default;

void PanelHost::setKnown() {
    if (!std::exchange(known_, true)) Q_EMIT known();
}

void PanelHost::setAvailable(bool available) {
    if (std::exchange(available_, available) != available) Q_EMIT availabilityChanged(available);
}

}  // namespace horlune
