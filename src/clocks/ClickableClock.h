#pragma once

#include <QWidget>

#include "time/CityClock.h"

class QLabel;

namespace horlune {

// One city's clock in a collection (a card of the grid, a row of the list): it keeps the
// clock it shows, says when it is clicked or asked for its menu, and lets its subclass
// update only what a new clock changed.
class ClickableClock : public QWidget {
    Q_OBJECT

public:
    ClickableClock(const CityClock& clock, QWidget* parent);

    QString cityID() const { return clock_.id(); }
    const CityClock& clock() const { return clock_; }

    // Called on every tick; does nothing when the clock is the same.
    void setClock(const CityClock& clock);

Q_SIGNALS:
    void clicked();
    void contextMenuRequested(const QPoint& globalPos);

protected:
    // The clock was replaced by a different one; `clock()` is the new one.
    virtual void clockChanged(const CityClock& before) = 0;

    // Each call repaints the label: only when the text really changes.
    static void setTextIfChanged(QLabel* label, const QString& text);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CityClock clock_;
    bool pressed_ = false;
};

}  // namespace horlune
