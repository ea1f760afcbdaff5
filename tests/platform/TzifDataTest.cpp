// The TZif reader on hand-built files: what zic writes, and what a half-written or damaged
// file looks like while the package manager replaces the data under us.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/TimeZoneDatabase.h"
#include "platform/TzifData.h"

namespace horlune::tz {
namespace {

using Bytes = std::vector<unsigned char>;

// A local time type: its offset from UTC in seconds, positive to the east, the daylight flag and
// the abbreviation.
struct Type {
    int32_t utoff;
    bool isdst;
    std::string abbr;
};

// What one data block of a TZif file holds.
struct Block {
    std::vector<int64_t> transitions;
    // Runs parallel to transitions: entry i names the type that applies from transition i on.
    // putBlock() writes both lists as they are, so a recipe has to keep them equally long.
    std::vector<uint8_t> typeIndex;
    // One type by default, since a block without types is rejected.
    std::vector<Type> types{{0, false, "UTC"}};
    int leapCount = 0;
    bool indicators = false;  // isstd and isut arrays, one byte per type
};

// Describes a whole file for build(). The defaults already give a valid version 2 file with one
// UTC type and no transitions, so a case sets only what it is about.
struct Recipe {
    char version = '2';  // '\0' for version 1
    Block data;
    std::optional<Block> v1;  // 32-bit block of a v2+ file when it differs from `data`
    // An empty string still writes the two newlines around the footer, while nullopt ends the file
    // at the data.
    std::optional<std::string> footer = std::string("UTC0");  // nullopt: no footer bytes at all
};

// Where the pieces ended up, for the corruption cases.
struct Layout {
    size_t header2 = 0;  // second header (v2+)
    size_t dataEnd = 0;  // end of the last data block, where the footer begins
};

// TZif numbers are big-endian, so the highest byte goes first: 3600 becomes 00 00 0E 10. Negative
// values arrive cast to unsigned, which keeps their two's complement bits.
void put32(Bytes& b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
}
void put64(Bytes& b, uint64_t v) {
    put32(b, uint32_t(v >> 32));
    put32(b, uint32_t(v));
}
// Overwrites in place without changing the size, so offsets taken from Layout stay valid.
void patch32(Bytes& b, size_t pos, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[pos + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// Header count fields, as offsets into a header.
constexpr size_t kIsUtCnt = 20, kIsStdCnt = 24, kLeapCnt = 28, kTimeCnt = 32, kTypeCnt = 36, kCharCnt = 40;

// Writes a header and its data in the order the format fixes: times, type indexes, types,
// abbreviation characters, leap seconds, indicators. The header takes 44 bytes: magic 4, version
// 1, reserved 15 and six counts of 4. timeSize is 4 or 8 and affects transition and leap second
// times alone.
void putBlock(Bytes& b, char version, const Block& k, int timeSize) {
    std::string chars;
    std::vector<uint8_t> abbrIndex;
    for (const Type& t : k.types) {
        // The index is taken before the text is appended. LMT, EDT and EST get 0, 4 and 8, with 12
        // characters in all including the closing NULs.
        abbrIndex.push_back(uint8_t(chars.size()));
        chars += t.abbr;
        chars += '\0';
    }
    b.insert(b.end(), {'T', 'Z', 'i', 'f', static_cast<unsigned char>(version)});
    b.insert(b.end(), 15, 0);
    const uint32_t indicatorCount = k.indicators ? uint32_t(k.types.size()) : 0;
    // The order must match the header offsets above, from kIsUtCnt at 20 to kCharCnt at 40.
    for (uint32_t v : {indicatorCount, indicatorCount, uint32_t(k.leapCount), uint32_t(k.transitions.size()),
                       uint32_t(k.types.size()), uint32_t(chars.size())})
        put32(b, v);
    // In the 32-bit block the cast keeps the low 32 bits. The first New York time, -2717650800,
    // does not fit and wraps to 1577316496, which puts that block out of order. The reader still
    // has to accept such a file, because from version 2 on the 64-bit block is the one that
    // counts.
    for (int64_t t : k.transitions) timeSize == 8 ? put64(b, uint64_t(t)) : put32(b, uint32_t(int32_t(t)));
    b.insert(b.end(), k.typeIndex.begin(), k.typeIndex.end());
    for (size_t i = 0; i < k.types.size(); ++i) {
        // Each type takes six bytes: four of offset, one daylight flag and one abbreviation index.
        // The patches in the tests below rely on this size.
        put32(b, uint32_t(k.types[i].utoff));
        b.push_back(k.types[i].isdst);
        b.push_back(abbrIndex[i]);
    }
    b.insert(b.end(), chars.begin(), chars.end());
    for (int i = 0; i < k.leapCount; ++i) {
        // A leap second record is a time followed by a four-byte correction, so it takes 8 bytes
        // in the 32-bit block and 12 in the 64-bit one. Times and corrections both rise from
        // record to record.
        timeSize == 8 ? put64(b, uint64_t(78796800 + i * 15897600))
                      : put32(b, uint32_t(78796800 + i * 15897600));
        put32(b, uint32_t(i + 1));
    }
    // Two arrays of one byte per type, written in one go.
    if (k.indicators) b.insert(b.end(), 2 * k.types.size(), 1);
}

// The first block always has 4-byte times. From version 2 on, a second header and block with
// 8-byte times follow, then the footer between two newlines. A caller that patches bytes passes a
// layout to learn where the second header and the footer begin.
Bytes build(const Recipe& s, Layout* layout = nullptr) {
    Bytes b;
    putBlock(b, s.version, s.v1.value_or(s.data), 4);
    Layout l;
    if (s.version != '\0') {
        l.header2 = b.size();
        putBlock(b, s.version, s.data, 8);
        l.dataEnd = b.size();
        if (s.footer) {
            b.push_back('\n');
            b.insert(b.end(), s.footer->begin(), s.footer->end());
            b.push_back('\n');
        }
    } else {
        l.dataEnd = b.size();
    }
    if (layout) *layout = l;
    return b;
}

// Flattens the parsed data into one line, so that a single string comparison covers all of it and
// a failure shows the whole result.
std::string summary(const TzifData& d) {
    std::string s = "v" + std::to_string(d.version) + " t=";
    for (size_t i = 0; i < d.transitions.size(); ++i)
        s += (i ? "," : "") + std::to_string(d.transitions[i]) + ":" + std::to_string(d.typeIndex[i]);
    s += " types=";
    for (size_t i = 0; i < d.types.size(); ++i)
        s += (i ? "," : "") + d.types[i].abbr + "/" + std::to_string(d.types[i].utoff) +
             (d.types[i].isdst ? "/dst" : "");
    return s + " footer=" + d.footer;
}

// Turns an exception into text as well, so that good and damaged files are checked by the same
// kind of comparison. An allocation failure would be reported here with a different message from
// the expected one.
std::string parseOutcome(const Bytes& b) {
    try {
        return summary(TzifData::parse(b));
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

// A small zone in the shape zic writes: LMT, then standard and daylight time.
Recipe newYorkLike() {
    // Type 0 is LMT, and the transitions lead to EST, EDT, EST and EDT through the indexes 2, 1,
    // 2, 1.
    Recipe s;
    s.data.types = {{-17762, false, "LMT"}, {-14400, true, "EDT"}, {-18000, false, "EST"}};
    s.data.transitions = {-2717650800, -1633280400, -1615140000, 1741503600};
    s.data.typeIndex = {2, 1, 2, 1};
    s.footer = "EST5EDT,M3.2.0,M11.1.0";
    return s;
}

TEST(TzifData, ParsesWellFormedFiles) {
    struct Case {
        const char* what;
        std::function<Recipe()> recipe;
        const char* want;
    };
    const Case cases[] = {
        {"version 1 reads the 32-bit block, sign-extended, no footer",
         [] {
             // Covers both ends of the 32-bit range as well as -1, stored as FF FF FF FF, which
             // would read as 4294967295 without sign extension.
             Recipe s;
             s.version = '\0';
             s.data.types = {{3600, false, "CET"}, {7200, true, "CEST"}};
             s.data.transitions = {-2147483648LL, -1, 0, 2147483647};
             s.data.typeIndex = {1, 0, 1, 0};
             return s;
         },
         "v1 t=-2147483648:1,-1:0,0:1,2147483647:0 types=CET/3600,CEST/7200/dst footer="},
        {"version 2 takes the 64-bit block, not the 32-bit one",
         [] {
             Recipe s = newYorkLike();
             // The 32-bit block gets different content, so reading the wrong block would show up
             // as the type OLD.
             s.v1 = Block{{0}, {0}, {{1, false, "OLD"}}};
             return s;
         },
         "v2 t=-2717650800:2,-1633280400:1,-1615140000:2,1741503600:1 "
         "types=LMT/-17762,EDT/-14400/dst,EST/-18000 "
         "footer=EST5EDT,M3.2.0,M11.1.0"},
        {"64-bit times beyond 2038 and before 1901",
         [] {
             // Neither time fits in 32 signed bits: the first is -2^59, the second lies above
             // 2147483647. The 32-bit block is therefore left without transitions.
             Recipe s;
             s.data.types = {{0, false, "AAA"}, {3600, false, "BBB"}};
             s.data.transitions = {-576460752303423488LL, 4102444800LL};
             s.data.typeIndex = {1, 0};
             s.v1 = Block{};
             return s;
         },
         "v2 t=-576460752303423488:1,4102444800:0 types=AAA/0,BBB/3600 footer=UTC0"},
        {"versions 3 and 4 read like 2",
         [] {
             // The footer must come through as written, including the negative hour in "/-1".
             Recipe s = newYorkLike();
             s.version = '3';
             s.footer = "<-02>2<-01>,M3.5.0/-1,M10.5.0/0";
             return s;
         },
         "v3 t=-2717650800:2,-1633280400:1,-1615140000:2,1741503600:1 "
         "types=LMT/-17762,EDT/-14400/dst,EST/-18000 "
         "footer=<-02>2<-01>,M3.5.0/-1,M10.5.0/0"},
        {"version 4",
         [] {
             Recipe s;
             s.version = '4';
             return s;
         },
         "v4 t= types=UTC/0 footer=UTC0"},
        {"leap second records and isstd/isut indicators are skipped",
         [] {
             // With three leap seconds and three types the reader has to step over 3 * 12 + 2 * 3
             // = 42 bytes in the 64-bit block, and 30 in the 32-bit one. A wrong step would miss
             // the second header or the footer.
             Recipe s = newYorkLike();
             s.data.leapCount = 3;
             s.data.indicators = true;
             s.v1 = s.data;
             return s;
         },
         "v2 t=-2717650800:2,-1633280400:1,-1615140000:2,1741503600:1 "
         "types=LMT/-17762,EDT/-14400/dst,EST/-18000 "
         "footer=EST5EDT,M3.2.0,M11.1.0"},
        {"empty footer: no rule beyond the last transition",
         [] {
             Recipe s = newYorkLike();
             s.footer = "";
             return s;
         },
         "v2 t=-2717650800:2,-1633280400:1,-1615140000:2,1741503600:1 "
         "types=LMT/-17762,EDT/-14400/dst,EST/-18000 "
         "footer="},
        {"no transitions: type 0 applies throughout",
         [] {
             Recipe s;
             s.data.types = {{19800, false, "IST"}};
             s.footer = "IST-5:30";
             return s;
         },
         "v2 t= types=IST/19800 footer=IST-5:30"},
    };
    for (const Case& c : cases) EXPECT_EQ(parseOutcome(build(c.recipe())), c.want) << c.what;
}

TEST(TzifData, AbbreviationsMayShareCharacters) {
    // zic stores "EST" inside "CEST" and points into the middle of it.
    Recipe s;
    s.data.types = {{0, false, "CEST"}, {0, false, "x"}};
    Layout l;
    Bytes b = build(s, &l);
    // With no transitions the types follow directly after the 44-byte header.
    const size_t typesAt = l.header2 + 44;  // no transitions
    // Types are six bytes long and the index is the last of them, so 6 + 5 reaches that of the
    // second type. The characters are "CEST", NUL, "x", NUL, and reading from 1 up to the NUL
    // gives "EST".
    b[typesAt + 6 + 5] = 1;                 // second type's abbreviation index -> "EST"
    const TzifData d = TzifData::parse(b);
    EXPECT_EQ(d.types[0].abbr, "CEST");
    EXPECT_EQ(d.types[1].abbr, "EST");
}

// Each case damages one spot of a valid file and expects a particular error. The file is the New
// York one, with 4 transitions, 3 types and 12 abbreviation characters.
TEST(TzifData, RejectsCorruptFiles) {
    Layout l;
    const Bytes good = build(newYorkLike(), &l);
    // Makes sure that the undamaged file parses, since otherwise the errors below would prove
    // nothing.
    ASSERT_EQ(parseOutcome(good).rfind("v2 ", 0), 0u) << parseOutcome(good);
    const size_t h1 = 0, h2 = l.header2;
    // Offsets into the 64-bit block: four 8-byte times after the header, then four one-byte
    // indexes, then the types. The first block takes 44 + 16 + 4 + 18 + 12 = 94 bytes, so h2 is
    // 94, the times start at 138, the indexes at 170 and the types at 174. A change to
    // newYorkLike() has to be carried over here.
    const size_t v2Times = h2 + 44, v2Index = v2Times + 4 * 8, v2Types = v2Index + 4;

    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* want;
    };
    // Several values sit just past a limit: type index 3 with three types, abbreviation index 12
    // with 12 characters, and 257 types where an index is a single byte. The two ordering cases
    // copy one stored time over another: the second over the third makes them equal, and the
    // fourth over the first makes the list descend.
    const Case cases[] = {
        {"empty file", [](Bytes& b) { b.clear(); }, "TZif: truncated"},
        {"bad magic", [](Bytes& b) { b[0] = 'X'; }, "TZif: bad magic"},
        {"bad magic in the second header", [&](Bytes& b) { b[h2 + 3] = 'F'; }, "TZif: bad magic"},
        {"version byte '1'", [](Bytes& b) { b[4] = '1'; }, "TZif: bad version"},
        {"version byte 'A'", [](Bytes& b) { b[4] = 'A'; }, "TZif: bad version"},
        {"cut inside the first header", [](Bytes& b) { b.resize(30); }, "TZif: truncated"},
        {"cut inside the 32-bit block", [&](Bytes& b) { b.resize(h2 - 10); }, "TZif: truncated"},
        {"cut inside the second header", [&](Bytes& b) { b.resize(h2 + 20); }, "TZif: truncated"},
        {"cut inside the 64-bit transitions", [&](Bytes& b) { b.resize(v2Times + 12); }, "TZif: truncated"},
        {"cut inside the 64-bit types", [&](Bytes& b) { b.resize(v2Types + 3); }, "TZif: truncated"},
        {"cut before the footer", [&](Bytes& b) { b.resize(l.dataEnd); }, "TZif: missing footer"},
        {"cut after the footer's first newline", [&](Bytes& b) { b.resize(l.dataEnd + 1); },
         "TZif: unterminated footer"},
        {"footer without its final newline", [](Bytes& b) { b.pop_back(); }, "TZif: unterminated footer"},
        {"typecnt 0", [&](Bytes& b) { patch32(b, h1 + kTypeCnt, 0); }, "TZif: bad counts"},
        {"typecnt 0 in the second header", [&](Bytes& b) { patch32(b, h2 + kTypeCnt, 0); },
         "TZif: bad counts"},
        {"typecnt 257", [&](Bytes& b) { patch32(b, h2 + kTypeCnt, 257); }, "TZif: bad counts"},
        {"charcnt 0", [&](Bytes& b) { patch32(b, h2 + kCharCnt, 0); }, "TZif: bad counts"},
        {"isutcnt neither 0 nor typecnt", [&](Bytes& b) { patch32(b, h2 + kIsUtCnt, 2); },
         "TZif: bad counts"},
        {"isstdcnt neither 0 nor typecnt", [&](Bytes& b) { patch32(b, h2 + kIsStdCnt, 1); },
         "TZif: bad counts"},
        // A count of 2^32-1 would mean tens of gigabytes if reserved before the size check; then the
        // outcome would be bad_alloc (or an exhausted machine), not a clean "truncated".
        {"huge timecnt in the 32-bit header", [&](Bytes& b) { patch32(b, h1 + kTimeCnt, 0xffffffff); },
         "TZif: truncated"},
        {"huge timecnt in the 64-bit header", [&](Bytes& b) { patch32(b, h2 + kTimeCnt, 0xffffffff); },
         "TZif: truncated"},
        {"huge leapcnt", [&](Bytes& b) { patch32(b, h2 + kLeapCnt, 0xffffffff); }, "TZif: truncated"},
        {"huge charcnt", [&](Bytes& b) { patch32(b, h2 + kCharCnt, 0xffffffff); }, "TZif: truncated"},
        {"type index beyond typecnt", [&](Bytes& b) { b[v2Index + 2] = 3; }, "TZif: bad type index"},
        {"abbreviation index beyond charcnt", [&](Bytes& b) { b[v2Types + 6 * 2 + 5] = 12; },
         "TZif: bad abbreviation index"},
        {"equal transitions",
         [&](Bytes& b) { std::copy_n(b.begin() + v2Times + 8, 8, b.begin() + v2Times + 16); },
         "TZif: transitions not ascending"},
        // Within a day either way, with an hour to spare; beyond it the rules' milliseconds
        // would overflow.
        {"offset of 26 hours", [&](Bytes& b) { patch32(b, v2Types, 26 * 3600); },
         "TZif: offset out of range"},
        {"offset of -25 hours", [&](Bytes& b) { patch32(b, v2Types, uint32_t(-25 * 3600)); },
         "TZif: offset out of range"},
        {"descending transitions",
         [&](Bytes& b) { std::copy_n(b.begin() + v2Times + 24, 8, b.begin() + v2Times); },
         "TZif: transitions not ascending"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that damage does not add up.
        Bytes b = good;
        c.damage(b);
        EXPECT_EQ(parseOutcome(b), std::string("error: ") + c.want) << c.what;
    }
}

TEST(TzifData, ReadsFilesAndRecognisesTzifByItsMagic) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the path in the file system's encoding, as the reader takes a std::string. The file
    // is closed when f goes out of scope, before anything reads it.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return QFile::encodeName(f.fileName()).toStdString();
    };
    const Bytes ny = build(newYorkLike());
    const std::string zone =
        write("zone", QByteArray(reinterpret_cast<const char*>(ny.data()), qsizetype(ny.size())));
    const std::string text =
        write("zone.tab", "# tz zone descriptions\nUS\t+404251-0740023\tAmerica/New_York\n");
    // Two bytes are fewer than the four of the magic, so the check has to cope with a short read.
    const std::string shortFile = write("short", "TZ");
    const std::string missing = QFile::encodeName(dir.filePath(QStringLiteral("missing"))).toStdString();

    EXPECT_EQ(TzifData::readFile(zone).footer, "EST5EDT,M3.2.0,M11.1.0");
    // readFile() throws for a missing or foreign file, whereas looksLikeTzif() simply answers
    // false, so it can be asked about arbitrary paths.
    EXPECT_THROW(TzifData::readFile(missing), std::runtime_error);
    EXPECT_THROW(TzifData::readFile(text), std::runtime_error);

    EXPECT_TRUE(TzifData::looksLikeTzif(zone));
    EXPECT_FALSE(TzifData::looksLikeTzif(text));
    EXPECT_FALSE(TzifData::looksLikeTzif(shortFile));
    EXPECT_FALSE(TzifData::looksLikeTzif(missing));
}

// Needs time zone data installed on the machine. Berlin's first type is local mean time, 53
// minutes and 28 seconds ahead of UTC, which makes 3208 seconds.
TEST(TzifData, ReadsTheSystemBerlinFile) {
    const QString path = TimeZoneDatabase::shared().directory() + QStringLiteral("/Europe/Berlin");
    const TzifData d = TzifData::readFile(QFile::encodeName(path).toStdString());
    EXPECT_GE(d.version, 2);
    EXPECT_EQ(d.footer, "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(d.types.at(0).abbr, "LMT");
    EXPECT_EQ(d.types.at(0).utoff, 3208);
}

}  // namespace
}  // namespace horlune::tz
