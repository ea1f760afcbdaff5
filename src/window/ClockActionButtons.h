#pragma once

#include <QPushButton>
#include <QWidget>

#include "ClockActions.h"

namespace horlune {

// The two large buttons at the bottom of the side pane: convert (or back to now) and add to
// calendar. They carry no enabling rules of their own.
class ClockActionButtons : public QWidget {
    Q_OBJECT

public:
    explicit ClockActionButtons(QWidget* parent = nullptr);

    void setActions(ClockActions actions);
    QPushButton* convertButton() const { return convert_; }
    QPushButton* calendarButton() const { return calendar_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void keepLabelsTogether();

    ClockActions actions_;
    QPushButton* convert_;
    QPushButton* calendar_;
};

}  // namespace horlune
