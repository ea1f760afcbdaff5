#include "SlidingPane.h"

#include <algorithm>

namespace horlune {

SlidingPane::SlidingPane(QWidget* parent) : QWidget(parent) {}

void SlidingPane::setContent(QWidget* content) {
    content_ = content;
    content_->setParent(this);
    placeContent();
}

void SlidingPane::setRestingWidth(int width) {
    if (width == restingWidth_) return;
    restingWidth_ = width;
    updateGeometry();
    placeContent();
}

QSize SlidingPane::sizeHint() const {
    // As wide as it rests: the layout then gives it all the width its maximum allows. Its
    // height is the window's; asking the content would size every Recent row at start.
    return content_ ? QSize(restingWidth_, content_->minimumSizeHint().height()) : QSize();
}

QSize SlidingPane::minimumSizeHint() const {
    // Only the height binds: the width is what the pane is given.
    return content_ ? QSize(0, content_->minimumSizeHint().height()) : QSize();
}

void SlidingPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeContent();
}

void SlidingPane::placeContent() {
    if (!content_) return;
    const int w = std::max(restingWidth_, width());
    // Held at the edge that faces the clocks; the far side is what the window's edge cuts off.
    const int x = isRightToLeft() ? width() - w : 0;
    content_->setGeometry(x, 0, w, height());
}

}  // namespace horlune
