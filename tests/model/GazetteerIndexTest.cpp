/*
 * Checks that places are found by the words of their name, narrowed by state or country after a
 * comma, and returned in ranked order. The two search tests build an index over the same small
 * fixture and compare labels as ordered lists, so they cover the ranking as well as the matches. A
 * separate test covers words(), which brings text into the plain form used for comparing names.
 */
#include <gtest/gtest.h>

#include "model/GazetteerIndex.h"
#include "support/QtPrinting.h"

namespace horlune {
namespace {

using Place = Gazetteer::Place;

// A handful of places in the gazetteer's shape, with the traps the search must get right.
const QList<Place>& fixture() {
    // The number is the population, which decides between equally good matches. Parbhani, with
    // 289629, lies between the two places called Paris, so a search for "par" shows that size
    // counts before the name.
    static const QList<Place> places = {
        {u"Springfield"_qs, u"Missouri"_qs, u"United States of America"_qs, u"America/Chicago"_qs, 166810},
        {u"Springfield"_qs, u"Massachusetts"_qs, u"United States of America"_qs, u"America/New_York"_qs,
         154341},
        {u"Springfield"_qs, u"Illinois"_qs, u"United States of America"_qs, u"America/Chicago"_qs, 116565},
        {u"West Springfield"_qs, u"Massachusetts"_qs, u"United States of America"_qs, u"America/New_York"_qs,
         27912},
        {u"Springfield Gardens"_qs, u"New York"_qs, u"United States of America"_qs, u"America/New_York"_qs,
         30515},
        {u"Z\u00fcrich"_qs, u"Zurich"_qs, u"Switzerland"_qs, u"Europe/Zurich"_qs, 341730},
        {u"Ra\u02bcs al Khaymah"_qs, u"Ra\u02bcs al Khaymah"_qs, u"United Arab Emirates"_qs, u"Asia/Dubai"_qs,
         351943},
        {u"St Louis"_qs, u"Missouri"_qs, u"United States of America"_qs, u"America/Chicago"_qs, 315685},
        {u"Paris"_qs, u"\u00cele-de-France Region"_qs, u"France"_qs, u"Europe/Paris"_qs, 2138551},
        {u"Paris"_qs, u"Texas"_qs, u"United States of America"_qs, u"America/Chicago"_qs, 24782},
        {u"Parbhani"_qs, u"Maharashtra"_qs, u"India"_qs, u"Asia/Kolkata"_qs, 289629},
        {u"S\u00e3o Paulo"_qs, u"S\u00e3o Paulo"_qs, u"Brazil"_qs, u"America/Sao_Paulo"_qs, 10021295},
    };
    return places;
}

// The state is part of the label because several places share a name.
QStringList labels(const QList<Place>& places) {
    QStringList out;
    for (const Place& p : places) out << p.name + u" ("_qs + p.state + u")"_qs;
    return out;
}

TEST(GazetteerIndexTest, Words) {
    // An apostrophe vanishes and joins its neighbours, so "John's" is one word. A hyphen
    // separates, so "al-Khaymah" below becomes two.
    EXPECT_EQ(GazetteerIndex::words(u"St. John's"_qs), (QStringList{u"st"_qs, u"johns"_qs}));
    EXPECT_EQ(GazetteerIndex::words(u"Ra\u02bcs al-Khaymah"_qs),
              (QStringList{u"ras"_qs, u"al"_qs, u"khaymah"_qs}));
    // Case and accents are removed, so a plain keyboard finds the accented name.
    EXPECT_EQ(GazetteerIndex::words(u"  Z\u00dcRICH  "_qs), QStringList{u"zurich"_qs});
    // Punctuation alone leaves no words, and a search without words finds nothing.
    EXPECT_TRUE(GazetteerIndex::words(u" ,.- "_qs).isEmpty());
}

TEST(GazetteerIndexTest, FindsByTheWordsOfTheName) {
    const GazetteerIndex index(fixture());
    struct Case {
        QString query;
        QStringList found;
    };
    // Each query word must begin a word of the name. "spring gar" fits Springfield Gardens, and
    // "khaymah" fits although it is the third word, but "ringfield" starts inside one.
    const Case cases[] = {
        // Whole names first, then names that begin so, then the rest; each by population.
        {u"springfield"_qs,
         {u"Springfield (Missouri)"_qs, u"Springfield (Massachusetts)"_qs, u"Springfield (Illinois)"_qs,
          u"Springfield Gardens (New York)"_qs, u"West Springfield (Massachusetts)"_qs}},
        {u"spring gar"_qs, {u"Springfield Gardens (New York)"_qs}},
        {u"par"_qs,
         {u"Paris (\u00cele-de-France Region)"_qs, u"Parbhani (Maharashtra)"_qs, u"Paris (Texas)"_qs}},
        {u"paris"_qs, {u"Paris (\u00cele-de-France Region)"_qs, u"Paris (Texas)"_qs}},
        {u"zurich"_qs, {u"Z\u00fcrich (Zurich)"_qs}},
        {u"Z\u00fcrich"_qs, {u"Z\u00fcrich (Zurich)"_qs}},
        {u"sao paulo"_qs, {u"S\u00e3o Paulo (S\u00e3o Paulo)"_qs}},
        {u"st. louis"_qs, {u"St Louis (Missouri)"_qs}},
        {u"ras al"_qs, {u"Ra\u02bcs al Khaymah (Ra\u02bcs al Khaymah)"_qs}},
        {u"khaymah"_qs, {u"Ra\u02bcs al Khaymah (Ra\u02bcs al Khaymah)"_qs}},
        // Words, not substrings, and in their order.
        {u"ringfield"_qs, {}},
        {u"gardens springfield"_qs, {}},
        // Only names are searched: a state or country alone finds nothing.
        {u"illinois"_qs, {}},
        {u""_qs, {}},
        {u" - "_qs, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(labels(index.find(c.query)), c.found) << c.query.toStdString();
}

TEST(GazetteerIndexTest, QualifiedByStateOrCountry) {
    const GazetteerIndex index(fixture());
    struct Case {
        QString query;
        QStringList found;
    };
    // The text before the first comma is searched as a name. Each part after it must occur in the
    // state or the country, ignoring case and accents, so "mass" fits Massachusetts and "ile-de"
    // fits Île-de-France. With "Illinois, France" the first part fits and the second doesn't, so
    // nothing is found.
    const Case cases[] = {
        {u"Springfield, Illinois"_qs, {u"Springfield (Illinois)"_qs}},
        {u"springfield,illinois"_qs, {u"Springfield (Illinois)"_qs}},
        {u"Springfield , ILL"_qs, {u"Springfield (Illinois)"_qs}},
        {u"springfield, mass"_qs,
         {u"Springfield (Massachusetts)"_qs, u"West Springfield (Massachusetts)"_qs}},
        {u"Paris, France"_qs, {u"Paris (\u00cele-de-France Region)"_qs}},
        {u"paris, ile-de"_qs, {u"Paris (\u00cele-de-France Region)"_qs}},
        {u"Paris, united states"_qs, {u"Paris (Texas)"_qs}},
        // Every further part qualifies too.
        {u"Springfield, Illinois, United States"_qs, {u"Springfield (Illinois)"_qs}},
        {u"Springfield, Illinois, France"_qs, {}},
        {u"Springfield, Ohio"_qs, {}},
        // An empty qualifier is no qualifier; a missing name finds nothing.
        {u"Springfield Gardens,  "_qs, {u"Springfield Gardens (New York)"_qs}},
        {u", Illinois"_qs, {}},
        // The qualifier is a substring, spaces included, as searchCities compares.
        {u"Paris, unitedstates"_qs, {}},
    };
    // West Springfield still comes after Springfield for "mass": a qualifier filters the matches
    // and leaves their ranking alone.
    for (const Case& c : cases) EXPECT_EQ(labels(index.find(c.query)), c.found) << c.query.toStdString();
}

}  // namespace
}  // namespace horlune
