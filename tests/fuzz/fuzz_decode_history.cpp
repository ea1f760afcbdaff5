// The Recent list comes from a settings file anyone can edit: decoding must never crash, and
// whatever it accepts must survive being saved and loaded again unchanged.

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/CheckedTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto decoded = horlune::CheckedTime::decodeList(input);
    if (!decoded) return 0;
    const auto encoded = horlune::CheckedTime::encodeList(*decoded);
    if (!encoded) {
        std::fprintf(stderr, "decoded list could not be encoded\n");
        std::abort();
    }
    const auto again = horlune::CheckedTime::decodeList(*encoded);
    if (!again || *again != *decoded) {
        std::fprintf(stderr, "round trip changed the list; encoded as %s\n", encoded->constData());
        std::abort();
    }
    return 0;
}
