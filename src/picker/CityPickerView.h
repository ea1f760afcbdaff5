#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <chrono>
#include <memory>

#include "model/City.h"
#include "model/PlaceFinder.h"

namespace horlune {

class CityResultRow;
class CityResultsModel;
class ClockStore;
class MinuteClock;
class PlaceDirectory;
class PlaceLookup;
class TickSource;

// The sheet in which a place is found and added as a clock: cities, zones and offsets from one
// search field, best first, every keystroke. The catalog answers while the whole directory of
// places is made; its results follow the moment it is ready.
class CityPickerView : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kSize{440, 520};
    static constexpr qsizetype kMaxResults = 60;

    // Without a lookup, only the catalog is searched.
    CityPickerView(ClockStore& store, TickSource& ticks, PlaceLookup* lookup, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    QPushButton* cancelButton() const { return cancel_; }
    QListView* resultsList() const { return list_; }
    CityResultsModel* results() const { return model_; }
    QWidget* emptyView() const { return empty_; }
    QString emptyTitle() const { return emptyTitle_->text(); }

    // While the whole directory is being made.
    bool isSearchingPlaces() const { return searching_; }
    QList<City> cityResults() const;
    QList<City> zoneResults() const;
    // Every result in the order listed.
    const QList<PlaceFinder::Found>& found() const { return found_; }

    // Adds the city and closes the sheet.
    void choose(const City& city);
    // The first result of the first list that has one, as Return does; nothing without results.
    void submit();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    const PlaceDirectory& directory() const;
    // The catalog's cities, by name, for the sheet before anything is typed.
    QList<PlaceFinder::Found> catalogCities() const;
    QWidget* buildEmptyView();
    QString placeholder() const;

    ClockStore& store_;
    PlaceLookup* lookup_;
    MinuteClock* minutes_;

    QLineEdit* search_;
    QPushButton* cancel_;
    QStackedWidget* stack_;
    QListView* list_;
    CityResultsModel* model_;
    CityResultRow* rows_;
    QWidget* empty_;
    QLabel* emptyTitle_ = nullptr;
    QTimer spinner_;
    int spinnerStep_ = 0;

    QList<PlaceFinder::Found> found_;
    mutable QList<PlaceFinder::Found> catalogCities_;
    mutable const PlaceDirectory* catalogCitiesOf_ = nullptr;
    bool searching_ = false;
};

}  // namespace horlune
