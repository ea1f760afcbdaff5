#pragma once

#include <QString>

#include "QtPrinting.h"

#include "platform/SystemContext.h"

namespace horlune::test {

// Pins "now", the system zone and the locale for the lifetime of the object.
class PinnedSystemContext : public SystemContext {
public:
    explicit PinnedSystemContext(Instant now = 0, QString zone = QStringLiteral("UTC"),
                                 QString locale = QStringLiteral("en_US"));
    ~PinnedSystemContext() override;

    Instant now() const override { return now_; }
    QString zoneIdentifier() const override { return zone_; }
    QString localeName() const override { return locale_; }

    Instant now_;
    QString zone_;
    QString locale_;
};

// Instant of a UTC calendar reading.
Instant utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace horlune::test
