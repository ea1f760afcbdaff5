#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "SearchResultId.h"
#include "model/City.h"
#include "platform/Instant.h"
#include "platform/TimeZone.h"

namespace horlune {

class GazetteerIndex;

// What the desktop's search asks of the clocks: a place or zone, as the city picker finds it
// ("tokyo", "mountain time", "cest"), or a time in a place ("9:30 tokyo", "noon in sydney").
// Anything else finds nothing.
class SearchInterpreter {
public:
    static constexpr qsizetype kMaxQueryLength = 100;
    // Fewer letters match half the catalog while the user is still typing.
    static constexpr qsizetype kMinimumPlaceQuery = 3;
    static constexpr qsizetype kMaxResults = 5;

    // Everything an answer reads from the host, read once per query.
    struct Context {
        Instant now = 0;
        TimeZone userZone;
        QList<City> clockCities;
        QString locale;
        // The gazetteer's places; null while they load, when only the catalog answers.
        const GazetteerIndex* places = nullptr;
        // False while the catalog of places and zones loads: the built-in cities answer.
        bool hasCatalog = true;
    };

    struct Result {
        QString id;
        QString name;
        QString description;
        // The result as one line, for the shells that copy it.
        QString clipboardText;
        // A place that is not among the clocks.
        bool canBeAdded = false;
        bool operator==(const Result&) const = default;
    };

    SearchInterpreter() = delete;

    static QList<SearchResultId> interpret(const QString& query, const Context& context);
    static Result describe(const SearchResultId& id, const Context& context);

    // "9:30 in tokyo" -> (9, 30) and "tokyo"; absent when the query does not start with a time
    // followed by a place.
    static std::optional<std::pair<std::pair<int, int>, QString>> splitTimeAndPlace(const QString& query);
    // The picker's cities, zones and places for a query, without repeats, at most `limit`;
    // for an offset of hours and minutes, which the picker lists only in whole hours, the
    // zones that are at that offset now.
    static QList<City> findPlaces(const QString& query, const Context& context, qsizetype limit);
    // "utc+5:30", "GMT-3:30", "utc+0545" -> seconds east of UTC; absent for whole hours and
    // anything else.
    static std::optional<int> partHourOffset(const QString& query);
};

}  // namespace horlune
