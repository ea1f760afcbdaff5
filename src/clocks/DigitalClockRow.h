#pragma once

#include "clocks/ClickableClock.h"
#include "clocks/DigitalListLayout.h"

class QLabel;

namespace horlune {

// One city of the digital list: relation, name and date on the left, the time on the right,
// in orange on the reference clock.
class DigitalClockRow : public ClickableClock {
    Q_OBJECT

public:
    DigitalClockRow(const CityClock& clock, const DigitalListLayout& layout, QWidget* parent = nullptr);

    const DigitalListLayout& listLayout() const { return layout_; }

    void setListLayout(const DigitalListLayout& layout);

protected:
    void clockChanged(const CityClock& before) override;
    void changeEvent(QEvent* event) override;

private:
    void updateTexts();
    void updateFonts();
    void updateColors();

    DigitalListLayout layout_;
    QLabel* relation_;
    QLabel* name_;
    QLabel* date_;
    QLabel* time_;
    QLabel* dayPeriod_;
};

}  // namespace horlune
