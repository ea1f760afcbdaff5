/*
 * Answers the gazetteer calls from libgeonames. Each method holds one shared lock for its whole
 * run, and the two that return lists turn city indexes into Place values through placeAt. The
 * exported function at the end hands out the one instance.
 */
#include <geonames.h>

#include "GeonamesGazetteer.h"

#include <mutex>

namespace horlune {
namespace {

// The library promises nothing about threads, and the window's search, the preload and
// benchmarks may call it from several.
std::mutex& libraryLock() {
    static std::mutex m;
    return m;
}

QString text(const gchar* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// Call with libraryLock held; the mutex is not recursive, so this must not lock it again. An index
// without a city gives an empty Place.
Gazetteer::Place placeAt(gint index) {
    GeonamesCity* city = geonames_get_city(index);
    if (!city) return {};
    Gazetteer::Place p{text(geonames_city_get_name(city)), text(geonames_city_get_state(city)),
                       text(geonames_city_get_country(city)), text(geonames_city_get_timezone(city)),
                       geonames_city_get_population(city)};
    // The strings were copied by text(), so the city can go.
    geonames_city_free(city);
    return p;
}

}  // namespace

int GeonamesGazetteer::count() {
    std::lock_guard lock(libraryLock());
    return geonames_get_n_cities();
}

QList<Gazetteer::Place> GeonamesGazetteer::allPlaces() {
    std::lock_guard lock(libraryLock());
    const gint n = geonames_get_n_cities();
    QList<Gazetteer::Place> places;
    places.reserve(n);
    for (gint i = 0; i < n; ++i) places.append(placeAt(i));
    return places;
}

QList<Gazetteer::Place> GeonamesGazetteer::query(const QString& text) {
    std::lock_guard lock(libraryLock());
    guint length = 0;
    GError* error = nullptr;
    gint* found = geonames_query_cities_sync(text.toUtf8().constData(), GEONAMES_QUERY_DEFAULT, &length,
                                             nullptr, &error);
    QList<Gazetteer::Place> places;
    // A failed search looks like one without matches.
    if (error) {
        g_error_free(error);
        g_free(found);
        return places;
    }
    places.reserve(length);
    // The library returns indexes, not cities; their order is kept.
    for (guint i = 0; i < length; ++i) places.append(placeAt(found[i]));
    g_free(found);
    return places;
}

}  // namespace horlune

extern "C" Q_DECL_EXPORT horlune::GazetteerModule* horlune_gazetteer_module_v1() {
    static horlune::GeonamesGazetteer module;
    return &module;
}
