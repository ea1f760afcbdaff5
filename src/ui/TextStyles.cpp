#include "TextStyles.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

namespace horlune {

QFont TextStyles::body() {
    return QApplication::font();
}

QFont TextStyles::headline() {
    QFont f = body();
    f.setWeight(QFont::DemiBold);
    return f;
}

QFont TextStyles::subheadline() {
    QFont f = body();
    f.setPointSizeF(std::max(7.0, f.pointSizeF() - 1));
    return f;
}

QFont TextStyles::callout() {
    return subheadline();
}

QFont TextStyles::caption() {
    QFont f = body();
    f.setPointSizeF(std::max(7.0, f.pointSizeF() - 2));
    return f;
}

QFont TextStyles::caption2() {
    QFont f = body();
    // Never below 7 pt. An 11 pt body gives 8.5 pt here; a 9 pt body would give 6.5 and is held at
    // 7, the same as caption().
    f.setPointSizeF(std::max(7.0, f.pointSizeF() - 2.5));
    return f;
}

QFont TextStyles::withMonospacedDigits(QFont font) {
    // The desktop's sans fonts (Cantarell, DejaVu, Noto) already draw tabular digits, and
    // Qt 6.4 has no way to ask for the OpenType feature.
    return font;
}

QFont TextStyles::system(double size, QFont::Weight weight) {
    QFont f = body();
    // Whole pixels, at least 1, since Qt rejects a pixel size of zero: 12.5 becomes 13 and 0.3
    // becomes 1.
    f.setPixelSize(std::max(1, int(std::lround(size))));
    f.setWeight(weight);
    return f;
}

QColor TextStyles::secondary(const QPalette& palette) {
    QColor c = palette.color(QPalette::WindowText);
    c.setAlphaF(0.6);
    return c;
}

QColor TextStyles::tertiary(const QPalette& palette) {
    QColor c = palette.color(QPalette::WindowText);
    c.setAlphaF(0.4);
    return c;
}

void TextStyles::setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    // An equal palette set again is still resolved against the widget's class and propagated.
    if (palette.color(QPalette::WindowText) == color) return;
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QColor TextStyles::orange() {
    return QColor(255, 149, 0);
}
QColor TextStyles::yellow() {
    return QColor(255, 204, 0);
}

}  // namespace horlune
