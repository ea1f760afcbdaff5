#pragma once

#include <QList>

#include "clocks/ClockStyleView.h"
#include "clocks/DigitalListLayout.h"
#include "model/City.h"
#include "time/CityClock.h"

class QScrollArea;
class QVBoxLayout;

namespace horlune {

class DigitalClockRow;
class ClockStore;
class ReorderAnimator;

// The digital clocks one below the other, their text scaled so that all rows fit the area;
// it scrolls only when even the smallest scale does not fit.
class DigitalClockList : public ClockStyleView {
    Q_OBJECT

public:
    explicit DigitalClockList(QWidget* parent = nullptr);

    // Called on every tick: rows are kept per city and only updated, created or dropped
    // when the list of cities changes.
    void setClocks(const QList<CityClock>& clocks);
    void setBoard(const ClockBoard& board) override { setClocks(board.clocks); }
    TickSource::Resolution liveTicks() const override { return TickSource::Resolution::minute; }

    // In display order.
    const QList<DigitalClockRow*>& rows() const { return rows_; }
    // The lines between rows, one fewer than the rows.
    const QList<QWidget*>& dividers() const { return dividers_; }
    const DigitalListLayout& listLayout() const { return decision_; }
    QScrollArea* scrollArea() const { return scroll_; }

    // Makes every row draggable and the area a drop target for reordering; the dragged
    // city is the window's.
    void enableReordering(ClockStore& store, std::optional<City>& dragging);
    // The drop target around the clocks.
    QWidget* dropArea() const { return content_; }
    ReorderAnimator* reorderAnimator() const { return animator_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DigitalClockRow* makeRow(const CityClock& clock);
    void arrange(bool orderChanged);
    void colorDividers();

    void makeReorderable(DigitalClockRow* row);

    QScrollArea* scroll_;
    QWidget* content_;
    QVBoxLayout* column_ = nullptr;
    QList<CityClock> clocks_;
    QList<DigitalClockRow*> rows_;
    QList<QWidget*> dividers_;
    DigitalListLayout decision_;
    ReorderAnimator* animator_;
    ClockStore* store_ = nullptr;
    std::optional<City>* dragging_ = nullptr;
};

}  // namespace horlune
