/*
 * Picks the desktop's calendar application and starts it, with CalendarModule supplying the
 * handler, the installed ids and the launch. The choice itself works on its arguments alone and
 * needs no module.
 */
#include "CalendarAppLauncher.h"

#include "CalendarModule.h"

namespace horlune {

const QStringList& CalendarAppLauncher::fallbackApplicationIDs() {
    static const QStringList ids = {QStringLiteral("org.gnome.Calendar.desktop"),
                                    QStringLiteral("org.gnome.Evolution.desktop")};
    return ids;
}

QString CalendarAppLauncher::chooseApplicationID(const QString& calendarFileHandlerID,
                                                 const QStringList& installedIDs) {
    // The handler wins without a look at installedIDs, so one that cannot start makes launch()
    // return false; no fallback is tried then.
    if (!calendarFileHandlerID.isEmpty()) return calendarFileHandlerID;
    for (const QString& id : fallbackApplicationIDs())
        if (installedIDs.contains(id)) return id;
    return {};
}

QString CalendarAppLauncher::applicationID() {
    CalendarModule* module = CalendarModule::load();
    if (!module) return {};
    return chooseApplicationID(module->calendarFileHandlerID(), module->installedApplicationIDs());
}

bool CalendarAppLauncher::launch() {
    CalendarModule* module = CalendarModule::load();
    const QString id = applicationID();
    // The null check must stay ahead of the call through module.
    return module && !id.isEmpty() && module->launchApplication(id);
}

}  // namespace horlune
