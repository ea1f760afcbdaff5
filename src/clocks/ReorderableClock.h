#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "model/City.h"

class QMimeData;
class QWidget;

namespace horlune {

class ClockStore;
class ReorderAnimator;

// Makes one card of the grid or row of the list draggable and a drop target for reordering.
// The drag carries the city's id as plain text; the city itself travels in the window's
// dragged-city slot. Entering another clock moves the dragged city there, with the spring.
class ReorderableClock : public QObject {
    Q_OBJECT

public:
    // Lives as long as the clock widget; `city` reads the clock's current city.
    ReorderableClock(QWidget* clock, std::function<City()> city, std::optional<City>& dragging,
                     ClockStore& store, ReorderAnimator& animator);

    // A drag begins on the clock: remembers its city and returns what the drag carries.
    QMimeData* dragStarted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag(const QPoint& hotSpot);

    QWidget* clock_;
    std::function<City()> city_;
    std::optional<City>& dragging_;
    ClockStore& store_;
    ReorderAnimator& animator_;
    std::optional<QPoint> pressedAt_;
};

}  // namespace horlune
