#include "AnalogClockGrid.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "clocks/AnalogClockCard.h"
#include "clocks/ClockDropCatcher.h"
#include "clocks/ClockWidgetRecycler.h"
#include "clocks/ReorderAnimator.h"
#include "clocks/ReorderableClock.h"

namespace horlune {

AnalogClockGrid::AnalogClockGrid(QWidget* parent)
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
    arrange(true);
}

AnalogClockCard* AnalogClockGrid::makeCard(const CityClock& clock) {
    auto* card = new AnalogClockCard(clock, decision_.clockSize, content_);
    connect(card, &AnalogClockCard::clicked, this, [this, card] { Q_EMIT clockClicked(card->cityID()); });
    connect(card, &AnalogClockCard::contextMenuRequested, this,
            [this, card](const QPoint& at) { Q_EMIT clockContextMenuRequested(card->cityID(), at); });
    if (store_) makeReorderable(card);
    return card;
}

void AnalogClockGrid::enableReordering(ClockStore& store, std::optional<City>& dragging) {
    if (store_) return;
    store_ = &store;
    dragging_ = &dragging;
    new ClockDropCatcher(content_, dragging);
    for (AnalogClockCard* card : std::as_const(cards_)) makeReorderable(card);
}

void AnalogClockGrid::makeReorderable(AnalogClockCard* card) {
    new ReorderableClock(
        card, [card] { return card->clock().city; }, *dragging_, *store_, *animator_);
}

void AnalogClockGrid::setClocks(const QList<CityClock>& clocks) {
    const bool orderChanged = !ClockWidgetRecycler<AnalogClockCard>::sameOrder(cards_, clocks);
    if (orderChanged) {
        animator_->capture({cards_.begin(), cards_.end()});
        cards_ = ClockWidgetRecycler<AnalogClockCard>::recycle(
            cards_, clocks, [this](const CityClock& c) { return makeCard(c); });
    }
    for (qsizetype i = 0; i < clocks.size(); ++i) cards_[i]->setClock(clocks[i]);
    arrange(orderChanged);
    if (animator_->hasCaptured()) {
        grid_->activate();
        animator_->slide();
    }
}

void AnalogClockGrid::arrange(bool orderChanged) {
    const AnalogGridLayout decision = AnalogGridLayout::decide(int(cards_.size()), width(), height());
    const bool columnsChanged = decision.columnCount != decision_.columnCount;
    const bool scrollingChanged = decision.needsScrolling != decision_.needsScrolling || !grid_;
    decision_ = decision;
    for (AnalogClockCard* card : std::as_const(cards_)) card->setClockSize(decision.clockSize);

    if (scrollingChanged) {
        const Qt::ScrollBarPolicy policy =
            decision.needsScrolling ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        scroll_->setHorizontalScrollBarPolicy(policy);
        scroll_->setVerticalScrollBarPolicy(policy);
        if (!decision.needsScrolling) {
            scroll_->horizontalScrollBar()->setValue(0);
            scroll_->verticalScrollBar()->setValue(0);
        }
    }
    if (!orderChanged && !columnsChanged && grid_) return;

    // A fresh layout: QGridLayout never forgets columns it once had.
    delete grid_;
    grid_ = new QGridLayout(content_);
    grid_->setContentsMargins(32, 24, 32, 24);
    grid_->setHorizontalSpacing(28);
    grid_->setVerticalSpacing(24);
    grid_->setAlignment(Qt::AlignCenter);
    for (qsizetype i = 0; i < cards_.size(); ++i) {
        grid_->addWidget(cards_[i], int(i / decision.columnCount), int(i % decision.columnCount),
                         Qt::AlignTop | Qt::AlignHCenter);
        cards_[i]->show();
    }
}

void AnalogClockGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(false);
}

bool AnalogClockGrid::eventFilter(QObject* watched, QEvent* event) {
    // With scroll bars off the area could still scroll by wheel over a slightly taller grid.
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel && !decision_.needsScrolling) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace horlune
