#pragma once

#include <QStringList>

namespace horlune {

// How large the digital rows are drawn: one scale for names and times, shrunk in steps of
// 0.01 until every row fits the area, down to 0.21875; below that the list scrolls.
struct DigitalListLayout {
    double scale = 1.0;
    bool needsScrolling = false;

    static constexpr double kSmallestScale = 0.21875;

    // Text sizes in points at the scale.
    int nameSize() const { return nameSize(scale); }
    int timeSize() const { return timeSize(scale); }
    static int nameSize(double scale);
    static int timeSize(double scale);

    // Height of `rows` rows with their margins and dividers, and the width of a row whose
    // name has `nameLength` characters (at least 6 are reserved).
    static double neededHeight(double scale, int rows);
    static double neededWidth(double scale, int nameLength);

    // `longestNameLength` in user-perceived characters, see graphemeCount().
    static DigitalListLayout decide(int clockCount, int longestNameLength, double width, double height);
    static DigitalListLayout decide(const QStringList& displayNames, double width, double height);

    static int graphemeCount(const QString& text);

    bool operator==(const DigitalListLayout&) const = default;
};

}  // namespace horlune
