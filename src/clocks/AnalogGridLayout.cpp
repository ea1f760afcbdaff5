#include "AnalogGridLayout.h"

#include <algorithm>
#include <cmath>

namespace horlune {

namespace {
// Margins and gaps of the grid, and the height the labels under each face take.
constexpr double kHorizontalMargins = 64, kColumnGap = 28;
constexpr double kVerticalMargins = 48, kRowGap = 24, kLabelsHeight = 82;
// The face's inset within its column.
constexpr double kFaceInset = 8;
constexpr double kSmallest = 80, kLargest = 200;
}  // namespace

AnalogGridLayout AnalogGridLayout::decide(int clockCount, double width, double height) {
    const int m = std::max(clockCount, 1);
    AnalogGridLayout out;
    out.columnCount = clockCount <= 4 ? m : (m + 1) / 2;
    out.rowCount = (m + out.columnCount - 1) / out.columnCount;
    const int columns = out.columnCount, rows = out.rowCount;
    const double columnWidth = (width - kHorizontalMargins - kColumnGap * (columns - 1)) / columns;
    const double rowHeight = (height - kVerticalMargins - kRowGap * (rows - 1)) / rows - kLabelsHeight;
    const double x = std::min(columnWidth, rowHeight) - kFaceInset;
    out.clockSize = std::clamp(std::floor(x), kSmallest, kLargest);
    out.needsScrolling = x < kSmallest;
    return out;
}

}  // namespace horlune
