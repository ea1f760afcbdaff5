#pragma once

#include <QDialog>
#include <QLineEdit>

#include "model/City.h"

namespace horlune {

// The "Rename City" alert: the field starts with the clock's current name; an empty field
// (or the original name) brings the original name back.
class RenameCityDialog : public QDialog {
    Q_OBJECT

public:
    RenameCityDialog(const City& city, QWidget* parent);

    const City& city() const { return city_; }
    QString text() const { return field_->text(); }
    QLineEdit* field() const { return field_; }

private:
    City city_;
    QLineEdit* field_;
};

}  // namespace horlune
