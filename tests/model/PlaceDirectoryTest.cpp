// The directory of places: one place once, found by what people type, named in their language.

#include <gtest/gtest.h>

#include "model/PlaceDirectory.h"
#include "model/PlaceFinder.h"
#include "model/PlaceNames.h"
#include "platform/ZoneCountries.h"
#include "support/BuiltInCities.h"
#include "support/PinnedSystemContext.h"
#include "support/PlaceFixture.h"
#include "support/QtPrinting.h"

namespace horlune {
namespace {

using test::gazetteerPlace;

// A gazetteer of places that share names, with a few names in other languages.
class PlaceDirectoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        directory = test::placeDirectory(
                        {
                            gazetteerPlace(u"London"_qs, u"England"_qs, u"ENG"_qs, u"GB"_qs,
                                           u"Europe/London"_qs, 8961989, u"2643743"_qs),
                            gazetteerPlace(u"London"_qs, u"Ontario"_qs, u"08"_qs, u"CA"_qs,
                                           u"America/Toronto"_qs, 346765, u"6058560"_qs),
                            gazetteerPlace(u"Springfield"_qs, u"Illinois"_qs, u"IL"_qs, u"US"_qs,
                                           u"America/Chicago"_qs, 116565, u"4250542"_qs),
                            gazetteerPlace(u"Springfield"_qs, u"Missouri"_qs, u"MO"_qs, u"US"_qs,
                                           u"America/Chicago"_qs, 166810, u"4409896"_qs),
                            gazetteerPlace(u"Portland"_qs, u"State of Maine"_qs, u"ME"_qs, u"US"_qs,
                                           u"America/New_York"_qs, 66881, u"4975802"_qs),
                            gazetteerPlace(u"Portland"_qs, u"Oregon"_qs, u"OR"_qs, u"US"_qs,
                                           u"America/Los_Angeles"_qs, 652503, u"5746545"_qs),
                            gazetteerPlace(u"Perth"_qs, u"Western Australia"_qs, u"08"_qs, u"AU"_qs,
                                           u"Australia/Perth"_qs, 1896548, u"2063523"_qs),
                            gazetteerPlace(u"Kyiv"_qs, u"Kyiv City"_qs, u"12"_qs, u"UA"_qs, u"Europe/Kiev"_qs,
                                           2797553, u"703448"_qs),
                            gazetteerPlace(u"Krakow"_qs, u"Lesser Poland"_qs, u"77"_qs, u"PL"_qs,
                                           u"Europe/Warsaw"_qs, 755050, u"3094802"_qs),
                            gazetteerPlace(u"Victoria"_qs, u"British Columbia"_qs, u"02"_qs, u"CA"_qs,
                                           u"America/Vancouver"_qs, 289625, u"6174041"_qs),
                            gazetteerPlace(u"Hong Kong"_qs, u"Central and Western"_qs, u"HCW"_qs, u"HK"_qs,
                                           u"Asia/Hong_Kong"_qs, 7482500, u"1819729"_qs),
                            gazetteerPlace(u"Munich"_qs, u"Bavaria"_qs, u"02"_qs, u"DE"_qs,
                                           u"Europe/Berlin"_qs, 1260391, u"2867714"_qs),
                            gazetteerPlace(u"Mumbai"_qs, u"Maharashtra"_qs, u"16"_qs, u"IN"_qs,
                                           u"Asia/Kolkata"_qs, 12691836, u"1275339"_qs),
                            // No catalog names it.
                            gazetteerPlace(u"Nowhereville"_qs, u"Bavaria"_qs, u"02"_qs, u"DE"_qs,
                                           u"Europe/Berlin"_qs, 20000, u"999999999"_qs),
                        },
                        {
                            {u"de"_qs, u"2867714"_qs, u"München"_qs},
                            {u"nds"_qs, u"2867714"_qs, u"München"_qs},
                            {u"lb"_qs, u"2867714"_qs, u"München"_qs},
                            {u"de"_qs, u"DE.02"_qs, u"Bayern"_qs},
                            {u"de"_qs, u"DE"_qs, u"Deutschland"_qs},
                            {u"pl"_qs, u"3094802"_qs, u"Kraków"_qs},
                            {u"fr"_qs, u"1275339"_qs, u"Bombay"_qs},
                            {u"es"_qs, u"1275339"_qs, u"Bombay"_qs},
                            {u"it"_qs, u"1275339"_qs, u"Bombay"_qs},
                            // One language only: a weak name.
                            {u"xx"_qs, u"1819729"_qs, u"Victoria"_qs},
                        })
                        .release();
    }
    static void TearDownTestSuite() { delete directory; }

