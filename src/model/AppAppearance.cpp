/*
 * Turns an appearance value into a fixed text for storage or a translated label for display, and
 * reads the stored text back.
 */
#include "AppAppearance.h"

#include <QCoreApplication>

namespace horlune {

QString AppAppearance::storedText(Value v) {
    switch (v) {
        case light:
            return QStringLiteral("light");
        case dark:
            return QStringLiteral("dark");
        // Leaves the switch, so that a value outside the enum also ends up as "system".
        case system:
            break;
    }
    return QStringLiteral("system");
}

QString AppAppearance::label(Value v) {
    switch (v) {
        case light:
            return QCoreApplication::translate("AppAppearance", "Light");
        case dark:
            return QCoreApplication::translate("AppAppearance", "Dark");
        case system:
            break;
    }
    return QCoreApplication::translate("AppAppearance", "System");
}

std::optional<AppAppearance::Value> AppAppearance::fromStoredText(const QString& text) {
    // Inverts storedText by trying each value. The comparison is case-sensitive: "dark" is found,
    // "Dark" is not.
    for (Value v : allCases()) {
        if (storedText(v) == text) return v;
    }
    return std::nullopt;
}

}  // namespace horlune
