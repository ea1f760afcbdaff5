#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

namespace horlune {
class TimeZoneDatabase;
}

namespace horlune::test {

// One offset change as glibc's zdump, a reader independent of ours, reports it.
struct ZoneChange {
    int64_t unix;  // Unix seconds of the first second of the new offset
    int before, after;
};

// Every offset change of the given zones in [fromYear, toYear), from `zdump -v`.
struct ZdumpReference {
    // Each identifier to the first one with the same bytes: links are asked once.
    QHash<QString, QString> representative;
    std::map<QString, std::vector<ZoneChange>> changesByRepresentative;
    // Empty when zdump ran and every line made sense.
    QString error;

    const std::vector<ZoneChange>& changesOf(const QString& id) const;

    static ZdumpReference read(const TimeZoneDatabase& db, const QStringList& ids, int fromYear, int toYear);
    // Parses `zdump -v` output; returns an error text on anything unexpected, so a format change
    // of zdump fails loudly instead of leaving nothing to check.
    static QString parseVerbose(const QByteArray& out, std::map<QString, std::vector<ZoneChange>>& changes);
};

}  // namespace horlune::test
