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

// A city is a GVariant of (id, name, state code, state, country code, country, zone,
// population, latitude, longitude). The library's getters translate the names through gettext
// for the process's locale, which is not ours to choose: the variant's own fields are read
// where it has this shape, the getters otherwise.
Gazetteer::Place placeAt(gint index) {
    GeonamesCity* city = geonames_get_city(index);
    if (!city) return {};
    Gazetteer::Place p;
    if (g_variant_is_of_type(city, G_VARIANT_TYPE("(sssssssudd)"))) {
        const gchar *id, *name, *stateCode, *state, *countryCode, *country, *zone;
        guint32 population;
        gdouble latitude, longitude;
        g_variant_get(city, "(&s&s&s&s&s&s&sudd)", &id, &name, &stateCode, &state, &countryCode, &country,
                      &zone, &population, &latitude, &longitude);
        p = {text(name), text(state), text(country),     text(zone),
             population, text(id),    text(countryCode), text(stateCode)};
    } else {
        p = {text(geonames_city_get_name(city)),         text(geonames_city_get_state(city)),
             text(geonames_city_get_country(city)),      text(geonames_city_get_timezone(city)),
             geonames_city_get_population(city),         QString(),
             text(geonames_city_get_country_code(city)), QString()};
    }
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

QList<Gazetteer::Place> GeonamesGazetteer::placesInZone(const QString& zone) {
    std::lock_guard lock(libraryLock());
    const QByteArray wanted = zone.toUtf8();
    const gint n = geonames_get_n_cities();
    QList<Gazetteer::Place> places;
    for (gint i = 0; i < n; ++i) {
        GeonamesCity* city = geonames_get_city(i);
        if (!city) continue;
        const bool inZone = qstrcmp(geonames_city_get_timezone(city), wanted.constData()) == 0;
        geonames_city_free(city);
        if (inZone) places.append(placeAt(i));
    }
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

extern "C" Q_DECL_EXPORT horlune::GazetteerModule* horlune_gazetteer_module_v2() {
    static horlune::GeonamesGazetteer module;
    return &module;
}
