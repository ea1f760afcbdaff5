#include "ConversionPaneDivider.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/InterfacePreferences.h"

namespace horlune {

ConversionPaneDivider::ConversionPaneDivider(InterfacePreferences& preferences, QWidget* parent)
    : QWidget(parent), preferences_(preferences) {
    setFixedWidth(kHitWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // On the widget, not pushed on the application: hiding the pane under the pointer
    // then gives the pointer back the cursor of whatever is under it.
    setCursor(Qt::SplitHCursor);
}

double ConversionPaneDivider::clamped(double width) {
    if (!std::isfinite(width)) return InterfacePreferences::kDefaultConversionPaneWidth;
    return std::clamp(width, kMinimumWidth, kMaximumWidth);
}

void ConversionPaneDivider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(QRect(kHitWidth / 2, 0, 1, height()), palette().color(QPalette::Mid));
}

void ConversionPaneDivider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressedAt_ = event->globalPosition();
    event->accept();
}

void ConversionPaneDivider::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_) {
        event->ignore();
        return;
    }
    event->accept();
    // Global coordinates: the divider itself moves under the pointer as the pane resizes.
    const QPointF translation = event->globalPosition() - *pressedAt_;
    if (!widthAtDragStart_ && std::hypot(translation.x(), translation.y()) < 1) return;
    // Measured from the start, so clamping midway loses nothing on the way back.
    const double start = widthAtDragStart_.value_or(preferences_.conversionPaneWidth());
    widthAtDragStart_ = start;
    preferences_.setConversionPaneWidth(clamped(start - translation.x()));
}

void ConversionPaneDivider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    pressedAt_.reset();
    widthAtDragStart_.reset();
    event->accept();
}

void ConversionPaneDivider::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const double stored = preferences_.conversionPaneWidth();
    if (clamped(stored) != stored) preferences_.setConversionPaneWidth(clamped(stored));
}

void ConversionPaneDivider::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden widget gets no release: the drag ends here.
    pressedAt_.reset();
    widthAtDragStart_.reset();
}

}  // namespace horlune
