#pragma once

#include <QObject>

class QWidget;

#include "model/City.h"
#include "platform/Instant.h"

namespace horlune {

class TickSource;

// The current minute for lists whose rows show a city's time of day: it follows the
// application's tick while the view is on screen and signals only when a new minute begins or
// the times are to be written another way (the locale or the 12/24-hour choice changed).
class MinuteClock : public QObject {
    Q_OBJECT

public:
    // Lives as long as the view.
    MinuteClock(TickSource& ticks, QWidget* view);

    Instant minute() const { return minute_; }

    // The city's time at the minute as its clock shows it: "2:20 PM", "14:20".
    static QString timeText(const City& city, Instant minute);
    static Instant minuteOf(Instant t);

Q_SIGNALS:
    void minuteChanged(horlune::Instant minute);

private:
    void onTick(Instant now);

    Instant minute_;
    QString localeName_;
};

}  // namespace horlune
