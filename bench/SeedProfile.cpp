// Writes the preferences of a throw-away profile through the app's own stores, so the file is
// exactly what the app reads at start (bench/idle-bench.sh seeds its runs with it):
//
//   horlune_seed_profile [--returning] [--panel] FILE analog|digital|planner CITY...
//
// CITY is a name of the built-in catalog ("New York", "São Paulo"). --returning seeds the
// profile of someone who has used the app for a while: a full Recent list, checked in those
// cities over the last hours, and calendar access allowed. --panel turns the panel item on.

#include <QCoreApplication>
#include <cmath>
#include <cstdio>

#include "model/ClockStore.h"
#include "model/ClockStyle.h"
#include "model/InterfacePreferences.h"
#include "platform/CalendarAccessRecord.h"
#include "platform/PreferencesStore.h"
#include "platform/SystemContext.h"

using namespace horlune;

namespace {

// Recorded as the converter does, oldest first, so the list reads newest first. The checked
// minutes lie ahead over the next day or so, each in its own minute.
void recordRecentChecks(ClockStore& store) {
    const Instant now = SystemContext::current().now();
    const Instant nextHalfHour = std::ceil(now / 1800) * 1800;
    for (int k = 0; k < ClockStore::kMaxHistory; ++k) {
        const Instant checked = nextHalfHour + k * 95 * 60;
        const Instant checkedAt = now - (ClockStore::kMaxHistory - k) * 11 * 60;
        store.record(checked, store.cities()[k % store.cities().size()], checkedAt);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    const auto option = [&args](const char* name) {
        const bool given = args.size() > 1 && args[1] == QLatin1String(name);
        if (given) args.removeAt(1);
        return given;
    };
    const bool returning = option("--returning");
    const bool panel = option("--panel");
    const auto style = args.size() > 2 ? ClockStyle::fromStoredText(args[2]) : std::nullopt;
    if (args.size() < 4 || !style) {
        std::fprintf(
            stderr,
            "usage: horlune_seed_profile [--returning] [--panel] FILE analog|digital|planner CITY...\n");
        return 2;
    }
    QList<City> cities;
    for (const QString& name : args.mid(3)) {
        const auto& all = City::builtInCities();
        const auto it = std::find_if(all.begin(), all.end(), [&](const City& c) { return c.name == name; });
        if (it == all.end()) {
            std::fprintf(stderr, "horlune_seed_profile: no built-in city \"%s\"\n", qPrintable(name));
            return 2;
        }
        cities << *it;
    }

    QList<CheckedTime> history;
    {
        PreferencesStore prefs(args[1]);
        prefs.setData(ClockStore::kCitiesKey, *City::encodeList(cities));
        InterfacePreferences(prefs).setClockStyle(*style);
        if (panel) InterfacePreferences(prefs).setShowInPanel(true);
        if (returning) {
            ClockStore store(prefs);
            recordRecentChecks(store);
            history = store.history();
            CalendarAccessRecord::besidePreferences(prefs).setAnswer(CalendarAccessRecord::Answer::allowed);
        }
        prefs.sync();
    }
    // Read back as the app will.
    PreferencesStore reread(args[1]);
    const ClockStore store(reread);
    const auto access = CalendarAccessRecord::besidePreferences(reread).answer();
    if (store.cities() != cities || InterfacePreferences(reread).clockStyle() != *style ||
        InterfacePreferences(reread).showInPanel() != panel ||
        (returning && (store.history() != history || history.size() != ClockStore::kMaxHistory ||
                       access != CalendarAccessRecord::Answer::allowed))) {
        std::fprintf(stderr, "horlune_seed_profile: %s does not read back as written\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
