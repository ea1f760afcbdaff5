/*
 * Lays the analog clock cards out in a grid that follows the view's size. Each arrangement takes
 * face size, column count and scrolling from one decision, kept so that cards made later start at
 * that size. An existing grid is rebuilt only when the order or column count changes.
 */
#include "AnalogClockGrid.h"

#include <QGridLayout>

#include "clocks/AnalogClockCard.h"

namespace horlune {

AnalogClockGrid::AnalogClockGrid(QWidget* parent) : ClockCollectionView(parent) {
    arrange(true);
}

QList<AnalogClockCard*> AnalogClockGrid::cards() const {
    return itemsAs<AnalogClockCard>();
}

ClickableClock* AnalogClockGrid::makeItem(const CityClock& clock, QWidget* content) {
    return new AnalogClockCard(clock, decision_.clockSize, content);
}

void AnalogClockGrid::arrange(bool orderChanged) {
    const QList<AnalogClockCard*> cards = this->cards();
    const AnalogGridLayout decision = AnalogGridLayout::decide(int(cards.size()), width(), height());
    const bool columnsChanged = decision.columnCount != decision_.columnCount;
    decision_ = decision;
    for (AnalogClockCard* card : cards) card->setClockSize(decision.clockSize);
    setScrolling(decision.needsScrolling);
    if (!orderChanged && !columnsChanged && grid_) return;

    // A fresh layout: QGridLayout never forgets columns it once had.
    delete grid_;
    // The old layout has to go first, as a widget takes only one; deleting it leaves the cards
    // alive.
    grid_ = new QGridLayout(content());
    grid_->setContentsMargins(32, 24, 32, 24);
    grid_->setHorizontalSpacing(28);
    grid_->setVerticalSpacing(24);
    grid_->setAlignment(Qt::AlignCenter);
    for (qsizetype i = 0; i < cards.size(); ++i) {
        // Fills row by row from zero: with 3 columns, index 4 lands in row 1, column 1.
        grid_->addWidget(cards[i], int(i / decision.columnCount), int(i % decision.columnCount),
                         Qt::AlignTop | Qt::AlignHCenter);
        cards[i]->show();
    }
}

}  // namespace horlune
