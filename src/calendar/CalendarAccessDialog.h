#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;

namespace horlune {

class CalendarService;

// Calendar access for a desktop that keeps no per-application permission: the one-time
// question, and the small settings dialog where the person allows or revokes it.
class CalendarAccessDialog : public QDialog {
    Q_OBJECT

public:
    CalendarAccessDialog(CalendarService& service, QWidget* parent = nullptr);

    // "Allow “Horlune” to add events to your calendars?"; closing it counts as "Don't Allow".
    // Returns the open question (it deletes itself once answered).
    static QDialog* ask(QWidget* parent, std::function<void(bool)> answer);
    // The settings dialog, one at a time; deletes itself when closed.
    static CalendarAccessDialog* showSettings(CalendarService& service, QWidget* parent);

    QCheckBox* allowSwitch() const { return allow_; }
    QLabel* problemLabel() const { return problem_; }

private:
    void refresh();

    CalendarService& service_;
    QCheckBox* allow_;
    QLabel* problem_;
};

}  // namespace horlune
