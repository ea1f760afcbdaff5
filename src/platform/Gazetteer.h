#pragma once

#include <QList>
#include <QString>

namespace horlune {

// The GeoNames cities of 15,000 people or more that Debian ships as libgeonames, each with
// its state or province, country and tz identifier, read offline through the gazetteer
// module (loaded on the first call; without it there are no places). Every call can take
// tens of milliseconds: keep them off the main thread.
class Gazetteer {
public:
    struct Place {
        QString name;
        QString state;
        QString country;
        QString timeZoneIdentifier;
        quint32 population = 0;
        bool operator==(const Place&) const = default;
    };

    Gazetteer() = delete;

    static int count();
    // Every place, in the gazetteer's own order.
    static QList<Place> allPlaces();
    // The library's own ranked search; it knows bare names only ("Springfield, Illinois"
    // finds nothing).
    static QList<Place> query(const QString& text);
};

}  // namespace horlune
