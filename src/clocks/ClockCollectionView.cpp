/*
 * Keeps one widget per clock inside a scroll area and brings them in line with each new list of
 * clocks. setClocks() reuses, makes or drops widgets when the order of ids differs, gives each its
 * clock, then has the subclass place them through arrange() and slides them from their old
 * positions. Resizing goes through the same arrange(), which reports through setScrolling()
 * whether the clocks fit. Reordering is switched on once and then also covers widgets made later.
 */
#include "ClockCollectionView.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "clocks/ClickableClock.h"
#include "clocks/ClockDropCatcher.h"
#include "clocks/ClockWidgetRecycler.h"
#include "clocks/ReorderAnimator.h"
#include "clocks/ReorderableClock.h"

namespace horlune {

ClockCollectionView::ClockCollectionView(QWidget* parent)
    : ClockStyleView(parent),
      scroll_(new QScrollArea(this)),
      content_(new QWidget),
      animator_(new ReorderAnimator(this)) {
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(content_);
    scroll_->viewport()->installEventFilter(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);
}

ClickableClock* ClockCollectionView::add(const CityClock& clock) {
    ClickableClock* item = makeItem(clock, content_);
    connect(item, &ClickableClock::clicked, this, [this, item] { Q_EMIT clockClicked(item->cityID()); });
    connect(item, &ClickableClock::contextMenuRequested, this,
            [this, item](const QPoint& at) { Q_EMIT clockContextMenuRequested(item->cityID(), at); });
    // Widgets made before enableReordering() have no store to work with yet; that call catches up
    // on them.
    if (store_) makeReorderable(item);
    return item;
}

void ClockCollectionView::enableReordering(ClockStore& store, std::optional<City>& dragging) {
    if (store_) return;
    store_ = &store;
    dragging_ = &dragging;
    // The whole area, margins and gaps between the clocks included.
    new ClockDropCatcher(content_, dragging);
    for (ClickableClock* item : std::as_const(items_)) makeReorderable(item);
}

void ClockCollectionView::makeReorderable(ClickableClock* item) {
    new ReorderableClock(
        item, [item] { return item->clock().city; }, *dragging_, *store_, *animator_);
}

void ClockCollectionView::setClocks(const QList<CityClock>& clocks) {
    const bool orderChanged = !ClockWidgetRecycler<ClickableClock>::sameOrder(items_, clocks);
    if (orderChanged) {
        // Taken before recycling and arranging, while the widgets still stand at their old places.
        animator_->capture({items_.begin(), items_.end()});
        items_ = ClockWidgetRecycler<ClickableClock>::recycle(items_, clocks,
                                                              [this](const CityClock& c) { return add(c); });
        itemsReordered();
    }
    // Both lists now match index by index, so items_[i] shows the city of clocks[i].
    for (qsizetype i = 0; i < clocks.size(); ++i) items_[i]->setClock(clocks[i]);
    arrange(orderChanged);
    if (animator_->hasCaptured()) {
        // A layout otherwise waits for a later event to place its widgets; the slide needs their
        // final positions now.
        content_->layout()->activate();
        animator_->slide();
    }
}

void ClockCollectionView::setScrolling(bool needed) {
    // scrolling_ starts empty, so the first call gets past this check and sets the policies even
    // for false.
    if (scrolling_ == needed) return;
    scrolling_ = needed;
    const Qt::ScrollBarPolicy policy = needed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    scroll_->setHorizontalScrollBarPolicy(policy);
    scroll_->setVerticalScrollBarPolicy(policy);
    if (!needed) {
        // Without scroll bars or wheel the user could not get back from an offset left over from
        // scrolling.
        scroll_->horizontalScrollBar()->setValue(0);
        scroll_->verticalScrollBar()->setValue(0);
    }
}

void ClockCollectionView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(false);
}

bool ClockCollectionView::eventFilter(QObject* watched, QEvent* event) {
    // With scroll bars off the area could still scroll by wheel over slightly taller clocks.
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel && !scrolling_.value_or(false)) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace horlune
