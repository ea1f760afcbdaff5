#pragma once

#include <QList>

#include "clocks/ClockCollectionView.h"
#include "clocks/DigitalListLayout.h"

class QVBoxLayout;

namespace horlune {

class DigitalClockRow;

// The digital clocks one below the other, their text scaled so that all rows fit the area;
// it scrolls only when even the smallest scale does not fit.
class DigitalClockList : public ClockCollectionView {
    Q_OBJECT

public:
    explicit DigitalClockList(QWidget* parent = nullptr);

    TickSource::Resolution liveTicks() const override { return TickSource::Resolution::minute; }

    // In display order.
    QList<DigitalClockRow*> rows() const;
    // The lines between rows, one fewer than the rows.
    const QList<QWidget*>& dividers() const { return dividers_; }
    const DigitalListLayout& listLayout() const { return decision_; }

protected:
    ClickableClock* makeItem(const CityClock& clock, QWidget* content) override;
    void itemsReordered() override;
    void arrange(bool orderChanged) override;
    void changeEvent(QEvent* event) override;

private:
    void colorDividers();

    QVBoxLayout* column_ = nullptr;
    QList<QWidget*> dividers_;
    DigitalListLayout decision_;
};

}  // namespace horlune
