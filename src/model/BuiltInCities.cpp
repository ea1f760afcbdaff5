/*
 * Turns the rows of BuiltInPlaces into cities at the first call and hands out that same list ever
 * after.
 */
#include "BuiltInPlaces.h"
#include "City.h"

namespace horlune {

const QList<City>& City::builtInCities() {
    static const QList<City> cities = [] {
        QList<City> out;
        for (const BuiltInPlaces::Row& row : BuiltInPlaces::rows())
            out.append(City(row.name, row.region, row.timeZoneIdentifier));
        return out;
    }();
    return cities;
}

}  // namespace horlune
