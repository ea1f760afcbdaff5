#pragma once

#include <QHash>
#include <QList>

#include "clocks/AnalogGridLayout.h"
#include "clocks/ClockStyleView.h"
#include "model/City.h"
#include "time/CityClock.h"

class QGridLayout;
class QScrollArea;

namespace horlune {

class AnalogClockCard;
class ClockStore;
class ReorderAnimator;

// The analog clocks in rows and columns sized to the area; it scrolls only when the faces
// would have to be smaller than the grid allows.
class AnalogClockGrid : public ClockStyleView {
    Q_OBJECT

public:
    explicit AnalogClockGrid(QWidget* parent = nullptr);

    // Called on every tick: cards are kept per city and only updated, created or dropped
    // when the list of cities changes.
    void setClocks(const QList<CityClock>& clocks);
    void setBoard(const ClockBoard& board) override { setClocks(board.clocks); }
    TickSource::Resolution liveTicks() const override { return TickSource::Resolution::second; }
    bool clocksSideBySide() const override { return true; }

    // In display order.
    const QList<AnalogClockCard*>& cards() const { return cards_; }
    const AnalogGridLayout& gridLayout() const { return decision_; }
    QScrollArea* scrollArea() const { return scroll_; }

    // Makes every card draggable and the area a drop target for reordering; the dragged
    // city is the window's.
    void enableReordering(ClockStore& store, std::optional<City>& dragging);
    // The drop target around the clocks.
    QWidget* dropArea() const { return content_; }
    ReorderAnimator* reorderAnimator() const { return animator_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AnalogClockCard* makeCard(const CityClock& clock);
    // Recomputes the decision for the current size; re-places the cards when it or the order
    // changed.
    void arrange(bool orderChanged);

    void makeReorderable(AnalogClockCard* card);

    QScrollArea* scroll_;
    QWidget* content_;
    QGridLayout* grid_ = nullptr;
    QList<AnalogClockCard*> cards_;
    AnalogGridLayout decision_;
    ReorderAnimator* animator_;
    ClockStore* store_ = nullptr;
    std::optional<City>* dragging_ = nullptr;
};

}  // namespace horlune
