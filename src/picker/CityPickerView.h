#pragma once

#include <QDialog>
#include <QFutureWatcher>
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
#include "time/PendingCall.h"

namespace horlune {

class CityResultRow;
class CityResultsModel;
class ClockStore;
class MinuteClock;
class PlaceLookup;
class TickSource;

// The sheet in which a place is found and added as a clock: catalog cities, zones, and
// places from the gazetteer, all from one search field. The place search waits until the
// typing pauses; a newer query or closing the sheet drops whatever is still on its way.
class CityPickerView : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kSize{440, 520};
    static constexpr std::chrono::milliseconds kPlaceSearchDelay{400};
    static constexpr qsizetype kMinimumPlaceQuery = 3;

    // Without a lookup, only the catalog is searched. `wait` stands in for the pause before
    // a place search (tests end it by hand).
    CityPickerView(ClockStore& store, TickSource& ticks, PlaceLookup* lookup, QWidget* parent = nullptr,
                   std::unique_ptr<PendingCall> wait = nullptr);
    ~CityPickerView() override;

    QLineEdit* searchField() const { return search_; }
    QPushButton* cancelButton() const { return cancel_; }
    QListView* resultsList() const { return list_; }
    CityResultsModel* results() const { return model_; }
    QWidget* emptyView() const { return empty_; }
    QString emptyTitle() const { return emptyTitle_->text(); }

    bool isSearchingPlaces() const { return searching_; }
    const QList<City>& places() const { return places_; }
    QList<City> cityResults() const;
    QList<City> zoneResults() const;
    QList<City> placeResults() const;

    // Adds the city and closes the sheet.
    void choose(const City& city);
    // The first result of the first list that has one, as Return does; nothing without results.
    void submit();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void queryEdited();
    void restartPlaceSearch(const QString& key);
    void startLookup(const QString& key, quint64 run);
    void refresh();
    void dropLookup();
    // Places not shown as clocks and not already listed among the catalog's cities.
    QList<City> placeResultsBeside(const QList<City>& cities) const;
    QWidget* buildEmptyView();

    ClockStore& store_;
    PlaceLookup* lookup_;
    std::unique_ptr<PendingCall> wait_;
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

    QList<City> places_;
    bool searching_ = false;
    std::optional<QString> taskKey_;
    // Bumped by every new query: an answer for an older one is never shown.
    quint64 run_ = 0;
    QPointer<QFutureWatcher<QList<City>>> watcher_;
};

}  // namespace horlune
