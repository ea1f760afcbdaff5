#pragma once

#include <QtGlobal>
#include <optional>

#include "model/City.h"

class QMimeData;

namespace horlune {

class ClockStore;

// What one clock does as a drop target while the clocks are reordered: entering it with a
// dragged clock moves the dragged city to its place, and dropping on it ends the drag.
// The dragged city is the window's, shared with every clock and the clocks area.
class ClockDropDelegate {
public:
    ClockDropDelegate(City target, std::optional<City>& dragging, ClockStore& store);

    // Plain text only, and only while one of our clocks is being dragged: text from another
    // application is refused.
    bool validateDrop(const QMimeData& data) const;
    // The dragged city takes the target's place; the store saves the new order.
    void dropEntered();
    Qt::DropAction dropUpdated() const { return Qt::MoveAction; }
    void dropExited() {}
    // Forgets the dragged city; the order was already saved on the way.
    bool performDrop();

private:
    City target_;
    std::optional<City>& dragging_;
    ClockStore& store_;
};

}  // namespace horlune
