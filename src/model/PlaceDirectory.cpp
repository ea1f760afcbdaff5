/*
 * Builds a searchable directory of cities, time zones and UTC offsets from the gazetteer, the
 * built-in cities and the zone tables. The constructor runs its steps in a fixed order over a
 * shared Building: cities first, then their regions and names, then zones and offsets, and last
 * the ranking. A place's position in places_ is its number in every index and map, so places are
 * appended and changed in place but never moved or removed. Afterwards find() matches a stored
 * City to its place. catalog() and full() each hold one directory for the life of the process,
 * without and with the gazetteer.
 */
#include "PlaceDirectory.h"

#include <malloc.h>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "BuiltInPlaces.h"
#include "OwnPlaceNames.h"
#include "platform/LocaleNames.h"
#include "platform/SystemContext.h"
#include "platform/TextFolding.h"
#include "platform/TimeZoneDatabase.h"
#include "platform/ZoneCountries.h"

namespace horlune {
namespace {

// The empty check is needed because all_of is true for an empty range. addCatalogNames tells a
// place's key from a region's by this shape.
bool isGeonameID(const QString& key) {
    return !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) { return c.isDigit(); });
}

bool isCountryKey(const QString& key) {
    return key.size() == 2 && key[0].isUpper() && key[1].isUpper();
}

// "State of Maine" is Maine, "Canton of St. Gallen" St. Gallen, as people write them.
QString plainStateName(const QString& state) {
    // Only the first prefix that matches is taken off.
    for (const char* prefix : {"State of ", "Province of ", "Canton of ", "Republic of ", "Region of "})
        if (state.startsWith(QLatin1String(prefix))) return state.mid(qsizetype(qstrlen(prefix)));
    return state;
}

// The gazetteer writes some countries its own way ("United States of America"); ICU's
// English is what the rest of the desktop says.
QString englishCountry(const QString& code, const QString& fallback) {
    // One cache for each thread, so no lock is needed. An empty answer is cached as well, and the
    // caller's fallback then applies on each call.
    thread_local QHash<QString, QString> names;
    auto it = names.find(code);
    if (it == names.end())
        it = names.insert(code,
                          code.isEmpty() ? QString() : LocaleNames::countryName(code, QStringLiteral("en")));
    return it->isEmpty() ? fallback : *it;
}

// Leaves out a part that is empty, equals the name or repeats: Luxembourg in the state Luxembourg
// in Luxembourg gets an empty region, while Lyon would keep both its state and its country.
QString joinedRegion(const QString& name, const QString& state, const QString& country) {
    QStringList parts;
    for (const QString& part : {state, country})
        if (!part.isEmpty() && part != name && !parts.contains(part)) parts.append(part);
    return parts.join(QStringLiteral(", "));
}

bool isTokenKeyword(const QString& keyword) {
    // Identifiers ("America/Denver") and offset forms ("GMT+5", "UTC+0") are typed whole or
    // from their start; abbreviations only whole.
    return keyword.contains(u'/') || keyword.contains(u'+') || keyword.contains(u'-') ||
           keyword.contains(QChar(0x2212)) || keyword == QLatin1String("GMT") ||
           keyword == QLatin1String("UTC");
}

}  // namespace

