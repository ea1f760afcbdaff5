#pragma once

#include <QObject>
#include <optional>

#include "model/City.h"

class QWidget;

namespace horlune {

// The whole clocks area as a drop target while the clocks are reordered, so that releasing
// a dragged clock in a gap between clocks or on the margin also ends the drag.
class ClockDropCatcher : public QObject {
    Q_OBJECT

public:
    // Lives as long as the area.
    ClockDropCatcher(QWidget* area, std::optional<City>& dragging);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* area_;
    std::optional<City>& dragging_;
};

}  // namespace horlune
