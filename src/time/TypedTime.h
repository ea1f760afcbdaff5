#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace horlune {

// The times a person types: the converter's digits and, in a search, the usual clock forms.
class TypedTime {
public:
    TypedTime() = delete;

    // "9" 09:00, "930" 09:30, "2359" 23:59; nothing for "24", "960", "2400" or non-digits.
    static std::optional<std::pair<int, int>> parseDigits(const QString& text);
    // parseDigits' forms and "9:30", "09:30", "9h30", "21h", "9am", "9:30 pm", "930p.m.", "noon",
    // "midnight"; ignoring case. A day period needs an hour from 1 to 12.
    static std::optional<std::pair<int, int>> parse(const QString& text);
};

}  // namespace horlune
