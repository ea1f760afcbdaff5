// One second of the live main window: the tick builds every clock's texts, the grid decides
// its layout and the changed faces repaint, offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "app/ClockCommands.h"
#include "app/MainWindow.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "platform/PreferencesStore.h"
#include "platform/SystemContext.h"
#include "time/TickSource.h"
#include "time/WallClockResolution.h"
#include "window/ContentView.h"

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

// A digit typed into the window with eight clocks, to every clock repainted, in each style
// (arg 0 analog, 1 digital, 2 planner); the label says how many readings one key resolved.
void BM_TypedDigit_EightClocks(benchmark::State& state) {
    QTemporaryDir dir;
    PreferencesStore prefs(dir.filePath(QStringLiteral("prefs.conf")));
    QList<City> cities;
    for (const char* name : kCities) {
        for (const City& c : City::builtInCities())
            if (c.name == QLatin1String(name)) cities << c;
    }
    prefs.setData(ClockStore::kCitiesKey, *City::encodeList(cities));
    const char* const styles[] = {"analog", "digital", "planner"};
    prefs.setString(InterfacePreferences::kClockStyle, QString::fromLatin1(styles[state.range(0)]));
    ClockStore store(prefs);
    InterfacePreferences ui(prefs);
    TickSource ticks;
    ClockCommands commands;
    MainWindow window(store, ui, ticks, commands);
    window.show();
    window.content()->setFocus();
    QApplication::processEvents();

    // 1, 12, 121, 1212, then 1 again: each key shows another time.
    const QString keys = QStringLiteral("12");
    qsizetype i = 0;
    const std::uint64_t before = WallClockResolution::resolutions();
    for (auto _ : state) {
        const QString key = keys.mid(i++ % keys.size(), 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + key.toInt(), Qt::NoModifier, key);
        QApplication::sendEvent(window.content(), &press);
        QApplication::processEvents();
    }
    const double perKey = double(WallClockResolution::resolutions() - before) / double(state.iterations());
    state.SetLabel(QStringLiteral("%1, %2 resolutions per digit")
                       .arg(QLatin1String(styles[state.range(0)]))
                       .arg(perKey, 0, 'f', 2)
                       .toStdString());
}
BENCHMARK(BM_TypedDigit_EightClocks)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace horlune
