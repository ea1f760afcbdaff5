#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "CalendarConnection.h"

namespace horlune {

// What the calendar module (Evolution Data Server and GIO) offers the app: connections to
// the calendar store, libical's zone names, and the desktop's calendar application.
class CalendarModule {
public:
    virtual ~CalendarModule() = default;

    // A closed connection; `changed` is called on the main thread whenever its state,
    // calendars or default change.
    virtual std::unique_ptr<CalendarConnection> connect(std::function<void()> changed) = 0;
    // The identifier libical writes as TZID for a zone; empty when it knows no such zone.
    virtual QString tzidFor(const QString& zoneIdentifier) = 0;
    // The desktop file id of the default handler of calendar files; empty for none.
    virtual QString calendarFileHandlerID() = 0;
    virtual QStringList installedApplicationIDs() = 0;
    // False when no such application is installed or it could not be started.
    virtual bool launchApplication(const QString& applicationID) = 0;

    // The module (its one export is `horlune_calendar_module_v1`), loaded on the first call;
    // null when it is missing, with `error` saying why.
    static CalendarModule* load(QString* error = nullptr);
};

}  // namespace horlune
