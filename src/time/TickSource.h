#pragma once

#include <QHash>
#include <QObject>
#include <optional>

#include "platform/Instant.h"

namespace horlune {

class WallClockAlarm;

// The application's one clock tick, on whole seconds or whole minutes of the wall clock: as
// often as the finest need of its subscribers right now, and not at all while nobody needs it.
// Each tick arms the alarm for the next boundary, so it never drifts; a wall clock that is set
// or a machine that wakes from suspend ticks at once and re-aligns.
class TickSource : public QObject {
    Q_OBJECT

public:
    enum class Resolution { none, minute, second };

    explicit TickSource(QObject* parent = nullptr);
    ~TickSource() override;

    // Ticks only between start() and stop(); tests emit `tick` by hand instead.
    void start();
    void stop();
    // A tick is armed.
    bool isRunning() const;
    // When the armed tick comes.
    std::optional<Instant> nextTick() const;
    // Ticks at once, out of turn: something every clock's text depends on changed (the
    // desktop's 12- or 24-hour choice), and the next boundary may be a minute away.
    void refresh();

    // What the subscriber needs now; forgotten when it is destroyed.
    void setDemand(const QObject* subscriber, Resolution resolution);
    Resolution demand(const QObject* subscriber) const;
    // The finest demand.
    Resolution resolution() const { return resolution_; }

    WallClockAlarm& alarm() { return *alarm_; }

    // The first whole second or minute after `now`.
    static Instant nextBoundary(Instant now, Resolution resolution);

Q_SIGNALS:
    void tick(horlune::Instant now);

private:
    struct Demand {
        Resolution resolution;
        QMetaObject::Connection destroyed;
    };

    void refreshResolution();
    void arm();
    void ring();

    WallClockAlarm* alarm_;
    QHash<const QObject*, Demand> demands_;
    Resolution resolution_ = Resolution::none;
    bool started_ = false;
};

}  // namespace horlune
