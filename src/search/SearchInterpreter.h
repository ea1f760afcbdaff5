#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "SearchResultID.h"
#include "model/City.h"
#include "platform/Instant.h"
#include "platform/TimeZone.h"

namespace horlune {

class PlaceDirectory;

// What the desktop's search asks of the clocks: a place or zone, as the city picker finds it
// ("tokyo", "mountain time", "cest"), or a time in a place ("9:30 tokyo", "noon in sydney").
// Anything else finds nothing.
class SearchInterpreter {
public:
    static constexpr qsizetype kMaxQueryLength = 100;
    // One letter matches half the world while the user is still typing; two are a name in
    // some scripts (東京) or a short one (LA).
    static constexpr qsizetype kMinimumPlaceQuery = 2;
    static constexpr qsizetype kMaxResults = 5;

    // Everything an answer reads from the host, read once per query.
    struct Context {
        Instant now = 0;
        TimeZone userZone;
        QList<City> clockCities;
        QString locale;
        // Where places are found; null: the catalog alone (while the whole directory is made).
        const PlaceDirectory* directory = nullptr;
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

    // "9:30 tokyo" is the next 9:30 there, within the coming 24 hours.
    static QList<SearchResultID> interpret(const QString& query, const Context& context);
    // The results of one answer, named so that no two read alike.
    static QList<Result> describe(const QList<SearchResultID>& ids, const Context& context);
    static Result describe(const SearchResultID& id, const Context& context);

    // "9:30 in tokyo" -> (9, 30) and "tokyo"; absent when the query does not start with a time
    // followed by a place.
    static std::optional<std::pair<std::pair<int, int>, QString>> splitTimeAndPlace(const QString& query);
    // The picker's places and zones for a query, at most `limit`; for an offset of hours and
    // minutes, which the picker lists only in whole hours, the zones that are at that offset now.
    static QList<City> findPlaces(const QString& query, const Context& context, qsizetype limit);
    // "utc+5:30", "GMT-3:30", "utc+0545" -> seconds east of UTC; absent for whole hours and
    // anything else.
    static std::optional<int> partHourOffset(const QString& query);
};

}  // namespace horlune
