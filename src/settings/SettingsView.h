#pragma once

#include <QTabWidget>
#include <QWidget>

namespace horlune {

class CitiesSettingsView;
class ClockStore;
class GeneralSettingsView;
class InterfacePreferences;
class PanelHost;
class PlaceLookup;
class TickSource;

// The settings window: the "General" and "Cities" tabs over the same store and preferences as
// the main window, so a change in either shows in the other at once.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 460;

    // Without a panel host, "Show in the panel" reads as if no panel were there.
    SettingsView(ClockStore& store, InterfacePreferences& preferences, TickSource& ticks, PlaceLookup* lookup,
                 PanelHost* panel = nullptr, QWidget* parent = nullptr);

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
