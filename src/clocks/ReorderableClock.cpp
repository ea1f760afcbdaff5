/*
 * Watches one clock widget's events so that it can be dragged and dropped on. A left press is
 * remembered, and a long enough move turns it into a drag that puts the clock's city into the
 * shared dragged-city slot. Drag events reaching a clock go through a short-lived
 * ClockDropDelegate, built for each event from that clock's current city, the slot and the store.
 */
#include "ReorderableClock.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "clocks/ClockDropDelegate.h"
#include "clocks/ReorderAnimator.h"

namespace horlune {

// As a child of the clock, the filter is destroyed with it. The slot, the store and the animator
// are held by reference and must outlive it.
ReorderableClock::ReorderableClock(QWidget* clock, std::function<City()> city, std::optional<City>& dragging,
                                   ClockStore& store, ReorderAnimator& animator)
    : QObject(clock),
      clock_(clock),
      city_(std::move(city)),
      dragging_(dragging),
      store_(store),
      animator_(animator) {
    clock->setAcceptDrops(true);
    clock->installEventFilter(this);
}

QMimeData* ReorderableClock::dragStarted() {
    const City city = city_();
    dragging_ = city;
    auto* data = new QMimeData;
    data->setText(city.id());
    return data;
}

void ReorderableClock::startDrag(const QPoint& hotSpot) {
    auto* drag = new QDrag(clock_);
    drag->setMimeData(dragStarted());
    drag->setPixmap(clock_->grab());
    drag->setHotSpot(hotSpot);
    // exec() handles events until the drag ends, so the QDrag may be gone when it returns; the
    // guarded pointer then reads null.
    QPointer<QDrag> guard = drag;
    drag->exec(Qt::MoveAction);
    if (guard) guard->deleteLater();
}

bool ReorderableClock::eventFilter(QObject* watched, QEvent* event) {
    if (watched != clock_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton)
                pressedAt_ = e->position().toPoint();
            else
                pressedAt_.reset();
            return false;  // the clock still sees its click
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (!pressedAt_ || !(e->buttons() & Qt::LeftButton)) return false;
            // With a drag distance of 10, moving from (20, 20) to (25, 24) covers 9 and starts
            // nothing, while (26, 24) covers 10 and starts the drag.
            if ((e->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
                return false;
            // The press is cleared before the drag runs, because its release may never reach this
            // filter and a later move must not start a second drag.
            const QPoint hotSpot = *std::exchange(pressedAt_, std::nullopt);
            startDrag(hotSpot);
            return true;
        }
        case QEvent::MouseButtonRelease:
            pressedAt_.reset();
            return false;
        case QEvent::DragEnter: {
            auto* e = static_cast<QDragEnterEvent*>(event);
            ClockDropDelegate delegate(city_(), dragging_, store_);
            if (!e->mimeData() || !delegate.validateDrop(*e->mimeData())) {
                e->ignore();
                return true;
            }
            // The order must change while the spring is on, since ReorderAnimator::capture() does
            // nothing outside withSpring().
            animator_.withSpring([&] { delegate.dropEntered(); });
            e->setDropAction(delegate.dropUpdated());
            e->accept();
            return true;
        }
        // Only the drop action is renewed here; dropEntered() ran on entry, so moving about inside
        // a clock does not repeat it.
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            ClockDropDelegate delegate(city_(), dragging_, store_);
            if (!e->mimeData() || !delegate.validateDrop(*e->mimeData())) {
                e->ignore();
                return true;
            }
            e->setDropAction(delegate.dropUpdated());
            e->accept();
            return true;
        }
        case QEvent::DragLeave:
            ClockDropDelegate(city_(), dragging_, store_).dropExited();
            return true;
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            ClockDropDelegate delegate(city_(), dragging_, store_);
            if (!e->mimeData() || !delegate.validateDrop(*e->mimeData())) {
                e->ignore();
                return true;
            }
            e->setDropAction(delegate.dropUpdated());
            e->setAccepted(delegate.performDrop());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace horlune
