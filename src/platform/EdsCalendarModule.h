#pragma once

#include "CalendarModule.h"

namespace horlune {

// The calendar module: Evolution Data Server for the store, libical for zone names, GIO for
// the desktop's calendar application. Built as its own library, loaded on first use.
class EdsCalendarModule final : public CalendarModule {
public:
    std::unique_ptr<CalendarConnection> connect(std::function<void()> changed) override;
    QString tzidFor(const QString& zoneIdentifier) override;
    QString calendarFileHandlerID() override;
    QStringList installedApplicationIDs() override;
    bool launchApplication(const QString& applicationID) override;
};

}  // namespace horlune