    // The first results of a query as the picker lists them: name / state and country.
    static QStringList rows(const QString& query, qsizetype count, const QString& locale = u"en_US"_qs) {
        QStringList out;
        for (const PlaceFinder::Found& f : PlaceFinder::find(*directory, query, locale, count))
            out << f.label.name + u" / "_qs + f.label.detail;
        return out;
    }

    static PlaceDirectory* directory;
    test::PinnedSystemContext pinned{test::utc(2026, 1, 14, 15), u"America/New_York"_qs, u"en_US"_qs};
};
PlaceDirectory* PlaceDirectoryTest::directory = nullptr;

TEST_F(PlaceDirectoryTest, OnePlaceOnce) {
    const PlaceDirectory& d = *directory;
    // The built-in London takes the gazetteer's record of it; its zone's city is the same place.
    const auto london = d.find(test::builtIn(u"London"_qs));
    ASSERT_TRUE(london);
    EXPECT_TRUE(d.place(*london).isBuiltIn);
    EXPECT_TRUE(d.place(*london).isZoneCity);
    EXPECT_EQ(d.place(*london).geonameID, u"2643743"_qs);
    EXPECT_EQ(d.place(*london).stateCode, u"ENG"_qs);
    // The gazetteer's Kyiv is in a zone that is now a link (Europe/Kiev): the zone's city all the same.
    const auto kyiv = d.find(City(u"Kyiv"_qs, u"Kyiv City, Ukraine"_qs, u"Europe/Kiev"_qs));
    ASSERT_TRUE(kyiv);
    EXPECT_TRUE(d.place(*kyiv).isZoneCity);
    EXPECT_EQ(d.find(City(u"Kyiv"_qs, u"Europe"_qs, u"Europe/Kyiv"_qs)), kyiv);
    // Files of older versions stored zones' cities as their identifiers name them.
    EXPECT_EQ(d.find(City(u"Sao Paulo"_qs, u"America"_qs, u"America/Sao_Paulo"_qs)),
              d.find(test::builtIn(u"São Paulo"_qs)));
    EXPECT_EQ(d.find(City(u"Reykjavik"_qs, u"Atlantic"_qs, u"Atlantic/Reykjavik"_qs)),
              d.find(test::builtIn(u"Reykjavík"_qs)));
    // Two Springfields of one zone, told apart by the region stored with them.
    const auto missouri =
        d.find(City(u"Springfield"_qs, u"Missouri, United States of America"_qs, u"America/Chicago"_qs));
    ASSERT_TRUE(missouri);
    EXPECT_EQ(d.place(*missouri).stateCode, u"MO"_qs);
    EXPECT_EQ(d.place(*d.find(City(u"Springfield"_qs, u"Illinois, United States"_qs, u"America/Chicago"_qs)))
                  .stateCode,
              u"IL"_qs);
    // No city of an old alias zone, nor a universal zone's own entry beside UTC.
    for (const Place& p : d.places()) {
        EXPECT_NE(p.city.timeZoneIdentifier, u"Australia/West"_qs);
        EXPECT_NE(p.city.timeZoneIdentifier, u"Asia/Calcutta"_qs);
        EXPECT_FALSE(p.kind == Place::Kind::zone && p.city.timeZoneIdentifier == u"UTC"_qs);
    }
    EXPECT_EQ(rows(u"coordinated universal time"_qs, 1),
              QStringList{u"UTC / Fixed offset · no daylight saving"_qs});
}

