/*
 * Reorders while the drag is still under way: entering another clock moves the dragged city in the
 * store at once, so the drop itself only has to clear the shared dragged city.
 */
#include "ClockDropDelegate.h"

#include <QMimeData>

#include "model/ClockStore.h"

namespace horlune {

ClockDropDelegate::ClockDropDelegate(City target, std::optional<City>& dragging, ClockStore& store)
    : target_(std::move(target)), dragging_(dragging), store_(store) {}

bool ClockDropDelegate::validateDrop(const QMimeData& data) const {
    return dragging_.has_value() && data.hasText();
}

void ClockDropDelegate::dropEntered() {
    if (!dragging_ || dragging_->id() == target_.id()) return;
    store_.move(*dragging_, target_);
}

bool ClockDropDelegate::performDrop() {
    dragging_.reset();
    return true;
}

}  // namespace horlune
