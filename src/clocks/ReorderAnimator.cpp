#include "ReorderAnimator.h"

#include <QLayout>
#include <QPropertyAnimation>
#include <QWidget>

#include "ui/SpringEasing.h"

namespace horlune {

ReorderAnimator::ReorderAnimator(QObject* parent) : QObject(parent) {}

void ReorderAnimator::withSpring(const std::function<void()>& change) {
    ++depth_;
    change();
    --depth_;
}

void ReorderAnimator::capture(const QList<QWidget*>& widgets) {
    if (!isInSpring()) return;
    for (QWidget* w : widgets) {
        // A widget never laid out has no place to slide from.
        if (w && w->isVisible()) captured_.insert(w, {QPointer<QWidget>(w), w->pos()});
    }
}

void ReorderAnimator::slide() {
    const auto captured = std::exchange(captured_, {});
    running_.removeIf([](const auto& it) { return it.value().isNull(); });
    for (const auto& [widget, from] : captured) {
        if (!widget) continue;
        if (QPointer<QPropertyAnimation> old = running_.take(widget.data())) old->stop();
        // Where the layout put it; the layout must have been activated.
        const QPoint to = widget->pos();
        if (to == from) continue;
        auto* animation = new QPropertyAnimation(widget.data(), "pos", widget.data());
        animation->setStartValue(from);
        animation->setEndValue(to);
        animation->setDuration(SpringEasing::reorderDuration());
        animation->setEasingCurve(SpringEasing::reorderCurve());
        QWidget* w = widget.data();
        connect(animation, &QPropertyAnimation::finished, w, [w] {
            // The area may have been resized meanwhile: let the layout place it again.
            if (QWidget* parent = w->parentWidget(); parent && parent->layout())
                parent->layout()->invalidate();
        });
        running_.insert(w, animation);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

bool ReorderAnimator::isSliding() const {
    for (const auto& animation : running_)
        if (animation && animation->state() == QAbstractAnimation::Running) return true;
    return false;
}

}  // namespace horlune
