/*
 * Turns mouse events into clicked() and contextMenuRequested(), and hands a changed clock to the
 * subclass. A click needs a left press and a left release, both inside the widget.
 */
#include "ClickableClock.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <utility>

namespace horlune {

ClickableClock::ClickableClock(const CityClock& clock, QWidget* parent) : QWidget(parent), clock_(clock) {}

void ClickableClock::setClock(const CityClock& clock) {
    if (clock == clock_) return;
    // clock_ is replaced before the hook runs, so clockChanged() reads the new clock through
    // clock() and the old one from `before`.
    const CityClock before = std::exchange(clock_, clock);
    clockChanged(before);
}

void ClickableClock::setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

void ClickableClock::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held also cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
    event->setAccepted(pressed_);
}

void ClickableClock::mouseReleaseEvent(QMouseEvent* event) {
    // A press that leaves the clock before its release is no click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) Q_EMIT clicked();
}

void ClickableClock::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    Q_EMIT contextMenuRequested(event->globalPos());
}

}  // namespace horlune
