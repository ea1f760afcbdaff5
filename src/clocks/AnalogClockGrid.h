#pragma once

#include <QList>

#include "clocks/AnalogGridLayout.h"
#include "clocks/ClockCollectionView.h"

class QGridLayout;

namespace horlune {

class AnalogClockCard;

// The analog clocks in rows and columns sized to the area; it scrolls only when the faces
// would have to be smaller than the grid allows.
class AnalogClockGrid : public ClockCollectionView {
    Q_OBJECT

public:
    explicit AnalogClockGrid(QWidget* parent = nullptr);

    TickSource::Resolution liveTicks() const override { return TickSource::Resolution::second; }
    bool clocksSideBySide() const override { return true; }

    // In display order.
    QList<AnalogClockCard*> cards() const;
    const AnalogGridLayout& gridLayout() const { return decision_; }

protected:
    ClickableClock* makeItem(const CityClock& clock, QWidget* content) override;
    // Recomputes the decision for the current size; re-places the cards when it or the order
    // changed.
    void arrange(bool orderChanged) override;

private:
    QGridLayout* grid_ = nullptr;
    AnalogGridLayout decision_;
};

}  // namespace horlune
