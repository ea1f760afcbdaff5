#pragma once

#include <QDialog>

#include "model/City.h"
#include "platform/Instant.h"

class QLabel;
class QPushButton;

namespace horlune {

class ClockStore;
class MinuteClock;
class TickSource;

// A place's time as the desktop's search showed it, kept up to the minute: its name and
// region, time, date and relation to the user's zone, with "Add City" while it is not a
// clock and there is room for one. Adds nothing unless asked.
class PlaceTimeView : public QDialog {
    Q_OBJECT

public:
    PlaceTimeView(const City& place, ClockStore& store, TickSource& ticks, QWidget* parent);

    const City& place() const { return place_; }
    QPushButton* addButton() const { return add_; }
    // "2:11 PM", "Thu, Dec 17", "Tomorrow, +14HRS": what the view shows, for tests.
    QStringList texts() const;

private:
    void refresh(Instant minute);

    City place_;
    ClockStore& store_;
    MinuteClock* clock_;
    QLabel* time_;
    QLabel* date_;
    QLabel* relation_;
    QPushButton* add_;
};

}  // namespace horlune
