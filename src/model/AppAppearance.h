#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace horlune {

class AppAppearance {
public:
    enum Value { system, light, dark };

    static QList<Value> allCases() { return {system, light, dark}; }
    static QString storedText(Value v);
    static QString label(Value v);
    // Absent for any text that is not one of the stored texts.
    static std::optional<Value> fromStoredText(const QString& text);
};

}  // namespace horlune
