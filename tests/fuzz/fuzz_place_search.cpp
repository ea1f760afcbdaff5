// Whatever is typed into the city picker: the catalog, the zone entries and the gazetteer's
// index answer with places drawn from the lists they search, and never crash.

#include <QCoreApplication>
#include <QSet>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/City.h"
#include "model/GazetteerIndex.h"
#include "model/PlaceSearch.h"
#include "model/TimeZoneCatalog.h"
#include "support/PinnedSystemContext.h"

using namespace horlune;

namespace {

// Built once and never freed, so it outlives each input. Members are initialised in declaration
// order: `app` stands first so that the application object exists before the context and the
// containers are made.
struct World {
    QCoreApplication* app;
    test::PinnedSystemContext context{test::utc(2025, 6, 11, 12), u"Europe/Berlin"_qs, u"en_US"_qs};
    // The ids a search may answer with, kept as sets so that checking a result is one hash lookup
    // however long the source lists are.
    QSet<QString> places;
    QSet<QString> zones;
    QList<Gazetteer::Place> gazetteer;
    GazetteerIndex* index = nullptr;
};
World* world = nullptr;

// Aborting is what makes libFuzzer report the input as a failure. Bytes that weren't valid UTF-8
// were already replaced when `query` was made, so the printed text can differ from the raw input.
[[noreturn]] void fail(const char* what, const QString& query) {
    std::fprintf(stderr, "%s for \"%s\"\n", what, qPrintable(query));
    std::abort();
}

}  // namespace

// libFuzzer calls this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Only `app` is given here; the other members take their default initialisers, so `index`
    // stays null until the end of this function.
    world = new World{new QCoreApplication(*argc, *argv)};
    for (const City& c : City::allPlaces()) world->places.insert(c.id());
    for (const auto& e : TimeZoneCatalog::zoneEntries()) world->zones.insert(e.city.id());
    // Names with the shapes real gazetteers hold: accents, apostrophes, commas, dots, hyphens,
    // other scripts, and one place named after another's state.
    world->gazetteer = {
        {u"Springfield"_qs, u"Illinois"_qs, u"United States"_qs, u"America/Chicago"_qs, 114000},
        {u"Springfield"_qs, u"Massachusetts"_qs, u"United States"_qs, u"America/New_York"_qs, 155000},
        {u"St. John's"_qs, u"Newfoundland and Labrador"_qs, u"Canada"_qs, u"America/St_Johns"_qs, 110000},
        {u"Saint-Étienne"_qs, u"Auvergne-Rhône-Alpes"_qs, u"France"_qs, u"Europe/Paris"_qs, 172000},
        {u"Ho Chi Minh City"_qs, QString(), u"Vietnam"_qs, u"Asia/Ho_Chi_Minh"_qs, 8993000},
        {u"東京"_qs, u"東京都"_qs, u"日本"_qs, u"Asia/Tokyo"_qs, 13960000},
        {u"Washington"_qs, u"District of Columbia"_qs, u"United States"_qs, u"America/New_York"_qs, 689000},
        {u"Georgia"_qs, u"Vermont"_qs, u"United States"_qs, u"America/New_York"_qs, 4500},
        {u"Nuuk"_qs, u"Sermersooq"_qs, u"Greenland"_qs, u"America/Nuuk"_qs, 18800},
        {u"A"_qs, QString(), QString(), u"UTC"_qs, 0},
    };
    // Has to come after the assignment above: built earlier, the index would be given an empty
    // list and `find` would have nothing to answer with.
    world->index = new GazetteerIndex(world->gazetteer);
    return 0;
}

// Malformed UTF-8 becomes replacement characters, and an empty input is an empty query; both still
// go through all three searches.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString query = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const City& c : PlaceSearch::searchCities(query, City::allPlaces()))
        if (!world->places.contains(c.id())) fail("a city from nowhere", query);
    for (const City& c : PlaceSearch::searchZones(query, TimeZoneCatalog::zoneEntries()))
        if (!world->zones.contains(c.id())) fail("a zone from nowhere", query);
    // A place is compared as a whole value, not by name, so a Springfield with Illinois as its
    // state but the Massachusetts zone would fail. An empty answer passes, here as above.
    for (const Gazetteer::Place& p : world->index->find(query))
        if (!world->gazetteer.contains(p)) fail("a place from nowhere", query);
    return 0;
}
