#pragma once

#include <QString>

namespace horlune {

// Case- and diacritic-insensitive matching with no locale: "São" matches "sao",
// "Zürich" matches "zurich", "ß" matches "ss".
class TextFolding {
public:
    static QString fold(const QString& text);
    static bool contains(const QString& text, const QString& query);
};

}  // namespace horlune
