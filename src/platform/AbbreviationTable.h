#pragma once

#include <QString>
#include <map>

namespace horlune {

// Common zone abbreviations, each mapped to the one zone that most users mean by it.
class AbbreviationTable {
public:
    static const std::map<QString, QString>& entries();
};

}  // namespace horlune
