#pragma once

#include <QString>

#include "City.h"

namespace horlune {

// One place as the search finds it and the app names it: a city (the catalog's, a zone's and
// the gazetteer's records of one place, merged), a zone by its name, or a fixed offset.
struct Place {
    enum class Kind : quint8 { city, zone, offset };

    Kind kind = Kind::city;
    // What a clock of it stores; a built-in city's own record where it is one.
    City city;
    QString geonameID;
    QString countryCode;
    // The gazetteer's code ("ENG", "08", "OR") and English name of its state.
    QString stateCode;
    QString state;
    quint32 population = 0;
    // How many of the gazetteer's languages name it: how widely it is known.
    quint16 languages = 0;
    bool isBuiltIn = false;
    // The city that stands for its zone, which ICU names in every language.
    bool isZoneCity = false;
    // Higher for places more people mean: population, fame, the catalog's choice.
    float importance = 0;

    bool operator==(const Place&) const = default;
};

}  // namespace horlune
