#pragma once

namespace horlune {

// How the analog clocks share the window: up to four in one row, more in two or more rows of
// equal columns, each face as large as the area allows within 80 to 200 points.
struct AnalogGridLayout {
    int columnCount = 1;
    int rowCount = 1;
    double clockSize = 80;
    // The faces would shrink below 80 points; they keep that size and the area scrolls.
    bool needsScrolling = false;

    static AnalogGridLayout decide(int clockCount, double width, double height);

    bool operator==(const AnalogGridLayout&) const = default;
};

}  // namespace horlune
