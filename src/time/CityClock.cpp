/*
 * Words a clock's relation line: a fixed label on the reference clock, otherwise the day and
 * offset against the reference zone.
 */
#include "CityClock.h"

#include <QCoreApplication>

#include "ClockTexts.h"

namespace horlune {

QString CityClock::relationText() const {
    if (isReference)
        return QCoreApplication::translate("CityClock", "Entered time", "the clock of the reference city");
    return ClockTexts::dayOffsetText(date, timeZone(), referenceTimeZone, isConverting);
}

}  // namespace horlune
