#pragma once

#include <QList>

#include "model/City.h"
#include "model/ClockStore.h"
#include "platform/PreferencesStore.h"

namespace horlune::test {

// The cities the next ClockStore over `prefs` reads.
inline void seedCities(PreferencesStore& prefs, const QList<City>& cities) {
    prefs.setData(ClockStore::kCitiesKey, *City::encodeList(cities));
}

}  // namespace horlune::test
