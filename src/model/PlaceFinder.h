#pragma once

#include <QList>
#include <QString>

#include "City.h"
#include "Place.h"
#include "PlaceNames.h"

namespace horlune {

class PlaceDirectory;

// Finds the places a person means by what they type, best first: a name in any language
// ("münchen", "東京", "nyc"), with or without its state or country ("Portland, ME",
// "portland oregon", "london uk"), a zone's name or abbreviation ("pacific", "EST", "MEZ"),
// an offset ("utc+5"), or a state or country alone. A whole name comes before a name's start,
// that before a later word of a name, each by how much the place is meant (population, how
// widely it is known, the catalog's choice, the user's own country).
class PlaceFinder {
public:
    struct Found {
        qsizetype place;  // in the directory
        Place::Kind kind;
        City city;
        PlaceNames::Label label;
        bool operator==(const Found&) const = default;
    };

    PlaceFinder() = delete;

    // At most `limit` places, each once, labelled so that no two read alike. `locale` names
    // them and says the user's country.
    static QList<Found> find(const PlaceDirectory& directory, const QString& query, const QString& locale,
                             qsizetype limit);
    // Just the places, best first.
    static QList<qsizetype> rank(const PlaceDirectory& directory, const QString& query, const QString& locale,
                                 qsizetype limit);
};

}  // namespace horlune