// Gathers the inputs for a directory. With the gazetteer come its catalogs and the zone cities and
// abbreviations of every language; without it those are read for the locale and English only,
// which keeps the small directory cheap. The functions stored here query the shared databases when
// they are called.
PlaceDirectory::Sources PlaceDirectory::Sources::system(const QString& locale, bool withGazetteer) {
    Sources s;
    s.locale = locale;
    const ZoneCountries& countries = ZoneCountries::shared();
    // Relies on every zone that zones() lists having a country, as the result is dereferenced
    // directly.
    for (const QString& zone : countries.zones()) s.zoneCountries.insert(zone, *countries.country(zone));
    s.tableZone = [](const QString& zone) { return ZoneCountries::shared().tableZone(zone); };
    const TimeZoneDatabase& db = TimeZoneDatabase::shared();
    // The catalog's own entries are named in the locale of the process's first call.
    s.zoneEntries = TimeZoneCatalog::genericNameEntries(db, db.knownIdentifiers(), locale) +
                    TimeZoneCatalog::offsetEntries();
    // Gives the generic name, else the location name, else an empty text. It must use the locale
    // of zoneEntries, because addZones looks the result up among the names of those entries. The
    // locale is captured by value since the function outlives this call.
    s.groupName = [locale](const QString& zone) {
        const auto z = TimeZoneDatabase::shared().zone(zone);
        if (!z) return QString();
        auto name = z->genericName(locale);
        if (!name) name = z->locationName(locale);
        return name.value_or(QString());
    };
    s.ruleAbbreviations = [](const QString& zone) { return TimeZoneDatabase::shared().abbreviations(zone); };
    if (withGazetteer) {
        s.gazetteer = Gazetteer::allPlaces();
        s.catalogs = [](const GazetteerCatalogs::Visitor& each) {
            GazetteerCatalogs::shared().visitAll(each);
        };
        s.exemplarCities = LocaleNames::exemplarCitiesEverywhere();
        s.zoneAbbreviations = LocaleNames::zoneAbbreviations();
    } else {
        for (const QString& zone : s.zoneCountries.keys()) {
            // Names are filed under ICU's identifier, the one addZoneCities looks them up by.
            const QString icu = LocaleNames::canonicalID(zone);
            for (const QString& l : {locale, QStringLiteral("en")})
                if (const QString city = LocaleNames::exemplarCity(zone, l); !city.isEmpty())
                    s.exemplarCities.append({icu, city});
        }
        // Cuts the locale down to its language: "pt_BR" gives "pt", "ca_ES@valencia" gives "ca".
        const QString language = locale.section(u'_', 0, 0).section(u'@', 0, 0);
        s.zoneAbbreviations = LocaleNames::zoneAbbreviations({language, QStringLiteral("en")});
    }
    return s;
}

// Finds a region or makes it. A country's key is its code alone, "CA", and a state's is both
// codes, "CA.08", the form the catalogs use too. The number returned is the position in regions_
// and also the region's number in regionNames_.
qsizetype PlaceDirectory::regionIndex(const QString& countryCode, const QString& stateCode) {
    const QString key = stateCode.isEmpty() ? countryCode : countryCode + u'.' + stateCode;
    if (auto it = regionByKey_.constFind(key); it != regionByKey_.cend()) return *it;
    regions_.push_back({countryCode, stateCode});
    const qint32 i = qint32(regions_.size() - 1);
    regionByKey_.insert(key, i);
    return i;
}

namespace {

// German writes ä, ö and ü as ae, oe and ue where it has no umlauts: "muenchen".
QString withoutUmlauts(const QString& name) {
    // Works on text that is not folded yet, in both cases: "Zürich" gives "Zuerich". A name
    // without umlauts comes back equal, which the caller uses to skip it.
    QString out = name;
    out.replace(QChar(0xe4), QStringLiteral("ae")).replace(QChar(0xf6), QStringLiteral("oe"));
    out.replace(QChar(0xfc), QStringLiteral("ue")).replace(QChar(0xc4), QStringLiteral("Ae"));
    out.replace(QChar(0xd6), QStringLiteral("Oe")).replace(QChar(0xdc), QStringLiteral("Ue"));
    return out;
}

// Zones that are UTC itself by another name: the offset entry UTC stands for them.
bool isUniversalZone(const QString& zone) {
    static const QStringList names = {QStringLiteral("UTC"),           QStringLiteral("UCT"),
                                      QStringLiteral("Universal"),     QStringLiteral("Zulu"),
                                      QStringLiteral("Etc/UTC"),       QStringLiteral("Etc/UCT"),
                                      QStringLiteral("Etc/Universal"), QStringLiteral("Etc/Zulu")};
    return names.contains(zone);
}

// The offset forms people type besides the entry's own: "UTC+05:00", "UTC+5:00", "GMT+05".
QStringList offsetForms(const QString& name) {
    // "UTC" alone has no sign and hours, so it gets no further forms.
    if (name.size() < 5) return {};
    // The sign is copied just as the entry writes it, and the hours are read without it, so they
    // are not negative.
    const QString sign = name.mid(3, 1);
    const int hours = name.mid(4).toInt();
    QStringList out;
    for (const char* prefix : {"UTC", "GMT"}) {
        const QString p = QLatin1String(prefix) + sign;
        // For "UTC+5" the four forms are "UTC+5:00", "UTC+05:00", "UTC+05" and "UTC+0500"; the
        // second pass gives the same with GMT.
        out << p + QString::number(hours) + QStringLiteral(":00")
            << p + QStringLiteral("%1:00").arg(hours, 2, 10, QLatin1Char('0'))
            << p + QStringLiteral("%1").arg(hours, 2, 10, QLatin1Char('0'))
            << p + QStringLiteral("%1").arg(hours * 100, 4, 10, QLatin1Char('0'));
    }
    return out;
}

// Names in fewer languages than this are weak: the Sardinian name of Alexandria starts with
// "Lis", one language calls Hong Kong "Victoria".
constexpr int kStrongLanguages = 3;

}  // namespace

