#pragma once

#include <QColor>
#include <QIcon>

namespace horlune {

// The calendar sheet's own drawings: a calendar with a badge, and a calendar's color dot.
// Drawn rather than taken from the icon theme, whose calendars carry no badges.
class CalendarSymbols {
public:
    enum class Badge { checkmark, exclamationmark };

    CalendarSymbols() = delete;

    // "calendar.badge.checkmark", "calendar.badge.exclamationmark"
    static QIcon calendar(Badge badge, const QColor& color);
    // A 10 x 10 image of a circle in the color, inset by half a point from its edges.
    static QIcon colorDot(const QColor& color);
};

}  // namespace horlune
