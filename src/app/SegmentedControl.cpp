/*
 * Builds a row of checkable tool buttons from a list of options and puts them in one exclusive
 * group. An option's position serves as its group id, so the id of a clicked segment goes out
 * unchanged as the index in activated.
 */
#include "SegmentedControl.h"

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
    connect(group_, &QButtonGroup::idClicked, this, &SegmentedControl::activated);
}

void SegmentedControl::setCurrentIndex(int index) {
    // An index out of range gives a null segment and changes nothing.
    if (QToolButton* b = segment(index)) b->setChecked(true);
}

}  // namespace horlune
