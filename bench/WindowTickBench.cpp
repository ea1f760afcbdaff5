// One second of the live main window: the tick builds every clock's texts, the grid decides
// its layout and the changed faces repaint, offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/ClockCommands.h"
#include "app/MainWindow.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "platform/PreferencesStore.h"
#include "platform/SystemContext.h"
#include "time/TickSource.h"

namespace horlune {
namespace {

const char* const kCities[] = {"Los Angeles", "New York", "London", "Berlin",
                               "Mumbai",      "Tokyo",    "Sydney", "Auckland"};

void BM_LiveWindowTick_EightAnalogClocks(benchmark::State& state) {
    QTemporaryDir dir;
    PreferencesStore prefs(dir.filePath(QStringLiteral("prefs.conf")));
    QList<City> cities;
    for (const char* name : kCities) {
        for (const City& c : City::builtInCities())
            if (c.name == QLatin1String(name)) cities << c;
    }
    prefs.setData(ClockStore::kCitiesKey, *City::encodeList(cities));
    ClockStore store(prefs);
    InterfacePreferences ui(prefs);
    TickSource ticks;  // driven by hand below
    ClockCommands commands;
    MainWindow window(store, ui, ticks, commands);
    window.show();
    QApplication::processEvents();

    Instant now = SystemContext::current().now();
    for (auto _ : state) {
        now += 1;
        Q_EMIT ticks.tick(now);
        // Runs the repaints the tick scheduled.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LiveWindowTick_EightAnalogClocks)->Unit(benchmark::kMillisecond);

// One minute of the live window in a style that ticks by the minute: the digital list and the
// planner (arg 0 and 1), whose idle costs are these ticks and nothing in between.
void BM_LiveWindowMinuteTick_EightClocks(benchmark::State& state) {
    QTemporaryDir dir;
    PreferencesStore prefs(dir.filePath(QStringLiteral("prefs.conf")));
    QList<City> cities;
    for (const char* name : kCities) {
        for (const City& c : City::builtInCities())
            if (c.name == QLatin1String(name)) cities << c;
    }
    prefs.setData(ClockStore::kCitiesKey, *City::encodeList(cities));
    prefs.setString(InterfacePreferences::kClockStyle,
                    state.range(0) ? QStringLiteral("planner") : QStringLiteral("digital"));
    ClockStore store(prefs);
    InterfacePreferences ui(prefs);
    TickSource ticks;  // driven by hand below
    ClockCommands commands;
    MainWindow window(store, ui, ticks, commands);
    window.show();
    QApplication::processEvents();

    Instant now = SystemContext::current().now();
    for (auto _ : state) {
        now += 60;
        Q_EMIT ticks.tick(now);
        QApplication::processEvents();
    }
    state.SetLabel(state.range(0) ? "planner" : "digital");
}
BENCHMARK(BM_LiveWindowMinuteTick_EightClocks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace horlune
