#pragma once

#include "GazetteerModule.h"

namespace horlune {

// The gazetteer module: the GeoNames cities Debian ships as libgeonames. Built as its own
// library, loaded when the place search is first used.
class GeonamesGazetteer final : public GazetteerModule {
public:
    int count() override;
    QList<Gazetteer::Place> allPlaces() override;
    QList<Gazetteer::Place> query(const QString& text) override;
    QList<Gazetteer::Place> placesInZone(const QString& zone) override;
};

}  // namespace horlune
