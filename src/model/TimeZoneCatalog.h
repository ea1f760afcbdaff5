#pragma once

#include <QList>
#include <QStringList>

#include "City.h"

namespace horlune {
class TimeZoneDatabase;
}

namespace horlune {

// Searchable zones: one entry per generic zone name ("Mountain Time") and one per whole-hour
// UTC offset, each with the keywords the search matches besides the name.
class TimeZoneCatalog {
public:
    struct Entry {
        City city;
        QStringList keywords;
        bool operator==(const Entry&) const = default;
    };

    TimeZoneCatalog() = delete;

    // Generic-name entries sorted by name, then the 27 offset entries from UTC−12 to UTC+14.
    // Built once, with the locale of the first call.
    static const QList<Entry>& zoneEntries();

    // The two halves, built afresh (tests and benchmarks pin the inputs).
    static QList<Entry> genericNameEntries(const TimeZoneDatabase& database, const QStringList& identifiers,
                                           const QString& locale);
    static QList<Entry> offsetEntries();
};

}  // namespace horlune
