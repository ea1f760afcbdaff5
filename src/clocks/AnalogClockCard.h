#pragma once

#include "clocks/ClickableClock.h"

class QLabel;

namespace horlune {

class AnalogClockView;

// One city of the analog grid: the face, framed by an orange ring on the reference clock,
// above the city's name, date and relation to the reference.
class AnalogClockCard : public ClickableClock {
    Q_OBJECT

public:
    AnalogClockCard(const CityClock& clock, double clockSize, QWidget* parent = nullptr);

    double clockSize() const { return clockSize_; }
    AnalogClockView* face() const { return face_; }

    // The frame's side; the card is 8 points wider, the width of its grid column.
    void setClockSize(double clockSize);

protected:
    // Every second: touches only the parts whose content changed.
    void clockChanged(const CityClock& before) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setFace();
    void updateTexts();
    void updateColors();
    void updateName();

    double clockSize_ = 0;
    AnalogClockView* face_;
    QLabel* name_;
    QLabel* date_;
    QLabel* relation_;
};

}  // namespace horlune