// What the steps of making a directory share, and drop when it is made.
struct PlaceDirectory::Building {
    explicit Building(const Sources& sources) : s(sources) {}

    // Brings different identifiers of one zone to the one the tables use, so that they meet under
    // one key in byZone. Without a function the identifier stands as it is.
    QString tableZone(const QString& zone) const { return s.tableZone ? s.tableZone(zone) : zone; }

    // Each city's names before they go to the index, each text once with the number of
    // languages that use it; folded once, at the end (most repeat: "Berlin" in sixty languages).
    struct Name {
        // The text as the source writes it, not folded.
        QString text;
        int languages = 0;
        bool strong = false;
    };
    // Adds a name to a place or strengthens the one already there. Once strong, a name stays
    // strong whatever later calls say. An empty text is ignored, so callers may pass names that
    // were not found.
    void name(quint32 place, const QString& text, bool strong, bool inLanguage = false) {
        if (text.isEmpty()) return;
        // The list grows only as far as the last place named, so it can be shorter than places_;
        // indexCityNames checks for that.
        if (names.size() <= place) names.resize(place + 1);
        std::vector<Name>& mine = names[place];
        auto it = std::find_if(mine.begin(), mine.end(), [&](const Name& n) { return n.text == text; });
        if (it == mine.end()) it = mine.insert(mine.end(), {text, 0, false});
        it->strong = it->strong || strong;
        if (inLanguage) ++it->languages;
    }

    // A reference, so the sources must outlive the building.
    const Sources& s;
    QHash<QString, quint32> byGeonameID;
    QMultiHash<QString, quint32> byZone;  // by the zone of the tables
    std::vector<std::vector<Name>> names;
    // For each city, the bare languages that name it; rank turns the size into fame.
    std::vector<QSet<QString>> languagesOf;
    QStringList zones;  // of the tables, sorted
    // Places below this number are cities; zones and offsets come after them.
    qsizetype cityCount = 0;
    // The zones' entries, by name and by every zone of the tables they hold.
    QHash<QString, qsizetype> entryByName, entryByZone;
};

// The order of the steps matters. Built-in cities and zone cities look for places already added,
// regions and catalog names need the full set of cities, and rank needs the entries that addZones
// files by zone.
PlaceDirectory::PlaceDirectory(const Sources& s) : locale_(s.locale), hasGazetteer_(!s.gazetteer.isEmpty()) {
    Building b(s);
    b.zones = s.zoneCountries.keys();
    // A hash has no stable order; sorting gives the added zone cities the same order in every run.
    std::sort(b.zones.begin(), b.zones.end());
    addGazetteerPlaces(b);
    addBuiltInCities(b);
    addZoneCities(b);
    b.cityCount = places_.size();
    // Filled only now because addBuiltInCities replaces the city of existing places, and their ids
    // with it. The key is a hash of the id, so find compares the ids themselves.
    for (qsizetype i = 0; i < b.cityCount; ++i) byID_.insert(qHash(places_[i].city.id()), quint32(i));
    addRegions(b);
    addCatalogNames(b);
    indexCityNames(b);
    addZones(b);
    rank(b);
    // Comes after the last step that adds names.
    names_.finish();
    regionNames_.finish();
}

// Adds a city and files it by GeoNames id, if it has one, and by zone. The filing reads p, so it
// has to come before the move.
quint32 PlaceDirectory::append(Building& b, Place p) {
    const quint32 i = quint32(places_.size());
    if (!p.geonameID.isEmpty()) b.byGeonameID.insert(p.geonameID, i);
    b.byZone.insert(b.tableZone(p.city.timeZoneIdentifier), i);
    places_.append(std::move(p));
    return i;
}

