/*
 * Finds the largest scale, tried downwards from 1.0, at which the estimated height and width of
 * the list fit the area. The estimates rest on constants and not on font metrics, so no font or
 * widget is needed. The overload taking names reduces them to a count and a longest length and
 * leaves the search to the other.
 */
#include "DigitalListLayout.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace horlune {

namespace {
constexpr int kSmallestText = 14;
constexpr double kLineHeight = 1.2;
// Relation and date lines above and below the name, with their spacing.
constexpr double kNameColumnExtra = 36;
// Row margins (10 above and below), list margins (12 and 12) and the 1-point dividers.
constexpr double kRowMargins = 20, kListMargins = 24, kDivider = 1;
constexpr int kShortestName = 6;
// Average glyph width of a name; the time is about three time-size digits wide.
constexpr double kNameCharacterWidth = 0.55, kTimeWidth = 3;
constexpr double kRowSideMargins = 72, kTimeGap = 4, kDayPeriodWidth = 1.4;
constexpr double kStep = 0.01;

int roundedAtLeastSmallest(double size) {
    return std::max(kSmallestText, int(std::round(size)));  // std::round: halves away from zero
}
}  // namespace

int DigitalListLayout::nameSize(double scale) {
    return roundedAtLeastSmallest(26 * scale);
}

int DigitalListLayout::timeSize(double scale) {
    return roundedAtLeastSmallest(64 * scale);
}

double DigitalListLayout::neededHeight(double scale, int rows) {
    const double n = nameSize(scale), t = timeSize(scale);
    // The taller side sets the row height. At scale 1 the name column needs 26 * 1.2 + 36 = 67.2
    // and the time 64 * 1.2 = 76.8, so two rows take (76.8 + 20) * 2 + 24 + 1 = 218.6.
    const double rowHeight = std::max(n * kLineHeight + kNameColumnExtra, t * kLineHeight);
    return (rowHeight + kRowMargins) * rows + kListMargins + kDivider * (rows - 1);
}

double DigitalListLayout::neededWidth(double scale, int nameLength) {
    const double n = nameSize(scale), t = timeSize(scale);
    const int c = std::max(nameLength, kShortestName);
    return n * kNameCharacterWidth * c + kRowSideMargins + t * kTimeWidth + kTimeGap + n * kDayPeriodWidth;
}

DigitalListLayout DigitalListLayout::decide(int clockCount, int longestNameLength, double width,
                                            double height) {
    // An empty list counts as one row, which keeps the number of dividers from going negative.
    const int rows = std::max(clockCount, 1);
    auto fits = [&](double s) {
        return neededHeight(s, rows) <= height && neededWidth(s, longestNameLength) <= width;
    };
    double s = 1.0;
    while (!fits(s) && s > kSmallestScale) s -= kStep;
    DigitalListLayout out;
    // The last step can go from about 0.22 to 0.21, below the limit. The clamp brings it back to
    // 0.21875, and the fit is then judged at the scale really used.
    out.scale = std::max(s, kSmallestScale);
    out.needsScrolling = !fits(out.scale);
    return out;
}

DigitalListLayout DigitalListLayout::decide(const QStringList& displayNames, double width, double height) {
    int longest = 0;
    for (const QString& name : displayNames) longest = std::max(longest, graphemeCount(name));
    return decide(int(displayNames.size()), longest, width, height);
}

int DigitalListLayout::graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // A letter followed by a combining accent counts once, though it is two code units; an empty
    // text gives 0.
    int count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

}  // namespace horlune
