#include "CalendarModule.h"

#include "PlatformModule.h"

namespace horlune {

CalendarModule* CalendarModule::load(QString* error) {
    static QString problem;
    static CalendarModule* const module = [] {
        using Entry = CalendarModule* (*)();
        const auto entry = reinterpret_cast<Entry>(PlatformModule::entry(
            QStringLiteral("horlune-calendar.so"), "horlune_calendar_module_v1", &problem));
        return entry ? entry() : nullptr;
    }();
    if (!module && error) *error = problem;
    return module;
}

}  // namespace horlune