void PlaceDirectory::addGazetteerPlaces(Building& b) {
    // Each with its state and country in English; the texts many places share are kept once.
    QSet<QString> shared;
    // Returns the set's own copy of an equal text. QString shares its data, so thousands of places
    // in one state hold a single buffer.
    auto once = [&shared](const QString& text) { return *shared.insert(text); };
    // Leaves room for the places that later steps append.
    places_.reserve(b.s.gazetteer.size() + 400);
    for (const Gazetteer::Place& g : b.s.gazetteer) {
        // A place without a zone or a name cannot become a clock. Of records with one id the first
        // is kept; records without an id are not taken for repeats, since an empty id is never
        // filed.
        if (g.timeZoneIdentifier.isEmpty() || g.name.isEmpty() || b.byGeonameID.contains(g.id)) continue;
        Place p;
        p.geonameID = g.id;
        p.countryCode = once(g.countryCode);
        p.stateCode = once(g.stateCode);
        p.state = once(plainStateName(g.state));
        p.population = g.population;
        // Uses the shortened state, so that the region contains p.state, which find looks for.
        const QString region = joinedRegion(g.name, p.state, englishCountry(g.countryCode, g.country));
        p.city = City(g.name, once(region), once(g.timeZoneIdentifier));
        b.name(append(b, std::move(p)), g.name, true);
    }
}

void PlaceDirectory::addBuiltInCities(Building& b) {
    // The gazetteer's place a built-in city is takes the built-in record.
    const QList<City>& builtIns = City::builtInCities();
    // Rows and built-in cities run in parallel: row r describes builtIns[r].
    for (qsizetype r = 0; r < BuiltInPlaces::rows().size(); ++r) {
        const BuiltInPlaces::Row& row = BuiltInPlaces::rows()[r];
        if (auto it = b.byGeonameID.constFind(row.geonameID);
            !row.geonameID.isEmpty() && it != b.byGeonameID.cend()) {
            Place& p = places_[*it];
            // The built-in city may have another zone, so the place is taken out under the old one
            // before the city is replaced and filed again afterwards. Otherwise addZoneCities
            // would look for it in the wrong zone.
            b.byZone.remove(b.tableZone(p.city.timeZoneIdentifier), *it);
            p.city = builtIns[r];
            p.isBuiltIn = true;
            b.byZone.insert(b.tableZone(p.city.timeZoneIdentifier), *it);
            // The gazetteer's own name was added earlier and stays, so both names find the place.
            b.name(*it, p.city.name, true);
        } else {
            // Without a gazetteer record the place has no state and a population of 0.
            Place p;
            p.geonameID = row.geonameID;
            p.countryCode = row.countryCode;
            p.city = builtIns[r];
            p.isBuiltIn = true;
            b.name(append(b, std::move(p)), builtIns[r].name, true);
        }
    }
}

void PlaceDirectory::addZoneCities(Building& b) {
    // The city that stands for a zone is the gazetteer's place of that name in that zone where
    // it has one, else a place of its own.
    QHash<QString, QStringList> exemplars;  // ICU zone -> names
    for (const auto& [zone, text] : b.s.exemplarCities) exemplars[zone].append(text);
    for (const QString& zone : std::as_const(b.zones)) {
        // A zone whose identifier gives no city is passed over.
        const auto derived = City::cityForZoneIdentifier(zone);
        if (!derived) continue;
        const QString english = LocaleNames::exemplarCity(zone, QStringLiteral("en"));
        // Either the name from the identifier or ICU's English name will do, compared without
        // regard to differences that folding removes.
        QSet<QString> folded{TextFolding::fold(derived->name)};
        if (!english.isEmpty()) folded.insert(TextFolding::fold(english));
        std::optional<quint32> found;
        // Entries with an equal key stand next to each other in the hash, so the walk ends at the
        // first other key.
        for (auto it = b.byZone.constFind(zone); it != b.byZone.cend() && it.key() == zone; ++it) {
            const Place& p = places_[*it];
            if (!folded.contains(TextFolding::fold(p.city.name))) continue;
            // A built-in place wins first, then the larger population: a built-in one with 0
            // people beats a gazetteer one with 5 million.
            if (!found || p.isBuiltIn > places_[*found].isBuiltIn ||
                (p.isBuiltIn == places_[*found].isBuiltIn && p.population > places_[*found].population))
                found = *it;
        }
        // The new place has its country as region, and no state or population.
        if (!found) {
            const QString country = b.s.zoneCountries.value(zone);
            Place p;
            p.countryCode = country;
            p.city = City(derived->name, englishCountry(country, QString()), zone);
            found = append(b, std::move(p));
        }
        places_[*found].isZoneCity = true;
        // Files of older versions stored it by the name its identifier gives.
        byDerivedId_.insert(derived->id(), *found);
        // These names are strong even if a single language uses them, because they name the city
        // that stands for the zone.
        b.name(*found, derived->name, true);
        b.name(*found, english, true);
        for (const QString& text : exemplars.value(LocaleNames::canonicalID(zone)))
            b.name(*found, text, true);
    }
    // Runs after all cities are filed by id. An alias whose place is not in this directory is
    // skipped, as happens for many when there is no gazetteer.
    for (const OwnPlaceNames::PlaceAlias& alias : OwnPlaceNames::placeAliases())
        if (auto it = b.byGeonameID.constFind(alias.geonameID); it != b.byGeonameID.cend())
            b.name(*it, alias.written, true);
}

