/*
 * Checks that typed queries such as "9:30 tokyo", "springfield" or "utc+5:30" give the right
 * results in the right words. The fixture pins the clock and the home zone, builds a small place
 * directory and hands both over in a context. A query then runs in two steps: interpret() gives a
 * list of ids, best first, and describe() turns an id into the text shown. Tests that need another
 * moment change pinned.now_ before they build a context.
 */
#include <gtest/gtest.h>

#include "platform/TimeZoneDatabase.h"
#include "search/SearchInterpreter.h"
#include "support/PinnedSystemContext.h"
#include "support/PlaceFixture.h"

namespace horlune {
namespace {

using Kind = SearchResultID::Kind;

const City kNewYork(u"New York"_qs, u"United States"_qs, u"America/New_York"_qs);
const City kLondon(u"London"_qs, u"United Kingdom"_qs, u"Europe/London"_qs);
const City kTokyo(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs);

// Noon in New York on the Sunday its clocks spring forward, with three clocks and a
// gazetteer of a few places.
class SearchInterpreterTest : public ::testing::Test {
protected:
    // 16:00 UTC is noon in New York, already at UTC-4: the change came at 07:00 UTC. The two
    // Springfields differ in state and population, and Ulaanbaatar has no state at all.
    SearchInterpreterTest()
        : pinned(test::utc(2025, 3, 9, 16, 0), u"America/New_York"_qs),
          places(test::placeDirectory({
              test::gazetteerPlace(u"Springfield"_qs, u"Illinois"_qs, u"IL"_qs, u"US"_qs,
                                   u"America/Chicago"_qs, 116000, u"4250542"_qs),
              test::gazetteerPlace(u"Springfield"_qs, u"Missouri"_qs, u"MO"_qs, u"US"_qs,
                                   u"America/Chicago"_qs, 169000, u"4409896"_qs),
              test::gazetteerPlace(u"Tokyo"_qs, u"Tokyo"_qs, u"40"_qs, u"JP"_qs, u"Asia/Tokyo"_qs, 8000000,
                                   u"1850147"_qs),
              test::gazetteerPlace(u"Ulaanbaatar"_qs, u""_qs, u""_qs, u"MN"_qs, u"Asia/Ulaanbaatar"_qs,
                                   844000, u"2028462"_qs),
          })) {}

    // The directory is lent as a raw pointer that the fixture owns, so a context must not outlive
    // the test.
    SearchInterpreter::Context context(const QString& locale = u"en_US"_qs) const {
        return {pinned.now_,
                TimeZoneDatabase::shared().currentZone(),
                {kNewYork, kLondon, kTokyo},
                locale,
                places.get()};
    }
    QStringList names(const QString& query, const QString& locale = u"en_US"_qs) const {
        QStringList out;
        for (const SearchResultID& id : SearchInterpreter::interpret(query, context(locale)))
            out.append(SearchInterpreter::describe(id, context(locale)).name);
        return out;
    }
    // With no result it gives an empty Result, so the caller's comparison fails instead of first()
    // being called on an empty list.
    SearchInterpreter::Result first(const QString& query) const {
        const auto ids = SearchInterpreter::interpret(query, context());
        return ids.isEmpty() ? SearchInterpreter::Result{}
                             : SearchInterpreter::describe(ids.first(), context());
    }

