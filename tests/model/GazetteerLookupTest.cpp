/*
 * Checks how raw gazetteer places turn into cities and how queries find them. The first tests pass
 * hand-made places straight to the conversion and to a tiny index; the fixture's tests then read
 * one shared index over the installed gazetteer data, so they need that data on the machine. A
 * query goes from text to matching places to cities, and the index, the search and the library's
 * own query are each checked at their step. The last two tests drive the asynchronous lookup and
 * look only at its futures, with no event loop running.
 */
#include <gtest/gtest.h>

#include "model/GazetteerLookup.h"
#include "support/QtPrinting.h"

namespace horlune {

// GoogleTest finds this through argument-dependent lookup when it prints a City in a failed
// assertion, so it has to stand in City's own namespace and not in the anonymous one below.
static void PrintTo(const City& c, std::ostream* os) {
    *os << (c.name + u" / "_qs + c.region + u" / "_qs + c.timeZoneIdentifier).toStdString();
}

namespace {

using Place = Gazetteer::Place;

// Nine places give seven cities: the one without a zone and the repeated Springfield drop out, and
// the others keep their input order.
TEST(GazetteerLookupTest, CitiesFromPlaces) {
    const QString usa = u"United States of America"_qs;
    const QList<Place> places = {
        {u"Springfield"_qs, u"Illinois"_qs, usa, u"America/Chicago"_qs, 1},
        // The state equals the name: only the country is left.
        {u"New York"_qs, u"New York"_qs, usa, u"America/New_York"_qs, 1},
        {u"Andorra la Vella"_qs, u"Andorra la Vella"_qs, u"Andorra"_qs, u"Europe/Andorra"_qs, 1},
        // Without a zone it cannot be a clock.
        {u"Nowhere"_qs, u"Illinois"_qs, usa, u""_qs, 1},
        // The same name, zone and region again.
        {u"Springfield"_qs, u"Illinois"_qs, usa, u"America/Chicago"_qs, 2},
        // The same name and zone in another region stays.
        {u"Springfield"_qs, u"Missouri"_qs, usa, u"America/Chicago"_qs, 1},
        // No name: the state names it; neither: the query does.
        {u""_qs, u"Bavaria"_qs, u"Germany"_qs, u"Europe/Berlin"_qs, 1},
        {u""_qs, u""_qs, u""_qs, u"Asia/Tokyo"_qs, 1},
        {u"Monaco"_qs, u""_qs, u"Monaco"_qs, u"Europe/Monaco"_qs, 1},
    };
    // The region is state and country joined by a comma, without a part that is empty or equals
    // the name. Bavaria, used up as the name, leaves "Germany"; Monaco loses both parts and keeps
    // an empty region.
    const QList<City> expected = {
        City(u"Springfield"_qs, u"Illinois, United States of America"_qs, u"America/Chicago"_qs),
        City(u"New York"_qs, usa, u"America/New_York"_qs),
        City(u"Andorra la Vella"_qs, u"Andorra"_qs, u"Europe/Andorra"_qs),
        City(u"Springfield"_qs, u"Missouri, United States of America"_qs, u"America/Chicago"_qs),
        City(u"Bavaria"_qs, u"Germany"_qs, u"Europe/Berlin"_qs),
        City(u"spring"_qs, u""_qs, u"Asia/Tokyo"_qs),
        City(u"Monaco"_qs, u""_qs, u"Europe/Monaco"_qs),
    };
    // The query only lends a name to a place that has none. It does not filter here: New York
    // stays although it does not contain "spring".
    EXPECT_EQ(GazetteerLookup::citiesFrom(places, u"spring"_qs), expected);
}

TEST(GazetteerLookupTest, QueriesShorterThanThreeCharactersFindNothing) {
    // "Ba" would match "ba" in full, so only the length rule can keep the first two searches
    // empty.
    const GazetteerIndex index(
        {{u"Ba"_qs, u""_qs, u"X"_qs, u"UTC"_qs, 1}, {u"Bad"_qs, u""_qs, u"X"_qs, u"UTC"_qs, 1}});
    EXPECT_TRUE(GazetteerLookup::search(index, u"ba"_qs).isEmpty());
    // The length counts after trimming: these seven characters shrink to two.
    EXPECT_TRUE(GazetteerLookup::search(index, u" \n ba \t"_qs).isEmpty());
    // Three characters are enough, and the line break at the end is trimmed as well.
    EXPECT_EQ(GazetteerLookup::search(index, u"\tbad\n"_qs).size(), 1);
}

// Against the gazetteer Debian ships.
class GazetteerDataTest : public ::testing::Test {
protected:
    static const GazetteerIndex& index() { return GazetteerLookup::sharedIndex(); }
};

TEST_F(GazetteerDataTest, ReadsEveryPlace) {
    EXPECT_EQ(index().size(), Gazetteer::count());
    // Two empty sides would also be equal, so a lower bound is needed beside the comparison.
    EXPECT_GT(index().size(), 20000);
}

TEST_F(GazetteerDataTest, FindsWhatUsersType) {
    struct Case {
        QString query;
        City first;
        qsizetype count;  // -1: at least one
    };
    // The part after the comma narrows the answer to a single Springfield, and neither case nor
    // accents matter: "zürich" finds "Zurich".
    const Case cases[] = {
        {u"Kathmandu"_qs, City(u"Kathmandu"_qs, u"Bagmati Province, Nepal"_qs, u"Asia/Kathmandu"_qs), -1},
        {u"Springfield, Illinois"_qs,
         City(u"Springfield"_qs, u"Illinois, United States of America"_qs, u"America/Chicago"_qs), 1},
        {u"springfield, oregon"_qs,
         City(u"Springfield"_qs, u"Oregon, United States of America"_qs, u"America/Los_Angeles"_qs), 1},
        {u"Paris, France"_qs, City(u"Paris"_qs, u"\u00cele-de-France Region, France"_qs, u"Europe/Paris"_qs),
         -1},
        {u"z\u00fcrich"_qs, City(u"Zurich"_qs, u"Canton of Zurich, Switzerland"_qs, u"Europe/Zurich"_qs), -1},
        {u"New York"_qs, City(u"New York"_qs, u"United States of America"_qs, u"America/New_York"_qs), -1},
    };
    for (const Case& c : cases) {
        const QList<City> found = GazetteerLookup::search(index(), c.query);
        // Stops the test before first() is called on an empty list.
        ASSERT_FALSE(found.isEmpty()) << c.query.toStdString();
        EXPECT_EQ(found.first(), c.first) << c.query.toStdString();
        if (c.count >= 0) {
            EXPECT_EQ(found.size(), c.count) << c.query.toStdString();
        }
    }
}

TEST_F(GazetteerDataTest, FindsWhatTheLibraryFinds) {
    // The library's own search knows bare names; ours must not lose any of its places.
    for (const QString& q : {u"springfield"_qs, u"new york"_qs, u"sao"_qs, u"mun"_qs, u"st. louis"_qs}) {
        // The check goes one way only: the index may find more places than the library does.
        const QList<Place> ours = index().find(q);
        for (const Place& p : Gazetteer::query(q))
            EXPECT_TRUE(ours.contains(p)) << q.toStdString() << ": " << p.name.toStdString();
    }
    EXPECT_TRUE(Gazetteer::query(u"Springfield, Illinois"_qs).isEmpty());
}

TEST_F(GazetteerDataTest, LookupAnswersOnAnotherThread) {
    GazetteerLookup lookup;
    QFuture<QList<City>> future = lookup.lookup(u"  Springfield, Illinois "_qs);
    // This blocks the thread without running an event loop, so the answer must not depend on one
    // here.
    future.waitForFinished();
    // The future carries one result, which is itself the whole list of cities.
    ASSERT_EQ(future.resultCount(), 1);
    EXPECT_EQ(future.result().size(), 1);
    QFuture<QList<City>> shortQuery = lookup.lookup(u"ka"_qs);
    shortQuery.waitForFinished();
    // A query that is too short still delivers a result, an empty list, so result() can be read as
    // usual.
    EXPECT_TRUE(shortQuery.result().isEmpty());
}

TEST_F(GazetteerDataTest, ClosingDropsLookupsNotYetStarted) {
    // Declared outside the block so that the futures outlive the lookup, whose destructor runs at
    // the closing brace.
    QList<QFuture<QList<City>>> futures;
    {
        GazetteerLookup lookup;
        for (int i = 0; i < 20; ++i) futures << lookup.lookup(u"springfield"_qs);
    }
    // Each one either ran to the end or was cancelled; none is left hanging.
    for (auto& f : futures) EXPECT_TRUE(f.isFinished());
}

}  // namespace
}  // namespace horlune