void PlaceDirectory::addRegions(Building& b) {
    // Every country and state of the places, by code and by name.
    countryRegion_.assign(size_t(b.cityCount), -1);
    // -1 means the place has no such region; rank skips it.
    stateRegion_.assign(size_t(b.cityCount), -1);
    // One state can have several written codes, such as PE and PEI, hence the multi-hash.
    QMultiHash<QString, QString> ownStateCodes;
    for (const auto& c : OwnPlaceNames::stateCodes())
        ownStateCodes.insert(c.countryCode + u'.' + c.stateCode, c.written);
    for (qsizetype i = 0; i < b.cityCount; ++i) {
        const Place& p = places_[i];
        if (p.countryCode.isEmpty()) continue;
        // Asked before regionIndex creates the region, so that its names are added once and not
        // again for each of its places.
        const bool newCountry = !regionByKey_.contains(p.countryCode);
        countryRegion_[size_t(i)] = qint32(regionIndex(p.countryCode, QString()));
        if (newCountry) {
            const quint32 r = quint32(countryRegion_[size_t(i)]);
            regionNames_.add(r, p.countryCode, PlaceIndex::NameKind::abbreviation);
            if (const QString three = LocaleNames::threeLetterCode(p.countryCode); !three.isEmpty())
                regionNames_.add(r, three, PlaceIndex::NameKind::abbreviation);
            for (const QString& l : {QStringLiteral("en"), locale_})
                regionNames_.add(r, LocaleNames::countryName(p.countryCode, l), PlaceIndex::NameKind::words);
        }
        if (p.stateCode.isEmpty()) continue;
        // The same order as for the country: ask first, then create.
        const bool newState = !regionByKey_.contains(p.countryCode + u'.' + p.stateCode);
        stateRegion_[size_t(i)] = qint32(regionIndex(p.countryCode, p.stateCode));
        if (newState) {
            const quint32 r = quint32(stateRegion_[size_t(i)]);
            regionNames_.add(r, p.state, PlaceIndex::NameKind::words);
            if (p.countryCode == QLatin1String("US"))
                regionNames_.add(r, p.stateCode, PlaceIndex::NameKind::abbreviation);
            for (const QString& code : ownStateCodes.values(p.countryCode + u'.' + p.stateCode))
                regionNames_.add(r, code, PlaceIndex::NameKind::abbreviation);
        }
    }
    for (const auto& alias : OwnPlaceNames::countryAliases())
        if (auto it = regionByKey_.constFind(alias.countryCode); it != regionByKey_.cend())
            regionNames_.add(quint32(*it), alias.written, PlaceIndex::NameKind::abbreviation);
}

// The resize comes before the early return because rank reads an element for every city, even when
// there are no catalogs.
void PlaceDirectory::addCatalogNames(Building& b) {
    // Places', states' and countries' names in every language of the gazetteer's catalogs.
    b.languagesOf.resize(size_t(b.cityCount));
    if (!b.s.catalogs) return;
    QHash<QString, QString> ownLanguage;  // country -> its language
    QString lastLanguage, bare;
    // Called for each text of each catalog. Keys have three useful shapes: digits for a place,
    // "CA" for a country and "CA.08" for a state; others are ignored.
    b.s.catalogs([&](const QString& language, const QString& key, const QString& text) {
        if (isGeonameID(key)) {
            const auto it = b.byGeonameID.constFind(key);
            if (it == b.byGeonameID.cend()) return;
            b.name(*it, text, false, true);
            // Recomputes the bare language only when the catalog's language changes, which saves
            // work when texts of one language follow each other.
            if (language != lastLanguage) {
                lastLanguage = language;
                bare = language.section(u'_', 0, 0).section(u'@', 0, 0);
            }
            // A set of bare languages, so "pt" and "pt_BR" count once here, though they count as
            // two for a single name's strength.
            b.languagesOf[*it].insert(bare);
            const Place& p = places_[*it];
            auto own = ownLanguage.find(p.countryCode);
            if (own == ownLanguage.end())
                own = ownLanguage.insert(p.countryCode, LocaleNames::likelyLanguage(p.countryCode));
            // Remembers the local spelling when it differs from the city's name only in what
            // folding removes, as "Málaga" does from "Malaga". The language must be the country's
            // likely one exactly.
            if (language == *own && text != p.city.name &&
                TextFolding::fold(text) == TextFolding::fold(p.city.name))
                accented_.insert(*it, text);
        } else if (isCountryKey(key) || (key.size() > 3 && key[2] == u'.')) {
            // A region that has no place in this directory has no number, and its names are
            // dropped.
            if (auto r = regionByKey_.constFind(key); r != regionByKey_.cend())
                regionNames_.add(quint32(*r), text, PlaceIndex::NameKind::words);
        }
    });
}

