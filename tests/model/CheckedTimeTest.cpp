/*
 * Checks how lists of checked times are written to JSON and read back, and when two entries count
 * as equal. Most expected texts are spelled out by hand, because a round trip alone would not
 * notice a format that changed in the encoder and the decoder together. The tests share one city
 * and otherwise build their own entries, so they can run in any order. A damaged length costs only
 * itself, while damage to an id or an instant costs the whole list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/CheckedTime.h"
#include "support/PinnedSystemContext.h"

namespace horlune {
namespace {

// The last argument is the custom name; the equality test clears it to get a city that differs in
// that field alone.
const City kTokyo(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs, u"HQ"_qs);

// Instants are seconds from the start of 2001 in UTC, so 2 January 2001 is 86400 and 23:00 on 31
// December 2000 is -3600. The second instant also has a fraction, which must survive the trip.
TEST(CheckedTime, JsonFormOnTheReferenceDateScale) {
    // Given in lower case, while the JSON below must hold it in upper case.
    const QUuid id = QUuid::fromString(u"6ba7b810-9dad-11d1-80b4-00c04fd430c8"_qs);
    const CheckedTime entry(86400, kTokyo, -3600.5, id);
    EXPECT_EQ(test::utc(2001, 1, 2), 86400);
    EXPECT_EQ(test::utc(2000, 12, 31, 23), -3600);

    const auto data = CheckedTime::encodeList({entry});
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->contains(R"("id":"6BA7B810-9DAD-11D1-80B4-00C04FD430C8")")) << data->constData();
    EXPECT_TRUE(data->contains(R"("date":86400)")) << data->constData();
    EXPECT_TRUE(data->contains(R"("checkedAt":-3600.5)")) << data->constData();
    EXPECT_EQ(CheckedTime::decodeList(*data), QList{entry});
}

// The length is written only when it is not the hour older entries and builds assume; a
// damaged one falls back to the hour and keeps the entry.
TEST(CheckedTime, LengthIsKeptAndDefaultsToAnHour) {
    // Left open after the city, so that each case can append its length member, or nothing, before
    // "}]" closes the entry and the list.
    const QByteArray head = R"([{"id":"6BA7B810-9DAD-11D1-80B4-00C04FD430C8","date":0,"checkedAt":0,)"
                            R"("city":{"name":"Tokyo","region":"Japan","timeZoneIdentifier":"Asia/Tokyo"})";
    struct Case {
        QByteArray length;
        double expected;
    };
    // A length has to be a positive number within some upper limit: 90.5 is kept, while 0, -5, a
    // string and 1e300 all come back as 3600.
    const Case cases[] = {
        {"", 3600},
        {R"(,"length":7200)", 7200},
        {R"(,"length":90.5)", 90.5},
        {R"(,"length":-5)", 3600},
        {R"(,"length":"long")", 3600},
        {R"(,"length":1e300)", 3600},
        {R"(,"length":0)", 3600},
    };
    for (const Case& c : cases) {
        const auto list = CheckedTime::decodeList(head + c.length + "}]");
        ASSERT_TRUE(list) << c.length.constData();
        ASSERT_EQ(list->size(), 1);
        EXPECT_EQ(list->first().length, c.expected) << c.length.constData();
    }
    // A new entry starts with the default length, so the first encoding must leave the member out
    // and 5400 must bring it in.
    CheckedTime entry(0, kTokyo, 0);
    EXPECT_FALSE(CheckedTime::encodeList({entry})->contains("length"));
    entry.length = 5400;
    EXPECT_TRUE(CheckedTime::encodeList({entry})->contains(R"("length":5400)"));
    EXPECT_EQ(CheckedTime::decodeList(*CheckedTime::encodeList({entry}))->first(), entry);
}

// One bad element makes decodeList() return no list at all, rather than a list with that element
// dropped.
TEST(CheckedTime, DecodingIsAllOrNothing) {
    const QByteArray city = R"({"name":"Tokyo","region":"Japan","timeZoneIdentifier":"Asia/Tokyo"})";
    // The id goes in as it stands, and the caller writes the remaining members, so a case can
    // leave one out or give it the wrong type.
    auto element = [&](const QByteArray& id, const QByteArray& rest) {
        return "{\"id\":\"" + id + "\"," + rest + "}";
    };
    const QByteArray good = element("6BA7B810-9DAD-11D1-80B4-00C04FD430C8",
                                    R"("date":86400,"checkedAt":86401.25,"city":)" + city);
    struct Case {
        QByteArray json;
        bool decodes;
    };
    // Ids are accepted in either letter case but only in the plain hyphenated form.
    // QUuid::fromString() also takes braces, so its success alone is not enough to accept an id.
    // An instant must be a JSON number: "0" in quotes is refused.
    const Case cases[] = {
        {"[" + good + "]", true},
        {"[" + element("6ba7b810-9dad-11d1-80b4-00c04fd430c8", R"("date":0,"checkedAt":0,"city":)" + city) +
             "]",
         true},
        {"[" + good + "," + element("6BA7B810-9DAD-11D1-80B4-00C04FD430C9", R"("date":60,"city":)" + city) +
             "]",
         false},  // one element lacks checkedAt
        {"[" + element("{6BA7B810-9DAD-11D1-80B4-00C04FD430C8}", R"("date":0,"checkedAt":0,"city":)" + city) +
             "]",
         false},
        {"[" + element("6BA7B8109DAD11D180B400C04FD430C8", R"("date":0,"checkedAt":0,"city":)" + city) + "]",
         false},
        {"[" + element("not-a-uuid", R"("date":0,"checkedAt":0,"city":)" + city) + "]", false},
        {"[" + element("6BA7B810-9DAD-11D1-80B4-00C04FD430C8", R"("date":"0","checkedAt":0,"city":)" + city) +
             "]",
         false},
        {"[" + element("6BA7B810-9DAD-11D1-80B4-00C04FD430C8", R"("date":0,"checkedAt":0,"city":{}})") + "]",
         false},
        {"[" + element("6BA7B810-9DAD-11D1-80B4-00C04FD430C8", R"("date":0,"checkedAt":0,"city":[]})") + "]",
         false},
        {R"([{"date":0,"checkedAt":0,"city":)" + city + "}]", false},
        {"[" + good, false},
        {"null", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckedTime::decodeList(c.json).has_value(), c.decodes) << c.json.data();
}

// JSON has no number for NaN or the infinities, so encodeList() gives nothing for the whole list
// if either instant of an entry is one of them.
TEST(CheckedTime, NonFiniteInstantsCannotBeEncoded) {
    for (double bad : {NAN, INFINITY, -INFINITY}) {
        EXPECT_FALSE(CheckedTime::encodeList({CheckedTime(bad, kTokyo, 0)}));
        EXPECT_FALSE(CheckedTime::encodeList({CheckedTime(0, kTokyo, bad)}));
    }
}

TEST(CheckedTime, EqualityAndHashCoverEveryField) {
    const CheckedTime a(60, kTokyo, 61);
    CheckedTime b = a;
    EXPECT_EQ(a, b);
    // Equal entries must hash alike, or hashed containers such as QSet would miss them.
    EXPECT_EQ(qHash(a), qHash(b));
    b.city.customName.reset();
    EXPECT_NE(a, b);
    // Starts again from a, so that the length is the only difference in the checks that follow.
    b = a;
    b.length = 7200;
    EXPECT_NE(a, b);
    EXPECT_NE(qHash(a), qHash(b));
    // Without an id argument each construction makes its own, so entries alike in all else differ;
    // copying, as for b above, keeps the id.
    EXPECT_NE(CheckedTime(60, kTokyo, 61), CheckedTime(60, kTokyo, 61));  // new ids
}

}  // namespace
}  // namespace horlune
