#include "ClockStyleView.h"

namespace horlune {

// The default uses no key; a style that takes keys overrides this.
bool ClockStyleView::handleKey(const QKeyEvent*) {
    return false;
}

}  // namespace horlune