void PlaceDirectory::indexCityNames(Building& b) {
    // Cities past the end of names have none to index.
    for (qsizetype i = 0; i < b.cityCount && size_t(i) < b.names.size(); ++i) {
        // Texts that fold alike are one name: München and MÜNCHEN.
        std::vector<std::pair<QString, Building::Name>> folded;
        for (Building::Name& n : b.names[size_t(i)]) {
            QString f = TextFolding::fold(n.text);
            auto it = std::find_if(folded.begin(), folded.end(), [&](const auto& e) { return e.first == f; });
            if (it == folded.end()) {
                // The first spelling is the one kept, and it serves for the umlaut form below.
                folded.emplace_back(std::move(f), std::move(n));
                continue;
            }
            // Spellings add up: two that fold alike with 2 languages each make 4, which passes the
            // limit of 3.
            it->second.languages += n.languages;
            it->second.strong = it->second.strong || n.strong;
        }
        // Swapping with an empty vector frees the memory, which clear() would keep. Doing it for
        // each city holds the peak down while the index grows.
        std::vector<Building::Name>().swap(b.names[size_t(i)]);
        for (const auto& [f, n] : folded) {
            // A name that is not strong is weak with 2 languages and no longer weak with 3.
            const bool weak = !n.strong && n.languages < kStrongLanguages;
            names_.addFolded(quint32(i), f, PlaceIndex::NameKind::words, weak);
            // Typed without spaces: "newyork", "saopaulo".
            if (n.strong && f.contains(u' ')) names_.addFolded(quint32(i), f, PlaceIndex::NameKind::token);
            // Starts from the unfolded text, as the umlauts must still be there to be replaced.
            if (const QString plain = withoutUmlauts(n.text); plain != n.text)
                names_.add(quint32(i), plain, PlaceIndex::NameKind::words, weak);
        }
    }
    std::vector<std::vector<Building::Name>>().swap(b.names);
}

