// The gazetteer's name catalogs (gettext .mo files of /usr/share/locale) as they may come: any
// bytes parse to nothing or to keys and texts of valid text, the same whether kept or visited,
// and never crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/GettextCatalog.h"

using namespace horlune;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    const auto catalog = GettextCatalog::parse(bytes);
    qsizetype visited = 0;
    bool empty = false;
    const bool parsed = GettextCatalog::visit(bytes, [&](const QString& key, const QString& text) {
        ++visited;
        empty = empty || key.isEmpty() || text.isEmpty();
    });
    if (parsed != catalog.has_value()) std::abort();
    if (empty) {
        std::fprintf(stderr, "an empty key or text\n");
        std::abort();
    }
    // Repeated keys keep one text: never more texts than visits.
    if (catalog && catalog->size() > visited) std::abort();
    return 0;
}
