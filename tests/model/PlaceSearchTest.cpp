/*
 * Checks the search over cities, the search over time zone entries, and the folding of text for
 * comparison. Both searches are tested with tables that name what a query must and must not find,
 * so other matches in the catalogs do no harm. City search needs the spaces of a name to match,
 * while zone search ignores them and treats different dashes alike. In both, a blank query returns
 * the full list in its given order.
 */
#include <gtest/gtest.h>

#include "model/PlaceSearch.h"
#include "support/PinnedSystemContext.h"

namespace horlune {
namespace {

QStringList names(const QList<City>& cities) {
    QStringList out;
    for (const City& c : cities) out << c.name;
    return out;
}

class PlaceSearchTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the clock is pinned before the body runs
    // and released after it. The date lies in winter, yet "bst" must find United Kingdom Time:
    // summer abbreviations have to match all year.
    test::PinnedSystemContext context{test::utc(2026, 1, 15, 12)};
};

TEST_F(PlaceSearchTest, SearchCities) {
    const auto& places = City::allPlaces();
    EXPECT_EQ(PlaceSearch::searchCities(u" \t "_qs, places), places);
    EXPECT_EQ(PlaceSearch::searchCities(u""_qs, places), places);

    struct Case {
        QString query;
        QStringList mustFind;
        QStringList mustNotFind;
    };
    // One spelling of the query has to reach both spellings of a name, with and without the
    // accent.
    const Case cases[] = {
        {u"sao"_qs, {u"S\u00e3o Paulo"_qs, u"Sao Paulo"_qs}, {}},
        {u"  SÃO "_qs, {u"S\u00e3o Paulo"_qs, u"Sao Paulo"_qs}, {}},
        // Every blank is trimmed (no-break, ideographic), a line break is not.
        {u"\u00a0Tokyo\u3000"_qs, {u"Tokyo"_qs}, {}},
        {u"\u2003\tOsaka\u202f"_qs, {u"Osaka"_qs}, {}},
        {u"Tokyo\n"_qs, {}, {u"Tokyo"_qs}},
        {u"japan"_qs, {u"Kyoto"_qs, u"Osaka"_qs, u"Tokyo"_qs}, {u"Seoul"_qs}},
        {u"zurich"_qs, {u"Z\u00fcrich"_qs}, {}},
        {u"reykjavik"_qs, {u"Reykjav\u00edk"_qs}, {}},
        {u"new york"_qs, {u"New York"_qs}, {}},
        {u"newyork"_qs, {}, {u"New York"_qs}},  // spaces must match spaces
        {u"buenos aires"_qs, {u"Buenos Aires"_qs}, {}},
    };
    for (const Case& c : cases) {
        const QStringList found = names(PlaceSearch::searchCities(c.query, places));
        for (const QString& n : c.mustFind)
            EXPECT_TRUE(found.contains(n)) << c.query.toStdString() << " " << n.toStdString();
        for (const QString& n : c.mustNotFind) EXPECT_FALSE(found.contains(n)) << c.query.toStdString();
    }

    // The name Indianapolis does not contain "america", so the match has to come from another
    // field of the city.
    const auto america = PlaceSearch::searchCities(u"america"_qs, places);
    EXPECT_TRUE(std::any_of(america.begin(), america.end(),
                            [](const City& c) { return c.name == u"Indianapolis"_qs; }));
    // Order of the searched list is kept.
    const QList<City> list = {City(u"B"_qs, u"x"_qs, u"UTC"_qs), City(u"A"_qs, u"x"_qs, u"UTC"_qs)};
    // The capital X matches the region "x" of both cities, and B stays before A: results are not
    // sorted.
    EXPECT_EQ(PlaceSearch::searchCities(u"X"_qs, list), list);
}

TEST_F(PlaceSearchTest, FoldedForSearch) {
    // The minus sign (U+2212) and the en dash (U+2013) both become the hyphen found on a keyboard,
    // and the space goes.
    EXPECT_EQ(PlaceSearch::foldedForSearch(u"UTC \u22127"_qs), u"utc-7"_qs);
    EXPECT_EQ(PlaceSearch::foldedForSearch(u"UTC\u20137"_qs), u"utc-7"_qs);
    EXPECT_EQ(PlaceSearch::foldedForSearch(u"Mountain Time"_qs), u"mountaintime"_qs);
    // Only the space is dropped from the middle of a text; a tab stays.
    EXPECT_EQ(PlaceSearch::foldedForSearch(u"a\tb"_qs), u"a\tb"_qs);
    EXPECT_EQ(PlaceSearch::foldedForSearch(u"Zürich"_qs), u"zurich"_qs);
}

TEST_F(PlaceSearchTest, SearchZones) {
    const auto& entries = TimeZoneCatalog::zoneEntries();
    struct Case {
        QString query;
        QStringList mustFind;
        QStringList mustNotFind;
    };
    // A query matches as part of a longer text: "utc-1" also finds UTC−10, −11 and −12. The sign
    // still counts, so "gmt+5" must not find UTC−5. That query, "z" and "mst" do not occur in the
    // names they find; they match through the entry's keywords.
    const Case cases[] = {
        {u"utc-7"_qs, {u"UTC\u22127"_qs}, {u"UTC+7"_qs}},
        {u"UTC \u22127"_qs, {u"UTC\u22127"_qs}, {}},
        {u"UTC\u20137"_qs, {u"UTC\u22127"_qs}, {}},
        {u"utc - 7"_qs, {u"UTC\u22127"_qs}, {}},
        {u"gmt+5"_qs, {u"UTC+5"_qs}, {u"UTC\u22125"_qs}},
        {u"utc-1"_qs,
         {u"UTC\u22121"_qs, u"UTC\u221210"_qs, u"UTC\u221211"_qs, u"UTC\u221212"_qs},
         {u"UTC+1"_qs}},
        {u"mst"_qs, {u"Mountain Time"_qs}, {}},
        {u"mountaintime"_qs, {u"Mountain Time"_qs}, {}},
        {u"america/denver"_qs, {u"Mountain Time"_qs}, {u"Pacific Time"_qs}},
        {u"z"_qs, {u"UTC"_qs}, {u"UTC+5"_qs}},
        {u"ist"_qs, {u"India Standard Time"_qs}, {}},
        {u"\u3000mst\u00a0"_qs, {u"Mountain Time"_qs}, {}},
        {u"bst"_qs, {u"United Kingdom Time"_qs}, {}},
        {u"united kingdom"_qs, {u"United Kingdom Time"_qs}, {}},
        {u"ireland"_qs, {u"Ireland Time"_qs}, {}},
        {u"turkey"_qs, {u"Turkey Time"_qs}, {}},
    };
    for (const Case& c : cases) {
        const QStringList found = names(PlaceSearch::searchZones(c.query, entries));
        for (const QString& n : c.mustFind)
            EXPECT_TRUE(found.contains(n)) << c.query.toStdString() << " " << n.toStdString();
        for (const QString& n : c.mustNotFind)
            EXPECT_FALSE(found.contains(n)) << c.query.toStdString() << " " << n.toStdString();
    }
    // The search returns plain cities, so the entries are reduced to theirs before the comparison,
    // which also checks the order.
    QList<City> all;
    for (const auto& e : entries) all << e.city;
    EXPECT_EQ(PlaceSearch::searchZones(u""_qs, entries), all);
    EXPECT_EQ(PlaceSearch::searchZones(u"   "_qs, entries), all);
}

}  // namespace
}  // namespace horlune
