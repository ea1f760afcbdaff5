#pragma once

#include <QString>
#include <optional>

#include "model/City.h"
#include "platform/Instant.h"
#include "time/RepeatedTimeChoice.h"

namespace horlune {

// What a search result stands for, carried in its id: the desktop's shell hands the id back
// to show the result, possibly to another process or much later, so it holds everything
// needed and nothing else. Ids come back from outside: parse() takes only what encoded()
// makes.
struct SearchResultID {
    enum class Kind { place, conversion };

    static constexpr qsizetype kMaxLength = 1024;
    static constexpr qsizetype kMaxFieldLength = 200;

    Kind kind = Kind::place;
    // Name, region and zone; no custom name.
    City place;
    // Conversion: the reading in the place's zone (a wall-clock value) and its occurrence.
    Instant wallClock = 0;
    RepeatedTimeChoice choice = RepeatedTimeChoice::first;

    bool operator==(const SearchResultID&) const = default;

    // "place/Asia%2FTokyo/Tokyo/Japan", "conversion/789123600/1/Asia%2FTokyo/Tokyo/Japan"
    QString encoded() const;
    // Absent unless the text is exactly such an id: known kind, whole-minute reading within
    // years 1900 to 2200, known zone, names of printable text within the length limits.
    static std::optional<SearchResultID> parse(const QString& text);
    // The instant the conversion shows.
    Instant instant() const;
};

}  // namespace horlune
