#include "WheelNeedsFocus.h"

#include <QEvent>
#include <QWidget>

namespace horlune {

void WheelNeedsFocus::apply(QWidget* control) {
    // Not Qt::WheelFocus, which hands focus to whatever the wheel passes.
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new WheelNeedsFocus(control));
}

bool WheelNeedsFocus::eventFilter(QObject* watched, QEvent* event) {
    return event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus();
}

}  // namespace horlune
