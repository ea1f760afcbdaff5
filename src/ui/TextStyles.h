#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace horlune {

// The few text styles the windows use, derived from the desktop's own font so they scale
// with it: headline (bold body), subheadline and callout (a step smaller), caption and
// caption 2 (smaller still), and the secondary and tertiary text colors.
class TextStyles {
public:
    TextStyles() = delete;

    static QFont body();
    static QFont headline();
    static QFont subheadline();
    static QFont callout();
    static QFont caption();
    static QFont caption2();
    // Proportional text with digits of equal width, for texts that change every second.
    static QFont withMonospacedDigits(QFont font);
    // The system font at a size in device-independent pixels (the window's unit) and a weight.
    static QFont system(double size, QFont::Weight weight);

    static QColor secondary(const QPalette& palette);
    static QColor tertiary(const QPalette& palette);
    // The accent used for the reference clock, the second hand and the conversion symbol.
    static QColor orange();
    static QColor yellow();

    // Gives a label or field its own text colour, kept over later palettes of its parents.
    static void setTextColor(QWidget* widget, const QColor& color);
};

}  // namespace horlune
