// What the desktop's search sends the provider: queries, and result ids handed back. An id
// parses only as exactly what encoded() makes of it; a query finds at most kMaxResults, each
// with an id that parses back to itself and texts that can be made.

#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/GazetteerIndex.h"
#include "platform/TimeZoneDatabase.h"
#include "search/SearchInterpreter.h"
#include "support/PinnedSystemContext.h"

using namespace horlune;

namespace {

struct World {
    QCoreApplication* app;
    // The spring-forward Sunday in New York.
    test::PinnedSystemContext context{test::utc(2025, 3, 9, 6, 50), u"America/New_York"_qs, u"en_US"_qs};
    GazetteerIndex places{{{u"Springfield"_qs, u"Illinois"_qs, u"United States"_qs, u"America/Chicago"_qs, 1},
                           {u"Kathmandu"_qs, u""_qs, u"Nepal"_qs, u"Asia/Kathmandu"_qs, 1}}};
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
    if (const auto id = SearchResultId::parse(text)) {
        if (id->encoded() != text) fail("an id that parsed is not what encoded() makes");
    }

    const SearchInterpreter::Context context{world->context.now_, TimeZoneDatabase::shared().currentZone(),
                                             City::builtInCities().mid(0, 3), u"en_US"_qs, &world->places};
    const QList<SearchResultId> found = SearchInterpreter::interpret(text, context);
    if (found.size() > SearchInterpreter::kMaxResults) fail("too many results");
    for (const SearchResultId& id : found) {
        const SearchInterpreter::Result r = SearchInterpreter::describe(id, context);
        if (SearchResultId::parse(r.id) != id) fail("a result's id does not parse back");
        if (r.name.isEmpty()) fail("a result without a name");
    }
    return 0;
}