TEST_F(PlaceDirectoryTest, FoundAsPeopleTypeThem) {
    struct Case {
        QString query;
        QStringList first;
    };
    const Case cases[] = {
        // State and country codes, exactly, before the starts of names.
        {u"Portland, ME"_qs, {u"Portland / Maine, United States"_qs}},
        {u"portland, or"_qs, {u"Portland / Oregon, United States"_qs}},
        {u"London, ON"_qs, {u"London / Ontario, Canada"_qs}},
        {u"London, UK"_qs, {u"London / England, United Kingdom"_qs}},
        {u"Perth, WA"_qs, {u"Perth / Western Australia, Australia"_qs}},
        {u"Springfield, Illinois, US"_qs, {u"Springfield / Illinois, United States"_qs}},
        // Without a comma.
        {u"portland maine"_qs, {u"Portland / Maine, United States"_qs}},
        {u"london ontario"_qs, {u"London / Ontario, Canada"_qs}},
        {u"springfield il"_qs, {u"Springfield / Illinois, United States"_qs}},
        // Names in other languages, former names, without accents or with them.
        {u"münchen"_qs, {u"Munich / Bavaria, Germany"_qs}},
        {u"muenchen"_qs, {u"Munich / Bavaria, Germany"_qs}},
        {u"bombay"_qs, {u"Mumbai / Maharashtra, India"_qs}},
        {u"krakow"_qs, {u"Kraków / Lesser Poland, Poland"_qs}},
        {u"kraków"_qs, {u"Kraków / Lesser Poland, Poland"_qs}},
        // Ambiguous names: the better known first; same names read apart.
        {u"london"_qs, {u"London / England, United Kingdom"_qs, u"London / Ontario, Canada"_qs}},
        {u"springfield"_qs,
         {u"Springfield / Missouri, United States"_qs, u"Springfield / Illinois, United States"_qs}},
        // A name one language gives another place ranks after the place of that name.
        {u"victoria"_qs,
         {u"Victoria / British Columbia, Canada"_qs,
          u"Hong Kong / Central and Western, Hong Kong SAR China"_qs}},
        // Zones by name and abbreviation, before places whose words begin alike.
        {u"pacific"_qs, {u"Pacific Time / Time zone · e.g. Los Angeles"_qs}},
        {u"EST"_qs, {u"Eastern Time / Time zone · e.g. New York"_qs}},
        {u"9:30"_qs, {}},
        // A country alone: its best places (this gazetteer holds no Berlin).
        {u"germany"_qs, {u"Munich / Bavaria, Germany"_qs}},
        {u"zzqx"_qs, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(rows(c.query, c.first.size()), c.first) << qPrintable(c.query);
}

TEST_F(PlaceDirectoryTest, AmbiguousAbbreviationsListTheirZonesTheUsersCountryFirst) {
    // India's is the English one and the most populous here (Mumbai).
    QStringList ist = rows(u"ist"_qs, 3);
    ASSERT_EQ(ist.size(), 3);
    EXPECT_EQ(ist.takeFirst(), u"India Standard Time / Time zone · e.g. Kolkata"_qs);
    ist.sort();
    EXPECT_EQ(ist, (QStringList{u"Ireland Time / Time zone · e.g. Dublin"_qs,
                                u"Israel Time / Time zone · e.g. Jerusalem"_qs}));
    // The United States' first in an American session, China's in a Chinese one.
    const QStringList cst = rows(u"cst"_qs, 6);
    EXPECT_EQ(cst.value(0), u"Central Time / Time zone · e.g. Chicago"_qs);
    EXPECT_TRUE(cst.contains(u"China Time / Time zone · e.g. Shanghai"_qs)) << qPrintable(cst.join(u'\n'));
    EXPECT_FALSE(cst.contains(u"Eastern Time / Time zone · e.g. New York"_qs));
    const PlaceDirectory chinese(PlaceDirectory::Sources::system(u"zh_CN"_qs, false));
    const QList<PlaceFinder::Found> inChinese = PlaceFinder::find(chinese, u"cst"_qs, u"zh_CN"_qs, 1);
    ASSERT_FALSE(inChinese.isEmpty());
    EXPECT_EQ(ZoneCountries::shared().country(inChinese.first().city.timeZoneIdentifier), u"CN"_qs);
}

TEST_F(PlaceDirectoryTest, NamedInTheUsersLanguage) {
    const PlaceDirectory& d = *directory;
    const qsizetype munich = *d.find(City(u"Munich"_qs, u"Bavaria, Germany"_qs, u"Europe/Berlin"_qs));
    const qsizetype nowhere = *d.find(City(u"Nowhereville"_qs, u"Bavaria, Germany"_qs, u"Europe/Berlin"_qs));
    const qsizetype tokyo = *d.find(test::builtIn(u"Tokyo"_qs));
    struct Case {
        QString locale;
        qsizetype place;
        QString name, region;
    };
    const Case cases[] = {
        {u"de_DE"_qs, munich, u"München"_qs, u"Bayern, Deutschland"_qs},
        {u"en_US"_qs, munich, u"Munich"_qs, u"Bavaria, Germany"_qs},
        // A city that stands for its zone: ICU's name of it.
        {u"ja_JP"_qs, tokyo, u"東京"_qs, u"日本"_qs},
        {u"de_DE"_qs, tokyo, u"Tokio"_qs, u"Japan"_qs},
        // No name in the language: the gazetteer's.
        {u"de_DE"_qs, nowhere, u"Nowhereville"_qs, u"Bayern, Deutschland"_qs},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceNames::name(d, c.place, c.locale), c.name) << qPrintable(c.locale);
        EXPECT_EQ(PlaceNames::region(d, c.place, c.locale), c.region) << qPrintable(c.locale);
    }
}

TEST_F(PlaceDirectoryTest, StoredCitiesAreNamedThroughTheirPlaceAndKeepTheirCustomName) {
    City tokyo = test::builtIn(u"Tokyo"_qs);
    EXPECT_EQ(PlaceNames::name(tokyo, u"ja_JP"_qs, directory), u"東京"_qs);
    EXPECT_EQ(PlaceNames::region(tokyo, u"ja_JP"_qs, directory), u"日本"_qs);
    // An older version's record of a zone's city: its name with the accents ICU gives it.
    EXPECT_EQ(PlaceNames::name(City(u"Sao Paulo"_qs, u"America"_qs, u"America/Sao_Paulo"_qs), u"en_US"_qs,
                               directory),
              u"São Paulo"_qs);
    // A city of no known place keeps what was stored.
    const City nowhere(u"Atlantis"_qs, u"Ocean"_qs, u"Europe/Berlin"_qs);
    EXPECT_EQ(PlaceNames::name(nowhere, u"de_DE"_qs, directory), u"Atlantis"_qs);
    EXPECT_EQ(PlaceNames::region(nowhere, u"de_DE"_qs, directory), u"Ocean"_qs);
    // The name a user typed stays as typed, in every language.
    tokyo.customName = u"Office"_qs;
    pinned.locale_ = u"ja_JP"_qs;
    PlaceNames::clearCache();
    EXPECT_EQ(tokyo.displayName(), u"Office"_qs);
    EXPECT_EQ(tokyo.localizedName(), u"東京"_qs);
    PlaceNames::clearCache();

    // Of a list, the names that would read alike are said with their regions.
    const QList<City> recent = {City(u"Sydney"_qs, u"Australia"_qs, u"Australia/Sydney"_qs),
                                City(u"Sydney"_qs, u"Nova Scotia, Canada"_qs, u"America/Glace_Bay"_qs),
                                test::builtIn(u"Tokyo"_qs), test::builtIn(u"Tokyo"_qs)};
    EXPECT_EQ(PlaceNames::distinctNames(recent, u"en_US"_qs, directory),
              (QList<QString>{u"Sydney, Australia"_qs, u"Sydney, Nova Scotia, Canada"_qs, u"Tokyo"_qs,
                              u"Tokyo"_qs}));
}

}  // namespace
}  // namespace horlune
