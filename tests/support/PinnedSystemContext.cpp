/*
 * Installs a fixed context on construction and null on destruction; an earlier context is not put
 * back, so two pins must not overlap in lifetime.
 */
#include "PinnedSystemContext.h"

#include <QDateTime>

namespace horlune::test {

PinnedSystemContext::PinnedSystemContext(Instant now, QString zone, QString locale)
    : now_(now), zone_(std::move(zone)), locale_(std::move(locale)) {
    SystemContext::install(this);
}

PinnedSystemContext::~PinnedSystemContext() {
    SystemContext::install(nullptr);
}

Instant utc(int year, int month, int day, int hour, int minute, int second) {
    const QDateTime t(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
    return fromUnixSeconds(double(t.toSecsSinceEpoch()));
}

}  // namespace horlune::test
