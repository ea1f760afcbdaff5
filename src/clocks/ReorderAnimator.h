#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QPropertyAnimation;
class QWidget;

namespace horlune {

// Slides clocks from where they stood to where a new order puts them, with the reordering
// spring. Only order changes made inside withSpring() slide; any other change of order
// (a menu's Move Left, a city added) places the clocks at once.
class ReorderAnimator : public QObject {
    Q_OBJECT

public:
    explicit ReorderAnimator(QObject* parent = nullptr);

    // Runs the change; an order change it causes slides with the spring.
    void withSpring(const std::function<void()>& change);
    bool isInSpring() const { return depth_ > 0; }

    // Before the layout moves them: where each widget stands now, mid-slide included.
    // Does nothing outside withSpring().
    void capture(const QList<QWidget*>& widgets);
    bool hasCaptured() const { return !captured_.isEmpty(); }
    // After the layout placed them: each captured widget slides from where it stood.
    void slide();
    bool isSliding() const;

private:
    int depth_ = 0;
    QHash<QWidget*, QPair<QPointer<QWidget>, QPoint>> captured_;
    QHash<QWidget*, QPointer<QPropertyAnimation>> running_;
};

}  // namespace horlune
