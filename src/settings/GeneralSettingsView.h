#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace horlune {

class ClockStore;
class InterfacePreferences;
class PanelHost;
class SegmentedControl;

// The settings window's "General" tab: appearance and clock style, the panel item and the
// start at login, and resetting everything.
class GeneralSettingsView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFormHeight = 400;

    // Without a panel host the panel option is disabled, as where no panel shows items.
    GeneralSettingsView(ClockStore& store, InterfacePreferences& preferences, PanelHost* panel = nullptr,
                        QWidget* parent = nullptr);

    SegmentedControl* appearancePicker() const { return appearance_; }
    SegmentedControl* stylePicker() const { return style_; }
    QPushButton* resetButton() const { return reset_; }
    QCheckBox* panelCheck() const { return panel_; }
    // Says why the panel option is disabled; hidden while it is not.
    QLabel* panelExplanation() const { return panelExplanation_; }
    // Opens the choice of the label's cities.
    QPushButton* labelCitiesButton() const { return labelCities_; }
    QCheckBox* startAtLoginCheck() const { return startAtLogin_; }
    // The reset confirmation while it is shown.
    QMessageBox* resetConfirmation() const { return confirmation_; }

    void confirmReset();

private:
    void showPreferences();
    void showPanelChoices();
    QWidget* buildPanelSection();

    ClockStore& store_;
    InterfacePreferences& preferences_;
    SegmentedControl* appearance_;
    SegmentedControl* style_;
    PanelHost* host_;
    QCheckBox* panel_ = nullptr;
    QLabel* panelExplanation_ = nullptr;
    QPushButton* labelCities_ = nullptr;
    QCheckBox* startAtLogin_ = nullptr;
    QPushButton* reset_;
    QPointer<QMessageBox> confirmation_;
};

}  // namespace horlune
