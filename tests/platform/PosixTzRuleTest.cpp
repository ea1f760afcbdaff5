// POSIX TZ strings as zic writes them in TZif footers, including the v3 extensions (rule times
// below zero or past 24 hours) and the forms no current zone uses but the format allows.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <string>

#include "platform/PosixTzRule.h"

namespace horlune::tz {
namespace {

std::string iso(int64_t utc) {
    return QDateTime::fromSecsSinceEpoch(utc, Qt::UTC).toString(Qt::ISODate).toStdString();
}

// The rule and the UTC instants at which its DST starts and ends in `year`.
std::string describe(std::string_view tz, int year) {
    const auto p = PosixTzRule::parse(tz);
    if (!p) return "invalid";
    std::string s = p->stdAbbr + " " + std::to_string(p->stdOff);
    if (!p->hasDst) return s + " no-dst";
    return s + " " + p->dstAbbr + " " + std::to_string(p->dstOff) + " " +
           iso(posixDateToUtc(p->start, year, p->stdOff)) + " " +
           iso(posixDateToUtc(p->end, year, p->dstOff));
}

TEST(PosixTzRule, ParsesAndPlacesTransitions) {
    struct Case {
        const char* tz;
        int year;
        const char* want;
    };
    const Case cases[] = {
        // Current zones.
        {"EST5EDT,M3.2.0,M11.1.0", 2025, "EST -18000 EDT -14400 2025-03-09T07:00:00Z 2025-11-02T06:00:00Z"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2025, "CET 3600 CEST 7200 2025-03-30T01:00:00Z 2025-10-26T01:00:00Z"},
        // Europe/Dublin: negative DST, winter is the "daylight" part.
        {"IST-1GMT0,M10.5.0,M3.5.0/1", 2025, "IST 3600 GMT 0 2025-10-26T01:00:00Z 2025-03-30T01:00:00Z"},
        // America/Nuuk: DST starts at -1:00, i.e. 23:00 the day before.
        {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 2025,
         "-02 -7200 -01 -3600 2025-03-30T01:00:00Z 2025-10-26T01:00:00Z"},
        // Rule times past 24 hours: "Thursday + 50 h" is the Saturday after.
        {"EET-2EEST,M3.4.4/50,M10.4.4/50", 2025,
         "EET 7200 EEST 10800 2025-03-29T00:00:00Z 2025-10-24T23:00:00Z"},
        {"IST-2IDT,M3.4.4/26,M10.5.0", 2025, "IST 7200 IDT 10800 2025-03-28T00:00:00Z 2025-10-25T23:00:00Z"},
        // America/Santiago: 24:00 on Saturday, southern hemisphere (end before start).
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", 2025,
         "-04 -14400 -03 -10800 2025-09-07T04:00:00Z 2025-04-06T03:00:00Z"},
        // Minutes in offsets and rule times, DST offset given explicitly.
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", 2025,
         "+1245 45900 +1345 49500 2025-09-27T14:00:00Z 2025-04-05T14:00:00Z"},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 2025,
         "+1030 37800 +11 39600 2025-10-04T15:30:00Z 2025-04-05T15:00:00Z"},
        {"<+00>0<+02>-2,M3.5.0/1,M10.5.0/3", 2025,
         "+00 0 +02 7200 2025-03-30T01:00:00Z 2025-10-26T01:00:00Z"},
        {"EST5EDT4,M3.2.0/2:30:15,M11.1.0/1:59:59", 2025,
         "EST -18000 EDT -14400 2025-03-09T07:30:15Z 2025-11-02T05:59:59Z"},
        // Rule times at the format's limits, +-167 h.
        {"AAA3BBB,M3.2.0/-167,M11.1.0/167", 2025,
         "AAA -10800 BBB -7200 2025-03-02T04:00:00Z 2025-11-09T01:00:00Z"},
        // Week 5 means the last, whether the month has four or five of that weekday.
        {"AAA3BBB,M2.5.0,M3.5.0", 2025, "AAA -10800 BBB -7200 2025-02-23T05:00:00Z 2025-03-30T04:00:00Z"},
        // Jn never counts 29 February, n always does.
        {"XXX3YYY,J60/2,J300/2", 2025, "XXX -10800 YYY -7200 2025-03-01T05:00:00Z 2025-10-27T04:00:00Z"},
        {"XXX3YYY,J60/2,J300/2", 2024, "XXX -10800 YYY -7200 2024-03-01T05:00:00Z 2024-10-27T04:00:00Z"},
        {"XXX3YYY,59/2,299", 2025, "XXX -10800 YYY -7200 2025-03-01T05:00:00Z 2025-10-27T04:00:00Z"},
        {"XXX3YYY,59/2,299", 2024, "XXX -10800 YYY -7200 2024-02-29T05:00:00Z 2024-10-26T04:00:00Z"},
        {"XXX3YYY,J1/0,J365/0", 2024, "XXX -10800 YYY -7200 2024-01-01T03:00:00Z 2024-12-31T02:00:00Z"},
        {"XXX3YYY,0/0,365/0", 2024, "XXX -10800 YYY -7200 2024-01-01T03:00:00Z 2024-12-31T02:00:00Z"},
        // Without rules, the US rules of POSIX apply.
        {"EST5EDT", 2025, "EST -18000 EDT -14400 2025-03-09T07:00:00Z 2025-11-02T06:00:00Z"},
        // Standard time only.
        {"<+0530>-5:30", 2025, "+0530 19800 no-dst"},
        {"UTC0", 2025, "UTC 0 no-dst"},
        {"<-03>3", 2025, "-03 -10800 no-dst"},
        {"<+14>-14", 2025, "+14 50400 no-dst"},
        {"EST+5", 2025, "EST -18000 no-dst"},
        {"AAA24", 2025, "AAA -86400 no-dst"},
        {"<A-B>0", 2025, "A-B 0 no-dst"},
    };
    for (const Case& c : cases) EXPECT_EQ(describe(c.tz, c.year), c.want) << c.tz;
}

