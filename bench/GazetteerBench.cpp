// The picker's search for places beyond the catalog: the gazetteer library's own query against
// our in-memory index (with the conversion to cities), over bare and qualified queries, and
// the one-time cost of reading and folding the gazetteer.

#include <benchmark/benchmark.h>

#include "model/GazetteerLookup.h"
#include "platform/Gazetteer.h"

using namespace horlune;

namespace {

void BM_GazetteerLibraryQuery(benchmark::State& state, const char* query) {
    const QString q = QString::fromUtf8(query);
    qsizetype hits = 0;
    for (auto _ : state) {
        QList<Gazetteer::Place> found = Gazetteer::query(q);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    // Each pass overwrites hits, so the counter reports the matches of one query, not a sum that
    // would grow with the iteration count.
    state.counters["hits"] = double(hits);
}

void BM_GazetteerIndexQuery(benchmark::State& state, const char* query) {
    const QString q = QString::fromUtf8(query);
    // Fetched before the loop so that whatever obtaining the index costs stays out of the timing.
    // The loop then measures the search and the building of its city list.
    const GazetteerIndex& index = GazetteerLookup::sharedIndex();
    qsizetype hits = 0;
    for (auto _ : state) {
        QList<City> found = GazetteerLookup::search(index, q);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = double(hits);
}

// Both benchmarks get the same queries, so their results pair up by suffix, as in
// BM_GazetteerLibraryQuery/san and BM_GazetteerIndexQuery/san. The last entry has no semicolon
// because the line that uses the macro supplies it.
#define GAZETTEER_QUERIES(bench)                                                                            \
    BENCHMARK_CAPTURE(bench, kathmandu, "Kathmandu")->Unit(benchmark::kMillisecond);                        \
    BENCHMARK_CAPTURE(bench, san, "san")->Unit(benchmark::kMillisecond);                                    \
    BENCHMARK_CAPTURE(bench, new_york, "new york")->Unit(benchmark::kMillisecond);                          \
    BENCHMARK_CAPTURE(bench, springfield, "Springfield")->Unit(benchmark::kMillisecond);                    \
    BENCHMARK_CAPTURE(bench, springfield_illinois, "Springfield, Illinois")->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(bench, paris_france, "Paris, France")->Unit(benchmark::kMillisecond);                 \
    BENCHMARK_CAPTURE(bench, san_united_states, "San, United States")->Unit(benchmark::kMillisecond)

GAZETTEER_QUERIES(BM_GazetteerLibraryQuery);
GAZETTEER_QUERIES(BM_GazetteerIndexQuery);

// Builds a local index on every pass instead of taking the shared one, which would leave nothing
// to measure after the first. The allPlaces() call and the index's destruction are inside the
// timed loop too.
void BM_GazetteerIndexBuild(benchmark::State& state) {
    for (auto _ : state) {
        GazetteerIndex index(Gazetteer::allPlaces());
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_GazetteerIndexBuild)->Unit(benchmark::kMillisecond);

}  // namespace
