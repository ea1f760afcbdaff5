#include "ClockStyle.h"

#include <QCoreApplication>

namespace horlune {

QString ClockStyle::storedText(Value v) {
    return v == digital ? QStringLiteral("digital") : QStringLiteral("analog");
}

QString ClockStyle::label(Value v) {
    return v == digital ? QCoreApplication::translate("ClockStyle", "Digital")
                        : QCoreApplication::translate("ClockStyle", "Analog");
}

std::optional<ClockStyle::Value> ClockStyle::fromStoredText(const QString& text) {
    for (Value v : allCases()) {
        if (storedText(v) == text) return v;
    }
    return std::nullopt;
}

}  // namespace horlune
