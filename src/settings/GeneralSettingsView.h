#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace horlune {

class ClockStore;
class InterfacePreferences;
class SegmentedControl;

// The settings window's "General" tab: appearance and clock style, and resetting everything.
class GeneralSettingsView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFormHeight = 260;

    GeneralSettingsView(ClockStore& store, InterfacePreferences& preferences, QWidget* parent = nullptr);

    SegmentedControl* appearancePicker() const { return appearance_; }
    SegmentedControl* stylePicker() const { return style_; }
    QPushButton* resetButton() const { return reset_; }
    // The reset confirmation while it is shown.
    QMessageBox* resetConfirmation() const { return confirmation_; }

    void confirmReset();

private:
    void showPreferences();

    ClockStore& store_;
    InterfacePreferences& preferences_;
    SegmentedControl* appearance_;
    SegmentedControl* style_;
    QPushButton* reset_;
    QPointer<QMessageBox> confirmation_;
};

}  // namespace horlune
