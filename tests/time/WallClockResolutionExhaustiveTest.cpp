// Wall-clock resolution around every offset change of every system zone from 1970 to 2037.
// The changes come from glibc's zdump rather than from our bridge, so that a bridge fault
// cannot hide itself by moving the readings along with the offsets.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/TimeZoneDatabase.h"
#include "support/ZdumpReference.h"
#include "time/WallClockResolution.h"

namespace horlune {
namespace {

using Change = test::ZoneChange;

using Kind = WallClockResolution::Kind;
using Choice = RepeatedTimeChoice;

// Two changes this close share the day either side of a reading that resolve() samples.
constexpr int64_t kCrowdedWithin = 2 * 86400;

QString isoUtc(double unix) {
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(unix * 1000)), Qt::UTC)
        .toString(Qt::ISODateWithMs);
}

// One resolution to check: the reading and what it must resolve to.
struct ReadingCase {
    Instant w;
    WallClockResolution want;
};

// The cases a change gives: in a gap every reading is missing and shows the instant the old
// offset would give it; in an overlap every reading has both offsets' instants.
std::vector<ReadingCase> readingCases(const Change& c) {
    const Instant t = fromUnixSeconds(double(c.unix));
    const int lo = std::min(c.before, c.after), width = std::abs(c.after - c.before);
    std::vector<ReadingCase> out;
    if (width == 0) return out;
    for (int k : {0, width / 2, width - 1}) {
        const Instant w = t + lo + k;
        out.push_back({w, c.after > c.before ? WallClockResolution::makeSkipped(w - c.before)
                                             : WallClockResolution::makeRepeated(w - c.before, w - c.after)});
    }
    return out;
}

// Instants whose reading, resolved and taken at the occurrence wallClock() names, must give
// back the instant to the second: both sides of the change, fractions of a second, and in an
// overlap both occurrences of its first, middle and last readings.
std::vector<Instant> roundTripInstants(const Change& c) {
    const Instant t = fromUnixSeconds(double(c.unix));
    std::vector<Instant> out = {t - 1, t, t + 1, t - 0.5, t + 0.25};
    const int width = c.before - c.after;
    if (width > 0) {
        for (int k : {width, width / 2, 1}) {
            out.push_back(t - k);
            out.push_back(t - k + width);
        }
        out.push_back(t - 1 + 0.75);
        out.push_back(t - 1 + width + 0.75);
    }
    return out;
}

QString describe(const WallClockResolution& r) {
    switch (r.kind) {
        case Kind::exact:
            return QStringLiteral("exact %1").arg(isoUtc(toUnixSeconds(r.exact)));
        case Kind::skipped:
            return QStringLiteral("skipped, shown %1").arg(isoUtc(toUnixSeconds(r.shown)));
        case Kind::repeated:
            return QStringLiteral("repeated %1 / %2")
                .arg(isoUtc(toUnixSeconds(r.first)), isoUtc(toUnixSeconds(r.second)));
    }
    return {};
}

QString changeText(const QString& id, const Change& c) {
    return QStringLiteral("%1 %2 %3->%4").arg(id, isoUtc(double(c.unix))).arg(c.before).arg(c.after);
}

TEST(WallClockResolutionExhaustive, EveryChangeOfEveryZoneFrom1970To2037) {
    const TimeZoneDatabase& db = TimeZoneDatabase::shared();
    const QStringList ids = db.knownIdentifiers();
    ASSERT_GT(ids.size(), 300);

    const test::ZdumpReference reference = test::ZdumpReference::read(db, ids, 1970, 2038);
    ASSERT_TRUE(reference.error.isEmpty()) << reference.error.toStdString();
    // Guards against a reference that parsed to next to nothing.
    ASSERT_GT(reference.changesOf(QStringLiteral("Europe/Berlin")).size(), 100u);
    ASSERT_GT(reference.changesOf(QStringLiteral("America/New_York")).size(), 100u);

    long zones = 0, transitions = 0, gaps = 0, overlaps = 0, checks = 0, crowdedChanges = 0;
    std::vector<QString> failures;
    // Readings near two changes at once, which resolve() does not promise to name alike.
    std::vector<QString> crowded;
    for (const QString& id : ids) {
        const auto zone = db.zone(id);
        if (!zone) {
            failures.push_back(id + QStringLiteral(": does not load"));
            continue;
        }
        ++zones;
        const std::vector<Change>& list = reference.changesOf(id);
        for (size_t i = 0; i < list.size(); ++i) {
            const Change& c = list[i];
            ++transitions;
            gaps += c.after > c.before;
            overlaps += c.after < c.before;
            const bool isCrowded = (i > 0 && c.unix - list[i - 1].unix < kCrowdedWithin) ||
                                   (i + 1 < list.size() && list[i + 1].unix - c.unix < kCrowdedWithin);
            crowdedChanges += isCrowded;

            for (const ReadingCase& rc : readingCases(c)) {
                ++checks;
                const WallClockResolution got = WallClockResolution::resolve(rc.w, *zone);
                if (got == rc.want) continue;
                const QString text = QStringLiteral("%1: reading %2 resolved to %3, want %4")
                                         .arg(changeText(id, c), isoUtc(toUnixSeconds(rc.w)), describe(got),
                                              describe(rc.want));
                (isCrowded ? crowded : failures).push_back(text);
            }
            for (Instant t : roundTripInstants(c)) {
                ++checks;
                const auto [w, choice] = WallClockResolution::wallClock(t, *zone);
                const WallClockResolution r = WallClockResolution::resolve(w, *zone);
                const Instant back = r.instant(choice);
                if (back == std::floor(t)) continue;
                failures.push_back(
                    QStringLiteral("%1: %2 read as %3 (%4, %5) came back as %6")
                        .arg(changeText(id, c), isoUtc(toUnixSeconds(t)), isoUtc(toUnixSeconds(w)),
                             describe(r),
                             choice == Choice::second ? QStringLiteral("second") : QStringLiteral("first"),
                             isoUtc(toUnixSeconds(back))));
            }
        }
    }

    EXPECT_GT(transitions, 10000);
    std::string report;
    for (size_t i = 0; i < std::min<size_t>(failures.size(), 20); ++i)
        report += "\n  " + failures[i].toStdString();
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << checks << " checks failed" << report;

    for (const QString& line : crowded) std::printf("[ crowded  ] %s\n", qPrintable(line));
    std::printf(
        "[ wall clock ] %ld zones, %ld transitions (%ld gaps, %ld overlaps), %ld checks; %ld changes "
        "within two days of another, %zu of their readings resolved otherwise\n",
        zones, transitions, gaps, overlaps, checks, crowdedChanges, crowded.size());
    RecordProperty("zones", int(zones));
    RecordProperty("transitions", int(transitions));
    RecordProperty("checks", int(checks));
    RecordProperty("crowded_changes", int(crowdedChanges));
    RecordProperty("crowded_readings", int(crowded.size()));
}

}  // namespace
}  // namespace horlune
