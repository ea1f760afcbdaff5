/*
 * Checks how place names and typed queries are broken into words and tokens, and how well a query
 * matches the names in an index. A fixture fills one index with nine items under different kinds
 * of name, closes it with finish(), and a helper then reduces the reported matches to the best
 * tier per item. Each query's whole result map is compared, so an extra item fails a case just as
 * a missing one does.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/PlaceIndex.h"
#include "support/QtPrinting.h"

namespace horlune {
namespace {

using Kind = PlaceIndex::NameKind;
using Tier = PlaceIndex::Tier;

TEST(PlaceIndexTest, WordsAsTheyAreTypedAndWrittenOut) {
    EXPECT_EQ(PlaceIndex::words(u"St. John's"_qs), (QStringList{u"saint"_qs, u"johns"_qs}));
    // U+02BC is an apostrophe written as a letter. It vanishes inside its word, while the hyphen
    // parts two words.
    EXPECT_EQ(PlaceIndex::words(u"Ra\u02bcs al-Khaymah"_qs),
              (QStringList{u"ras"_qs, u"al"_qs, u"khaymah"_qs}));
    EXPECT_EQ(PlaceIndex::words(u"  Z\u00dcRICH  "_qs), QStringList{u"zurich"_qs});
    EXPECT_EQ(PlaceIndex::words(u"Ft. Worth, Mt. Vernon"_qs),
              (QStringList{u"fort"_qs, u"worth"_qs, u"mount"_qs, u"vernon"_qs}));
    EXPECT_TRUE(PlaceIndex::words(u" ,.- "_qs).isEmpty());
    EXPECT_EQ(PlaceIndex::token(u"UTC \u22127"_qs), u"utc-7"_qs);
    EXPECT_EQ(PlaceIndex::token(u"GMT\u20135"_qs), u"gmt-5"_qs);
}

// What each query finds among a few names, with the best tier per item.
class PlaceIndexFind : public ::testing::Test {
protected:
    void SetUp() override {
        index.add(1, u"New York"_qs, Kind::words);
        index.add(1, u"New York"_qs, Kind::token);
        index.add(2, u"York"_qs, Kind::words);
        index.add(3, u"Saint Petersburg"_qs, Kind::words);
        index.add(4, u"Stockholm"_qs, Kind::words);
        index.add(5, u"EST"_qs, Kind::abbreviation);
        index.add(5, u"Eastern Time"_qs, Kind::words);
        index.add(6, u"UTC\u22125"_qs, Kind::token);
        index.add(7, u"UTC+5"_qs, Kind::token);
        index.add(8, u"Victoria"_qs, Kind::words, true);  // one language calls it so
        index.add(9, u"東京都"_qs, Kind::words);
        index.finish();
    }
    std::map<quint32, std::pair<Tier, bool>> find(const QString& query) const {
        std::map<quint32, std::pair<Tier, bool>> out;
        // One query may report an item more than once. Only a strictly smaller tier replaces what
        // is stored, so between equal tiers the first report keeps its weak flag.
        index.find(PlaceIndex::Query::from(query), [&](quint32 item, Tier tier, bool weak) {
            auto it = out.find(item);
            if (it == out.end() || tier < it->second.first) out[item] = {tier, weak};
        });
        return out;
    }
    PlaceIndex index;
};

TEST_F(PlaceIndexFind, WholeNamesStartsAndLaterWords) {
    using Found = std::map<quint32, std::pair<Tier, bool>>;
    struct Case {
        QString query;
        Found found;
    };
    const Case cases[] = {
        {u"new york"_qs, {{1, {Tier::exact, false}}}},
        {u"newyork"_qs, {{1, {Tier::exact, false}}}},  // without its space
        {u"new y"_qs, {{1, {Tier::start, false}}}},
        {u"york"_qs, {{1, {Tier::later, false}}, {2, {Tier::exact, false}}}},
        {u"st petersburg"_qs, {{3, {Tier::exact, false}}}},
        // An unfinished "st" starts Stockholm as much as it stands for Saint.
        {u"st"_qs, {{3, {Tier::start, false}}, {4, {Tier::start, false}}}},
        // Abbreviations only whole.
        {u"est"_qs, {{5, {Tier::exact, false}}}},
        {u"es"_qs, {}},
        {u"eastern"_qs, {{5, {Tier::start, false}}}},
        // Offsets by their signs.
        {u"utc+5"_qs, {{7, {Tier::exact, false}}}},
        {u"utc-5"_qs, {{6, {Tier::exact, false}}}},
        {u"UTC \u22125"_qs, {{6, {Tier::exact, false}}}},
        {u"utc"_qs, {{6, {Tier::start, false}}, {7, {Tier::start, false}}}},
        {u"victoria"_qs, {{8, {Tier::exact, true}}}},
        {u"東京"_qs, {{9, {Tier::start, false}}}},
        {u""_qs, {}},
        {u"zzz"_qs, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(find(c.query), c.found) << qPrintable(c.query);
}

}  // namespace
}  // namespace horlune
