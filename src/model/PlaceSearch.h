#pragma once

#include <QList>
#include <QString>

#include "City.h"
#include "TimeZoneCatalog.h"

namespace horlune {

// Plain substring filters that keep the order of the list they search.
class PlaceSearch {
public:
    PlaceSearch() = delete;

    // Cities whose name or region contains the query (trimmed of blanks, see Blanks), ignoring
    // case and accents; an empty query keeps the whole list.
    static QList<City> searchCities(const QString& query, const QList<City>& cities);
    // The city of each entry whose name or a keyword contains the folded query.
    static QList<City> searchZones(const QString& query, const QList<TimeZoneCatalog::Entry>& entries);
    // Case and accents folded, minus sign and en dash as "-", spaces removed.
    static QString foldedForSearch(const QString& text);
};

}  // namespace horlune
