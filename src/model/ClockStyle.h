#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace horlune {

class ClockStyle {
public:
    enum Value { analog, digital, planner };

    static QList<Value> allCases() { return {analog, digital, planner}; }
    static QString storedText(Value v);
    static QString label(Value v);
    // The label with the letter that chooses it in a menu.
    static QString menuLabel(Value v);
    // Absent for any text that is not one of the stored texts.
    static std::optional<Value> fromStoredText(const QString& text);
};

}  // namespace horlune
