#pragma once

#include <QWidget>

#include "time/ClockBoard.h"
#include "time/TickSource.h"

class QKeyEvent;

namespace horlune {

// One way of showing the clocks, as the window hosts it: it is given the board after each
// change, says how often its clocks change on their own, may take keys, and reports a click
// or a menu asked for on a clock. The window never needs to know which style it holds.
class ClockStyleView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void setBoard(const ClockBoard& board) = 0;
    // How often live clocks must be drawn anew; converted clocks stand still.
    virtual TickSource::Resolution liveTicks() const = 0;
    // A key of the window's: true when this style used it.
    virtual bool handleKey(const QKeyEvent* event);
    // Clocks side by side (a grid): "Move Left/Right" in a clock's menu rather than Up/Down.
    virtual bool clocksSideBySide() const { return false; }

Q_SIGNALS:
    void clockClicked(const QString& cityID);
    void clockContextMenuRequested(const QString& cityID, const QPoint& globalPos);
};

}  // namespace horlune
