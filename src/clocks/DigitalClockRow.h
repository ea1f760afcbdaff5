#pragma once

#include <QWidget>

#include "clocks/DigitalListLayout.h"
#include "time/CityClock.h"

class QLabel;

namespace horlune {

// One city of the digital list: relation, name and date on the left, the time on the right,
// in orange on the reference clock.
class DigitalClockRow : public QWidget {
    Q_OBJECT

public:
    DigitalClockRow(const CityClock& clock, const DigitalListLayout& layout, QWidget* parent = nullptr);

    QString cityID() const { return clock_.id(); }
    const CityClock& clock() const { return clock_; }
    const DigitalListLayout& listLayout() const { return layout_; }

    // Called every second; touches only the parts whose content changed.
    void setClock(const CityClock& clock);
    void setListLayout(const DigitalListLayout& layout);

Q_SIGNALS:
    void clicked();
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateTexts();
    void updateFonts();
    void updateColors();

    CityClock clock_;
    DigitalListLayout layout_;
    bool pressed_ = false;
    QLabel* relation_;
    QLabel* name_;
    QLabel* date_;
    QLabel* time_;
    QLabel* dayPeriod_;
};

}  // namespace horlune