void PlaceDirectory::addZones(Building& b) {
    // The zones by name and the offsets, with their abbreviations in every language and those
    // of their rules. The universal zone's own name goes to the offset entry UTC.
    QStringList universalNames;
    // Stays -1 if the entries hold no UTC offset; the universal names are then left out.
    qint64 utcEntry = -1;
    for (const TimeZoneCatalog::Entry& e : b.s.zoneEntries) {
        const QString& zone = e.city.timeZoneIdentifier;
        // Both tests are needed: the zone UTC can also come under a spelled-out name, which is
        // then treated as a universal name and not as an offset.
        const bool offset = (zone == QLatin1String("UTC") || zone.startsWith(QLatin1String("Etc/GMT"))) &&
                            e.city.name.startsWith(QLatin1String("UTC"));
        if (!offset && isUniversalZone(zone)) {
            // Held back until the loop ends, because the UTC entry may come later. No place is
            // made for these.
            universalNames << e.city.name;
            continue;
        }
        Place p;
        p.kind = offset ? Place::Kind::offset : Place::Kind::zone;
        p.city = e.city;
        const quint32 i = quint32(places_.size());
        // Zones and offsets are filed by id here, since the constructor did so for cities only.
        byID_.insert(qHash(p.city.id()), i);
        places_.append(p);
        if (offset) {
            // Offsets are typed whole, by their signs: "utc+5" is not UTC−5.
            names_.add(i, e.city.name, PlaceIndex::NameKind::token);
            for (const QString& form : offsetForms(e.city.name))
                names_.add(i, form, PlaceIndex::NameKind::token);
            if (zone == QLatin1String("UTC")) utcEntry = i;
        } else {
            b.entryByName.insert(e.city.name, i);
            b.entryByZone.insert(zone, i);
            names_.add(i, e.city.name, PlaceIndex::NameKind::words);
            names_.add(i, e.city.name, PlaceIndex::NameKind::token);
        }
        for (const QString& k : e.keywords)
            names_.add(i, k,
                       isTokenKeyword(k) ? PlaceIndex::NameKind::token : PlaceIndex::NameKind::abbreviation);
    }
    if (utcEntry >= 0)
        for (const QString& n : universalNames) names_.add(quint32(utcEntry), n, PlaceIndex::NameKind::words);
    // Ties every zone of the tables to an entry: directly if it has one, else to the entry that
    // bears its group name. Zones with neither are skipped.
    for (const QString& zone : std::as_const(b.zones)) {
        qsizetype entry = -1;
        if (auto it = b.entryByZone.constFind(zone); it != b.entryByZone.cend())
            entry = *it;
        else if (b.s.groupName)
            entry = b.entryByName.value(b.s.groupName(zone), -1);
        if (entry < 0) continue;
        // Files the zone under the entry it joined, so that the abbreviations below and the
        // population count in rank reach it too.
        b.entryByZone.insert(zone, entry);
        // An entry collects each country of its zones once, in the order of the sorted zones;
        // countriesOf returns this list.
        QStringList& countries = zoneCountries_[quint32(entry)];
        if (const QString c = b.s.zoneCountries.value(zone); !c.isEmpty() && !countries.contains(c))
            countries.append(c);
        if (b.s.ruleAbbreviations)
            for (const QString& a : b.s.ruleAbbreviations(zone))
                names_.add(quint32(entry), a, PlaceIndex::NameKind::abbreviation);
    }
    // Abbreviations come with ICU's identifiers, which can differ from those of the tables. If
    // several table zones share an ICU identifier, the last in sorted order is used.
    QHash<QString, QString> ourZoneOfIcu;
    for (const QString& zone : std::as_const(b.zones))
        ourZoneOfIcu.insert(LocaleNames::canonicalID(zone), zone);
    const QString language = locale_.section(u'_', 0, 0).section(u'@', 0, 0);
    for (const LocaleNames::Abbreviation& a : b.s.zoneAbbreviations) {
        const auto it = b.entryByZone.constFind(ourZoneOfIcu.value(a.zone, a.zone));
        if (it == b.entryByZone.cend()) continue;
        // Every language's abbreviation can be searched, but only those of the directory's own
        // language go to localAbbreviations_. For English, regional forms such as "en_AU" count as
        // its own.
        names_.add(quint32(*it), a.abbreviation, PlaceIndex::NameKind::abbreviation);
        // English's only for English: CST is China's in Chinese, though English says Central.
        if (a.language == language ||
            (language == QLatin1String("en") && a.language.startsWith(QLatin1String("en_"))))
            localAbbreviations_.insert(PlaceIndex::token(a.abbreviation), quint32(*it));
    }
}

void PlaceDirectory::rank(Building& b) {
    // How much each place is meant: its population, how widely it is known, the catalog's
    // choice; a zone by the people who live by it.
    QHash<qsizetype, double> zonePopulation;
    for (qsizetype i = 0; i < b.cityCount; ++i) {
        // Adds each city's people to the entry its zone belongs to, through the tables' identifier
        // because the city may hold another one.
        const auto it = b.entryByZone.constFind(b.tableZone(places_[i].city.timeZoneIdentifier));
        if (it != b.entryByZone.cend()) zonePopulation[*it] += places_[i].population;
    }
    for (qsizetype i = 0; i < places_.size(); ++i) {
        Place& p = places_[i];
        if (i < b.cityCount) {
            p.languages = quint16(b.languagesOf[size_t(i)].size());
            // The logarithm keeps size from drowning the rest: 1,000,000 people in 50 languages,
            // built-in and a zone city, give 6 + 2 + 1 + 0.5 = 9.5. Counting at least 1000 people
            // avoids the logarithm of 0, so an unknown population gives 3.
            p.importance = float(std::log10(std::max<double>(p.population, 1000)) + p.languages / 25.0 +
                                 (p.isBuiltIn ? 1.0 : 0.0) + (p.isZoneCity ? 0.5 : 0.0));
        } else if (p.kind == Place::Kind::zone) {
            // 100 million people give 1 + 8 = 9, and a zone without counted people gets 4. Offsets
            // keep the importance 0.
            p.importance = float(1.0 + std::log10(std::max(zonePopulation.value(i), 1000.0)));
        }
    }
    regionPlaces_.resize(regions_.size());
    // Each city is listed under its country and its state, if it has them.
    for (qsizetype i = 0; i < b.cityCount; ++i)
        for (const qint32 r : {countryRegion_[size_t(i)], stateRegion_[size_t(i)]})
            if (r >= 0) regionPlaces_[size_t(r)].append(quint32(i));
    for (QList<quint32>& list : regionPlaces_) {
        // Needs the importance computed above, so the cut to 12 keeps the most important cities of
        // a region.
        std::sort(list.begin(), list.end(),
                  [&](quint32 a, quint32 c) { return places_[a].importance > places_[c].importance; });
        if (list.size() > 12) list.resize(12);
    }
}

