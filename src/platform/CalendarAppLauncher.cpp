/*
 * Picks a calendar application and starts it, with the desktop's own knowledge coming from
 * CalendarModule. Without that module there is no id and launching returns false.
 */
#include "CalendarAppLauncher.h"

#include "CalendarModule.h"

namespace horlune {

const QStringList& CalendarAppLauncher::fallbackApplicationIds() {
    static const QStringList ids = {QStringLiteral("org.gnome.Calendar.desktop"),
                                    QStringLiteral("org.gnome.Evolution.desktop")};
    return ids;
}

QString CalendarAppLauncher::chooseApplicationId(const QString& calendarFileHandlerId,
                                                 const QStringList& installedIds) {
    if (!calendarFileHandlerId.isEmpty()) return calendarFileHandlerId;
    // The order of the fallback list decides, not that of the installed ids: with both installed,
    // GNOME Calendar wins.
    for (const QString& id : fallbackApplicationIds())
        if (installedIds.contains(id)) return id;
    return {};
}

QString CalendarAppLauncher::applicationId() {
    CalendarModule* module = CalendarModule::load();
    if (!module) return {};
    return chooseApplicationId(module->calendarFileHandlerId(), module->installedApplicationIds());
}

bool CalendarAppLauncher::launch() {
    CalendarModule* module = CalendarModule::load();
    const QString id = applicationId();
    // The module is tested first, so a null one is never called.
    return module && !id.isEmpty() && module->launchApplication(id);
}

}  // namespace horlune
