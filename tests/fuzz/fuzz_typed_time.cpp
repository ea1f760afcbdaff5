// Whatever a keyboard sends the main window: the typed-time grammar accepts only times of the
// day, and any run of digits, Backspace and Escape leaves the conversion state whole: at most
// four typed digits, a reference city while converting, a finite instant on every clock.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "conversion/ConversionState.h"
#include "model/City.h"
#include "model/ClockStore.h"
#include "platform/PreferencesStore.h"
#include "support/PinnedSystemContext.h"

using namespace horlune;

namespace {

struct World {
    QCoreApplication* app;
    test::PinnedSystemContext context{test::utc(2025, 3, 9, 6, 50), u"America/New_York"_qs, u"en_US"_qs};
    QTemporaryDir dir;
    std::unique_ptr<PreferencesStore> preferences;
    std::unique_ptr<ClockStore> store;
};
World* world = nullptr;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void check(const ConversionState& state) {
    if (state.typedDigits().size() > 4) fail("more than four typed digits");
    if (state.isConverting() && !state.referenceCity()) fail("converting without a reference city");
    const Instant shown = state.displayedInstant();
    if (!std::isfinite(shown)) fail("displayed instant not finite");
    const auto clocks = state.clocks(world->context.now_);
    if (clocks.size() != world->store->cities().size()) fail("a clock per city");
    for (const CityClock& c : clocks)
        if (!std::isfinite(c.date)) fail("a clock's instant not finite");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    world = new World{new QCoreApplication(*argc, *argv)};
    world->preferences = std::make_unique<PreferencesStore>(world->dir.filePath(u"prefs.conf"_qs));
    QList<City> cities;
    // A spring-forward night in New York, a zone of a quarter hour, one a day ahead.
    for (const QString& name : {u"New York"_qs, u"Kathmandu"_qs, u"Auckland"_qs})
        for (const City& c : City::builtInCities())
            if (c.name == name) cities << c;
    world->preferences->setData(ClockStore::kCitiesKey, *City::encodeList(cities));
    world->store = std::make_unique<ClockStore>(*world->preferences);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto time = ConversionState::parseTypedTime(QString::fromUtf8(bytes))) {
        if (time->first < 0 || time->first > 23 || time->second < 0 || time->second > 59)
            fail("a typed time outside the day");
    }

    // The bytes as key presses: Backspace, Escape, or the text of a key (one to three bytes).
    ConversionState state(*world->store);
    for (qsizetype i = 0; i < bytes.size();) {
        const char b = bytes[i];
        if (b == '\b') {
            state.handleDeleteKey();
            ++i;
        } else if (b == '\x1b') {
            state.stopConverting();
            ++i;
        } else {
            const qsizetype n = 1 + (uchar(b) % 3);
            state.handleDigitKey(QString::fromUtf8(bytes.mid(i, n)));
            i += n;
        }
        check(state);
    }
    return 0;
}
