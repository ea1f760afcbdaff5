// Costs behind every tick of the window: the texts of eight clocks in eight zones, and
// resolving wall-clock readings in the converter.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QList>
#include <QString>

#include "model/City.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "time/ClockBoardBuilder.h"
#include "time/WallClockResolution.h"

using namespace horlune;

namespace {

Instant utc(int year, int month, int day, int hour, int minute) {
    return fromUnixSeconds(
        double(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch()));
}

// The system zone and locale must not come from the host; this is the reference clock's zone.
class RedrawContext : public SystemContext {
public:
    Instant now() const override { return utc(2026, 1, 15, 12, 0); }
    QString zoneIdentifier() const override { return QStringLiteral("Europe/Berlin"); }
    QString localeName() const override { return QStringLiteral("en_US"); }
};

// Pins the context for one benchmark run and puts back whatever was installed before.
class PinnedContext {
public:
    PinnedContext() : previous_(&SystemContext::current()) { SystemContext::install(&context_); }
    ~PinnedContext() { SystemContext::install(previous_); }
    PinnedContext(const PinnedContext&) = delete;
    PinnedContext& operator=(const PinnedContext&) = delete;

private:
    RedrawContext context_;
    const SystemContext* previous_;
};

const char* const kRedrawZones[] = {"America/Los_Angeles", "America/New_York", "Europe/London",
                                    "Europe/Berlin",       "Asia/Kolkata",     "Asia/Tokyo",
                                    "Australia/Sydney",    "Pacific/Auckland"};

// One board a redraw makes, in live mode against the system zone: a second's tick (only the
// hands computed again) or a minute's (every reading made anew).
void BM_RedrawEightClocks(benchmark::State& state) {
    const PinnedContext pinned;
    const TimeZone reference = TimeZoneDatabase::shared().currentZone();
    if (reference.identifier() != QLatin1String("Europe/Berlin"))
        state.SkipWithError("system zone not pinned");
    QList<City> cities;
    for (const char* id : kRedrawZones) {
        const auto city = City::cityForZoneIdentifier(QString::fromLatin1(id));
        if (!city) state.SkipWithError("no city for a redraw zone");
        cities.append(city.value_or(City()));
    }

    const double step = double(state.range(0));
    ClockBoardBuilder builder;
    Instant t = utc(2026, 1, 15, 12, 0);
    auto redraw = [&] {
        QList<CityClock> clocks;
        for (const City& city : std::as_const(cities)) clocks.append(CityClock{city, t, reference});
        benchmark::DoNotOptimize(builder.build(std::move(clocks), std::nullopt, false, t, 3600, t));
        t += step;
    };
    // The window redraws every second: time the steady state, not the first formatter builds.
    redraw();
    const int madeBefore = builder.readingsMade();
    for (auto _ : state) redraw();
    state.SetItemsProcessed(state.iterations() * cities.size());
    state.counters["clocks"] = double(cities.size());
    state.counters["readings/redraw"] =
        double(builder.readingsMade() - madeBefore) / double(state.iterations());
}
BENCHMARK(BM_RedrawEightClocks)->ArgName("seconds")->Arg(1)->Arg(60)->Unit(benchmark::kMicrosecond);

// Readings of 2026 in each zone: an ordinary one, the start of the spring gap and the start
// of the autumn overlap. Each run walks the first half hour from there, which every one of
// these gaps and overlaps spans.
struct ZoneReadings {
    const char* id;
    Instant exact, skipped, repeated;
};

const ZoneReadings kResolveZones[] = {
    {"America/New_York", utc(2026, 1, 15, 12, 0), utc(2026, 3, 8, 2, 0), utc(2026, 11, 1, 1, 0)},
    {"Europe/Berlin", utc(2026, 1, 15, 12, 0), utc(2026, 3, 29, 2, 0), utc(2026, 10, 25, 2, 0)},
    // Half-hour daylight saving.
    {"Australia/Lord_Howe", utc(2026, 1, 15, 12, 0), utc(2026, 10, 4, 2, 0), utc(2026, 4, 5, 1, 30)},
};
constexpr int kWalk = 1800;

const ZoneReadings& readingsFor(const char* id) {
    for (const ZoneReadings& z : kResolveZones)
        if (QLatin1String(z.id) == QLatin1String(id)) return z;
    return kResolveZones[0];
}

void BM_Resolve(benchmark::State& state, const char* id, WallClockResolution::Kind kind) {
    const PinnedContext pinned;
    const auto zone = TimeZoneDatabase::shared().zone(QString::fromLatin1(id));
    if (!zone) return state.SkipWithError("zone not found");
    const ZoneReadings& z = readingsFor(id);
    const Instant start = kind == WallClockResolution::Kind::exact     ? z.exact
                          : kind == WallClockResolution::Kind::skipped ? z.skipped
                                                                       : z.repeated;
    // Guards against a tzdata change quietly turning the case into another kind.
    for (int k : {0, kWalk - 1})
        if (WallClockResolution::resolve(start + k, *zone).kind != kind)
            return state.SkipWithError("reading does not resolve to the kind named");
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WallClockResolution::resolve(start + k, *zone));
        k = k + 1 == kWalk ? 0 : k + 1;
    }
}

