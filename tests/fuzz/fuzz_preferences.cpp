// The preferences file is the user's to edit and can be damaged: whatever it holds, reading
// it back gives every stored value within its bounds (at most 8 cities and 20 Recent entries
// at finite instants, a finite pane width) and writes nothing. Loading keeps what decodes as it
// stands, duplicates included: the store's operations are what keep the lists tidy.

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "platform/CalendarAccessRecord.h"
#include "platform/PreferencesStore.h"
#include "support/PinnedSystemContext.h"

using namespace horlune;

namespace {

struct World {
    QCoreApplication* app;
    test::PinnedSystemContext context{test::utc(2025, 6, 11, 12), u"Europe/Berlin"_qs, u"en_US"_qs};
    QTemporaryDir dir;
};
World* world = nullptr;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    world = new World{new QCoreApplication(*argc, *argv)};
    // Nearly every input is a damaged file: a warning for each would bury libFuzzer's output.
    QLoggingCategory::setFilterRules(u"horlune.warning=false"_qs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = world->dir.filePath(u"Horlune.conf"_qs);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            fail("cannot write the file");
    }
    {
        PreferencesStore preferences(path);
        const ClockStore store(preferences);
        if (store.cities().size() > ClockStore::kMaxCities) fail("more than 8 cities");
        if (store.history().size() > ClockStore::kMaxHistory) fail("more than 20 Recent entries");
        for (const CheckedTime& t : store.history())
            if (!std::isfinite(t.date) || !std::isfinite(t.checkedAt)) fail("a Recent entry at no instant");

        const InterfacePreferences interface(preferences);
        if (!std::isfinite(interface.conversionPaneWidth())) fail("pane width not finite");
        (void)interface.appearance();
        (void)interface.clockStyle();
        (void)interface.showHistory();
        if (interface.panelLabelCities().size() > InterfacePreferences::kMaxPanelLabelCities)
            fail("more label cities than the panel shows");
        (void)CalendarAccessRecord::besidePreferences(preferences).answer();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes) fail("reading changed the file");
    return 0;
}
