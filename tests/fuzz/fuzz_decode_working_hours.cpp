// Working hours come from a settings file anyone can edit: decoding must never crash, keeps
// only valid hours, and what it keeps survives being saved and loaded again unchanged.

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/WorkingHours.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto decoded = horlune::WorkingHours::decodeMap(input);
    for (const auto& hours : decoded) {
        if (!hours.isValid()) {
            std::fprintf(stderr, "kept invalid hours %d-%d\n", hours.start, hours.end);
            std::abort();
        }
    }
    const auto encoded = horlune::WorkingHours::encodeMap(decoded);
    if (!encoded || horlune::WorkingHours::decodeMap(*encoded) != decoded) {
        std::fprintf(stderr, "round trip changed the hours\n");
        std::abort();
    }
    return 0;
}
