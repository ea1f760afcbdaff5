#include "CityClock.h"

#include "ClockTexts.h"

namespace horlune {

QString CityClock::relationText() const {
    if (isReference) return QStringLiteral("Entered time");
    return ClockTexts::dayOffsetText(date, timeZone(), referenceTimeZone, isConverting);
}

}  // namespace horlune
