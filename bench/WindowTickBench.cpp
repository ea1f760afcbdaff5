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

}  // namespace
}  // namespace horlune