    // Declared before places because members are built in this order: the directory is made with
    // the moment and zone already pinned.
    test::PinnedSystemContext pinned;
    std::unique_ptr<PlaceDirectory> places;
};

TEST_F(SearchInterpreterTest, TimesInPlacesAreTheNextThere) {
    struct Case {
        QString query;
        QString name;
    };
    // It is 1:00 AM Monday in Tokyo, so 9:30 there is still ahead: at UTC+9 that is 00:30 UTC, or
    // 8:30 PM Sunday at UTC-4. London is still on UTC+0, so it is four hours ahead of New York
    // rather than the usual five.
    const Case cases[] = {
        // Tokyo is already on Monday.
        {u"9:30 tokyo"_qs, u"9:30 AM Mon in Tokyo = 8:30 PM Sun here"_qs},
        {u"9:30am in tokyo"_qs, u"9:30 AM Mon in Tokyo = 8:30 PM Sun here"_qs},
        {u"9:30 AM at Tokyo"_qs, u"9:30 AM Mon in Tokyo = 8:30 PM Sun here"_qs},
        {u"  9:30\u00a0 tokyo "_qs, u"9:30 AM Mon in Tokyo = 8:30 PM Sun here"_qs},
        {u"17:00 london"_qs, u"5:00 PM Sun in London = 1:00 PM Sun here"_qs},
        // Berlin's 9:30 of today has passed (it is 5 PM there): tomorrow's.
        {u"930 berlin"_qs, u"9:30 AM Mon in Berlin = 4:30 AM Mon here"_qs},
        {u"9 pm berlin"_qs, u"9:00 PM Sun in Berlin = 4:00 PM Sun here"_qs},
        {u"noon sydney"_qs, u"12:00 PM Mon in Sydney = 9:00 PM Sun here"_qs},
        {u"midnight in london"_qs, u"12:00 AM Mon in London = 8:00 PM Sun here"_qs},
        // The minute it is now is still to come.
        {u"4:00 pm london"_qs, u"4:00 PM Sun in London = 12:00 PM Sun here"_qs},
        // Beyond the catalog, and the place's words are the gazetteer's.
        {u"8:00 ulaanbaatar"_qs, u"8:00 AM Mon in Ulaanbaatar = 8:00 PM Sun here"_qs},
    };
    for (const Case& c : cases) {
        const QStringList found = names(c.query);
        ASSERT_FALSE(found.isEmpty()) << c.query.toStdString();
        EXPECT_EQ(found.first(), c.name) << c.query.toStdString();
    }
}

TEST_F(SearchInterpreterTest, AConversionShowsEveryClock) {
    const SearchInterpreter::Result r = first(u"9:30 tokyo"_qs);
    EXPECT_EQ(r.description, u"New York 8:30 PM Sun \u00b7 London 12:30 AM Mon \u00b7 Tokyo 9:30 AM Mon"_qs);
    EXPECT_EQ(r.clipboardText, r.name);
    const auto id = SearchResultID::parse(r.id);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->kind, Kind::conversion);
    EXPECT_EQ(id->instant(), test::utc(2025, 3, 10, 0, 30));
}

TEST_F(SearchInterpreterTest, SkippedAndRepeatedTimesAreSaidAsTheConverterSaysThem) {
    // 1 AM on the Sunday New York springs forward: its 2:30 is still to come, and missing.
    pinned.now_ = test::utc(2025, 3, 9, 6, 0);
    // Clocks jump from 2:00 to 3:00 at 07:00 UTC. The missing 2:30 moves on by the skipped hour to
    // 3:30 EDT, and both sides read alike because the place is also home.
    const SearchInterpreter::Result skipped = first(u"2:30 new york"_qs);
    EXPECT_EQ(skipped.name, u"3:30 AM Sun in New York = 3:30 AM Sun here"_qs);
    EXPECT_TRUE(skipped.description.startsWith(
        u"2:30 AM doesn't exist in New York on Mar 9: clocks spring forward. Showing 3:30 AM. New York 3:30 AM"_qs))
        << skipped.description.toStdString();

    // Midnight on the Sunday it falls back: one result for each occurrence of 1:30.
    pinned.now_ = test::utc(2025, 11, 2, 4, 0);
    // Midnight is 04:00 UTC. The first 1:30 is EDT, 05:30 UTC, and the second EST, 06:30 UTC,
    // hence the 3600 seconds between them.
    const auto ids = SearchInterpreter::interpret(u"1:30 new york"_qs, context());
    ASSERT_GE(ids.size(), 2);
    EXPECT_EQ(ids[0].choice, RepeatedTimeChoice::first);
    EXPECT_EQ(ids[1].choice, RepeatedTimeChoice::second);
    EXPECT_EQ(ids[1].instant() - ids[0].instant(), 3600);
    const QString notice = u"1:30 AM happens twice in New York on Nov 2: clocks fall back."_qs;
    EXPECT_EQ(SearchInterpreter::describe(ids[0], context()).description,
              notice + u" First (EDT). New York 1:30 AM Sun · London 5:30 AM Sun · Tokyo 2:30 PM Sun"_qs);
    EXPECT_EQ(SearchInterpreter::describe(ids[1], context()).description,
              notice + u" Second (EST). New York 1:30 AM Sun · London 6:30 AM Sun · Tokyo 3:30 PM Sun"_qs);
}

TEST_F(SearchInterpreterTest, PlacesShowTheirTimeAndRelation) {
    // Noon Sunday plus 13 hours is 1:00 AM Monday, hence "Tomorrow". Tokyo is already one of the
    // context's clocks, so it can't be added.
    const SearchInterpreter::Result tokyo = first(u"tokyo"_qs);
    EXPECT_EQ(tokyo.name, u"Tokyo \u2014 1:00 AM Mon"_qs);
    EXPECT_EQ(tokyo.description, u"Tomorrow, +13HRS \u00b7 Japan"_qs);
    EXPECT_FALSE(tokyo.canBeAdded);

    const SearchInterpreter::Result springfield = first(u"springfield, illinois"_qs);
    EXPECT_EQ(springfield.name, u"Springfield \u2014 11:00 AM Sun"_qs);
    EXPECT_EQ(springfield.description, u"Today, -1HRS \u00b7 Illinois, United States"_qs);
    EXPECT_TRUE(springfield.canBeAdded);
    // Both Springfields, the larger first.
    EXPECT_EQ(names(u"springfield"_qs).size(), 2);
    // 169000 people in Missouri's against 116000 in Illinois's, so it leads when the query names
    // no state.
    EXPECT_TRUE(first(u"springfield"_qs).description.endsWith(u"Missouri, United States"_qs));
}

TEST_F(SearchInterpreterTest, OffsetsOfHoursAndMinutesFindTheZonesAtThem) {
    struct Case {
        QString query;
        std::optional<int> seconds;
    };
    // Seconds east of UTC: 5:30 is 5 * 3600 + 30 * 60 = 19800, and west is negative. The sign may
    // be a true minus as well as a hyphen. Refused are whole hours, 15:30 as out of range, minutes
    // of one or three digits, a prefix such as EST, and a missing sign.
    const Case cases[] = {
        {u"utc+5:30"_qs, 19800},
        {u"UTC+05:30"_qs, 19800},
        {u"utc + 5:30"_qs, 19800},
        {u"gmt-3:30"_qs, -12600},
        {u"utc−9:30"_qs, -34200},
        {u"utc+0545"_qs, 20700},
        // Whole hours are the catalog's own entries.
        {u"utc+5"_qs, std::nullopt},
        {u"utc+5:00"_qs, std::nullopt},
        {u"utc+15:30"_qs, std::nullopt},
        {u"utc+5:3"_qs, std::nullopt},
        {u"utc+5:300"_qs, std::nullopt},
        {u"est+5:30"_qs, std::nullopt},
        {u"utc5:30"_qs, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchInterpreter::partHourOffset(c.query), c.seconds) << c.query.toStdString();

    const auto india = SearchInterpreter::interpret(u"utc+5:30"_qs, context());
    ASSERT_FALSE(india.isEmpty());
    EXPECT_EQ(india.first().place.timeZoneIdentifier, u"Asia/Kolkata"_qs);
    // St. John's is at -3:30 in winter and at -2:30 now that its clocks have gone forward, so the
    // offset is matched with the one in force at this moment.
    const auto newfoundland = SearchInterpreter::interpret(u"9:00 utc-2:30"_qs, context());
    ASSERT_FALSE(newfoundland.isEmpty());
    EXPECT_EQ(newfoundland.first().place.timeZoneIdentifier, u"America/St_Johns"_qs);
}

// Whole lists are compared, not just the first entry, so a second Tokyo would fail the test.
TEST_F(SearchInterpreterTest, OnePlaceOnce) {
    // Tokyo the city, the zone's city and the gazetteer's Tokyo are one place.
    EXPECT_EQ(names(u"tokyo"_qs), QStringList{u"Tokyo \u2014 1:00 AM Mon"_qs});
    EXPECT_EQ(names(u"9:30 tokyo"_qs), QStringList{u"9:30 AM Mon in Tokyo = 8:30 PM Sun here"_qs});

    // A gazetteer whose record of Kathmandu the catalog does not claim (another id): one
    // result all the same, found by the name and by the country's code alike.
    const auto other = test::placeDirectory(
        {test::gazetteerPlace(u"Kathmandu"_qs, u""_qs, u""_qs, u"NP"_qs, u"Asia/Kathmandu"_qs, 1, u"3"_qs)});
    SearchInterpreter::Context c = context();
    c.directory = other.get();
    for (const QString& query : {u"kathmandu"_qs, u"NP"_qs}) {
        const auto ids = SearchInterpreter::interpret(query, c);
        ASSERT_EQ(ids.size(), 1) << qPrintable(query);
        EXPECT_EQ(ids.first().place.name, u"Kathmandu"_qs);
    }
}

TEST_F(SearchInterpreterTest, TheUsersHourCycleApplies) {
    // The locale's hours=h23 keyword overrides the 12-hour clock of en_US on both sides of a
    // conversion.
    EXPECT_EQ(names(u"9:30 tokyo"_qs, u"en_US@hours=h23"_qs).first(),
              u"09:30 Mon in Tokyo = 20:30 Sun here"_qs);
    EXPECT_EQ(names(u"tokyo"_qs, u"en_US@hours=h23"_qs).first(), u"Tokyo \u2014 01:00 Mon"_qs);
}

TEST_F(SearchInterpreterTest, WithoutTheGazetteerTheCatalogStillAnswers) {
    SearchInterpreter::Context c = context();
    // A null directory is allowed. Springfield comes from the gazetteer alone, so it is the one
    // query here that then finds nothing.
    c.directory = nullptr;
    EXPECT_FALSE(SearchInterpreter::interpret(u"tokyo"_qs, c).isEmpty());
    EXPECT_FALSE(SearchInterpreter::interpret(u"mountain time"_qs, c).isEmpty());
    EXPECT_TRUE(SearchInterpreter::interpret(u"springfield, illinois"_qs, c).isEmpty());
}

TEST_F(SearchInterpreterTest, AnythingElseFindsNothing) {
    // A bad time does not fall back to its place: "25:00 tokyo" finds nothing, though "tokyo"
    // would. The last entry is a good query followed by blanks, which shows that the length limit
    // counts them before any trimming.
    const QString nothing[] = {
        u""_qs,
        u"   "_qs,
        u"t"_qs,
        u"xyzzyqw"_qs,
        u"9:30"_qs,
        u"noon"_qs,
        u"9:30 xyzzyqw"_qs,
        u"9:30 in"_qs,
        u"25:00 tokyo"_qs,
        u"9:75 tokyo"_qs,
        u"13pm tokyo"_qs,
        u"9:30 t"_qs,
        u"9:30 at"_qs,
        u"what time is it"_qs,
        u"../../etc/passwd"_qs,
        u"$(reboot)"_qs,
        QString(SearchInterpreter::kMaxQueryLength + 1, u'a'),
        u"tokyo"_qs + QString(SearchInterpreter::kMaxQueryLength, u' '),
    };
    for (const QString& q : nothing)
        EXPECT_TRUE(SearchInterpreter::interpret(q, context()).isEmpty()) << q.left(40).toStdString();
}

TEST_F(SearchInterpreterTest, ResultsAreFew) {
    EXPECT_LE(SearchInterpreter::interpret(u"san"_qs, context()).size(), SearchInterpreter::kMaxResults);
    EXPECT_LE(SearchInterpreter::interpret(u"9 san"_qs, context()).size(), SearchInterpreter::kMaxResults);
}

}  // namespace
}  // namespace horlune
