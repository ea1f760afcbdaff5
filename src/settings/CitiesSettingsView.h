#pragma once

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <optional>

namespace horlune {

class CityListModel;
class CityPickerView;
class CitySettingsRow;
class ClockStore;
class MinuteClock;
class PlaceLookup;
class TickSource;

// The settings window's "Cities" tab: the store's cities in a list to reorder by dragging,
// rename in place and remove, with the add button that opens the city picker.
class CitiesSettingsView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kListHeight = 300;

    CitiesSettingsView(ClockStore& store, TickSource& ticks, PlaceLookup* lookup, QWidget* parent = nullptr);

    QListView* list() const { return list_; }
    CityListModel* model() const { return model_; }
    QToolButton* addButton() const { return add_; }
    QToolButton* removeButton() const { return remove_; }
    QPushButton* workingHoursButton() const { return hours_; }
    QLabel* countLabel() const { return count_; }
    QLabel* hintLabel() const { return hint_; }
    CityPickerView* cityPicker() const;
    // The id of the selected city, if any.
    std::optional<QString> selection() const;

    void openCityPicker();
    void removeSelectedCity();
    void editSelectedWorkingHours();

private:
    void refresh();

    ClockStore& store_;
    TickSource& ticks_;
    PlaceLookup* lookup_;
    MinuteClock* minutes_;
    CityListModel* model_;
    CitySettingsRow* rows_;
    QListView* list_;
    QToolButton* add_;
    QToolButton* remove_;
    QPushButton* hours_;
    QLabel* count_;
    QLabel* hint_;
    QPointer<CityPickerView> picker_;
    std::optional<QString> keptSelection_;  // across a rebuild of the list
};

}  // namespace horlune
