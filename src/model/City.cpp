/*
 * Names, encodes and derives cities, and builds the list of all places. Localized names and the
 * fallback zone are looked up at each call, whereas allPlaces is built once and keeps the locale
 * of its first call. cityForZoneIdentifier turns identifiers into cities for both localCity and
 * makeAllPlaces, and in both a matching built-in city wins over the derived one.
 */
#include "City.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <map>
#include <mutex>

#include "PlaceNames.h"
#include "platform/LocalizedOrder.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"

namespace horlune {

City::City(QString name, QString region, QString timeZoneIdentifier, std::optional<QString> customName)
    : name(std::move(name)),
      region(std::move(region)),
      timeZoneIdentifier(std::move(timeZoneIdentifier)),
      customName(std::move(customName)) {}

QString City::displayName() const {
    return customName ? *customName : localizedName();
}

QString City::localizedName() const {
    return PlaceNames::name(*this, SystemContext::current().localeName());
}

QString City::localizedRegion() const {
    return PlaceNames::region(*this, SystemContext::current().localeName());
}

TimeZone City::timeZone() const {
    const TimeZoneDatabase& db = TimeZoneDatabase::shared();
    // The fallback serves this call only: the city keeps its unknown identifier, also when it is
    // encoded.
    if (auto zone = db.zone(timeZoneIdentifier)) return *zone;
    return db.currentZone();
}

QJsonObject City::toJson() const {
    QJsonObject o{{QStringLiteral("name"), name},
                  {QStringLiteral("region"), region},
                  {QStringLiteral("timeZoneIdentifier"), timeZoneIdentifier}};
    // Left out rather than written as null; fromJson reads a missing key and null alike, as no
    // custom name.
    if (customName) o.insert(QStringLiteral("customName"), *customName);
    return o;
}

std::optional<City> City::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue n = o.value(QStringLiteral("name")), r = o.value(QStringLiteral("region")),
                     z = o.value(QStringLiteral("timeZoneIdentifier")),
                     c = o.value(QStringLiteral("customName"));
    if (!n.isString() || !r.isString() || !z.isString()) return std::nullopt;
    City city(n.toString(), r.toString(), z.toString());
    // Text is the custom name and a missing or null key means none, but any other type, such as a
    // number, fails the city.
    if (c.isString())
        city.customName = c.toString();
    else if (!c.isUndefined() && !c.isNull())
        return std::nullopt;
    return city;
}

std::optional<QByteArray> City::encodeList(const QList<City>& cities) {
    QJsonArray array;
    for (const City& c : cities) array.append(c.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<City>> City::decodeList(const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    QList<City> cities;
    const QJsonArray array = doc.array();
    cities.reserve(array.size());
    for (const QJsonValue& v : array) {
        auto city = fromJson(v);
        if (!city) return std::nullopt;
        cities.append(std::move(*city));
    }
    // An empty array gives an empty list, which callers can tell from the absent result of
    // unreadable data.
    return cities;
}

std::optional<City> City::cityForZoneIdentifier(const QString& identifier) {
    static const QStringList excluded = {
        QStringLiteral("Etc"),    QStringLiteral("SystemV"), QStringLiteral("US"),   QStringLiteral("Canada"),
        QStringLiteral("Mexico"), QStringLiteral("Brazil"),  QStringLiteral("Chile")};
    const QStringList pieces = identifier.split('/', Qt::SkipEmptyParts);
    if (pieces.size() < 2 || excluded.contains(pieces.first())) return std::nullopt;
    // Middle pieces drop out of the name and region but stay in the identifier:
    // "America/Indiana/Knox" becomes Knox in America, with the whole text as its zone.
    return City(QString(pieces.last()).replace('_', ' '), pieces.first(), identifier);
}

City City::localCity(const TimeZone& zone) {
    const QString& id = zone.identifier();
    if (auto derived = cityForZoneIdentifier(id)) {
        for (const City& c : builtInCities()) {
            // Name and zone must both match, so a derived city that only shares its name with a
            // built-in one is returned as derived.
            if (c.name == derived->name && c.timeZoneIdentifier == id) return c;
        }
        return *derived;
    }
    // A zone of no place and no generic name still reads by its offset ("GMT+03:00"): its
    // identifier would read the sign the wrong way round (Etc/GMT-3).
    const QString locale = SystemContext::current().localeName();
    std::optional<QString> name = zone.genericName(locale);
    if (!name) name = zone.locationName(locale);
    // An offset can change over the year, so this last choice needs the present moment.
    if (!name) name = zone.gmtName(SystemContext::current().now(), locale);
    return City(name->isEmpty() ? id : *name, QString(), id);
}

QList<City> City::makeAllPlaces(const QStringList& identifiers, const QString& locale) {
    // Keyed by name: of two identifiers that end in the same piece, the later one in the list is
    // kept.
    std::map<QString, City> byName;
    for (const QString& id : identifiers) {
        if (auto c = cityForZoneIdentifier(id)) byName.insert_or_assign(c->name, std::move(*c));
    }
    // Runs after the derived cities so that a built-in one replaces its namesake, even one in
    // another zone.
    for (const City& c : builtInCities()) byName.insert_or_assign(c.name, c);
    QList<City> list;
    list.reserve(qsizetype(byName.size()));
    for (auto& [name, city] : byName) list.append(std::move(city));
    const LocalizedOrder order(locale);
    // Sorts by the stored name under the locale's rules, not by what localizedName would show.
    std::sort(list.begin(), list.end(), [&](const City& a, const City& b) { return order(a.name, b.name); });
    return list;
}

const QList<City>& City::allPlaces() {
    static const QList<City> places =
        makeAllPlaces(TimeZoneDatabase::shared().knownIdentifiers(), SystemContext::current().localeName());
    return places;
}

size_t qHash(const City& city, size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, city.name);
    seed = combine(seed, city.region);
    seed = combine(seed, city.timeZoneIdentifier);
    // Absent and empty custom names compare unequal, so presence is mixed in to tell their hashes
    // apart.
    seed = combine(seed, city.customName.has_value() ? 1 : 0);
    if (city.customName) seed = combine(seed, *city.customName);
    return seed;
}

}  // namespace horlune
