/*
 * Loads the calendar module's shared library by file name and hands out the object behind its
 * versioned export.
 */
#include "CalendarModule.h"

#include "PlatformModule.h"

namespace horlune {

CalendarModule* CalendarModule::load(QString* error) {
    return PlatformModule::instance<CalendarModule>(QStringLiteral("horlune-calendar.so"),
                                                    "horlune_calendar_module_v1", error);
}

}  // namespace horlune
