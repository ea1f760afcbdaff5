/*
 * Builds a row of checkable buttons whose ids in the group equal their positions in segments_, so
 * one index serves both. A change of the checked button recolours the row, and a click also emits
 * activated.
 */
#include "SegmentedControl.h"

#include <QEvent>
#include <QHBoxLayout>

namespace horlune {

SegmentedControl::SegmentedControl(const QStringList& options, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < options.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setText(options[i]);
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        group_->addButton(b, i);
        layout->addWidget(b);
        segments_.append(b);
    }
    group_->setExclusive(true);
    // setChecked() raises idToggled but not idClicked, so setCurrentIndex() recolours without
    // emitting activated.
    connect(group_, &QButtonGroup::idClicked, this, &SegmentedControl::activated);
    connect(group_, &QButtonGroup::idToggled, this, &SegmentedControl::paintChecked);
}

void SegmentedControl::setCurrentIndex(int index) {
    // An index out of range yields null and leaves the selection as it is.
    if (QToolButton* b = segment(index)) b->setChecked(true);
}

void SegmentedControl::paintChecked() {
    const QPalette& own = palette();
    for (QToolButton* b : segments_) {
        QPalette p = own;
        if (b->isChecked()) {
            p.setColor(QPalette::Button, own.color(QPalette::Highlight));
            p.setColor(QPalette::ButtonText, own.color(QPalette::HighlightedText));
        }
        b->setPalette(p);
    }
}

void SegmentedControl::changeEvent(QEvent* event) {
    // The buttons carry palettes of their own, built from this one, so they must be rebuilt when
    // it changes.
    if (event->type() == QEvent::PaletteChange) paintChecked();
    QWidget::changeEvent(event);
}

}  // namespace horlune
