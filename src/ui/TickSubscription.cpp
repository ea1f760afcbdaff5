#include "TickSubscription.h"

#include <QEvent>
#include <QWidget>

#include "platform/SystemContext.h"

namespace horlune {

TickSubscription::TickSubscription(TickSource& ticks, QWidget& view, Handler onTick)
    : QObject(&view),
      ticks_(&ticks),
      view_(view),
      onTick_(std::move(onTick)),
      onScreen_(view.isVisible() && !view.window()->isMinimized()) {
    // Minimising sends the window's widgets spontaneous hide events, restoring show events.
    view.installEventFilter(this);
    connect(&ticks, &TickSource::tick, this, [this](Instant now) {
        if (onScreen_) onTick_(now);
    });
}

void TickSubscription::setNeed(TickSource::Resolution need) {
    need_ = need;
    report();
}

void TickSubscription::report() {
    // Windows may outlive the app's tick as they close.
    if (ticks_) ticks_->setDemand(this, onScreen_ ? need_ : TickSource::Resolution::none);
}

bool TickSubscription::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        const bool shown = event->type() == QEvent::Show;
        if (shown != onScreen_) {
            onScreen_ = shown;
            // Before the paint that follows the show.
            if (shown) onTick_(SystemContext::current().now());
            report();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace horlune
