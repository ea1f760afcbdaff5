// Offsets of every system zone against glibc's zdump, an independent reader of the same files,
// and the database's handling of identifiers, damaged files and tzdata updates.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "platform/TimeZoneDatabase.h"
#include "support/LogCapture.h"
#include "support/PinnedSystemContext.h"
#include "support/ZdumpReference.h"

namespace horlune {
namespace {

using test::utc;

// Exclusive: the last instant compared is one second earlier.
constexpr int64_t k2041 = 2240524800;  // 2041-01-01T00:00:00Z, zdump's upper cut

// Makes instants readable in failure messages; no comparison depends on it.
QString isoUtc(int64_t unix) {
    return QDateTime::fromSecsSinceEpoch(unix, Qt::UTC).toString(Qt::ISODate);
}

// Instant does not count from 1970, so the Unix time has to be converted first. A double holds
// whole seconds of this size exactly.
int secondsAt(const TimeZone& z, int64_t unix) {
    return z.secondsFromUTC(fromUnixSeconds(double(unix)));
}

// zdump -i offsets: [+-]hh[mm[ss]].
std::optional<int> parseCompactOffset(const QByteArray& s) {
    // A sign and whole pairs of digits make an odd length of at least 3: "+05" and "+0530" pass,
    // "+053" does not.
    if (s.size() < 3 || (s[0] != '+' && s[0] != '-') || (s.size() - 1) % 2) return std::nullopt;
    int value = 0;
    // The scale runs 3600, 60, 1. "-004430" adds 0, 44 * 60 and 30 to 2670, and the sign is
    // applied to the whole sum at the end, giving -2670.
    for (int i = 1, scale = 3600; i < s.size(); i += 2, scale /= 60) {
        bool ok = false;
        value += s.mid(i, 2).toInt(&ok) * scale;
        if (!ok) return std::nullopt;
    }
    return s[0] == '-' ? -value : value;
}

// Starts zdump without waiting for it. The process has no parent object, so the caller owns it;
// both callers hold it in a unique_ptr and do the waiting themselves.
QProcess* startZdump(const QStringList& args, const QString& tzdir) {
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void. If the program is
    // missing, the caller's wait fails as well.
    EXPECT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zdump")).isEmpty())
        << "these checks need glibc's zdump as the reference reader";
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points zdump at the folder the database reads. With two different copies of the data, a
    // difference would say nothing about the reader.
    env.insert(QStringLiteral("TZDIR"), tzdir);
    p->setProcessEnvironment(env);
    p->start(QStringLiteral("zdump"), args);
    return p;
}

// Reads `zdump -i -t A,B` (the offset at the start of its range) per zone. Returns an error
// text on anything unexpected, so a format change of zdump fails loudly.
QString parseInitialOffsets(const QByteArray& initial, std::map<QString, int>& offsets) {
    // The zone whose header was read last and whose starting offset is still to come; empty in
    // between.
    QString zone;
    for (const QByteArray& line : initial.split('\n')) {
        if (line.startsWith("TZ=\"")) {
            // Drops the four characters TZ=" in front and the closing quote: an 18-character
            // header leaves the 13 of Europe/Berlin.
            zone = QString::fromLatin1(line.mid(4, line.size() - 5));
        } else if (line.startsWith("-\t-\t") && !zone.isEmpty()) {
            // The third tab-separated field is the offset, so "+0530" is stored as 19800. A
            // missing field reads as empty, which the offset parser refuses, so it too ends in the
            // error text.
            const auto off = parseCompactOffset(line.split('\t').value(2));
            if (!off) return QStringLiteral("unreadable zdump -i line: ") + QString::fromLatin1(line);
            offsets[zone] = *off;
            // Forgetting the name makes the first such line count and ignores further ones until
            // the next header.
            zone.clear();
        }
    }
    // Empty means success. A zone that got no offset line is not reported here but is simply
    // absent from the map, so callers must look for it before using its offset.
    return {};
}

// Builds the reference from two zdump runs, the changes in the range and the offset each zone
// starts with in 1970, then compares the database with it around each change and in the middle of
// each stretch between changes.
TEST(ZoneOffsets, EveryKnownZoneMatchesZdumpFrom1970To2040) {
    const TimeZoneDatabase& db = TimeZoneDatabase::shared();
    const QStringList ids = db.knownIdentifiers();
    // A nearly empty list would let the loop below pass without having compared much.
    ASSERT_GT(ids.size(), 300);

    const test::ZdumpReference reference = test::ZdumpReference::read(db, ids, 1970, 2041);
    ASSERT_TRUE(reference.error.isEmpty()) << reference.error.toStdString();
    // -v says nothing about zones without a change in range (UTC, Kolkata): ask -i for 1970.
    QStringList distinct = QStringList(reference.representative.values());
    // Several identifiers can share one representative. Each is asked for once, and the loop below
    // finds the answer through the same mapping.
    distinct.removeDuplicates();
    // One second from the epoch is range enough, because only the offset at its start is read.
    std::unique_ptr<QProcess> initialRun(
        startZdump(QStringList{QStringLiteral("-i"), QStringLiteral("-t"), QStringLiteral("0,1")} + distinct,
                   db.directory()));
    ASSERT_TRUE(initialRun->waitForFinished(300000)) << "zdump did not finish";
    // Checked before parsing, so that the partial output of a failed run is not taken for the
    // reference.
    ASSERT_EQ(initialRun->exitCode(), 0) << initialRun->readAllStandardError().toStdString();
    std::map<QString, int> initialOffsets;
    const QString error = parseInitialOffsets(initialRun->readAllStandardOutput(), initialOffsets);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    long checks = 0, transitions = 0;
    // Differences are collected instead of failing one by one, so that a broad error ends in one
    // short report.
    std::vector<QString> mismatches;
    for (const QString& id : ids) {
        const auto zone = db.zone(id);
        if (!zone) {
            // Recorded as a mismatch, and the remaining zones are still compared.
            mismatches.push_back(id + QStringLiteral(": does not load"));
            continue;
        }
        const auto initial = initialOffsets.find(reference.representative.value(id));
        if (initial == initialOffsets.end()) {
            mismatches.push_back(id + QStringLiteral(": no zdump reference"));
            continue;
        }
        const std::vector<test::ZoneChange>& changes = reference.changesOf(id);
        // The reference as a step function over [1970, 2041).
        auto want = [&](int64_t t) {
            // Finds the first change later than t; the one before it is in force. With changes at
            // 100 and 200, t = 100 finds the one at 200 and steps back to 100, so a change counts
            // from its own second on. This needs the changes in ascending order. Before the first
            // of them the 1970 offset holds.
            auto it = std::upper_bound(changes.begin(), changes.end(), t,
                                       [](int64_t v, const test::ZoneChange& c) { return v < c.unix; });
            return it == changes.begin() ? initial->second : std::prev(it)->after;
        };
        auto expect = [&](int64_t t, int wanted) {
            ++checks;
            const int got = secondsAt(*zone, t);
            if (got != wanted)
                mismatches.push_back(QStringLiteral("%1 at %2 (%3): got %4, want %5")
                                         .arg(id, isoUtc(t))
                                         .arg(t)
                                         .arg(got)
                                         .arg(wanted));
        };
        expect(0, initial->second);
        int64_t periodStart = 0;
        for (const test::ZoneChange& c : changes) {
            // The seconds just before and at the change catch a transition that is off by one.
            expect(c.unix - 1, c.before);
            expect(c.unix, c.after);
            // Asks the step function rather than taking c.after, so it also holds when another
            // change follows one second later.
            expect(c.unix + 1, want(c.unix + 1));
            // The middle of the stretch since the previous change, where a wrong offset could hide
            // although both edges are right.
            expect(periodStart + (c.unix - periodStart) / 2, want(periodStart + (c.unix - periodStart) / 2));
            periodStart = c.unix;
        }
        // The stretch after the last change. For a zone without changes periodStart is still 0, so
        // this samples the middle of the whole range, 1120262400.
        expect(periodStart + (k2041 - periodStart) / 2, want(periodStart + (k2041 - periodStart) / 2));
        expect(k2041 - 1, want(k2041 - 1));
        transitions += long(changes.size());
    }
    // Guards against a reference that parsed to nothing.
    EXPECT_GT(transitions, 10000);
    std::string report;
    // Lists at most eight differences; the message still gives the full count.
    for (size_t i = 0; i < std::min<size_t>(mismatches.size(), 8); ++i)
        report += "\n  " + mismatches[i].toStdString();
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " of " << checks << " checks differ from zdump"
                                    << report;
}

// These offsets are written out here instead of being taken from zdump, so they also test the
// installed tz data: it has to contain the latest of the changes listed.
TEST(ZoneOffsets, TrickyZonesFollowTheirRecentRuleChanges) {
    struct Case {
        const char* id;
        Instant at;
        // Seconds east of UTC, so -10800 stands for -03.
        int want;
    };
    const Case cases[] = {
        // Negative DST in the data: winter is "daylight" time.
        {"Europe/Dublin", utc(2025, 1, 15), 0},
        {"Europe/Dublin", utc(2025, 7, 1), 3600},
        // +01 except around Ramadan.
        {"Africa/Casablanca", utc(2025, 3, 10), 0},
        {"Africa/Casablanca", utc(2025, 7, 1), 3600},
        // -03 until October 2023, then -02 with DST from 2024.
        {"America/Nuuk", utc(2023, 1, 15), -10800},
        {"America/Nuuk", utc(2025, 1, 15), -7200},
        {"America/Nuuk", utc(2025, 7, 1), -3600},
        // +06 until 1 March 2024, then +05.
        {"Asia/Almaty", utc(2024, 1, 15), 21600},
        {"Asia/Almaty", utc(2024, 7, 1), 18000},
        // DST abolished after October 2022.
        {"America/Mexico_City", utc(2022, 7, 1), -18000},
        {"America/Mexico_City", utc(2025, 7, 1), -21600},
        // DST resumed in 2023.
        {"Africa/Cairo", utc(2022, 7, 1), 7200},
        {"Africa/Cairo", utc(2023, 7, 1), 10800},
        {"Africa/Cairo", utc(2025, 1, 15), 7200},
        // Permanent -03 from October 2024.
        {"America/Asuncion", utc(2024, 7, 1), -14400},
        {"America/Asuncion", utc(2025, 7, 1), -10800},
    };
    for (const Case& c : cases) {
        const auto zone = TimeZoneDatabase::shared().zone(QString::fromLatin1(c.id));
        ASSERT_TRUE(zone) << c.id;
        EXPECT_EQ(zone->secondsFromUTC(c.at), c.want)
            << c.id << " at " << isoUtc(int64_t(toUnixSeconds(c.at))).toStdString();
    }
}

// Compares the same kind of zones at the present moment. Both readers use the same files, so a
// later rule change moves both sides together and the test needs no new numbers.
TEST(ZoneOffsets, TrickyZonesAgreeWithZdumpNow) {
    const TimeZoneDatabase& db = TimeZoneDatabase::shared();
    QStringList ids = {QStringLiteral("Europe/Dublin"),       QStringLiteral("Africa/Casablanca"),
                       QStringLiteral("America/Nuuk"),        QStringLiteral("Asia/Almaty"),
                       QStringLiteral("America/Mexico_City"), QStringLiteral("Africa/Cairo"),
                       QStringLiteral("America/Asuncion")};
    // Added only where the installed data has it; otherwise the loop below would dereference an
    // empty zone.
    if (db.zone(QStringLiteral("America/Ciudad_Juarez"))) ids << QStringLiteral("America/Ciudad_Juarez");
    // Read once, so that zdump and the database are asked about the same second even if a change
    // is near.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    std::unique_ptr<QProcess> p(startZdump(QStringList{QStringLiteral("-i"), QStringLiteral("-t"),
                                                       QStringLiteral("%1,%2").arg(now).arg(now + 1)} +
                                               ids,
                                           db.directory()));
    ASSERT_TRUE(p->waitForFinished(60000));
    std::map<QString, int> offsets;
    const QString error = parseInitialOffsets(p->readAllStandardOutput(), offsets);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    for (const QString& id : ids) {
        // Looking up a missing key with [] would insert 0, which a zone at UTC would then match by
        // accident.
        ASSERT_TRUE(offsets.count(id)) << id.toStdString();
        EXPECT_EQ(secondsAt(*db.zone(id), now), offsets[id]) << id.toStdString();
    }
}