// Instants whose reading is ordinary, and instants that are the second occurrence of a
// repeated reading (the path that resolves to choose).
void BM_WallClock(benchmark::State& state, const char* id, bool secondOccurrence) {
    const PinnedContext pinned;
    const auto zone = TimeZoneDatabase::shared().zone(QString::fromLatin1(id));
    if (!zone) return state.SkipWithError("zone not found");
    const ZoneReadings& z = readingsFor(id);
    const Instant start = secondOccurrence ? WallClockResolution::resolve(z.repeated, *zone).second : z.exact;
    const RepeatedTimeChoice want = secondOccurrence ? RepeatedTimeChoice::second : RepeatedTimeChoice::first;
    for (int k : {0, kWalk - 1})
        if (WallClockResolution::wallClock(start + k, *zone).second != want)
            return state.SkipWithError("instant is not the occurrence named");
    int k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WallClockResolution::wallClock(start + k, *zone));
        k = k + 1 == kWalk ? 0 : k + 1;
    }
}

using Kind = WallClockResolution::Kind;
BENCHMARK_CAPTURE(BM_Resolve, New_York_exact, "America/New_York", Kind::exact);
BENCHMARK_CAPTURE(BM_Resolve, New_York_skipped, "America/New_York", Kind::skipped);
BENCHMARK_CAPTURE(BM_Resolve, New_York_repeated, "America/New_York", Kind::repeated);
BENCHMARK_CAPTURE(BM_Resolve, Berlin_exact, "Europe/Berlin", Kind::exact);
BENCHMARK_CAPTURE(BM_Resolve, Berlin_skipped, "Europe/Berlin", Kind::skipped);
BENCHMARK_CAPTURE(BM_Resolve, Berlin_repeated, "Europe/Berlin", Kind::repeated);
BENCHMARK_CAPTURE(BM_Resolve, Lord_Howe_exact, "Australia/Lord_Howe", Kind::exact);
BENCHMARK_CAPTURE(BM_Resolve, Lord_Howe_skipped, "Australia/Lord_Howe", Kind::skipped);
BENCHMARK_CAPTURE(BM_Resolve, Lord_Howe_repeated, "Australia/Lord_Howe", Kind::repeated);
BENCHMARK_CAPTURE(BM_WallClock, New_York_ordinary, "America/New_York", false);
BENCHMARK_CAPTURE(BM_WallClock, New_York_second_occurrence, "America/New_York", true);
BENCHMARK_CAPTURE(BM_WallClock, Berlin_ordinary, "Europe/Berlin", false);
BENCHMARK_CAPTURE(BM_WallClock, Berlin_second_occurrence, "Europe/Berlin", true);
BENCHMARK_CAPTURE(BM_WallClock, Lord_Howe_ordinary, "Australia/Lord_Howe", false);
BENCHMARK_CAPTURE(BM_WallClock, Lord_Howe_second_occurrence, "Australia/Lord_Howe", true);

}  // namespace
