#pragma once

#include <QTabWidget>
#include <QWidget>

namespace horlune {

class CitiesSettingsView;
class ClockStore;
class GeneralSettingsView;
class InterfacePreferences;
class PlaceLookup;
class TickSource;

// The settings window: the "General" and "Cities" tabs over the same store and preferences as
// the main window, so a change in either shows in the other at once.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 460;

    SettingsView(ClockStore& store, InterfacePreferences& preferences, TickSource& ticks, PlaceLookup* lookup,
                 QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    GeneralSettingsView* general() const { return general_; }
    CitiesSettingsView* cities() const { return cities_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshSymbols();

    QTabWidget* tabs_;
    GeneralSettingsView* general_;
    CitiesSettingsView* cities_;
};

}  // namespace horlune
