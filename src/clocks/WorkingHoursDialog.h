#pragma once

#include <QDialog>

#include "model/City.h"
#include "model/WorkingHours.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace horlune {

class ClockStore;
class TimeField;

// Edits one city's working hours and days; the days start as its country's. An end before
// the start is a shift into the next morning.
class WorkingHoursDialog : public QDialog {
    Q_OBJECT

public:
    WorkingHoursDialog(ClockStore& store, const City& city, QWidget* parent = nullptr);

    // A window-modal dialog that saves into the store when accepted.
    static WorkingHoursDialog* open(ClockStore& store, const City& city, QWidget* parent);

    WorkingHours hours() const;
    void setHours(const WorkingHours& hours);
    TimeField* startField() const { return start_; }
    TimeField* endField() const { return end_; }
    QPushButton* saveButton() const { return save_; }
    // One per weekday, in the order of the user's week; checked for working days.
    const QList<QToolButton*>& dayButtons() const { return dayButtons_; }
    // The weekday (1 = Sunday .. 7 = Saturday) of each day button.
    int weekdayOf(const QToolButton* button) const;

private:
    void refresh();

    ClockStore& store_;
    City city_;
    TimeField* start_;
    TimeField* end_;
    QList<QToolButton*> dayButtons_;
    std::uint8_t countryDays_;
    QLabel* note_;
    QPushButton* save_;
};

}  // namespace horlune
