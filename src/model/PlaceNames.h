#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "City.h"
#include "Place.h"

namespace horlune {

class PlaceDirectory;

// Places named in the user's language: the city as ICU or the gazetteer's catalog of that
// language calls it (東京, München), its state and country likewise. English keeps the
// gazetteer's and the catalog's names, with the accents of the place's own language where the
// gazetteer dropped them (Kraków). Stored cities are named through the place they are; a city
// of no known place keeps its stored name and region.
class PlaceNames {
public:
    // What a list shows of one place: its name, and what tells it apart (state and country,
    // or a zone's description).
    struct Label {
        QString name;
        QString detail;
        bool operator==(const Label&) const = default;
    };

    PlaceNames() = delete;

    // A place's name; `accented` is the English name with its own language's accents.
    static QString name(const Place& place, const QString& locale, const QString& accented = {});
    static QString region(const Place& place, const QString& locale);
    static QString name(const PlaceDirectory& directory, qsizetype place, const QString& locale);
    // "Ontario, Canada"; a zone's "Time zone · e.g. Denver"; the state is left out where it
    // is the place's own name (Tokyo, Japan).
    static QString region(const PlaceDirectory& directory, qsizetype place, const QString& locale);
    // The labels of one answer, each different from every other: where two places would read
    // alike, their zones tell them apart.
    static QList<Label> labels(const PlaceDirectory& directory, const QList<qsizetype>& places,
                               const QString& locale);

    // A stored city's place name and region (never its custom name), remembered per locale;
    // through `directory` where one is given.
    static QString name(const City& city, const QString& locale, const PlaceDirectory* directory = nullptr);
    static QString region(const City& city, const QString& locale, const PlaceDirectory* directory = nullptr);
    // The place a stored city is, with the directory that holds it: the whole directory once
    // made, else the catalog, else the gazetteer's places of its zone.
    static std::optional<Place> placeOf(const City& city);

    // The shortest text that tells a city from the others of a list: its name, or its name
    // and region ("London, Ontario") where another of them has the same name.
    static QList<QString> distinctNames(const QList<City>& cities, const QString& locale,
                                        const PlaceDirectory* directory = nullptr);

    // Forgets what was remembered (tests that change the sources).
    static void clearCache();
};

}  // namespace horlune
