#pragma once

#include <QObject>
#include <QTimer>

#include "platform/Instant.h"

namespace horlune {

// The application's one clock tick, on whole seconds of the wall clock. Each tick re-arms
// for the next second boundary, so it never drifts, and a jump of the wall clock (resume,
// a time change) is caught up by the next tick.
class TickSource : public QObject {
    Q_OBJECT

public:
    explicit TickSource(QObject* parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return timer_.isActive(); }

    // Milliseconds from `now` to the next whole second (never 0, so a tick is never doubled).
    static int millisecondsToNextSecond(Instant now);

Q_SIGNALS:
    void tick(horlune::Instant now);

private:
    void fire();
    void arm();

    QTimer timer_;
};

}  // namespace horlune
