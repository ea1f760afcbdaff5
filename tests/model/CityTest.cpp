/*
 * Checks how a city is identified, stored as JSON and built from a time zone identifier. Identity
 * is the name plus the zone, while equality and hashing also take in the region and the custom
 * name. Where a result depends on the current zone, time or language, a PinnedSystemContext is
 * created first and stays in scope for the whole test. The last tests go from the fixed built-in
 * table to the larger list of places, which joins that table with places taken from zone
 * identifiers.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "model/City.h"
#include "platform/LocalizedOrder.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"

namespace horlune {
namespace {

using test::PinnedSystemContext;

TEST(City, IdentityIgnoresRegionAndCustomNameButEqualityDoesNot) {
    const City tokyo(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs);
    City renamed = tokyo;
    renamed.customName = u"HQ"_qs;
    // The id joins name and zone with a bar. A custom name changes what is displayed and breaks
    // equality, but lookups by id still find the city.
    EXPECT_EQ(tokyo.id(), u"Tokyo|Asia/Tokyo"_qs);
    EXPECT_EQ(renamed.id(), tokyo.id());
    EXPECT_NE(renamed, tokyo);
    EXPECT_EQ(renamed.displayName(), u"HQ"_qs);
    EXPECT_EQ(tokyo.displayName(), u"Tokyo"_qs);

    // Both Springfields lie in America/Chicago and differ only in region, so two different cities
    // share one id. Whatever looks a city up by id treats them as the same.
    const City a(u"Springfield"_qs, u"Illinois, United States"_qs, u"America/Chicago"_qs);
    const City b(u"Springfield"_qs, u"Missouri, United States"_qs, u"America/Chicago"_qs);
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(a, b);
}

TEST(City, HashFollowsEquality) {
    const City plain(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs);
    const City emptyCustom(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs, u""_qs);
    EXPECT_EQ(qHash(plain), qHash(City(plain)));
    // Present-but-empty differs from absent.
    EXPECT_NE(plain, emptyCustom);
    EXPECT_NE(qHash(plain), qHash(emptyCustom));
    // The copy collapses into plain and the empty custom name stays apart, so three elements leave
    // two.
    EXPECT_EQ(QSet<City>({plain, City(plain), emptyCustom}).size(), 2);
}

TEST(City, UnknownIdentifierUsesTheSystemZone) {
    // The pinned zone is what an unknown identifier resolves to. Paris below shows that a known
    // identifier is not affected by it.
    PinnedSystemContext context(0, u"Asia/Tokyo"_qs);
    EXPECT_EQ(City(u"Atlantis"_qs, {}, u"Atlantis/Capital"_qs).timeZone().identifier(), u"Asia/Tokyo"_qs);
    EXPECT_EQ(City(u"Paris"_qs, {}, u"Europe/Paris"_qs).timeZone().identifier(), u"Europe/Paris"_qs);
}

TEST(City, JsonRoundTrip) {
    // The two cities cover a non-ASCII name, an empty region and a custom name whose quotes need
    // escaping.
    const QList<City> cities = {City(u"Zürich"_qs, u"Switzerland"_qs, u"Europe/Zurich"_qs),
                                City(u"New York"_qs, u""_qs, u"America/New_York"_qs, u"Office \"NY\""_qs)};
    const auto data = City::encodeList(cities);
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->contains('\n'));
    EXPECT_EQ(City::decodeList(*data), cities);
    EXPECT_FALSE(data->contains("customName\":null"));
    // An absent custom name is left out rather than written as null. Only New York has one, so the
    // key appears once for two cities.
    EXPECT_EQ(data->count("customName"), 1);
}

TEST(City, DecodingIsAllOrNothing) {
    struct Case {
        const char* json;
        bool decodes;
    };
    // Name, region and zone identifier are required and must be strings. The custom name may be
    // missing or null but not a number, and unknown keys are ignored. One bad element fails the
    // list even when the elements before it are good, while an empty array is a success with no
    // cities.
    const Case cases[] = {
        {R"([])", true},
        {R"([{"name":"A","region":"","timeZoneIdentifier":"UTC"}])", true},
        {R"([{"name":"A","region":"","timeZoneIdentifier":"UTC","customName":null}])", true},
        {R"([{"name":"A","region":"","timeZoneIdentifier":"UTC","extra":[1,2]}])", true},
        {R"([{"region":"","timeZoneIdentifier":"UTC"}])", false},
        {R"([{"name":"A","timeZoneIdentifier":"UTC"}])", false},
        {R"([{"name":"A","region":""}])", false},
        {R"([{"name":"A","region":null,"timeZoneIdentifier":"UTC"}])", false},
        {R"([{"name":7,"region":"","timeZoneIdentifier":"UTC"}])", false},
        {R"([{"name":"A","region":"","timeZoneIdentifier":"UTC","customName":5}])", false},
        {R"([{"name":"A","region":"","timeZoneIdentifier":"UTC"},{"name":"B","region":""}])", false},
        {R"([{"name":"A","region":"","timeZoneIdentifier":"UTC"},"B"])", false},
        {R"({"name":"A","region":"","timeZoneIdentifier":"UTC"})", false},
        {R"([{"name":"A","region":"","timeZoneIdentifier":"UTC"})", false},
        {"", false},
        {"\xff\xfe", false},
    };
    for (const Case& c : cases) EXPECT_EQ(City::decodeList(c.json).has_value(), c.decodes) << c.json;

    const auto nullCustom =
        City::decodeList(R"([{"name":"A","region":"","timeZoneIdentifier":"UTC","customName":null}])");
    ASSERT_TRUE(nullCustom);
    EXPECT_FALSE(nullCustom->first().customName);
    // Null and missing both decode to no custom name, so the null is not written back.
    EXPECT_FALSE(City::encodeList(*nullCustom)->contains("customName"));
}

TEST(City, CityForZoneIdentifier) {
    struct Case {
        QString id;
        std::optional<std::pair<QString, QString>> city;  // name, region
    };
    // The last part of the identifier becomes the name, with underscores turned into spaces, and
    // the first becomes the region: America/Argentina/Buenos_Aires gives Buenos Aires in America.
    // Empty parts are dropped, so "/UTC/" has a single part and names no city.
    const Case cases[] = {
        {u"UTC"_qs, std::nullopt},
        {u"GMT"_qs, std::nullopt},
        {u"Etc/GMT-3"_qs, std::nullopt},
        {u"US/Eastern"_qs, std::nullopt},
        {u"SystemV/EST5"_qs, std::nullopt},
        {u"Chile/Continental"_qs, std::nullopt},
        {u"Canada/Pacific"_qs, std::nullopt},
        {u"/UTC/"_qs, std::nullopt},
        {u"America/Indiana/Indianapolis"_qs, std::pair(u"Indianapolis"_qs, u"America"_qs)},
        {u"America/Argentina/Buenos_Aires"_qs, std::pair(u"Buenos Aires"_qs, u"America"_qs)},
        {u"Asia/Ho_Chi_Minh"_qs, std::pair(u"Ho Chi Minh"_qs, u"Asia"_qs)},
        {u"Europe//London/"_qs, std::pair(u"London"_qs, u"Europe"_qs)},
    };
    for (const Case& c : cases) {
        const auto city = City::cityForZoneIdentifier(c.id);
        // Presence has to agree before the optionals are dereferenced below.
        ASSERT_EQ(city.has_value(), c.city.has_value()) << c.id.toStdString();
        if (!city) continue;
        EXPECT_EQ(city->name, c.city->first);
        EXPECT_EQ(city->region, c.city->second);
        // The identifier is kept as passed in, doubled slashes included. Only name and region come
        // from the cleaned parts.
        EXPECT_EQ(city->timeZoneIdentifier, c.id);
        EXPECT_FALSE(city->customName);
    }
}

TEST(City, LocalCity) {
    PinnedSystemContext context(test::utc(2026, 1, 15, 12), u"UTC"_qs, u"en_US"_qs);
    struct Case {
        QString id, name, region;
    };
    // A built-in city with the place's exact name supplies the region. Otherwise name and region
    // come from the identifier, and a zone that names no city gets a readable zone name and an
    // empty region.
    const Case cases[] = {
        {u"America/Los_Angeles"_qs, u"Los Angeles"_qs, u"United States"_qs},  // built-in
        {u"Asia/Kolkata"_qs, u"Kolkata"_qs, u"Asia"_qs},                      // no built-in of that name
        {u"America/Sao_Paulo"_qs, u"Sao Paulo"_qs, u"America"_qs},            // built-in is São Paulo
        {u"UTC"_qs, u"Coordinated Universal Time"_qs, u""_qs},
        {u"EST5EDT"_qs, u"Eastern Time"_qs, u""_qs},
        {u"Etc/GMT+7"_qs, u"GMT-07:00"_qs, u""_qs},  // no name: its offset, not the inverted identifier
        {u"Etc/GMT-3"_qs, u"GMT+03:00"_qs, u""_qs},
        {u"GB"_qs, u"United Kingdom Time"_qs, u""_qs},  // no metazone: its place
    };
    for (const Case& c : cases) {
        const auto zone = TimeZoneDatabase::shared().zone(c.id);
        ASSERT_TRUE(zone) << c.id.toStdString();
        const City city = City::localCity(*zone);
        EXPECT_EQ(city.name, c.name) << c.id.toStdString();
        EXPECT_EQ(city.region, c.region) << c.id.toStdString();
        EXPECT_EQ(city.timeZoneIdentifier, c.id);
    }
}

TEST(City, BuiltInTable) {
    const auto& cities = City::builtInCities();
    ASSERT_EQ(cities.size(), 80);
    EXPECT_EQ(cities.first(), City(u"Abu Dhabi"_qs, u"United Arab Emirates"_qs, u"Asia/Dubai"_qs));
    EXPECT_EQ(cities.last(), City(u"Z\u00fcrich"_qs, u"Switzerland"_qs, u"Europe/Zurich"_qs));
    QSet<QString> names;
    for (const City& c : cities) {
        names.insert(c.name);
        EXPECT_TRUE(TimeZoneDatabase::shared().zone(c.timeZoneIdentifier))
            << c.timeZoneIdentifier.toStdString();
        // QString equality compares code units, so a decomposed ü would not match the composed one
        // a caller writes.
        EXPECT_EQ(c.name, c.name.normalized(QString::NormalizationForm_C));
    }
    EXPECT_EQ(names.size(), 80);
}

TEST(City, AllPlaces) {
    PinnedSystemContext context(test::utc(2026, 1, 15, 12), u"UTC"_qs, u"en_US"_qs);
    const auto& places = City::allPlaces();
    QSet<QString> names;
    for (const City& c : places) names.insert(c.name);
    // Names are unique in the whole list, so a set of them is as large as the list.
    EXPECT_EQ(names.size(), places.size());

    // Returns every match so that counts can be checked. With value(0), a missing place gives a
    // default City and a failed expectation instead of a read past the end.
    auto named = [&](const QString& name) {
        QList<City> found;
        for (const City& c : places)
            if (c.name == name) found.append(c);
        return found;
    };
    // America/Santiago alone would give the region America. Chile shows that the built-in entry is
    // the one kept.
    EXPECT_EQ(named(u"Santiago"_qs), QList{City(u"Santiago"_qs, u"Chile"_qs, u"America/Santiago"_qs)});
    EXPECT_EQ(named(u"London"_qs).value(0).region, u"United Kingdom"_qs);
    for (const QString& shared : {u"Boston"_qs, u"Miami"_qs, u"New York"_qs, u"Washington, D.C."_qs})
        EXPECT_EQ(named(shared).value(0).timeZoneIdentifier, u"America/New_York"_qs);
    // The accent makes these two different names, so the built-in city and the one taken from the
    // identifier both stay.
    EXPECT_EQ(named(u"S\u00e3o Paulo"_qs).size(), 1);
    EXPECT_EQ(named(u"Sao Paulo"_qs).size(), 1);
    EXPECT_EQ(named(u"Indianapolis"_qs).value(0).region, u"America"_qs);

    // Uses the language pinned above, since the sort order depends on it. Strictly less also rules
    // out neighbours that compare as equal.
    const LocalizedOrder order(u"en_US"_qs);
    for (qsizetype i = 1; i < places.size(); ++i)
        EXPECT_LT(order.compare(places[i - 1].name, places[i].name), 0) << places[i].name.toStdString();
}

TEST(City, AllPlacesLaterIdentifierWins) {
    // Two identifiers ending in the same place: the later one in the list is kept.
    const auto places = City::makeAllPlaces({u"Asia/Kolkata"_qs, u"Moon/Kolkata"_qs}, u"en_US"_qs);
    const auto it =
        std::find_if(places.begin(), places.end(), [](const City& c) { return c.name == u"Kolkata"_qs; });
    ASSERT_NE(it, places.end());
    EXPECT_EQ(it->timeZoneIdentifier, u"Moon/Kolkata"_qs);
    // The 80 built-in cities plus one Kolkata: the two identifiers share a name and so fill one
    // place.
    EXPECT_EQ(places.size(), 81);
}

}  // namespace
}  // namespace horlune
