#include "DigitalClockList.h"

#include <QEvent>
#include <QMultiHash>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "clocks/ClockDropCatcher.h"
#include "clocks/ClockWidgetRecycler.h"
#include "clocks/DigitalClockRow.h"
#include "clocks/ReorderAnimator.h"
#include "clocks/ReorderableClock.h"

namespace horlune {

DigitalClockList::DigitalClockList(QWidget* parent)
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

DigitalClockRow* DigitalClockList::makeRow(const CityClock& clock) {
    auto* row = new DigitalClockRow(clock, decision_, content_);
    connect(row, &DigitalClockRow::clicked, this, [this, row] { Q_EMIT clockClicked(row->cityID()); });
    connect(row, &DigitalClockRow::contextMenuRequested, this,
            [this, row](const QPoint& at) { Q_EMIT clockContextMenuRequested(row->cityID(), at); });
    if (store_) makeReorderable(row);
    return row;
}

void DigitalClockList::enableReordering(ClockStore& store, std::optional<City>& dragging) {
    if (store_) return;
    store_ = &store;
    dragging_ = &dragging;
    // The stack of rows, dividers and margins included.
    new ClockDropCatcher(content_, dragging);
    for (DigitalClockRow* row : std::as_const(rows_)) makeReorderable(row);
}

void DigitalClockList::makeReorderable(DigitalClockRow* row) {
    new ReorderableClock(
        row, [row] { return row->clock().city; }, *dragging_, *store_, *animator_);
}

void DigitalClockList::setClocks(const QList<CityClock>& clocks) {
    const bool orderChanged = !ClockWidgetRecycler<DigitalClockRow>::sameOrder(rows_, clocks);
    if (orderChanged) {
        animator_->capture({rows_.begin(), rows_.end()});
        rows_ = ClockWidgetRecycler<DigitalClockRow>::recycle(
            rows_, clocks, [this](const CityClock& c) { return makeRow(c); });

        while (dividers_.size() > std::max<qsizetype>(rows_.size() - 1, 0)) delete dividers_.takeLast();
        while (dividers_.size() < rows_.size() - 1) {
            auto* divider = new QWidget(content_);
            divider->setFixedHeight(1);
            divider->setAutoFillBackground(true);
            dividers_.append(divider);
        }
        colorDividers();
    }
    clocks_ = clocks;
    for (qsizetype i = 0; i < clocks.size(); ++i) rows_[i]->setClock(clocks[i]);
    arrange(orderChanged);
    if (animator_->hasCaptured()) {
        column_->activate();
        animator_->slide();
    }
}

void DigitalClockList::arrange(bool orderChanged) {
    QStringList names;
    for (const CityClock& clock : std::as_const(clocks_)) names.append(clock.displayName());
    const DigitalListLayout decision = DigitalListLayout::decide(names, width(), height());
    const bool scrollingChanged = decision.needsScrolling != decision_.needsScrolling || !column_;
    decision_ = decision;
    for (DigitalClockRow* row : std::as_const(rows_)) row->setListLayout(decision);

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
    if (!orderChanged && column_) return;

    delete column_;
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(28, 12, 28, 12);
    column_->setSpacing(0);
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        if (i > 0) {
            column_->addWidget(dividers_[i - 1]);
            dividers_[i - 1]->show();
        }
        column_->addWidget(rows_[i]);
        rows_[i]->show();
    }
    column_->addStretch(1);
}

void DigitalClockList::colorDividers() {
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.15f);
    for (QWidget* divider : std::as_const(dividers_)) {
        QPalette p = divider->palette();
        p.setColor(QPalette::Window, line);
        divider->setPalette(p);
    }
}

void DigitalClockList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(false);
}

void DigitalClockList::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) colorDividers();
}

bool DigitalClockList::eventFilter(QObject* watched, QEvent* event) {
    // With scroll bars off the area could still scroll by wheel over a slightly taller list.
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel && !decision_.needsScrolling) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace horlune
