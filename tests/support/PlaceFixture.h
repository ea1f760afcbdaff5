#pragma once

#include <QList>
#include <memory>

#include "model/PlaceDirectory.h"
#include "platform/Gazetteer.h"

namespace horlune::test {

// A directory of the catalog (built-in cities, zones' cities, zones) and a few places of a
// made-up gazetteer, with catalogs of names given as (language, GeoNames id or code, name).
inline std::unique_ptr<PlaceDirectory> placeDirectory(QList<Gazetteer::Place> places,
                                                      QList<std::tuple<QString, QString, QString>> names = {},
                                                      const QString& locale = QStringLiteral("en_US")) {
    PlaceDirectory::Sources s = PlaceDirectory::Sources::system(locale, false);
    s.gazetteer = std::move(places);
    s.catalogs = [names](const GazetteerCatalogs::Visitor& each) {
        for (const auto& [language, key, text] : names) each(language, key, text);
    };
    return std::make_unique<PlaceDirectory>(s);
}

// A gazetteer place: name, state and its code, country code, zone, population, id.
inline Gazetteer::Place gazetteerPlace(const QString& name, const QString& state, const QString& stateCode,
                                       const QString& countryCode, const QString& zone, quint32 population,
                                       const QString& id) {
    return {name, state, QString(), zone, population, id, countryCode, stateCode};
}

}  // namespace horlune::test
