#pragma once

#include <QWidget>

#include "time/CityClock.h"

class QLabel;

namespace horlune {

class AnalogClockView;

// One city of the analog grid: the face, framed by an orange ring on the reference clock,
// above the city's name, date and relation to the reference.
class AnalogClockCard : public QWidget {
    Q_OBJECT

public:
    AnalogClockCard(const CityClock& clock, double clockSize, QWidget* parent = nullptr);

    QString cityID() const { return clock_.id(); }
    const CityClock& clock() const { return clock_; }
    double clockSize() const { return clockSize_; }
    AnalogClockView* face() const { return face_; }

    // Called every second; touches only the parts whose content changed.
    void setClock(const CityClock& clock);
    // The frame's side; the card is 8 points wider, the width of its grid column.
    void setClockSize(double clockSize);

Q_SIGNALS:
    void clicked();
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setFace();
    void updateTexts();
    void updateColors();
    void updateName();

    CityClock clock_;
    double clockSize_ = 0;
    bool pressed_ = false;
    AnalogClockView* face_;
    QLabel* name_;
    QLabel* date_;
    QLabel* relation_;
};

}  // namespace horlune
