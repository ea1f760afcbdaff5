#pragma once

#include <QString>
#include <cstdint>

namespace horlune {

// Which days of the week are working days in a region, from ICU's calendar data (CLDR's
// weekend: Friday and Saturday in Israel, Saturday and Sunday in most places).
class RegionWeekend {
public:
    RegionWeekend() = delete;

    // Bit (weekday - 1) is set for each working day, weekday 1 = Sunday .. 7 = Saturday.
    // Monday to Friday for a region ICU does not know.
    static std::uint8_t workingDays(const QString& region);

    // The weekday a week starts on where the locale is used, 1 = Sunday .. 7 = Saturday.
    static int firstWeekday(const QString& locale);

    static constexpr std::uint8_t kMondayToFriday = 0b0111110;
};

}  // namespace horlune
