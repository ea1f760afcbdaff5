// Costs behind opening the place picker: building the catalogs, building zones, one query.
//
// `horlune_bench --cold-once` times a single catalog build in this process and exits; run it
// in a fresh process each time (scripts/bench does) to see what the first picker open costs,
// since in-process repetitions reuse ICU's name caches and the shared database's reference zones.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#ifdef HORLUNE_BENCH_WIDGETS
#include <QApplication>
#endif
#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/City.h"
#include "model/PlaceSearch.h"
#include "model/TimeZoneCatalog.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"

using namespace horlune;

namespace {

// Results must not depend on the host's locale, zone or clock.
class BenchContext : public SystemContext {
public:
    Instant now() const override { return now_; }
    QString zoneIdentifier() const override { return QStringLiteral("UTC"); }
    QString localeName() const override { return QStringLiteral("en_US"); }

    Instant now_ =
        fromUnixSeconds(double(QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch()));
};

const QString kLocale = QStringLiteral("en_US");

QString tzDirectory() {
    return TimeZoneDatabase::shared().directory();
}

struct Catalogs {
    QList<City> places;
    QList<TimeZoneCatalog::Entry> zones;
};

// What City::allPlaces() and TimeZoneCatalog::zoneEntries() do, over a database with no zones yet.
Catalogs buildCatalogs() {
    const TimeZoneDatabase db(tzDirectory());
    const QStringList ids = db.knownIdentifiers();
    Catalogs c;
    c.places = City::makeAllPlaces(ids, kLocale);
    c.zones = TimeZoneCatalog::genericNameEntries(db, ids, kLocale) + TimeZoneCatalog::offsetEntries();
    return c;
}

void BM_ColdCatalogs(benchmark::State& state) {
    for (auto _ : state) {
        Catalogs c = buildCatalogs();
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_ColdCatalogs)->Unit(benchmark::kMillisecond);

void BM_KnownIdentifiers(benchmark::State& state) {
    for (auto _ : state) {
        const TimeZoneDatabase db(tzDirectory());
        QStringList ids = db.knownIdentifiers();
        benchmark::DoNotOptimize(ids);
    }
}
BENCHMARK(BM_KnownIdentifiers)->Unit(benchmark::kMillisecond);

void BM_PickerQuery(benchmark::State& state, const QString& query) {
    const QList<City>& places = City::allPlaces();
    const QList<TimeZoneCatalog::Entry>& zones = TimeZoneCatalog::zoneEntries();
    qsizetype hits = 0;
    for (auto _ : state) {
        QList<City> cities = PlaceSearch::searchCities(query, places);
        QList<City> zoneCities = PlaceSearch::searchZones(query, zones);
        hits = cities.size() + zoneCities.size();
        benchmark::DoNotOptimize(cities);
        benchmark::DoNotOptimize(zoneCities);
    }
    state.counters["hits"] = double(hits);
}

void BM_BuildZone(benchmark::State& state, const QString& identifier) {
    for (auto _ : state) {
        const TimeZoneDatabase db(tzDirectory());
        auto zone = db.zone(identifier);
        if (!zone) state.SkipWithError("zone not found");
        benchmark::DoNotOptimize(zone);
    }
}

void BM_BuildAllZones(benchmark::State& state) {
    const QStringList ids = TimeZoneDatabase(tzDirectory()).knownIdentifiers();
    for (auto _ : state) {
        const TimeZoneDatabase db(tzDirectory());
        for (const QString& id : ids) benchmark::DoNotOptimize(db.zone(id));
    }
    state.counters["zones"] = double(ids.size());
}
BENCHMARK(BM_BuildAllZones)->Unit(benchmark::kMillisecond);

void registerParameterised() {
    for (const char* q : {"sa", "mountain", "utc-7", "z"})
        benchmark::RegisterBenchmark((std::string("BM_PickerQuery/") + q).c_str(), BM_PickerQuery,
                                     QString::fromUtf8(q))
            ->Unit(benchmark::kMicrosecond);
    for (const char* id : {"America/New_York", "Europe/Berlin"})
        benchmark::RegisterBenchmark((std::string("BM_BuildZone/") + id).c_str(), BM_BuildZone,
                                     QString::fromUtf8(id))
            ->Unit(benchmark::kMicrosecond);
}

double timeOneBuild(Catalogs& out) {
    const auto start = std::chrono::steady_clock::now();
    out = buildCatalogs();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The second build shows how much of the first went into process-wide caches.
int coldOnce() {
    Catalogs c;
    const double first = timeOneBuild(c);
    const double second = timeOneBuild(c);
    std::printf("cold_once_ms %.3f second_build_ms %.3f places %lld zone_entries %lld\n", first, second,
                static_cast<long long>(c.places.size()), static_cast<long long>(c.zones.size()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef HORLUNE_BENCH_WIDGETS
    // Fonts and pixmaps for the face benchmarks; nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    BenchContext context;
    SystemContext::install(&context);

    if (argc > 1 && std::strcmp(argv[1], "--cold-once") == 0) return coldOnce();

    registerParameterised();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SystemContext::install(nullptr);
    return 0;
}
