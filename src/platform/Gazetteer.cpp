/*
 * Forwards each gazetteer call to the loaded module, or answers with zero or an empty list when
 * there is none. One helper fetches the module anew for every call.
 */
#include "Gazetteer.h"

#include "GazetteerModule.h"
#include "Log.h"

namespace horlune {

namespace {

// Without the module the place search finds nothing; said once.
GazetteerModule* module() {
    QString problem;
    GazetteerModule* found = GazetteerModule::load(&problem);
    // The initializer of a local static runs once, even with several threads calling, so only the
    // first call's outcome can be logged.
    static const bool told = [&] {
        if (!found) qCWarning(lcHorlune).noquote() << "No place search:" << problem;
        return true;
    }();
    Q_UNUSED(told);
    return found;
}

}  // namespace

int Gazetteer::count() {
    GazetteerModule* m = module();
    return m ? m->count() : 0;
}

QList<Gazetteer::Place> Gazetteer::allPlaces() {
    GazetteerModule* m = module();
    return m ? m->allPlaces() : QList<Place>();
}

QList<Gazetteer::Place> Gazetteer::placesInZone(const QString& zone) {
    GazetteerModule* m = module();
    return m ? m->placesInZone(zone) : QList<Place>();
}

QList<Gazetteer::Place> Gazetteer::query(const QString& text) {
    GazetteerModule* m = module();
    return m ? m->query(text) : QList<Place>();
}

}  // namespace horlune
