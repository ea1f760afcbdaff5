/*
 * Filters the drag events of the clocks area and consumes enter, move, leave and drop alike, so
 * the area's own handlers don't see them. The first two and the drop are accepted only while the
 * shared dragged city is set and the payload has text. An accepted drop clears that city, which
 * ends the drag for everyone holding the same reference.
 */
#include "ClockDropCatcher.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace horlune {

ClockDropCatcher::ClockDropCatcher(QWidget* area, std::optional<City>& dragging)
    : QObject(area), area_(area), dragging_(dragging) {
    area->setAcceptDrops(true);
    area->installEventFilter(this);
}

bool ClockDropCatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched != area_) return false;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            // Enter and move events derive from QDropEvent in Qt, so one cast serves all three
            // cases.
            auto* e = static_cast<QDropEvent*>(event);
            // Only our own clock drags: text from elsewhere is refused.
            if (!dragging_ || !e->mimeData() || !e->mimeData()->hasText()) {
                e->ignore();
                return true;
            }
            e->setDropAction(Qt::MoveAction);
            e->accept();
            if (event->type() == QEvent::Drop) dragging_.reset();
            return true;
        }
        case QEvent::DragLeave:
            return true;
        default:
            return false;
    }
}

}  // namespace horlune
