#include "GazetteerModule.h"

#include "PlatformModule.h"

namespace horlune {

GazetteerModule* GazetteerModule::load(QString* error) {
    static QString problem;
    static GazetteerModule* const module = [] {
        using Entry = GazetteerModule* (*)();
        const auto entry = reinterpret_cast<Entry>(PlatformModule::entry(
            QStringLiteral("horlune-gazetteer.so"), "horlune_gazetteer_module_v1", &problem));
        return entry ? entry() : nullptr;
    }();
    if (!module && error) *error = problem;
    return module;
}

}  // namespace horlune
