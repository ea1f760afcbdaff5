#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace horlune {

// Symbol names used across the windows ("clock", "chevron.left" ...) mapped to freedesktop
// icons of the desktop's theme, with our own drawings where the theme has none. Symbols are
// monochrome and tinted, so they read in light and dark alike.
class Symbols {
public:
    Symbols() = delete;

    static QIcon icon(const QString& symbol, const QColor& color);
    // The freedesktop name the symbol is looked up under; empty when we always draw it.
    static QString themeName(const QString& symbol);
};

}  // namespace horlune