TEST(PosixTzRule, RejectsMalformedStrings) {
    const char* const cases[] = {
        "",
        "EST",                          // no offset
        "E5",                           // name shorter than three letters
        "<+5>-5",                       // quoted name shorter than three characters
        "<+05",                         // unterminated quoted name
        "EST-",                         // sign without hours
        "EST25",                        // offset beyond 24 hours
        "EST5:60",                      // minutes out of range
        "EST5:59:60",                   // seconds out of range
        "EST5 ",                        // trailing space
        "EST5ED,M3.2.0,M11.1.0",        // DST name too short
        "EST5EDT,M13.1.0,M11.1.0",      // month 13
        "EST5EDT,M0.1.0,M11.1.0",       // month 0
        "EST5EDT,M3.6.0,M11.1.0",       // week 6
        "EST5EDT,M3.0.0,M11.1.0",       // week 0
        "EST5EDT,M3.2.7,M11.1.0",       // weekday 7
        "EST5EDT,M3.2,M11.1.0",         // weekday missing
        "EST5EDT,J0,J300",              // Jn counts from 1
        "EST5EDT,J366,J300",            // Jn ends at 365
        "EST5EDT,366,300",              // n ends at 365
        "EST5EDT,M3.2.0/168,M11.1.0",   // rule time beyond 167 hours
        "EST5EDT,M3.2.0/-168,M11.1.0",  // and below -167
        "EST5EDT,M3.2.0/,M11.1.0",      // slash without a time
        "EST5EDT,M3.2.0",               // end rule missing
        "EST5EDT,,M11.1.0",             // start rule missing
        "EST5EDT,M3.2.0,M11.1.0,",      // trailing comma
        "EST5EDT,M3.2.0,M11.1.0x",      // trailing garbage
        "EST5EDT;M3.2.0,M11.1.0",       // wrong separator
    };
    for (const char* tz : cases) EXPECT_FALSE(PosixTzRule::parse(tz).has_value()) << tz;
}

TEST(PosixTzRule, CivilDayArithmeticMatchesQDate) {
    // Every 1 January from year 1 to 9999 (QDate has no year 0), plus the days around 1 March,
    // where the leap-year logic sits.
    const qint64 epoch = QDate(1970, 1, 1).toJulianDay();
    for (int y = 1; y <= 9999; ++y) {
        for (auto [m, d] : {std::pair{1, 1}, {2, 28}, {3, 1}, {12, 31}}) {
            const int64_t days = daysFromCivil(y, m, d);
            ASSERT_EQ(days, QDate(y, m, d).toJulianDay() - epoch) << y << "-" << m << "-" << d;
            ASSERT_EQ(yearOfUtc(days * 86400), y) << y << "-" << m << "-" << d;
            ASSERT_EQ(yearOfUtc(days * 86400 + 86399), y) << y << "-" << m << "-" << d;
        }
        ASSERT_EQ(yearOfUtc(daysFromCivil(y, 1, 1) * 86400 - 1), y - 1) << y;
    }
}

}  // namespace
}  // namespace horlune::tz
