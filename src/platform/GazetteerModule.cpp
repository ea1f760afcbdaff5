/*
 * Hands PlatformModule the library's file name and export name; the latter must match the function
 * the library defines.
 */
#include "GazetteerModule.h"

#include "PlatformModule.h"

namespace horlune {

GazetteerModule* GazetteerModule::load(QString* error) {
    return PlatformModule::instance<GazetteerModule>(QStringLiteral("horlune-gazetteer.so"),
                                                     "horlune_gazetteer_module_v2", error);
}

}  // namespace horlune
