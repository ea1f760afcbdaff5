#pragma once

#include <QDialog>
#include <optional>

#include "model/City.h"
#include "platform/Instant.h"

class QLabel;
class QPushButton;

namespace horlune {

class ClockStore;
class MinuteClock;
class TickSource;

// A place's time as the desktop's search showed it: its name and region in the user's
// language, its time (kept up to the minute, or a converted time as chosen), date and relation
// to the user's zone, with "Add City" while it is not a clock and there is room for one. Adds
// nothing unless asked.
class PlaceTimeView : public QDialog {
    Q_OBJECT

public:
    // `shown`: a converted time to show instead of the time now.
    PlaceTimeView(const City& place, std::optional<Instant> shown, ClockStore& store, TickSource& ticks,
                  QWidget* parent);

    const City& place() const { return place_; }
    const std::optional<Instant>& shown() const { return shown_; }
    QPushButton* addButton() const { return add_; }
    // "2:11 PM", "Thu, Dec 17", "Tomorrow, +14HRS" and, for a converted time, "8:30 PM Wed here":
    // what the view shows, for tests.
    QStringList texts() const;

private:
    void refresh(Instant minute);

    City place_;
    std::optional<Instant> shown_;
    ClockStore& store_;
    MinuteClock* clock_;
    QLabel* time_;
    QLabel* date_;
    QLabel* relation_;
    QLabel* here_;
    QPushButton* add_;
};

}  // namespace horlune
