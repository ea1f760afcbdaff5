/*
 * Reads zone changes out of zdump to serve as a reference for other readers of the same database.
 * read() groups ids whose files are byte-identical, runs zdump on one id per group in two parallel
 * processes, and passes the joined output to parseVerbose(). changesOf() then maps an id back to
 * its group's representative. A non-empty error means the result is incomplete.
 */
#include "ZdumpReference.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "platform/TimeZoneDatabase.h"

namespace horlune::test {
namespace {

// One reading of a zone: the UTC second it describes and the offset from UTC, in seconds, in force
// then.
struct VerboseLine {
    QString zone;
    int64_t unix;
    int gmtoff;
};

// "Europe/Berlin  Sun Apr  6 00:59:59 1980 UT = ... isdst=0 gmtoff=3600"
std::optional<VerboseLine> parseVerboseLine(const QByteArray& line) {
    static const QByteArray months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const QList<QByteArray> w = line.simplified().split(' ');
    const qsizetype g = line.lastIndexOf("gmtoff=");
    // The month has to be three letters long, since an empty or longer word could also be found in
    // the joined month names.
    if (w.size() < 8 || w[6] != "UT" || w[7] != "=" || g < 0 || w[2].size() != 3) return std::nullopt;
    const qsizetype m = months.indexOf(w[2]);
    const QTime time = QTime::fromString(QString::fromLatin1(w[4]), QStringLiteral("HH:mm:ss"));
    bool dayOk = false, yearOk = false, offOk = false;
    // "Apr" is found at 9, giving month 9 / 3 + 1 = 4. A month not found (-1) also yields a number
    // here, so m itself is checked below, where m % 3 rejects matches that straddle two names,
    // such as "anF" at 1.
    const QDate date(w[5].toInt(&yearOk), int(m / 3 + 1), w[3].toInt(&dayOk));
    const int off = line.mid(g + 7).trimmed().toInt(&offOk);
    if (m < 0 || m % 3 || !time.isValid() || !date.isValid() || !dayOk || !yearOk || !offOk)
        return std::nullopt;
    return VerboseLine{QString::fromLatin1(w[0]), QDateTime(date, time, Qt::UTC).toSecsSinceEpoch(), off};
}

}  // namespace

// An id that was never read stands for itself, and a zone without changes gets the shared empty
// list. Otherwise the reference points into this object and lives no longer than it.
const std::vector<ZoneChange>& ZdumpReference::changesOf(const QString& id) const {
    static const std::vector<ZoneChange> none;
    auto it = changesByRepresentative.find(representative.value(id, id));
    return it == changesByRepresentative.end() ? none : it->second;
}

QString ZdumpReference::parseVerbose(const QByteArray& out,
                                     std::map<QString, std::vector<ZoneChange>>& changes) {
    // Each change is the pair of lines at T-1 and T.
    std::optional<VerboseLine> pending;
    for (const QByteArray& line : out.split('\n')) {
        // Lines ending in NULL carry no reading to parse.
        if (line.isEmpty() || line.endsWith("NULL")) continue;
        const auto v = parseVerboseLine(line);
        if (!v) return QStringLiteral("unreadable zdump line: ") + QString::fromLatin1(line);
        // For Berlin in 1980, 00:59:59 UT on April 6 is 323830799 and its partner is 323830800.
        // The first line gives the offset before the change, the second the one after. Equal
        // offsets are recorded too.
        if (pending && pending->zone == v->zone && pending->unix + 1 == v->unix) {
            changes[v->zone].push_back({v->unix, pending->gmtoff, v->gmtoff});
            pending.reset();
        } else if (pending) {
            return QStringLiteral("unpaired zdump line for ") + pending->zone;
        } else {
            pending = v;
        }
    }
    // A line still waiting here lost its partner at the end of the output.
    return pending ? QStringLiteral("unpaired zdump line for ") + pending->zone : QString();
}

ZdumpReference ZdumpReference::read(const TimeZoneDatabase& db, const QStringList& ids, int fromYear,
                                    int toYear) {
    ZdumpReference ref;
    if (QStandardPaths::findExecutable(QStringLiteral("zdump")).isEmpty()) {
        ref.error = QStringLiteral("these checks need glibc's zdump as the reference reader");
        return ref;
    }
    QHash<QByteArray, QString> byBytes;
    for (const QString& id : ids) {
        QFile f(db.directory() + '/' + id);
        if (!f.open(QIODevice::ReadOnly)) {
            ref.error = QStringLiteral("cannot read ") + id;
            return ref;
        }
        const QByteArray bytes = f.readAll();
        // The first id in the list with given contents represents all later ones with the same
        // bytes.
        if (!byBytes.contains(bytes)) byBytes.insert(bytes, id);
        ref.representative.insert(id, byBytes.value(bytes));
    }
    QStringList distinct = byBytes.values();
    // QHash has no stable order; sorting makes the split the same on every run.
    distinct.sort();

    // zdump -v walks the years in half-day steps: one process per core, each writing to a
    // file, since a full pipe would stall one while we wait on the other.
    const QTemporaryDir tmp;
    const qsizetype half = distinct.size() / 2;
    // Five zones split into two and three.
    const QStringList parts[] = {distinct.mid(0, half), distinct.mid(half)};
    std::unique_ptr<QProcess> runs[2];
    for (int i = 0; i < 2; ++i) {
        runs[i] = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Makes zdump read the files of this database instead of the system's default ones.
        env.insert(QStringLiteral("TZDIR"), db.directory());
        runs[i]->setProcessEnvironment(env);
        runs[i]->setStandardOutputFile(tmp.filePath(QString::number(i)));
        runs[i]->start(QStringLiteral("zdump"),
                       QStringList{QStringLiteral("-v"), QStringLiteral("-c"),
                                   QStringLiteral("%1,%2").arg(fromYear).arg(toYear)} +
                           parts[i]);
    }
    QByteArray out;
    for (int i = 0; i < 2; ++i) {
        // Waits up to five minutes for each process. On the early return the QProcess destructors
        // kill one that is still running.
        if (!runs[i]->waitForFinished(300000) || runs[i]->exitStatus() != QProcess::NormalExit ||
            runs[i]->exitCode() != 0) {
            ref.error =
                QStringLiteral("zdump failed: ") + QString::fromLocal8Bit(runs[i]->readAllStandardError());
            return ref;
        }
        QFile f(tmp.filePath(QString::number(i)));
        if (f.open(QIODevice::ReadOnly)) out += f.readAll();
    }
    ref.error = parseVerbose(out, ref.changesByRepresentative);
    return ref;
}

}  // namespace horlune::test
