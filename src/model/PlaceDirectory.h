#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Place.h"
#include "PlaceIndex.h"
#include "TimeZoneCatalog.h"
#include "platform/Gazetteer.h"
#include "platform/GazetteerCatalogs.h"
#include "platform/LocaleNames.h"

namespace horlune {

// Every place the app knows, each once: the built-in cities, the cities that stand for the
// zones of the tz database's zone tables (never an old alias: "Asia/Calcutta" is no city of its
// own) and the gazetteer's places, merged where they are one place; then the zones by name and
// the fixed offsets. Each with its names in every language the gazetteer and ICU have, and
// the states and countries people qualify a place with. Built once, then read-only.
class PlaceDirectory {
public:
    // What a directory is made of; system() reads the host's, tests replace parts.
    struct Sources {
        QString locale;
        QList<Gazetteer::Place> gazetteer;
        // The gazetteer's catalogs: every (language, key, text). Unset: none.
        std::function<void(const GazetteerCatalogs::Visitor&)> catalogs;
        // Zone of the zone tables -> its country code.
        QHash<QString, QString> zoneCountries;
        // The zone of the tables an identifier links to ("Europe/Kiev" -> "Europe/Kyiv").
        std::function<QString(const QString& zone)> tableZone;
        QList<TimeZoneCatalog::Entry> zoneEntries;
        // A zone's name as the zone entries group it ("Mountain Time"), empty when none.
        std::function<QString(const QString& zone)> groupName;
        // ICU's exemplar cities and zone abbreviations in every locale, by ICU's zone ids.
        QList<std::pair<QString, QString>> exemplarCities;
        QList<LocaleNames::Abbreviation> zoneAbbreviations;
        // The abbreviations a zone's rules use (the tz database's).
        std::function<QStringList(const QString& zone)> ruleAbbreviations;

        // The host's: the catalog alone (the built-in cities, the zones' cities and the
        // zones), or with the gazetteer and its catalogs.
        static Sources system(const QString& locale, bool withGazetteer);
    };

    // A state ("CA.08") or a whole country ("CA").
    struct Region {
        QString countryCode;
        QString stateCode;
    };

    explicit PlaceDirectory(const Sources& sources);

    // The catalog alone, for the moments before the whole directory is made (a few
    // milliseconds to make).
    static const PlaceDirectory& catalog();
    // The whole directory; the first call makes it (a fraction of a second, tens of
    // megabytes), so make it off the main thread first (prepareInBackground).
    static const PlaceDirectory& full();
    // The whole directory once made; null before.
    static const PlaceDirectory* fullIfMade();
    // Makes the whole directory on a thread of the global pool.
    static void prepareInBackground();

    const QString& locale() const { return locale_; }
    qsizetype size() const { return places_.size(); }
    const Place& place(qsizetype i) const { return places_[i]; }
    const QList<Place>& places() const { return places_; }
    const PlaceIndex& names() const { return names_; }
    bool hasGazetteer() const { return hasGazetteer_; }

    // The place a stored city is: by its identity, told apart by its region where several
    // places share one ("Springfield|America/Chicago"); absent for a city of no known place.
    std::optional<qsizetype> find(const City& city) const;
    // The countries of a place: its own, or for a zone every country with a zone in it.
    QStringList countriesOf(qsizetype place) const;
    // The name of a place in its country's own language where it only adds accents to
    // the English one ("Kraków" for Krakow); empty otherwise.
    QString accentedName(qsizetype place) const { return accented_.value(quint32(place)); }

    // Regions that a text names ("on", "ontario", "UK", "Bayern"), with how well each matches.
    void findRegions(const PlaceIndex::Query& query,
                     const std::function<void(qsizetype region, PlaceIndex::Tier)>& hit) const;
    const Region& region(qsizetype i) const { return regions_[i]; }
    qsizetype regionCount() const { return qsizetype(regions_.size()); }
    // The region indices of a place: its country's and its state's (-1 where none).
    std::pair<qint32, qint32> regionsOf(qsizetype place) const {
        return {countryRegion_[place], stateRegion_[place]};
    }
    // The most important places of a region, best first.
    const QList<quint32>& placesIn(qsizetype region) const { return regionPlaces_[region]; }

    // The zones whose abbreviation this is in the directory's language or English ("EST"
    // is Eastern Time's in English, not Central Time's, though Indiana's Knox once used it).
    QList<quint32> zonesAbbreviatedHere(const QString& token) const {
        return localAbbreviations_.values(token);
    }

    // Bytes the index and tables hold, for benchmarks.
    qsizetype bytes() const;

private:
    struct Building;
    quint32 append(Building& b, Place p);
    void addGazetteerPlaces(Building& b);
    void addBuiltInCities(Building& b);
    void addZoneCities(Building& b);
    void addRegions(Building& b);
    void addCatalogNames(Building& b);
    void indexCityNames(Building& b);
    void addZones(Building& b);
    void rank(Building& b);
    qsizetype regionIndex(const QString& countryCode, const QString& stateCode);

    QString locale_;
    QList<Place> places_;
    PlaceIndex names_;
    bool hasGazetteer_ = false;
    // By the hash of their identity (checked on look-up), and the zones' cities by the names
    // their identifiers give them.
    QMultiHash<size_t, quint32> byID_;
    QHash<QString, quint32> byDerivedId_;
    QHash<quint32, QString> accented_;
    QHash<quint32, QStringList> zoneCountries_;
    QMultiHash<QString, quint32> localAbbreviations_;

    std::vector<Region> regions_;
    QHash<QString, qint32> regionByKey_;
    PlaceIndex regionNames_;
    std::vector<qint32> countryRegion_, stateRegion_;
    std::vector<QList<quint32>> regionPlaces_;
};

}  // namespace horlune
