#pragma once

#include <QString>

namespace horlune {

// Lengths of time as the locale writes them, in words: "1 hour, 30 minutes".
class DurationFormatter {
public:
    // Whole hours and the minutes left, each only when not zero; "0 minutes" for none.
    static QString hoursAndMinutes(const QString& locale, int minutes);
};

}  // namespace horlune
