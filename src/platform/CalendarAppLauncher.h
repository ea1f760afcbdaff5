#pragma once

#include <QString>
#include <QStringList>

namespace horlune {

// Starts the desktop's calendar application for "Open Calendar".
class CalendarAppLauncher {
public:
    CalendarAppLauncher() = delete;

    // Installed applications tried when no handler of calendar files is set, in this order.
    static const QStringList& fallbackApplicationIDs();
    // The handler when there is one, else the first installed fallback; empty for none.
    static QString chooseApplicationID(const QString& calendarFileHandlerID, const QStringList& installedIDs);
    // The desktop file id of the application that launch() starts; empty when none is installed.
    static QString applicationID();
    // False when there is no such application or it could not be started.
    static bool launch();
};

}  // namespace horlune
