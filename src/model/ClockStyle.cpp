/*
 * Turns the three clock styles into their stored text, their translated labels and back.
 * storedText and fromStoredText are a pair: reading goes through the same texts that writing uses.
 */
#include "ClockStyle.h"

#include <QCoreApplication>

namespace horlune {

// analog leaves the switch for the last return, so a value outside the enum is stored as "analog"
// too.
QString ClockStyle::storedText(Value v) {
    switch (v) {
        case digital:
            return QStringLiteral("digital");
        case planner:
            return QStringLiteral("planner");
        case analog:
            break;
    }
    return QStringLiteral("analog");
}

QString ClockStyle::label(Value v) {
    switch (v) {
        case digital:
            return QCoreApplication::translate("ClockStyle", "Digital");
        case planner:
            return QCoreApplication::translate("ClockStyle", "Planner");
        case analog:
            break;
    }
    return QCoreApplication::translate("ClockStyle", "Analog");
}

// The third argument sets these texts apart from the plain labels for translators; the ampersand
// marks the letter.
QString ClockStyle::menuLabel(Value v) {
    switch (v) {
        case digital:
            return QCoreApplication::translate("ClockStyle", "&Digital", "a menu item");
        case planner:
            return QCoreApplication::translate("ClockStyle", "&Planner", "a menu item");
        case analog:
            break;
    }
    return QCoreApplication::translate("ClockStyle", "&Analog", "a menu item");
}

// The comparison is exact: "digital" is found, "Digital" is not.
std::optional<ClockStyle::Value> ClockStyle::fromStoredText(const QString& text) {
    for (Value v : allCases()) {
        if (storedText(v) == text) return v;
    }
    return std::nullopt;
}

}  // namespace horlune
