/*
 * Parses a POSIX TZ string and turns its date rules into UTC seconds. One cursor passes from
 * parser to parser, each moving it beyond what it accepts; a failure ends the whole parse, so the
 * cursor is not rewound. The date arithmetic counts days from 1970-01-01 and starts years in
 * March, which puts the leap day last.
 */
#include "PosixTzRule.h"

#include <cctype>

namespace horlune::tz {
namespace {

struct P {
    std::string_view s;
    size_t i = 0;
    bool end() const { return i >= s.size(); }
    char peek() const { return end() ? '\0' : s[i]; }
};

// The bracketed form admits digits and signs: "<+03>-3" yields "+03" and leaves the cursor on
// "-3". A bare name ends at the first non-letter.
bool parseName(P& p, std::string& out) {
    if (p.peek() == '<') {
        size_t close = p.s.find('>', p.i);
        if (close == std::string_view::npos) return false;
        out = std::string(p.s.substr(p.i + 1, close - p.i - 1));
        p.i = close + 1;
        return out.size() >= 3;
    }
    size_t b = p.i;
    while (!p.end() && std::isalpha(static_cast<unsigned char>(p.peek()))) ++p.i;
    out = std::string(p.s.substr(b, p.i - b));
    return out.size() >= 3;
}

// The bound is checked after each digit, so a long run of digits is refused before v can overflow.
bool parseNum(P& p, int& v, int maxv) {
    if (!std::isdigit(static_cast<unsigned char>(p.peek()))) return false;
    v = 0;
    while (std::isdigit(static_cast<unsigned char>(p.peek()))) {
        v = v * 10 + (p.s[p.i++] - '0');
        if (v > maxv) return false;
    }
    return true;
}

// [+-]hh[:mm[:ss]] -> seconds (sign as written)
bool parseHms(P& p, int32_t& secs, int maxHours) {
    int sign = 1;
    if (p.peek() == '+' || p.peek() == '-') sign = p.s[p.i++] == '-' ? -1 : 1;
    int h = 0, m = 0, s = 0;
    if (!parseNum(p, h, maxHours)) return false;
    if (p.peek() == ':') {
        ++p.i;
        if (!parseNum(p, m, 59)) return false;
    }
    if (p.peek() == ':') {
        ++p.i;
        if (!parseNum(p, s, 59)) return false;
    }
    // The sign covers minutes and seconds too: "-3:30" gives -12600.
    secs = sign * (h * 3600 + m * 60 + s);
    return true;
}

bool parseDate(P& p, PosixDate& d) {
    if (p.peek() == 'M') {
        ++p.i;
        d.kind = PosixDate::Kind::MonthWeekDay;
        if (!parseNum(p, d.month, 12) || d.month < 1 || p.peek() != '.') return false;
        ++p.i;
        if (!parseNum(p, d.week, 5) || d.week < 1 || p.peek() != '.') return false;
        ++p.i;
        if (!parseNum(p, d.wday, 6)) return false;
    } else if (p.peek() == 'J') {
        ++p.i;
        d.kind = PosixDate::Kind::Julian1;
        if (!parseNum(p, d.day, 365) || d.day < 1) return false;
    } else {
        d.kind = PosixDate::Kind::Julian0;
        if (!parseNum(p, d.day, 365)) return false;
    }
    d.secs = 7200;
    if (p.peek() == '/') {
        ++p.i;
        if (!parseHms(p, d.secs, 167)) return false;
    }
    return true;
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int monthLength(int y, int m) {
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : len[m - 1];
}

}  // namespace

// 1970-01-01 counts as day 306 of the March-based year 1969, so era is 4, yoe 369 and doe 135080;
// 4 * 146097 + 135080 - 719468 = 0.
int64_t daysFromCivil(int y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

int yearOfUtc(int64_t t) {
    // Division truncates toward zero, so negative times are shifted first: -1 must fall on day -1,
    // not day 0.
    int64_t z = (t >= 0 ? t : t - 86399) / 86400 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so their civil year is one higher.
    return int(int64_t(yoe) + era * 400 + (m <= 2));
}

std::optional<PosixTzRule> PosixTzRule::parse(std::string_view s) {
    P p{s};
    PosixTzRule tz;
    int32_t off = 0;
    if (!parseName(p, tz.stdAbbr) || !parseHms(p, off, 24)) return std::nullopt;
    tz.stdOff = -off;  // POSIX: positive = west of Greenwich
    if (p.end()) return tz;
    tz.hasDst = true;
    if (!parseName(p, tz.dstAbbr)) return std::nullopt;
    // Without an explicit offset DST is one hour ahead: "EST5EDT" gives -18000 and -14400.
    tz.dstOff = tz.stdOff + 3600;
    if (!p.end() && p.peek() != ',') {
        if (!parseHms(p, off, 24)) return std::nullopt;
        tz.dstOff = -off;
    }
    if (p.end()) {  // POSIX default rule; never emitted by zic, kept for completeness
        tz.start = {PosixDate::Kind::MonthWeekDay, 3, 2, 0, 0, 7200};
        tz.end = {PosixDate::Kind::MonthWeekDay, 11, 1, 0, 0, 7200};
        return tz;
    }
    if (p.peek() != ',') return std::nullopt;
    ++p.i;
    if (!parseDate(p, tz.start) || p.peek() != ',') return std::nullopt;
    ++p.i;
    // Text left over after the second date makes the whole string invalid.
    if (!parseDate(p, tz.end) || !p.end()) return std::nullopt;
    return tz;
}

int64_t posixDateToUtc(const PosixDate& d, int year, int32_t offsetBefore) {
    int64_t day = 0;  // days since epoch of the local date
    switch (d.kind) {
        case PosixDate::Kind::Julian1: {  // 1..365, Feb 29 never counted
            int n = d.day - 1;
            // From day 60 on, a leap year shifts by one, so J60 is March 1 in every year.
            if (isLeap(year) && d.day >= 60) ++n;
            day = daysFromCivil(year, 1, 1) + n;
            break;
        }
        case PosixDate::Kind::Julian0:
            day = daysFromCivil(year, 1, 1) + d.day;
            break;
        case PosixDate::Kind::MonthWeekDay: {
            int64_t first = daysFromCivil(year, d.month, 1);
            // The remainder may be negative before 1970; 11 is Thursday's 4 plus 7, which keeps
            // the sum positive.
            int wdFirst = int(((first % 7) + 11) % 7);  // 1970-01-01 was a Thursday (4)
            // Week 5 means the last such weekday, so an overshoot steps back by weeks. For M10.5.0
            // in 2024, October 1 is a Tuesday: 1 + 5 + 28 = 34, then 27.
            int dom = 1 + (d.wday - wdFirst + 7) % 7 + 7 * (d.week - 1);
            while (dom > monthLength(year, d.month)) dom -= 7;
            day = first + dom - 1;
            break;
        }
    }
    // A 02:00 start with an offset of -18000 is 07:00 UTC; secs outside one day simply carries
    // into a neighbouring day.
    return day * 86400 + d.secs - offsetBefore;
}

}  // namespace horlune::tz
