/*
 * Turns places and stored cities into the name and region shown in a locale. The overloads taking
 * a Place pick among ICU, the gazetteer's catalogs and the stored text; those taking a directory
 * index hand its entry to them. A stored city given without a directory is first resolved by
 * placeOf(), and both the place and the resulting texts are kept in one cache for the whole
 * process, guarded by a single mutex. Keys record whether the whole directory existed, so results
 * from the small tables are not reused once it does.
 */
#include "PlaceNames.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <mutex>

#include "BuiltInPlaces.h"
#include "PlaceDirectory.h"
#include "platform/Gazetteer.h"
#include "platform/GazetteerCatalogs.h"
#include "platform/LocaleNames.h"
#include "platform/SystemContext.h"
#include "platform/TextFolding.h"
#include "platform/TimeZoneDatabase.h"
#include "platform/ZoneCountries.h"

namespace horlune {
namespace {

// Takes "en", "en_US" and "en-GB", but not a three-letter language code that begins with "en".
bool isEnglish(const QString& locale) {
    return locale.startsWith(QLatin1String("en")) && (locale.size() == 2 || !locale[2].isLetter());
}

// All three maps are guarded by lock. An empty optional in places is an answer too: the city is
// known to match no place and is not looked up again.
struct Cache {
    std::mutex lock;
    QHash<QString, QString> names, regions;
    // City identity and region -> its place, or none.
    QHash<QString, std::optional<Place>> places;
};

Cache& cache() {
    static Cache c;
    return c;
}

// Named once from the small tables, and again once the whole directory is made.
QString cacheKey(const City& city, const QString& locale) {
    return (PlaceDirectory::fullIfMade() ? u'F' : u'C') + locale + u'\n' + city.id() + u'\n' + city.region;
}

// A stored city of the gazetteer's, named by its zone's places: its name as stored, or as the
// locale's catalog named it when an older version stored the localized name.
std::optional<Place> gazetteerPlace(const City& city, const QString& locale) {
    const QList<Gazetteer::Place> inZone = Gazetteer::placesInZone(city.timeZoneIdentifier);
    const GettextCatalog* catalog = GazetteerCatalogs::shared().forLocale(locale);
    const Gazetteer::Place* best = nullptr;
    int bestScore = 0;
    for (const Gazetteer::Place& g : inZone) {
        const bool named = g.name == city.name || (catalog && catalog->text(g.id) == city.name);
        if (!named) continue;
        const QString state = catalog ? catalog->text(g.countryCode + u'.' + g.stateCode) : QString();
        // A matching name scores 1, and a region that mentions the state adds 2, so the right
        // state beats a larger population: a small London with region "Ontario, Canada" scores 3
        // against 1. Population only breaks ties.
        const int score =
            1 + (city.region.contains(g.state) || (!state.isEmpty() && city.region.contains(state)) ? 2 : 0);
        if (score > bestScore || (score == bestScore && best && g.population > best->population)) {
            best = &g;
            bestScore = score;
        }
    }
    if (!best) return std::nullopt;
    Place p;
    p.city = city;
    p.geonameID = best->id;
    p.countryCode = best->countryCode;
    p.stateCode = best->stateCode;
    p.state = best->state;
    p.population = best->population;
    // The accents of the place's own language, as the whole directory has them.
    if (const GettextCatalog* own =
            GazetteerCatalogs::shared().forLocale(LocaleNames::likelyLanguage(p.countryCode)))
        if (const QString accented = own->text(p.geonameID);
            !accented.isEmpty() && TextFolding::fold(accented) == TextFolding::fold(city.name))
            p.city.name = accented;
    return p;
}

}  // namespace

QString PlaceNames::name(const Place& place, const QString& locale, const QString& accented) {
    if (place.kind == Place::Kind::offset) return place.city.name;
    if (place.kind == Place::Kind::zone) {
        const auto zone = TimeZoneDatabase::shared().zone(place.city.timeZoneIdentifier);
        std::optional<QString> name = zone ? zone->genericName(locale) : std::nullopt;
        if (!name && zone) name = zone->locationName(locale);
        return name.value_or(place.city.name);
    }
    if (!isEnglish(locale)) {
        // A zone's city goes by the locale's exemplar city first, and the catalog is asked only
        // when there is none. If both fail, the English rules below apply to other languages too.
        if (place.isZoneCity)
            if (QString city = LocaleNames::exemplarCity(place.city.timeZoneIdentifier, locale);
                !city.isEmpty())
                return city;
        if (!place.geonameID.isEmpty())
            if (const GettextCatalog* catalog = GazetteerCatalogs::shared().forLocale(locale))
                if (QString name = catalog->text(place.geonameID); !name.isEmpty()) return name;
    }
    if (!accented.isEmpty()) return accented;
    // ICU's English may keep accents that a zone's identifier cannot (Bogotá for Bogota).
    auto isAscii = [](const QString& s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
    };
    // Taken only when it has something beyond ASCII and folds to the stored name, so a differently
    // spelt ICU name never replaces the stored one.
    if (place.isZoneCity && isAscii(place.city.name))
        if (QString city = LocaleNames::exemplarCity(place.city.timeZoneIdentifier, QStringLiteral("en"));
            !isAscii(city) && TextFolding::fold(city) == TextFolding::fold(place.city.name))
            return city;
    return place.city.name;
}

QString PlaceNames::region(const Place& place, const QString& locale) {
    if (place.kind == Place::Kind::offset) return place.city.region;
    if (place.kind == Place::Kind::zone) {
        const QString example = LocaleNames::exemplarCity(place.city.timeZoneIdentifier, locale);
        //: %1 a city in the zone
        return example.isEmpty()
                   ? QCoreApplication::translate("TimeZoneCatalog", "Time zone")
                   : QCoreApplication::translate("TimeZoneCatalog", "Time zone \u00b7 e.g. %1").arg(example);
    }
    if (place.countryCode.isEmpty()) return place.city.region;
    const GettextCatalog* catalog =
        isEnglish(locale) ? nullptr : GazetteerCatalogs::shared().forLocale(locale);
    QString state = place.state;
    if (catalog && !place.stateCode.isEmpty())
        if (QString local = catalog->text(place.countryCode + u'.' + place.stateCode); !local.isEmpty())
            state = local;
    QString country = LocaleNames::countryName(place.countryCode, locale);
    if (country.isEmpty()) country = place.city.region;
    // The accented form can be left out, since this name is only compared folded.
    const QString own = name(place, locale);
    QStringList parts;
    // "Tokyo, Tokyo, Japan", "東京, 東京都, 日本" and "Singapore, Singapore" say nothing twice.
    const QString foldedState = TextFolding::fold(state), foldedName = TextFolding::fold(own);
    // Checked both ways round: Quebec City in Quebec drops the state because the name begins with
    // it, 東京 in 東京都 because the state begins with the name. If the country repeats the name too,
    // the region is empty.
    if (!state.isEmpty() && !foldedState.startsWith(foldedName) && !foldedName.startsWith(foldedState) &&
        state != country)
        parts << state;
    if (!country.isEmpty() && TextFolding::fold(country) != TextFolding::fold(own)) parts << country;
    return parts.join(
        QCoreApplication::translate("PlaceNames", ", ", "between the parts of a region: Ontario, Canada"));
}

QString PlaceNames::name(const PlaceDirectory& directory, qsizetype place, const QString& locale) {
    return name(directory.place(place), locale, directory.accentedName(place));
}

QString PlaceNames::region(const PlaceDirectory& directory, qsizetype place, const QString& locale) {
    return region(directory.place(place), locale);
}

QList<PlaceNames::Label> PlaceNames::labels(const PlaceDirectory& directory, const QList<qsizetype>& places,
                                            const QString& locale) {
    QList<Label> out;
    for (qsizetype i : places) out.append({name(directory, i, locale), region(directory, i, locale)});
    // Two places that still read alike (same name, state and country) differ in their zone;
    // those of one zone are one place to whoever wants its time.
    for (qsizetype i = 0; i < out.size(); ++i) {
        // Only the later of two like labels gets the zone; the first stays short. Of three alike
        // in zones A, A and B, the third alone is changed.
        for (qsizetype j = i + 1; j < out.size(); ++j) {
            const QString zone = directory.place(places[j]).city.timeZoneIdentifier;
            if (out[j] != out[i] || zone == directory.place(places[i]).city.timeZoneIdentifier) continue;
            const auto z = TimeZoneDatabase::shared().zone(zone);
            const QString zoneName = z ? z->genericName(locale).value_or(zone) : zone;
            out[j].detail =
                out[j].detail.isEmpty() ? zoneName : out[j].detail + QStringLiteral(" \u00b7 ") + zoneName;
        }
    }
    return out;
}

namespace {

// Without the whole directory: the built-in cities, the zones' cities, the zones and offsets
// are known from small tables; the gazetteer's places from their zone's.
std::optional<Place> placeWithoutDirectory(const City& city) {
    const QString& zone = city.timeZoneIdentifier;
    const QString folded = TextFolding::fold(city.name);
    const QString english = LocaleNames::exemplarCity(zone, QStringLiteral("en"));
    const auto derived = City::cityForZoneIdentifier(zone);
    // Either source may match, because ICU's English name and the one derived from the identifier
    // can differ.
    const bool standsForZone = (!english.isEmpty() && TextFolding::fold(english) == folded) ||
                               (derived && TextFolding::fold(derived->name) == folded);
    Place p;
    p.city = city;
    // These rows come before the plain zone city because they also carry the geonameID that name()
    // needs to ask a catalog.
    for (const BuiltInPlaces::Row& row : BuiltInPlaces::rows()) {
        // Also as an older version stored it, by its identifier's name (Sao Paulo).
        if (row.timeZoneIdentifier == zone &&
            (row.name == city.name || TextFolding::fold(row.name) == folded)) {
            if (row.name != city.name) p.city.name = row.name;
            p.geonameID = row.geonameID;
            p.countryCode = row.countryCode;
            p.isBuiltIn = true;
            p.isZoneCity = standsForZone;
            return p;
        }
    }
    if (standsForZone) {
        p.countryCode = ZoneCountries::shared().country(zone).value_or(QString());
        p.isZoneCity = true;
        return p;
    }
    if (zone == QLatin1String("UTC") || zone.startsWith(QLatin1String("Etc/GMT"))) {
        p.kind = Place::Kind::offset;
        return p;
    }
    if (const auto z = TimeZoneDatabase::shared().zone(zone)) {
        for (const QString& locale : {SystemContext::current().localeName(), QStringLiteral("en")}) {
            // The stored name counts as a zone's if it is the zone's name in the current locale or
            // in English. The location name is tried only where there is no generic one, and an
            // empty optional never equals the stored name.
            auto generic = z->genericName(locale);
            if (!generic) generic = z->locationName(locale);
            if (generic == city.name) {
                p.kind = Place::Kind::zone;
                return p;
            }
        }
    }
    return gazetteerPlace(city, SystemContext::current().localeName());
}

}  // namespace

std::optional<Place> PlaceNames::placeOf(const City& city) {
    // Read once, so that the key and the look-up below agree even if the directory is finished
    // meanwhile.
    const PlaceDirectory* full = PlaceDirectory::fullIfMade();
    const QString key = (full ? u'F' : u'C') + city.id() + u'\n' + city.region;
    Cache& c = cache();
    {
        // The lock is released before the look-up; two threads may then do the same work, and the
        // later insert replaces the earlier.
        std::lock_guard guard(c.lock);
        if (auto it = c.places.constFind(key); it != c.places.cend()) return *it;
    }
    std::optional<Place> found;
    if (full) {
        if (const auto i = full->find(city)) {
            found = full->place(*i);
            // Named as stored, with the accents of its own language where the gazetteer had none.
            const QString accented = full->accentedName(*i);
            // The directory supplies the identity and country, while the stored city keeps its own
            // fields. The accent is added only where the stored name is the directory's own.
            found->city = city;
            if (!accented.isEmpty() && city.name == full->place(*i).city.name) found->city.name = accented;
        }
    } else {
        found = placeWithoutDirectory(city);
    }
    // A built-in city is named by its country, as it always was, with or without the whole
    // directory at hand.
    if (found && found->isBuiltIn) {
        // Both must go: region() would use a remaining stateCode to bring the state back from the
        // catalog.
        found->state.clear();
        found->stateCode.clear();
    }
    std::lock_guard guard(c.lock);
    c.places.insert(key, found);
    return found;
}

QString PlaceNames::name(const City& city, const QString& locale, const PlaceDirectory* directory) {
    // A given directory answers directly, and the cache is neither read nor filled; a city it does
    // not hold keeps its stored name.
    if (directory) {
        const auto i = directory->find(city);
        return i ? name(*directory, *i, locale) : city.name;
    }
    const QString key = cacheKey(city, locale);
    {
        std::lock_guard guard(cache().lock);
        if (auto it = cache().names.constFind(key); it != cache().names.cend()) return *it;
    }
    // Must run outside the lock: placeOf() takes the same mutex, which is not recursive, and would
    // hang.
    const auto place = placeOf(city);
    const QString out = place ? name(*place, locale) : city.name;
    std::lock_guard guard(cache().lock);
    cache().names.insert(key, out);
    return out;
}

QString PlaceNames::region(const City& city, const QString& locale, const PlaceDirectory* directory) {
    if (directory) {
        const auto i = directory->find(city);
        return i ? region(*directory, *i, locale) : city.region;
    }
    const QString key = cacheKey(city, locale);
    {
        std::lock_guard guard(cache().lock);
        if (auto it = cache().regions.constFind(key); it != cache().regions.cend()) return *it;
    }
    // Unlocked here for the same reason as in name(). An empty region is remembered like any other
    // text.
    const auto place = placeOf(city);
    const QString out = place ? region(*place, locale) : city.region;
    std::lock_guard guard(cache().lock);
    cache().regions.insert(key, out);
    return out;
}

QList<QString> PlaceNames::distinctNames(const QList<City>& cities, const QString& locale,
                                         const PlaceDirectory* directory) {
    QList<QString> out;
    for (const City& c : cities) out.append(c.customName ? *c.customName : name(c, locale, directory));
    // Named alike by another place of the list: said with the region.
    std::vector<bool> shared(size_t(cities.size()), false);
    // All matches are marked before a name is changed; otherwise the first London, once
    // lengthened, would no longer match the second. Two entries with equal id and region do not
    // mark each other, as a region could not tell them apart.
    for (qsizetype i = 0; i < cities.size(); ++i)
        for (qsizetype j = 0; j < cities.size(); ++j)
            if (j != i && out[j] == out[i] &&
                (cities[j].id() != cities[i].id() || cities[j].region != cities[i].region))
                shared[size_t(i)] = true;
    // Both texts go into one arg() call, so a %2 inside a name is not taken for a placeholder. A
    // city without a region keeps its plain name.
    for (qsizetype i = 0; i < cities.size(); ++i)
        if (shared[size_t(i)])
            if (const QString r = region(cities[i], locale, directory); !r.isEmpty())
                out[i] = QCoreApplication::translate("PlaceNames", "%1, %2",
                                                     "a place and its region: London, Ontario")
                             .arg(out[i], r);
    return out;
}

void PlaceNames::clearCache() {
    // Names and regions are derived from places, so the three are emptied together under one lock.
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    c.names.clear();
    c.regions.clear();
    c.places.clear();
}

}  // namespace horlune