TEST(ZoneOffsets, KnownIdentifiersAreTheDatabaseNames) {
    const TimeZoneDatabase& db = TimeZoneDatabase::shared();
    const QStringList ids = db.knownIdentifiers();
    for (const QString& id : ids) {
        EXPECT_FALSE(id.startsWith(QLatin1String("posix/")) || id.startsWith(QLatin1String("right/")))
            << id.toStdString();
    }
    // US/Eastern is an old alias, yet it belongs in this list.
    for (const char* id :
         {"UTC", "Etc/UTC", "Europe/Berlin", "America/New_York", "US/Eastern", "Asia/Kolkata"})
        EXPECT_TRUE(ids.contains(QLatin1String(id))) << id;
    // Older tz data lacks this zone, so its name is demanded only when its file is there.
    if (QFile::exists(db.directory() + QStringLiteral("/America/Ciudad_Juarez"))) {
        EXPECT_TRUE(ids.contains(QStringLiteral("America/Ciudad_Juarez")));
    }
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // Looks at neighbours only, which finds any duplicate because the list was just shown to be
    // sorted.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// --- the database over a directory of our own ----------------------------------------------

class ZoneDirectory {
public:
    // The tree is deleted together with this object, so the tests declare it before the database
    // that reads from it.
    ZoneDirectory() { EXPECT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.path(); }

    // Stores the bytes of a system zone under a name of the test's choosing, so that one zone's
    // rules can appear as another's or replace them later.
    void copy(const QString& systemID, const QString& id) {
        QFile f(TimeZoneDatabase::shared().directory() + '/' + systemID);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << systemID.toStdString();
        write(id, f.readAll());
    }
    // Creates the folders in between and replaces an existing file. The file is closed on return,
    // so a database can read the complete bytes straight afterwards.
    void write(const QString& id, const QByteArray& bytes) {
        const QString file = dir_.filePath(id);
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << id.toStdString();
        f.write(bytes);
    }
    // Gives empty bytes both for an empty file and for one that cannot be opened.
    QByteArray read(const QString& id) const {
        QFile f(dir_.filePath(id));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void remove(const QString& id) { QFile::remove(dir_.filePath(id)); }

private:
    QTemporaryDir dir_;
};

// One instant in each half of the year, so that a zone with daylight saving shows both its
// offsets: Berlin gives 3600 and 7200.
const Instant kJanuary = utc(2025, 1, 15, 12), kJuly = utc(2025, 7, 1, 12);

TEST(TimeZoneDatabase, RejectsUnknownAndUnsafeIdentifiers) {
    const TimeZoneDatabase& db = TimeZoneDatabase::shared();
    // A good name has to load first; otherwise a database that finds nothing at all would pass the
    // rejections below.
    ASSERT_TRUE(db.zone(QStringLiteral("Europe/Berlin")));
    const char* const cases[] = {
        "Nowhere/Special",
        "../../etc/passwd",
        "/etc/passwd",
        "Europe/../Europe/Berlin",
        "posix/Europe/Berlin",
        "right/Europe/Berlin",
        "Europe//Berlin",  // would load, under a second name for Berlin
        "Europe/Berlin/",
        "Europe/Berlin\n",
        " Europe/Berlin",
        "",
        "Europe",       // a directory
        "leapseconds",  // a file, but not TZif
        "zone.tab",
        "tzdata.zi",
    };
    for (const char* id : cases) EXPECT_FALSE(db.zone(QString::fromLatin1(id))) << '"' << id << '"';
}

// The start makes its cities' zones on a pool thread while the window asks for the same ones.
TEST(TimeZoneDatabase, ZonesPreparedInTheBackgroundMeetTheWindowsOwnRequests) {
    // A separate database rather than the shared one, which other tests have already asked for
    // zones.
    const TimeZoneDatabase db;
    const QStringList ids = {QStringLiteral("Asia/Kathmandu"), QStringLiteral("Europe/London"),
                             QStringLiteral("Nowhere/Special"), QStringLiteral("../../etc/passwd"),
                             QStringLiteral("Australia/Lord_Howe")};
    db.prepareInBackground(ids);
    // Answers taken while the pool may or may not have got to the same zone. The test does not
    // steer that order; the result must be the same either way.
    std::vector<std::optional<TimeZone>> asked;
    for (const QString& id : ids) asked.push_back(db.zone(id));
    // The second round of questions is meant to come after the background work has finished.
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < ids.size(); ++i) {
        const auto again = db.zone(ids[i]);
        // Once both are known to agree on having a value, the check of the second one also covers
        // dereferencing the first.
        ASSERT_EQ(asked[i].has_value(), again.has_value()) << ids[i].toStdString();
        if (!again) continue;
        for (Instant t : {kJanuary, kJuly})
            EXPECT_EQ(asked[i]->secondsFromUTC(t), again->secondsFromUTC(t)) << ids[i].toStdString();
    }
    EXPECT_EQ(db.zone(ids[0])->secondsFromUTC(kJanuary), 5 * 3600 + 45 * 60);
    // July is winter on Lord Howe, so its standard time of +10:30 applies.
    EXPECT_EQ(db.zone(ids[4])->secondsFromUTC(kJuly), 10 * 3600 + 30 * 60);
    EXPECT_FALSE(db.zone(ids[2]));
    EXPECT_FALSE(db.zone(ids[3]));
}

TEST(TimeZoneDatabase, FixedOffsetZones) {
    struct Case {
        int seconds;
        const char* id;
    };
    // The name carries hours and minutes, and seconds only when there are some: 2670 seconds are
    // 44 minutes and 30 seconds, hence "GMT-004430". Zero has neither sign nor digits.
    const Case cases[] = {
        {0, "GMT"}, {19800, "GMT+0530"}, {-25200, "GMT-0700"}, {50400, "GMT+1400"}, {-2670, "GMT-004430"},
    };
    for (const Case& c : cases) {
        const TimeZone z = TimeZoneDatabase::fixedOffsetZone(c.seconds);
        EXPECT_EQ(z.identifier().toStdString(), c.id);
        EXPECT_EQ(z.secondsFromUTC(kJanuary), c.seconds) << c.id;
        // The same offset in July as in January, since a fixed zone has no daylight saving.
        EXPECT_EQ(z.secondsFromUTC(kJuly), c.seconds) << c.id;
    }
}

TEST(TimeZoneDatabase, LoadsFromItsOwnDirectoryAndRejectsCorruptFiles) {
    ZoneDirectory dir;
    dir.copy(QStringLiteral("Europe/Berlin"), QStringLiteral("Europe/Berlin"));
    dir.copy(QStringLiteral("Europe/Berlin"), QStringLiteral("Test/Truncated"));
    // Reads the good copy back and stores it without its last 40 bytes.
    dir.write(QStringLiteral("Test/Truncated"), dir.read(QStringLiteral("Test/Truncated")).chopped(40));
    QByteArray badMagic = dir.read(QStringLiteral("Europe/Berlin"));
    // Only the first byte of the TZif signature changes, so nothing else can be the reason for the
    // refusal.
    badMagic[0] = 'X';
    dir.write(QStringLiteral("Test/BadMagic"), badMagic);
    dir.write(QStringLiteral("Test/Empty"), {});

    const TimeZoneDatabase db(dir.path());
    const auto berlin = db.zone(QStringLiteral("Europe/Berlin"));
    ASSERT_TRUE(berlin);
    EXPECT_EQ(berlin->identifier(), QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(berlin->secondsFromUTC(kJanuary), 3600);
    EXPECT_EQ(berlin->secondsFromUTC(kJuly), 7200);
    // New York is intact in the system's folder but absent from this one, so its refusal shows
    // that the database does not fall back to the system's files.
    for (const char* id : {"Test/Truncated", "Test/BadMagic", "Test/Empty", "America/New_York"})
        EXPECT_FALSE(db.zone(QString::fromLatin1(id))) << id;
}

// Each case gets a fresh tree, damages one file in it and compares the complete list of warnings
// after a first request, after repeated ones, and after a request to a second database.
TEST(TimeZoneDatabase, ADamagedZoneFileIsToldOnceByPathAndCause) {
    struct Case {
        const char* id;
        std::function<QByteArray(const QByteArray& berlin)> damage;  // null: no file
        const char* file;  // the one told about, as named in the tree; null: nothing to tell
        const char* why;
    } const cases[] = {
        {"Test/Half", [](const QByteArray& b) { return b.left(b.size() / 2); }, "Test/Half",
         "TZif: truncated"},
        {"Test/Empty", [](const QByteArray&) { return QByteArray(); }, "Test/Empty", "TZif: truncated"},
        {"Test/FooterCut", [](const QByteArray& b) { return b.chopped(1); }, "Test/FooterCut",
         "TZif: unterminated footer"},
        {"Test/Link", [](const QByteArray& b) { return b.left(100); }, "Test/Target", "TZif: truncated"},
        {"Europe/Berlin", [](const QByteArray& b) { return b; }, nullptr, ""},
        {"Test/Missing", nullptr, nullptr, ""},
        // Not a zone file (as leapseconds in the tree), so not a damaged one either.
        {"Test/NotTzif", [](const QByteArray&) { return QByteArray("# leap seconds\n"); }, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ZoneDirectory dir;
        dir.copy(QStringLiteral("Europe/Berlin"), QStringLiteral("Europe/Berlin"));
        const QString id = QString::fromLatin1(c.id);
        // The file that receives the bytes. It differs from the identifier only in the link case,
        // where Test/Link leads to the damaged Test/Target.
        const QString stored = c.file ? QString::fromLatin1(c.file) : id;
        if (c.damage) dir.write(stored, c.damage(dir.read(QStringLiteral("Europe/Berlin"))));
        if (stored != id) {
            ASSERT_TRUE(QFile::link(dir.path() + '/' + stored, dir.path() + '/' + id));
        }

        QStringList expected;
        // The message names the real file with links resolved, followed by the identifier asked
        // for, so a damaged target is reported under its own path.
        if (c.file)
            expected << QStringLiteral("Time zones: cannot read the zone file %1 (%2): %3")
                            .arg(QFileInfo(dir.path() + '/' + stored).canonicalFilePath(), id,
                                 QString::fromLatin1(c.why));

        // Declared before the database, so that its messages are captured from construction on.
        test::LogCapture log;
        const TimeZoneDatabase db(dir.path());
        // Berlin's unchanged copy is the one row that loads; the harmless rows still give no zone,
        // just no warning.
        EXPECT_EQ(db.zone(id).has_value(), id == QStringLiteral("Europe/Berlin"));
        EXPECT_EQ(log.warnings(), expected);
        // Asked again, as every tick asks, and for its abbreviations: still told once.
        (void)db.zone(id);
        (void)db.abbreviations(id);
        EXPECT_EQ(log.warnings(), expected);
        // The abbreviations read the file on their own.
        (void)TimeZoneDatabase(dir.path()).abbreviations(id);
        // A new database does not know what the first one has told, so the same warning comes a
        // second time. Where nothing is expected, both lists are empty.
        EXPECT_EQ(log.warnings(), expected + expected);
    }
}

// Asks the same database twice, first with tzdata.zi in the folder and then without it, so the
// names come from its lines first and from the zone files afterwards.
TEST(TimeZoneDatabase, KnownIdentifiersFromTzdataZiElseFromTheTree) {
    ZoneDirectory dir;
    dir.copy(QStringLiteral("Europe/Berlin"), QStringLiteral("Europe/Berlin"));
    dir.copy(QStringLiteral("Etc/UTC"), QStringLiteral("Etc/UTC"));
    dir.copy(QStringLiteral("EST5EDT"), QStringLiteral("EST5EDT"));
    dir.copy(QStringLiteral("Europe/Berlin"), QStringLiteral("posix/Europe/Berlin"));
    dir.copy(QStringLiteral("Europe/Berlin"), QStringLiteral("right/Europe/Berlin"));
    dir.write(QStringLiteral("zone.tab"), "# tz zone descriptions\nDE\t+5230+01322\tEurope/Berlin\n");
    dir.write(QStringLiteral("Notes"), "not a zone\n");
    // Z lines give a zone's name first, L lines the target and then the alias, so "L Etc/UTC
    // Etc/Zulu" adds Etc/Zulu. Etc/Zulu and UTC are listed although the tree has no such files.
    // The posix/ alias is left out, and Etc/UTC, named twice, appears once.
    dir.write(QStringLiteral("tzdata.zi"),
              "# version 2099z\n"
              "# Rule lines are not names\n"
              "R E 1981 ma - Mar lastSu 1u 1 S\n"
              "Z Europe/Berlin 0:53:28 - LMT 1893 Ap\n"
              "Z Etc/UTC 0 - UTC\n"
              "Z EST5EDT -5 u E%sT\n"
              "L Etc/UTC Etc/Zulu\n"
              "L Etc/UTC UTC\n"
              "L Europe/Berlin posix/Europe/Berlin\n"
              "L Etc/UTC Etc/UTC\n");

    const TimeZoneDatabase db(dir.path());
    EXPECT_EQ(db.version(), QStringLiteral("2099z"));
    // Code point order: upper case before lower case ("EST5EDT" < "Etc/UTC").
    EXPECT_EQ(db.knownIdentifiers(), (QStringList{"EST5EDT", "Etc/UTC", "Etc/Zulu", "Europe/Berlin", "UTC"}));

    // The aliases known from tzdata.zi alone disappear with it. The tree's posix/ and right/
    // copies, zone.tab and Notes must not take their place.
    dir.remove(QStringLiteral("tzdata.zi"));
    EXPECT_EQ(db.version(), QString());
    EXPECT_EQ(db.knownIdentifiers(), (QStringList{"EST5EDT", "Etc/UTC", "Europe/Berlin"}));
}

TEST(TimeZoneDatabase, RebuildsZonesAfterAnUpdateAndKeepsThoseWhoseNewFileIsBroken) {
    ZoneDirectory dir;
    dir.copy(QStringLiteral("Europe/Berlin"), QStringLiteral("Test/Rebuilt"));
    dir.copy(QStringLiteral("America/New_York"), QStringLiteral("Test/Kept"));
    dir.write(QStringLiteral("tzdata.zi"), "# version 2099a\n");
    const TimeZoneDatabase db(dir.path());
    // These two requests are part of the setup: the database has to hold both zones before the
    // update, or there would be nothing to keep for the broken file.
    ASSERT_EQ(db.zone(QStringLiteral("Test/Rebuilt"))->secondsFromUTC(kJanuary), 3600);
    ASSERT_EQ(db.zone(QStringLiteral("Test/Kept"))->secondsFromUTC(kJanuary), -18000);

    // The update: new rules for one zone, a half-written file for the other.
    dir.copy(QStringLiteral("Asia/Tokyo"), QStringLiteral("Test/Rebuilt"));
    // The first 200 bytes stand for a file whose writing was interrupted.
    dir.write(QStringLiteral("Test/Kept"), dir.read(QStringLiteral("Test/Kept")).left(200));
    dir.write(QStringLiteral("tzdata.zi"), "# version 2099b\n");
    // The database looks at the data's stamp at most once a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));

    const auto rebuilt = db.zone(QStringLiteral("Test/Rebuilt"));
    ASSERT_TRUE(rebuilt);
    // Tokyo's +9 hours in both months show that the new rules replaced Berlin's 3600 and 7200.
    EXPECT_EQ(rebuilt->secondsFromUTC(kJanuary), 32400);
    EXPECT_EQ(rebuilt->secondsFromUTC(kJuly), 32400);
    const auto kept = db.zone(QStringLiteral("Test/Kept"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->secondsFromUTC(kJanuary), -18000);
    // July differs from January, so New York's old rules survive as a whole and not merely one
    // offset.
    EXPECT_EQ(kept->secondsFromUTC(kJuly), -14400);
    EXPECT_EQ(db.version(), QStringLiteral("2099b"));
    // Without an earlier zone to fall back on, the broken file gives nothing.
    EXPECT_FALSE(TimeZoneDatabase(dir.path()).zone(QStringLiteral("Test/Kept")));
}

// File times are as coarse as the kernel's tick: an update written within one tick of the
// data it replaces, at the same size, shows the same time and size.
TEST(TimeZoneDatabase, NoticesAnUpdateOfTheSameSizeAndTime) {
    ZoneDirectory dir;
    const QDateTime written(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);
    // Writes the text and then sets the file's time back to the fixed one. The order matters,
    // because writing renews the modification time. Reopening to append gives setFileTime the open
    // file it needs without emptying it.
    auto writeData = [&](const QByteArray& text) {
        dir.write(QStringLiteral("tzdata.zi"), text);
        QFile f(dir.path() + QStringLiteral("/tzdata.zi"));
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(written, QFileDevice::FileModificationTime));
    };
    dir.copy(QStringLiteral("Europe/Berlin"), QStringLiteral("Test/Updated"));
    writeData("# version 2099a\n");
    const TimeZoneDatabase db(dir.path());
    ASSERT_EQ(db.zone(QStringLiteral("Test/Updated"))->secondsFromUTC(kJanuary), 3600);

    dir.copy(QStringLiteral("Asia/Tokyo"), QStringLiteral("Test/Updated"));
    // Differs from the first text in one letter, so neither the size nor the modification time of
    // tzdata.zi gives the update away.
    writeData("# version 2099b\n");
    // The database looks at the data's stamp at most once a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(db.zone(QStringLiteral("Test/Updated"))->secondsFromUTC(kJanuary), 32400);
    EXPECT_EQ(db.version(), QStringLiteral("2099b"));
}

TEST(TimeZoneDatabase, CurrentZoneFollowsTheSystemContext) {
    struct Case {
        const char* systemZone;
        const char* want;
    };
    // An alias keeps the name the system uses, so US/Eastern does not turn into America/New_York.
    // Names that cannot be loaded, the empty one included, end at UTC.
    const Case cases[] = {
        {"Asia/Tokyo", "Asia/Tokyo"},
        {"US/Eastern", "US/Eastern"},
        {"Nowhere/Special", "UTC"},
        {"../etc/localtime", "UTC"},
        {"", "UTC"},
    };
    for (const Case& c : cases) {
        // Lives for one round of the loop, so each system zone is gone before the next is pinned.
        test::PinnedSystemContext context(kJuly, QString::fromLatin1(c.systemZone));
        EXPECT_EQ(TimeZoneDatabase::shared().currentZone().identifier().toStdString(), c.want)
            << c.systemZone;
    }
    // A database without a UTC file still answers, with a fixed zone.
    ZoneDirectory dir;
    // With Tokyo alone in the folder, neither the pinned Berlin nor the UTC fallback can be
    // loaded, which leaves the fixed zone named GMT with offset 0.
    dir.copy(QStringLiteral("Asia/Tokyo"), QStringLiteral("Asia/Tokyo"));
    const TimeZoneDatabase db(dir.path());
    test::PinnedSystemContext context(kJuly, QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(db.currentZone().identifier(), QStringLiteral("GMT"));
    EXPECT_EQ(db.currentZone().secondsFromUTC(kJuly), 0);
}

}  // namespace
}  // namespace horlune
