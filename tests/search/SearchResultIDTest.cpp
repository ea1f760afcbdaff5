#include <gtest/gtest.h>

#include "search/SearchResultID.h"
#include "support/QtPrinting.h"

namespace horlune {
namespace {

using Kind = SearchResultID::Kind;

TEST(SearchResultIDTest, EncodedIdsParseBack) {
    const SearchResultID ids[] = {
        {Kind::place, City(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs), 0, RepeatedTimeChoice::first},
        // Separators, spaces, accents and an empty region survive.
        {Kind::place, City(u"S\u00e3o Paulo / Centro"_qs, u""_qs, u"America/Sao_Paulo"_qs), 0,
         RepeatedTimeChoice::first},
        {Kind::conversion, City(u"New York"_qs, u"United States"_qs, u"America/New_York"_qs), 794799000,
         RepeatedTimeChoice::second},
        // Before 2001: a negative wall clock.
        {Kind::conversion, City(u"London"_qs, u"UK"_qs, u"Europe/London"_qs), -600,
         RepeatedTimeChoice::first},
    };
    for (const SearchResultID& id : ids) {
        const QString text = id.encoded();
        EXPECT_FALSE(text.contains(u' ')) << text.toStdString();
        EXPECT_EQ(SearchResultID::parse(text), id) << text.toStdString();
    }
    EXPECT_EQ(ids[0].encoded(), u"place/Asia%2FTokyo/Tokyo/Japan"_qs);
    EXPECT_EQ(ids[2].encoded(), u"conversion/794799000/2/America%2FNew_York/New%20York/United%20States"_qs);
}

TEST(SearchResultIDTest, AnythingElseIsRefused) {
    const QString longName(SearchResultID::kMaxFieldLength + 1, u'a');
    const QString refused[] = {
        u""_qs,
        u"place"_qs,
        u"place/Asia%2FTokyo/Tokyo"_qs,
        u"place/Asia%2FTokyo/Tokyo/Japan/extra"_qs,
        u"city/Asia%2FTokyo/Tokyo/Japan"_qs,
        u"PLACE/Asia%2FTokyo/Tokyo/Japan"_qs,
        // Zones: unknown, a path out of the zone folder, a file that is no zone.
        u"place/Mars%2FOlympus/Tokyo/Japan"_qs,
        u"place/..%2F..%2F..%2Fetc%2Fpasswd/Tokyo/Japan"_qs,
        u"place/%2Fetc%2Fpasswd/Tokyo/Japan"_qs,
        u"place/zone1970.tab/Tokyo/Japan"_qs,
        // No name; a name too long; control characters; not UTF-8; not as encoded() writes it.
        u"place/Asia%2FTokyo//Japan"_qs,
        u"place/Asia%2FTokyo/"_qs + longName + u"/Japan"_qs,
        u"place/Asia%2FTokyo/To%0Akyo/Japan"_qs,
        u"place/Asia%2FTokyo/%FF%FE/Japan"_qs,
        u"place/Asia%2FTokyo/Tokyo%2/Japan"_qs,
        u"place/Asia%2FTokyo/Tok yo/Japan"_qs,
        u"place/Asia%2fTokyo/Tokyo/Japan"_qs,
        u"place/Asia/Tokyo/Tokyo/Japan"_qs,
        u"place/Asia%2FTokyo/%54okyo/Japan"_qs,
        // Readings: not whole minutes, out of range, not a plain number; occurrences 1 or 2.
        u"conversion/794799001/1/Asia%2FTokyo/Tokyo/Japan"_qs,
        u"conversion/99999999960/1/Asia%2FTokyo/Tokyo/Japan"_qs,
        u"conversion/+794799000/1/Asia%2FTokyo/Tokyo/Japan"_qs,
        u"conversion/0794799000/1/Asia%2FTokyo/Tokyo/Japan"_qs,
        u"conversion/7.9e8/1/Asia%2FTokyo/Tokyo/Japan"_qs,
        u"conversion//1/Asia%2FTokyo/Tokyo/Japan"_qs,
        u"conversion/794799000/3/Asia%2FTokyo/Tokyo/Japan"_qs,
        u"conversion/794799000/Asia%2FTokyo/Tokyo/Japan"_qs,
        u"place/Asia%2FTokyo/Tokyo/Japan"_qs + QString(SearchResultID::kMaxLength, u'a'),
    };
    for (const QString& text : refused)
        EXPECT_EQ(SearchResultID::parse(text), std::nullopt) << text.left(80).toStdString();
}

}  // namespace
}  // namespace horlune
