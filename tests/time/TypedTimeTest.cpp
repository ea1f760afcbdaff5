#include <gtest/gtest.h>

#include "support/QtPrinting.h"
#include "time/TypedTime.h"

namespace horlune {
namespace {

TEST(TypedTimeTest, ClockForms) {
    struct Case {
        QString text;
        std::optional<std::pair<int, int>> time;
    };
    const Case cases[] = {
        // The converter's digits.
        {u"9"_qs, std::pair(9, 0)},
        {u"930"_qs, std::pair(9, 30)},
        {u"1700"_qs, std::pair(17, 0)},
        {u"2400"_qs, std::nullopt},
        // With a colon: one or two digits of hour, exactly two of minutes.
        {u"9:30"_qs, std::pair(9, 30)},
        {u"09:30"_qs, std::pair(9, 30)},
        {u"17:00"_qs, std::pair(17, 0)},
        {u"0:05"_qs, std::pair(0, 5)},
        {u"9:3"_qs, std::nullopt},
        {u"9:300"_qs, std::nullopt},
        {u":30"_qs, std::nullopt},
        {u"123:45"_qs, std::nullopt},
        {u"9::30"_qs, std::nullopt},
        {u"24:00"_qs, std::nullopt},
        {u"9:60"_qs, std::nullopt},
        // Day periods, with or without a space, dots or case.
        {u"9am"_qs, std::pair(9, 0)},
        {u"9:30am"_qs, std::pair(9, 30)},
        {u"9:30 PM"_qs, std::pair(21, 30)},
        {u"930p.m."_qs, std::pair(21, 30)},
        {u"9 a"_qs, std::pair(9, 0)},
        {u"12am"_qs, std::pair(0, 0)},
        {u"12:15 am"_qs, std::pair(0, 15)},
        {u"12pm"_qs, std::pair(12, 0)},
        {u"0am"_qs, std::nullopt},
        {u"13pm"_qs, std::nullopt},
        {u"17:00 pm"_qs, std::nullopt},
        {u"9 xm"_qs, std::nullopt},
        {u"am"_qs, std::nullopt},
        // French and others write an h between hours and minutes.
        {u"9h30"_qs, std::pair(9, 30)},
        {u"21h"_qs, std::pair(21, 0)},
        {u"9H05"_qs, std::pair(9, 5)},
        {u"24h"_qs, std::nullopt},
        {u"9h3"_qs, std::nullopt},
        {u"9h60"_qs, std::nullopt},
        {u"h30"_qs, std::nullopt},
        // Words.
        {u"noon"_qs, std::pair(12, 0)},
        {u"Midnight"_qs, std::pair(0, 0)},
        {u"noonish"_qs, std::nullopt},
        {u""_qs, std::nullopt},
        {u"tokyo"_qs, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedTime::parse(c.text), c.time) << c.text.toStdString();
}

}  // namespace
}  // namespace horlune
