#pragma once

#include <QString>
#include <QStringList>

namespace horlune {

// Starts the desktop's calendar application for "Open Calendar".
class CalendarAppLauncher {
public:
    CalendarAppLauncher() = delete;

    // Installed applications tried when no handler of calendar files is set, in this order.
    static const QStringList& fallbackApplicationIds();
    // The handler when there is one, else the first installed fallback; empty for none.
    static QString chooseApplicationId(const QString& calendarFileHandlerId, const QStringList& installedIds);
    // The desktop file id of the application that launch() starts; empty when none is installed.
    static QString applicationId();
    // False when there is no such application or it could not be started.
    static bool launch();
};

}  // namespace horlune
