// The tz database's zone tables are read as they are found on the system: any bytes must
// parse without crashing into two-letter codes and names that are safe to look up as files.

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/ZoneCountries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto table = horlune::ZoneCountries::parseTable(input);
    for (auto it = table.begin(); it != table.end(); ++it) {
        const QString& zone = it.key();
        const QString& code = it.value();
        if (code.size() != 2 || zone.isEmpty() || zone.contains(QLatin1String("..")) ||
            zone.startsWith('/')) {
            std::fprintf(stderr, "accepted %s for %s\n", qPrintable(code), qPrintable(zone));
            std::abort();
        }
    }
    return 0;
}
