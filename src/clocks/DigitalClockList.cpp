/*
 * Stacks the digital rows in one column with a thin line between neighbours. Each arrange()
 * derives one scale from the names and the view's size and gives it to the rows, but rebuilds the
 * column only when the order changed. On a reorder itemsReordered() must run first, because
 * arrange() takes the dividers it needs from dividers_ by index.
 */
#include "DigitalClockList.h"

#include <QEvent>
#include <QVBoxLayout>

#include "clocks/DigitalClockRow.h"

namespace horlune {

DigitalClockList::DigitalClockList(QWidget* parent) : ClockCollectionView(parent) {
    // Creates the column while the list is still empty, so content() has a layout from the start.
    arrange(true);
}

QList<DigitalClockRow*> DigitalClockList::rows() const {
    // The cast holds because makeItem() creates nothing but DigitalClockRow.
    return itemsAs<DigitalClockRow>();
}

ClickableClock* DigitalClockList::makeItem(const CityClock& clock, QWidget* content) {
    return new DigitalClockRow(clock, decision_, content);
}

void DigitalClockList::itemsReordered() {
    // Three rows need two dividers; the lower bound keeps an empty list at 0 instead of -1.
    const qsizetype wanted = std::max<qsizetype>(items().size() - 1, 0);
    while (dividers_.size() > wanted) delete dividers_.takeLast();
    while (dividers_.size() < wanted) {
        auto* divider = new QWidget(content());
        divider->setFixedHeight(1);
        divider->setAutoFillBackground(true);
        dividers_.append(divider);
    }
    colorDividers();
}

void DigitalClockList::arrange(bool orderChanged) {
    const QList<DigitalClockRow*> rows = this->rows();
    QStringList names;
    for (const DigitalClockRow* row : rows) names.append(row->clock().displayName());
    const DigitalListLayout decision = DigitalListLayout::decide(names, width(), height());
    decision_ = decision;
    for (DigitalClockRow* row : rows) row->setListLayout(decision);
    setScrolling(decision.needsScrolling);
    if (!orderChanged && column_) return;

    // A widget takes only one layout, so the old one goes first. Deleting it leaves the rows and
    // dividers alive, as they are children of content().
    delete column_;
    column_ = new QVBoxLayout(content());
    column_->setContentsMargins(28, 12, 28, 12);
    column_->setSpacing(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            column_->addWidget(dividers_[i - 1]);
            dividers_[i - 1]->show();
        }
        column_->addWidget(rows[i]);
        // Children added to a parent that is already visible stay hidden until shown.
        rows[i]->show();
    }
    // Takes up the spare height, so the rows stay together at the top.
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

void DigitalClockList::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Recolouring sets the palettes of the dividers, not of this widget, so it does not come back
    // here.
    if (event->type() == QEvent::PaletteChange) colorDividers();
}

}  // namespace horlune
