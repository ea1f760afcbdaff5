// Saves the clocks or the Recent list over and over into the user's preferences
// ($XDG_CONFIG_HOME/Horlune/Horlune.conf), through the same store the app uses, for tests that
// kill it in the middle of a save or run two of them at once.
//
//   horlune_preferences_writer cities [saves]   rotate the clocks by one, save, repeat
//   horlune_preferences_writer history [saves]  record the next minute, save, repeat
//   horlune_preferences_writer dump             print both stored lists and exit
//
// After every save it prints "saved <state>": the first city's name, or the newest entry's
// minute. With a count it prints "final <base64 of the list it holds>" and exits.

#include <QCoreApplication>
#include <cstdio>

#include "model/ClockStore.h"
#include "platform/PreferencesStore.h"

using namespace horlune;

namespace {

void print(const QByteArray& line) {
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    // The test reads these up to the moment of the kill.
    std::fflush(stdout);
}

QByteArray stored(PreferencesStore& prefs, const QString& key) {
    if (!prefs.contains(key)) return "missing";
    const auto data = prefs.data(key);
    return data ? data->toBase64() : QByteArray("not-data");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const long long saves = args.size() > 2 ? args[2].toLongLong() : -1;

    PreferencesStore& prefs = PreferencesStore::standard();
    if (mode == u"dump") {
        print("cities " + stored(prefs, ClockStore::kCitiesKey));
        print("history " + stored(prefs, ClockStore::kHistoryKey));
        return 0;
    }
    if (mode != u"cities" && mode != u"history") {
        std::fprintf(stderr, "usage: %s cities|history [saves] | dump\n", argv[0]);
        return 2;
    }

    ClockStore store(prefs);
    if (store.cities().size() < 2) {
        std::fprintf(stderr, "needs at least two stored cities\n");
        return 2;
    }
    for (long long i = 0; saves < 0 || i < saves; ++i) {
        if (mode == u"cities") {
            store.move(store.cities().first(), store.cities().last());
            prefs.sync();
            print("saved " + store.cities().first().name.toUtf8());
        } else {
            const Instant last = store.history().isEmpty() ? 0 : store.history().first().date;
            store.record(last + 60, store.cities().first(), last + 60);
            prefs.sync();
            print("saved " + QByteArray::number(qint64(store.history().first().date)));
        }
    }
    const auto final =
        mode == u"cities" ? City::encodeList(store.cities()) : CheckedTime::encodeList(store.history());
    print("final " + final.value_or("unencodable").toBase64());
    return 0;
}
