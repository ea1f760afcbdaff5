// The place search: what the picker runs on every keystroke (the whole directory, with every
// language's names), what the search provider answers warm, and the one-time cost of making the
// directory. Targets: a picker query 2 ms, a warm answer 5 ms.

#include <benchmark/benchmark.h>

#include "model/PlaceDirectory.h"
#include "model/PlaceFinder.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "search/SearchInterpreter.h"

using namespace horlune;

namespace {

// The directory is fetched before the loop, so whatever making it costs stays out of the per-query
// time.
void BM_PickerQuery(benchmark::State& state, const char* query) {
    const QString q = QString::fromUtf8(query);
    const PlaceDirectory& directory = PlaceDirectory::full();
    // Declared outside the loop so the counter can read it afterwards; each pass overwrites it, so
    // it reports one query's result count, not a sum.
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<PlaceFinder::Found> results =
            PlaceFinder::find(directory, q, QStringLiteral("en_US"), 60);
        found = results.size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["results"] = double(found);
}

// Times both halves of an answer: interpreting the text into result IDs, then describing those IDs
// against the same context.
void BM_SearchAnswer(benchmark::State& state, const char* query) {
    const QString q = QString::fromUtf8(query);
    // Built once, so every pass sees the same instant, zone and cities. The directory goes in as a
    // pointer and has to outlive the context.
    const SearchInterpreter::Context context{
        SystemContext::current().now(), TimeZoneDatabase::shared().currentZone(),
        City::builtInCities().mid(0, 4), QStringLiteral("en_US"), &PlaceDirectory::full()};
    for (auto _ : state) {
        const QList<SearchResultID> ids = SearchInterpreter::interpret(q, context);
        benchmark::DoNotOptimize(SearchInterpreter::describe(ids, context));
    }
}

// The second argument becomes the name's suffix, as in BM_PickerQuery/san, and the string is
// passed to the function, which must take a const char* after the state. The last entry has no
// semicolon; the line using the macro supplies it.
#define PLACE_QUERIES(bench)                                                                     \
    BENCHMARK_CAPTURE(bench, s, "s")->Unit(benchmark::kMillisecond);                             \
    BENCHMARK_CAPTURE(bench, san, "san")->Unit(benchmark::kMillisecond);                         \
    BENCHMARK_CAPTURE(bench, lon, "lon")->Unit(benchmark::kMillisecond);                         \
    BENCHMARK_CAPTURE(bench, new_york, "new york")->Unit(benchmark::kMillisecond);               \
    BENCHMARK_CAPTURE(bench, springfield, "Springfield")->Unit(benchmark::kMillisecond);         \
    BENCHMARK_CAPTURE(bench, portland_me, "Portland, ME")->Unit(benchmark::kMillisecond);        \
    BENCHMARK_CAPTURE(bench, portland_oregon, "portland oregon")->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(bench, muenchen, "München")->Unit(benchmark::kMillisecond);                \
    BENCHMARK_CAPTURE(bench, tokyo_japanese, "東京")->Unit(benchmark::kMillisecond);             \
    BENCHMARK_CAPTURE(bench, est, "EST")->Unit(benchmark::kMillisecond);                         \
    BENCHMARK_CAPTURE(bench, time_in_london, "9:30pm in london")->Unit(benchmark::kMillisecond)

PLACE_QUERIES(BM_PickerQuery);
PLACE_QUERIES(BM_SearchAnswer);

// Sources and directory are made anew in each pass and destroyed at its end, so the time includes
// gathering the sources and tearing the directory down.
void BM_DirectoryMade(benchmark::State& state, bool withGazetteer) {
    qsizetype bytes = 0;
    for (auto _ : state) {
        const PlaceDirectory directory(
            PlaceDirectory::Sources::system(SystemContext::current().localeName(), withGazetteer));
        bytes = directory.bytes();
        benchmark::DoNotOptimize(directory);
    }
    // Size of the last directory made: 3145728 bytes would show as 3.
    state.counters["MiB"] = double(bytes) / (1024 * 1024);
}
BENCHMARK_CAPTURE(BM_DirectoryMade, catalog, false)->Unit(benchmark::kMillisecond);
// Fixes the run at three builds instead of letting the library choose the count from the elapsed
// time.
BENCHMARK_CAPTURE(BM_DirectoryMade, whole, true)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
