#pragma once

#include <QList>
#include <QString>

#include "Gazetteer.h"

namespace horlune {

// The gazetteer module (libgeonames, GLib based). Its calls are safe from any thread.
class GazetteerModule {
public:
    virtual ~GazetteerModule() = default;

    virtual int count() = 0;
    virtual QList<Gazetteer::Place> allPlaces() = 0;
    virtual QList<Gazetteer::Place> query(const QString& text) = 0;
    virtual QList<Gazetteer::Place> placesInZone(const QString& zone) = 0;

    // The module (its one export is `horlune_gazetteer_module_v2`), loaded on the first call;
    // null when it is missing, with `error` saying why.
    static GazetteerModule* load(QString* error = nullptr);
};

}  // namespace horlune
