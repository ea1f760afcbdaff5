#pragma once

#include <QString>
#include <optional>

#include "platform/Instant.h"

namespace horlune {

// What the window is showing; a conversion is written to Recent once this stays unchanged.
struct RecordKey {
    bool isConverting = false;
    Instant date = 0;
    std::optional<QString> cityID;
    double length = 0;

    bool operator==(const RecordKey&) const = default;
};

}  // namespace horlune
