// Writes the preferences of a throw-away profile through the app's own stores, so the file is
// exactly what the app reads at start (bench/idle-bench.sh seeds its runs with it):
//
//   horlune_seed_profile FILE analog|digital CITY...
//
// CITY is a name of the built-in catalog ("New York", "São Paulo").

#include <QCoreApplication>
#include <cstdio>

#include "model/ClockStore.h"
#include "model/ClockStyle.h"
#include "model/InterfacePreferences.h"
#include "platform/PreferencesStore.h"

using namespace horlune;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const auto style = args.size() > 2 ? ClockStyle::fromStoredText(args[2]) : std::nullopt;
    if (args.size() < 4 || !style) {
        std::fprintf(stderr, "usage: horlune_seed_profile FILE analog|digital CITY...\n");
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

    {
        PreferencesStore prefs(args[1]);
        prefs.setData(ClockStore::kCitiesKey, *City::encodeList(cities));
        InterfacePreferences(prefs).setClockStyle(*style);
        prefs.sync();
    }
    // Read back as the app will.
    PreferencesStore reread(args[1]);
    const ClockStore store(reread);
    if (store.cities() != cities || InterfacePreferences(reread).clockStyle() != *style) {
        std::fprintf(stderr, "horlune_seed_profile: %s does not read back as written\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
