#pragma once

#include <QList>
#include <optional>

#include "clocks/ClockStyleView.h"
#include "model/City.h"
#include "time/CityClock.h"

class QScrollArea;

namespace horlune {

class ClickableClock;
class ClockStore;
class ReorderAnimator;

// A style that shows one widget per city in a scrolling area (the analog grid, the digital
// list): the widgets are kept per city across ticks, reordered by dragging with a spring, and
// the area scrolls only when its subclass's arrangement says the clocks cannot fit.
class ClockCollectionView : public ClockStyleView {
    Q_OBJECT

public:
    explicit ClockCollectionView(QWidget* parent = nullptr);

    // Called on every tick with the board's clocks: widgets are only updated, or made and
    // dropped when the list of cities changes.
    void setClocks(const QList<CityClock>& clocks);
    void setBoard(const ClockBoard& board) override { setClocks(board.clocks); }

    QScrollArea* scrollArea() const { return scroll_; }
    // Makes every clock draggable and the area a drop target for reordering; the dragged
    // city is the window's.
    void enableReordering(ClockStore& store, std::optional<City>& dragging);
    // The drop target around the clocks.
    QWidget* dropArea() const { return content_; }
    ReorderAnimator* reorderAnimator() const { return animator_; }

protected:
    // The widget of a city new to the collection, a child of `content`.
    virtual ClickableClock* makeItem(const CityClock& clock, QWidget* content) = 0;
    // The order of the widgets changed; `items()` is the new one.
    virtual void itemsReordered() {}
    // Places the widgets for the current size; `orderChanged` when they must be laid out anew.
    virtual void arrange(bool orderChanged) = 0;

    const QList<ClickableClock*>& items() const { return items_; }
    template <typename Item>
    QList<Item*> itemsAs() const {
        QList<Item*> out;
        out.reserve(items_.size());
        for (ClickableClock* item : items_) out.append(static_cast<Item*>(item));
        return out;
    }
    QWidget* content() const { return content_; }
    // Scroll bars and wheel only when the clocks do not fit.
    void setScrolling(bool needed);

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickableClock* add(const CityClock& clock);
    void makeReorderable(ClickableClock* item);

    QScrollArea* scroll_;
    QWidget* content_;
    QList<ClickableClock*> items_;
    ReorderAnimator* animator_;
    std::optional<bool> scrolling_;
    ClockStore* store_ = nullptr;
    std::optional<City>* dragging_ = nullptr;
};

}  // namespace horlune
