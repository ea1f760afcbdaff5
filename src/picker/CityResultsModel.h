#pragma once

#include <QAbstractListModel>
#include <optional>

#include "model/City.h"
#include "model/PlaceFinder.h"
#include "platform/Instant.h"

namespace horlune {

// The picker's results as one flat list: each non-empty section's title, then its places,
// each named so that no two read alike; the last section ends with the searching row while
// the whole directory of places is being made. Times are made when a row is drawn, for the
// minute last set.
class CityResultsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum class Kind { section, city, searching };
    enum Role { kindRole = Qt::UserRole + 1, regionRole, timeRole };

    explicit CityResultsModel(Instant minute, QObject* parent = nullptr);

    // Cities and zones, in the order of their best results ("pacific": zones first).
    void setResults(const QList<PlaceFinder::Found>& cities, const QList<PlaceFinder::Found>& zones,
                    bool zonesFirst, bool searching);
    void setMinute(Instant minute);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Kind kindAt(int row) const { return rows_[row].kind; }
    std::optional<City> cityAt(int row) const;
    // Row of the searching row, or -1.
    int searchingRow() const;
    // Section titles in order, for tests and accessibility.
    QStringList sectionTitles() const;

    static QString citiesTitle() { return tr("Cities"); }
    static QString zonesTitle() { return tr("Time Zones"); }
    static QString searchingText() { return tr("Searching GeoNames\u2026"); }

private:
    struct Row {
        Kind kind;
        QString title;
        City city;
        PlaceNames::Label label;
    };

    QList<Row> rows_;
    Instant minute_;
};

}  // namespace horlune
