#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "time/TickSource.h"

class QWidget;

namespace horlune {

// One view's share of the app's tick. The view asks for its need only while it is on screen
// (shown, and its window neither hidden nor minimised); only then do ticks reach it, and it is
// brought up to date the moment it comes back, before it paints.
class TickSubscription : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(Instant now)>;

    // A child of the view.
    TickSubscription(TickSource& ticks, QWidget& view, Handler onTick);

    void setNeed(TickSource::Resolution need);
    TickSource::Resolution need() const { return need_; }
    bool isOnScreen() const { return onScreen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    QPointer<TickSource> ticks_;
    QWidget& view_;
    Handler onTick_;
    TickSource::Resolution need_ = TickSource::Resolution::none;
    bool onScreen_;
};

}  // namespace horlune
