/*
 * Flattens two groups of found places into rows of titles, places and an optional searching row,
 * and answers the view's questions about them by role. setResults() replaces all rows at once;
 * setMinute() keeps them and only has the times read again. Row numbers therefore hold until the
 * next setResults().
 */
#include "CityResultsModel.h"

#include "platform/ListFormatter.h"
#include "platform/SystemContext.h"
#include "ui/MinuteClock.h"

namespace horlune {

CityResultsModel::CityResultsModel(Instant minute, QObject* parent)
    : QAbstractListModel(parent), minute_(minute) {}

void CityResultsModel::setResults(const QList<PlaceFinder::Found>& cities,
                                  const QList<PlaceFinder::Found>& zones, bool zonesFirst, bool searching) {
    // Built aside, then moved in between the reset calls, so a view never reads a half-made list.
    QList<Row> rows;
    // An empty group adds no title. Two cities and no zones give three rows: the title and the two
    // cities.
    auto section = [&](const QString& title, const QList<PlaceFinder::Found>& list) {
        if (list.isEmpty()) return;
        rows.append({Kind::section, title, {}, {}});
        for (const PlaceFinder::Found& f : list) rows.append({Kind::city, {}, f.city, f.label});
    };
    if (zonesFirst) section(zonesTitle(), zones);
    section(citiesTitle(), cities);
    if (!zonesFirst) section(zonesTitle(), zones);
    if (searching) {
        // With nothing found yet, the searching row still gets the cities title above it.
        if (rows.isEmpty()) rows.append({Kind::section, citiesTitle(), {}, {}});
        rows.append({Kind::searching, searchingText(), {}, {}});
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void CityResultsModel::setMinute(Instant minute) {
    // Also at the same minute: the times are then to be written another way.
    minute_ = minute;
    // Names only the time role, so names and layout stand. An empty list is skipped, for it has no
    // first and last row to name.
    if (!rows_.isEmpty()) Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1), {timeRole});
}

int CityResultsModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant CityResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const Row& r = rows_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return r.kind == Kind::city ? r.label.name : r.title;
        // A screen reader gets name and region as one list written the locale's way; a place
        // without a region gives its name alone.
        case Qt::AccessibleTextRole:
            return r.kind == Kind::city && !r.label.detail.isEmpty()
                       ? ListFormatter::items(SystemContext::current().localeName(),
                                              {r.label.name, r.label.detail})
                   : r.kind == Kind::city ? r.label.name
                                          : r.title;
        case kindRole:
            return int(r.kind);
        case regionRole:
            return r.kind == Kind::city ? QVariant(r.label.detail) : QVariant();
        case timeRole:
            // Worked out at each read from the stored minute, so no row holds a time that could go
            // stale.
            return r.kind == Kind::city ? QVariant(MinuteClock::timeText(r.city, minute_)) : QVariant();
        default:
            return {};
    }
}

// Places are enabled but not selectable; titles and the searching row are neither.
Qt::ItemFlags CityResultsModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return rows_[index.row()].kind == Kind::city ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// Checks range and kind, so any row number may be passed; kindAt() needs a valid one.
std::optional<City> CityResultsModel::cityAt(int row) const {
    if (row < 0 || row >= rows_.size() || rows_[row].kind != Kind::city) return std::nullopt;
    return rows_[row].city;
}

// The searching row, when there is one, is the last, but its presence is read from the rows
// themselves and not from a separate flag.
int CityResultsModel::searchingRow() const {
    for (int i = 0; i < rows_.size(); ++i)
        if (rows_[i].kind == Kind::searching) return i;
    return -1;
}

QStringList CityResultsModel::sectionTitles() const {
    QStringList out;
    for (const Row& r : rows_)
        if (r.kind == Kind::section) out << r.title;
    return out;
}

}  // namespace horlune
