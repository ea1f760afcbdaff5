#pragma once

#include <QDialog>

#include "model/City.h"
#include "model/WorkingHours.h"

class QLabel;
class QPushButton;
class QTimeEdit;

namespace horlune {

class ClockStore;

// Edits one city's working hours; its working days come from its country and are shown.
// An end before the start is a shift into the next morning.
class WorkingHoursDialog : public QDialog {
    Q_OBJECT

public:
    WorkingHoursDialog(ClockStore& store, const City& city, QWidget* parent = nullptr);

    // A window-modal dialog that saves into the store when accepted.
    static WorkingHoursDialog* open(ClockStore& store, const City& city, QWidget* parent);

    WorkingHours hours() const;
    void setHours(const WorkingHours& hours);
    QTimeEdit* startField() const { return start_; }
    QTimeEdit* endField() const { return end_; }
    QPushButton* saveButton() const { return save_; }
    QLabel* daysLabel() const { return days_; }

private:
    void refresh();

    ClockStore& store_;
    City city_;
    QTimeEdit* start_;
    QTimeEdit* end_;
    QLabel* days_;
    QLabel* note_;
    QPushButton* save_;
};

}  // namespace horlune
