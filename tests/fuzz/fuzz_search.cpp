// What the desktop's search sends the provider: queries, and result ids handed back. An id
// parses only as exactly what encoded() makes of it; a query finds at most kMaxResults, each
// with an id that parses back to itself and texts that can be made.

#include <QCoreApplication>
#include <QSet>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/TimeZoneDatabase.h"
#include "search/SearchInterpreter.h"
#include "support/PinnedSystemContext.h"
#include "support/PlaceFixture.h"

using namespace horlune;

namespace {

struct World {
    QCoreApplication* app;
    // The spring-forward Sunday in New York.
    test::PinnedSystemContext context{test::utc(2025, 3, 9, 6, 50), u"America/New_York"_qs, u"en_US"_qs};
    std::unique_ptr<PlaceDirectory> places = test::placeDirectory(
        {test::gazetteerPlace(u"Springfield"_qs, u"Illinois"_qs, u"IL"_qs, u"US"_qs, u"America/Chicago"_qs, 1,
                              u"1"_qs),
         test::gazetteerPlace(u"Springfield"_qs, u"Missouri"_qs, u"MO"_qs, u"US"_qs, u"America/Chicago"_qs, 1,
                              u"2"_qs),
         test::gazetteerPlace(u"Kathmandu"_qs, u""_qs, u""_qs, u"NP"_qs, u"Asia/Kathmandu"_qs, 1, u"3"_qs)});
};
World* world = nullptr;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    world = new World{new QCoreApplication(*argc, *argv)};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto id = SearchResultID::parse(text)) {
        if (id->encoded() != text) fail("an id that parsed is not what encoded() makes");
    }

    const SearchInterpreter::Context context{world->context.now_, TimeZoneDatabase::shared().currentZone(),
                                             City::builtInCities().mid(0, 3), u"en_US"_qs,
                                             world->places.get()};
    const QList<SearchResultID> found = SearchInterpreter::interpret(text, context);
    if (found.size() > SearchInterpreter::kMaxResults) fail("too many results");
    const QList<SearchInterpreter::Result> results = SearchInterpreter::describe(found, context);
    QSet<QString> names;
    for (qsizetype i = 0; i < found.size(); ++i) {
        const SearchInterpreter::Result& r = results[i];
        if (SearchResultID::parse(r.id) != found[i]) fail("a result's id does not parse back");
        if (r.name.isEmpty()) fail("a result without a name");
        // The two readings of a repeated time share a name; their descriptions differ.
        if (names.contains(r.name + r.description)) fail("two results that read alike");
        names.insert(r.name + r.description);
    }
    return 0;
}