// Finds the place of a stored city, or nothing. Several places can share an id, so the region
// decides between them, and at equal score the importance.
std::optional<qsizetype> PlaceDirectory::find(const City& city) const {
    std::optional<qsizetype> best;
    // Below the lowest score, so that a place scoring 0 is still accepted when it is the only one.
    int bestScore = -1;
    const QString id = city.id();
    const size_t key = qHash(id);
    for (auto it = byID_.constFind(key); it != byID_.cend() && it.key() == key; ++it) {
        const Place& p = places_[*it];
        // Different ids can have the same hash.
        if (p.city.id() != id) continue;
        // The same region as stored, or one that names the place's state.
        const int score = p.city.region == city.region                          ? 3
                          : !p.state.isEmpty() && city.region.contains(p.state) ? 2
                          : p.isBuiltIn || p.isZoneCity                         ? 1
                                                                                : 0;
        if (score > bestScore || (score == bestScore && best && p.importance > places_[*best].importance)) {
            best = *it;
            bestScore = score;
        }
    }
    // Only when no place has the id itself is it tried as the name derived from a zone's
    // identifier.
    if (!best)
        if (auto it = byDerivedId_.constFind(id); it != byDerivedId_.cend()) best = *it;
    return best;
}

// A city has at most one country, while a zone has all those its entry collected. An offset gets
// an empty list, as addZones ties no countries to it. The place must be a valid position in
// places_.
QStringList PlaceDirectory::countriesOf(qsizetype place) const {
    const Place& p = places_[place];
    if (p.kind == Place::Kind::city)
        return p.countryCode.isEmpty() ? QStringList() : QStringList{p.countryCode};
    return zoneCountries_.value(quint32(place));
}

void PlaceDirectory::findRegions(const PlaceIndex::Query& query,
                                 const std::function<void(qsizetype, PlaceIndex::Tier)>& hit) const {
    // Passes on the region and the tier; the index's third argument is not needed here.
    regionNames_.find(query, [&](quint32 r, PlaceIndex::Tier t, bool) { hit(qsizetype(r), t); });
}

// An estimate with a fixed amount for each place; the maps and the lists of regions are not
// counted.
qsizetype PlaceDirectory::bytes() const {
    return names_.bytes() + regionNames_.bytes() + places_.size() * qsizetype(sizeof(Place) + 64);
}

namespace {
// Null until full() has finished, so other threads can ask for the directory without waiting for
// it to be made.
std::atomic<const PlaceDirectory*> madeFull{nullptr};
}

// Made at the first call and kept, with the locale of that moment. Threads that call during the
// making wait for it.
const PlaceDirectory& PlaceDirectory::catalog() {
    static const PlaceDirectory directory(Sources::system(SystemContext::current().localeName(), false));
    return directory;
}

// The first call reads the whole gazetteer and blocks until the directory is made, so it belongs
// on a background thread.
const PlaceDirectory& PlaceDirectory::full() {
    static const PlaceDirectory directory(Sources::system(SystemContext::current().localeName(), true));
    // The sources it was made from are freed; give their pages back. Once, from the thread that
    // made it: while nothing else uses the C library's heap (AddressSanitizer), two first trims at
    // once miscount its threads and one of them aborts when it ends.
    static const bool trimmed = malloc_trim(0) >= 0;
    Q_UNUSED(trimmed);
    // Published only after construction is complete, so a thread that loads the pointer sees a
    // finished directory. Later calls store the same address again.
    madeFull.store(&directory);
    return directory;
}

// Never blocks and never starts the making.
const PlaceDirectory* PlaceDirectory::fullIfMade() {
    return madeFull.load();
}

// Queues the work once however often it is called. A direct call of full() in the meantime shares
// the same directory and does not make a second one.
void PlaceDirectory::prepareInBackground() {
    static std::once_flag started;
    std::call_once(started, [] { QThreadPool::globalInstance()->start([] { full(); }); });
}

}  // namespace horlune
