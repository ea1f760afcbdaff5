#pragma once

#include <QList>
#include <QString>

namespace horlune {

// The GeoNames cities of 15,000 people or more that Debian ships as libgeonames, each with
// its state or province, country and tz identifier, read offline through the gazetteer
// module (loaded on the first call; without it there are no places). Every call can take
// tens of milliseconds: keep them off the main thread. Names are the gazetteer's own (English
// or the place's own language), whatever the process's locale; GazetteerCatalogs has the rest.
class Gazetteer {
public:
    struct Place {
        QString name;
        QString state;
        QString country;
        QString timeZoneIdentifier;
        quint32 population = 0;
        // The GeoNames id ("2867714"), the ISO 3166 country code ("DE") and the state's code
        // within its country ("02"; US states by their postal codes): empty where unknown.
        QString id;
        QString countryCode;
        QString stateCode;
        bool operator==(const Place&) const = default;
    };

    Gazetteer() = delete;

    static int count();
    // Every place, in the gazetteer's own order.
    static QList<Place> allPlaces();
    // The library's own ranked search; it knows bare names only ("Springfield, Illinois"
    // finds nothing).
    static QList<Place> query(const QString& text);
    // The places of one zone: a few milliseconds, for naming a stored place without reading
    // every place.
    static QList<Place> placesInZone(const QString& zone);
};

}  // namespace horlune
