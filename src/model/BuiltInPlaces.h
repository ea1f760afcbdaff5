#pragma once

#include <QList>
#include <QString>

namespace horlune {

// The built-in cities with what tells the gazetteer's places and the world's countries apart:
// their GeoNames id (none for Singapore, which the gazetteer lacks) and country code.
class BuiltInPlaces {
public:
    struct Row {
        QString name;
        QString region;
        QString timeZoneIdentifier;
        QString geonameID;
        QString countryCode;
    };

    BuiltInPlaces() = delete;

    // The 80 rows in table order, as City::builtInCities() lists them.
    static const QList<Row>& rows();
};

}  // namespace horlune
