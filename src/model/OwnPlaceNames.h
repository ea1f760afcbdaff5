#pragma once

#include <QList>
#include <QString>

namespace horlune {

// What neither the gazetteer nor ICU holds: the codes people write for Canada's provinces and
// Australia's states, "UK", and short names of places that everyone uses.
class OwnPlaceNames {
public:
    struct StateCode {
        QString countryCode;
        // The gazetteer's code of the state ("08" for Ontario).
        QString stateCode;
        QString written;  // "ON"
    };
    struct CountryAlias {
        QString countryCode;
        QString written;  // "UK"
    };
    struct PlaceAlias {
        QString geonameID;
        QString written;  // "NYC"
    };

    OwnPlaceNames() = delete;

    static const QList<StateCode>& stateCodes();
    static const QList<CountryAlias>& countryAliases();
    static const QList<PlaceAlias>& placeAliases();
};

}  // namespace horlune
