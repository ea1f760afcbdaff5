// Whatever is typed into the city picker: the catalog's lists and the directory of places (a
// made-up gazetteer with names in other scripts) answer with places they hold, each once,
// labelled so that no two read alike, and never crash.

#include <QCoreApplication>
#include <QSet>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/City.h"
#include "model/PlaceFinder.h"
#include "model/PlaceSearch.h"
#include "model/TimeZoneCatalog.h"
#include "support/PinnedSystemContext.h"
#include "support/PlaceFixture.h"

using namespace horlune;

namespace {

// Made once per process and never freed, since libFuzzer calls the target over and over in one
// process. Members are built in order: the application first, then the pinned context, so both
// stand before any place or zone is looked up.
struct World {
    QCoreApplication* app;
    test::PinnedSystemContext context{test::utc(2025, 6, 11, 12), u"Europe/Berlin"_qs, u"en_US"_qs};
    QSet<QString> places;
    QSet<QString> zones;
    std::unique_ptr<PlaceDirectory> directory;
};
// Null until LLVMFuzzerInitialize has run, which libFuzzer does once before the first input.
World* world = nullptr;

// Aborting is what makes libFuzzer report the input as a crash and save it; a plain return would
// count as a pass.
[[noreturn]] void fail(const char* what, const QString& query) {
    std::fprintf(stderr, "%s for \"%s\"\n", what, qPrintable(query));
    std::abort();
}

}  // namespace

// QCoreApplication keeps a reference to the argument count, so it is given libFuzzer's own
// variable through the pointer and not a local copy that would end with this function.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    world = new World{new QCoreApplication(*argc, *argv)};
    // The ids are gathered once, so checking an answer is a set lookup and not a walk through the
    // catalog for every input.
    for (const City& c : City::allPlaces()) world->places.insert(c.id());
    for (const auto& e : TimeZoneCatalog::zoneEntries()) world->zones.insert(e.city.id());
    // Names with the shapes real gazetteers hold: accents, apostrophes, commas, dots, hyphens,
    // other scripts, one place named after another's state, and a place with no name of its own.
    using test::gazetteerPlace;
    // The two Springfields share name and country, so only the state can tell their labels apart.
    // The second list adds names by language, tied to a place's number ("4"), to country and state
    // codes joined by a dot ("US.IL"), or to a country alone ("JP").
    world->directory = test::placeDirectory(
        {
            gazetteerPlace(u"Springfield"_qs, u"Illinois"_qs, u"IL"_qs, u"US"_qs, u"America/Chicago"_qs,
                           114000, u"1"_qs),
            gazetteerPlace(u"Springfield"_qs, u"Massachusetts"_qs, u"MA"_qs, u"US"_qs, u"America/New_York"_qs,
                           155000, u"2"_qs),
            gazetteerPlace(u"St. John's"_qs, u"Newfoundland and Labrador"_qs, u"05"_qs, u"CA"_qs,
                           u"America/St_Johns"_qs, 110000, u"3"_qs),
            gazetteerPlace(u"Saint-Étienne"_qs, u"Auvergne-Rhône-Alpes"_qs, u"84"_qs, u"FR"_qs,
                           u"Europe/Paris"_qs, 172000, u"4"_qs),
            gazetteerPlace(u"Ho Chi Minh City"_qs, QString(), QString(), u"VN"_qs, u"Asia/Ho_Chi_Minh"_qs,
                           8993000, u"5"_qs),
            gazetteerPlace(u"東京"_qs, u"東京都"_qs, u"40"_qs, u"JP"_qs, u"Asia/Tokyo"_qs, 13960000, u"6"_qs),
            gazetteerPlace(u"Georgia"_qs, u"Vermont"_qs, u"VT"_qs, u"US"_qs, u"America/New_York"_qs, 4500,
                           u"7"_qs),
            gazetteerPlace(u"A"_qs, QString(), QString(), QString(), u"UTC"_qs, 0, u"8"_qs),
        },
        {{u"de"_qs, u"4"_qs, u"Saint-Étienne"_qs},
         {u"ru"_qs, u"6"_qs, u"Токио"_qs},
         {u"de"_qs, u"US.IL"_qs, u"Illinois"_qs},
         {u"ar"_qs, u"JP"_qs, u"اليابان"_qs}});
    return 0;
}

// Bytes that are not valid UTF-8 turn into replacement characters, so every input, the empty one
// included, yields a query to search for.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString query = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const City& c : PlaceSearch::searchCities(query, City::allPlaces()))
        if (!world->places.contains(c.id())) fail("a city from nowhere", query);
    for (const City& c : PlaceSearch::searchZones(query, TimeZoneCatalog::zoneEntries()))
        if (!world->zones.contains(c.id())) fail("a zone from nowhere", query);
    const PlaceDirectory& d = *world->directory;
    QSet<qsizetype> seen;
    QSet<QString> labels;
    for (const PlaceFinder::Found& f : PlaceFinder::find(d, query, u"en_US"_qs, 20)) {
        // The range is tested first because place() is then called with that index. Comparing the
        // cities catches an index that is in range but belongs to another place.
        if (f.place < 0 || f.place >= d.size() || !(d.place(f.place).city == f.city))
            fail("a place from nowhere", query);
        if (seen.contains(f.place)) fail("a place twice", query);
        seen.insert(f.place);
        // The line break keeps the two parts apart: without it, "AB" with "C" and "A" with "BC"
        // would both join to "ABC" and be taken for the same label.
        const QString label = f.label.name + u'\n' + f.label.detail;
        if (labels.contains(label)) fail("two places that read alike", query);
        labels.insert(label);
    }
    return 0;
}
