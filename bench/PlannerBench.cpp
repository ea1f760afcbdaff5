// The planner's costs: the strips of eight cities for one day (with the best times when nothing
// is shared, with partial shading at odd offsets), a year of days searched for an hour when
// everyone works (the worst case: none), and one drag step painted.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "model/ClockStore.h"
#include "platform/PreferencesStore.h"
#include "platform/TimeZoneDatabase.h"
#include "time/ClockBoardBuilder.h"
#include "time/PlannerDay.h"

#ifdef HORLUNE_BENCH_WIDGETS
#include <QApplication>
#include <QImage>

#include "clocks/PlannerView.h"
#endif

namespace horlune {
namespace {

// Thursday 2025-01-16 12:00 UTC.
constexpr Instant kThursday = 758721600;

PlannerDay::City planned(const char* id) {
    const QString zone = QString::fromLatin1(id);
    return {City(zone.section('/', -1), QString(), zone), WorkingHours{},
            WorkingTime::workingDaysForZone(zone)};
}

// Eight cities that share working hours until the last one, which shares none with Europe:
// every day of the year is searched to its last city.
QList<PlannerDay::City> eightCities() {
    QList<PlannerDay::City> out;
    for (const char* id : {"Europe/London", "Europe/Berlin", "Europe/Paris", "Europe/Madrid", "Europe/Rome",
                           "Europe/Stockholm", "Europe/Athens", "Asia/Tokyo"})
        out << planned(id);
    return out;
}

TimeZone reference() {
    return *TimeZoneDatabase::shared().zone(QStringLiteral("Europe/London"));
}

// A different day each time: nothing of the previous build is reused.
void buildDays(benchmark::State& state, const TimeZone& zone, const QList<PlannerDay::City>& cities) {
    int day = 0;
    for (auto _ : state) {
        PlannerDay d =
            PlannerDay::build(zone, kThursday + (day++ % 300) * 86400.0, cities, QStringLiteral("en_US"));
        benchmark::DoNotOptimize(d);
    }
}

void BM_PlannerStripsEightCities(benchmark::State& state) {
    const QList<PlannerDay::City> cities = eightCities();
    const TimeZone zone = reference();
    buildDays(state, zone, cities);
}
BENCHMARK(BM_PlannerStripsEightCities)->Unit(benchmark::kMicrosecond);

// Eight cities at half- and quarter-hour offsets, so that working hours cover parts of cells,
// and that share time on weekdays: strips with partial shading, and no best times to find.
void BM_PlannerStripsPartialShared(benchmark::State& state) {
    QList<PlannerDay::City> cities;
    for (const char* id : {"Asia/Kolkata", "Asia/Kathmandu", "Asia/Tehran", "Asia/Kabul", "Asia/Yangon",
                           "Asia/Dubai", "Europe/Moscow", "Asia/Colombo"})
        cities << planned(id);
    const TimeZone zone = *TimeZoneDatabase::shared().zone(QStringLiteral("Australia/Adelaide"));
    buildDays(state, zone, cities);
}
BENCHMARK(BM_PlannerStripsPartialShared)->Unit(benchmark::kMicrosecond);

// The eight of the strips bench share nothing, so that build also finds the day's best times;
// with Helsinki for Tokyo they share time and find none: the difference is the best times' cost.
void BM_PlannerStripsEightCitiesSharing(benchmark::State& state) {
    QList<PlannerDay::City> cities = eightCities();
    cities.last() = planned("Europe/Helsinki");
    const TimeZone zone = reference();
    buildDays(state, zone, cities);
}
BENCHMARK(BM_PlannerStripsEightCitiesSharing)->Unit(benchmark::kMicrosecond);

void BM_PlannerNextOverlapYearNone(benchmark::State& state) {
    const QList<PlannerDay::City> cities = eightCities();
    const TimeZone zone = reference();
    for (auto _ : state) {
        auto found = PlannerDay::nextOverlap(zone, kThursday, cities);
        if (found) state.SkipWithError("these cities should never all work at once");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PlannerNextOverlapYearNone)->Unit(benchmark::kMillisecond);

#ifdef HORLUNE_BENCH_WIDGETS
struct DragFixture {
    QTemporaryDir dir;
    PreferencesStore prefs{dir.filePath(QStringLiteral("prefs.conf"))};
    std::unique_ptr<ClockStore> store;
    std::unique_ptr<PlannerView> view;
    ClockBoard state;
    int step = 0;

    DragFixture() {
        QList<City> cities;
        for (const auto& c : eightCities()) cities << c.city;
        prefs.setData(ClockStore::kCitiesKey, *City::encodeList(cities));
        store = std::make_unique<ClockStore>(prefs);
        view = std::make_unique<PlannerView>(*store);
        // The planner's size in the default window beside the pane.
        view->resize(930, 440);
        for (const City& c : cities) state.clocks << CityClock{c, kThursday, reference(), true, false};
        state.clocks = ClockBoardBuilder::finished(state.clocks);
        state.reference = cities.first();
        state.isConverting = true;
        state.now = kThursday;
        view->setBoard(state);
    }
    // The pointer one hour on, back and forth over six hours.
    void next() {
        state.shown = kThursday - 3 * 3600 + (step++ % 6) * 3600.0;
        for (CityClock& c : state.clocks) c.date = state.shown;
        state.clocks = ClockBoardBuilder::finished(state.clocks);
        view->setBoard(state);
    }
};

// One step of a drag in a shown planner: the new selection applied and what it dirtied
// painted by the window system's own pass (offscreen, 1x).
void BM_PlannerDragStep(benchmark::State& state) {
    DragFixture f;
    f.view->show();
    QApplication::processEvents();
    for (auto _ : state) {
        f.next();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PlannerDragStep)->Unit(benchmark::kMicrosecond);

// The same step with every row painted whole into an image, at 1x and 2x: the bound.
void BM_PlannerDragStepAllRows(benchmark::State& state) {
    DragFixture f;
    QImage image(f.view->size() * int(state.range(0)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(qreal(state.range(0)));
    f.view->render(&image);
    const QRegion rows(f.view->rowsArea());
    for (auto _ : state) {
        f.next();
        f.view->render(&image, QPoint(), rows);
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_PlannerDragStepAllRows)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace horlune
