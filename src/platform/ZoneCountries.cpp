/*
 * Answers which country a tz zone belongs to. The constructor merges two zone tables into one
 * hash, which no method changes afterwards. Lookups try that hash first; for a name it lacks they
 * resolve the matching file below the database directory and try the name of the file it leads to.
 * Names from the tables and from callers pass the same character check before they can become part
 * of a path.
 */
#include "ZoneCountries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace horlune {
namespace {

// The tables are a few kilobytes; anything far larger is not one of them.
constexpr qint64 kMaxTableSize = 1 << 20;

bool isCountryCode(const QByteArray& code) {
    return code.size() == 2 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Identifiers are looked up as files below the database: only what tz names are made of.
bool isSafeIdentifier(const QString& id) {
    if (id.isEmpty() || id.size() > 64 || id.startsWith('/') || id.endsWith('/') ||
        id.contains(QLatin1String("..")) || id.contains(QLatin1String("//")))
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        // isLetterOrNumber() accepts letters of other scripts too, so the bound of 128 is what
        // limits names to ASCII.
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == '/' || c == '_' || c == '-' || c == '+');
    });
}

QByteArray readTable(const QString& path) {
    QFile file(path);
    // An unreadable or oversized table gives empty text, which parses to an empty hash, so the
    // other table still serves.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTableSize) return {};
    return file.read(kMaxTableSize);
}

}  // namespace

QHash<QString, QString> ZoneCountries::parseTable(const QByteArray& text) {
    QHash<QString, QString> out;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty() || line.front() == '#') continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 3) continue;
        const QList<QByteArray> codes = fields[0].split(',');
        if (!std::all_of(codes.begin(), codes.end(), isCountryCode)) continue;
        // Trimming drops the carriage return of a CRLF line, which the identifier check would
        // otherwise refuse.
        const QString zone = QString::fromUtf8(fields[2].trimmed());
        if (!isSafeIdentifier(zone) || out.contains(zone)) continue;
        // A line starting "DE,DK,NO" stores only DE, though one malformed code among them skips
        // the whole line.
        out.insert(zone, QString::fromLatin1(codes.front()));
    }
    return out;
}

ZoneCountries::ZoneCountries(QString tzdir) : tzdir_(std::move(tzdir)) {
    // zone.tab names one country per zone, also for zones the other table folds into one.
    countries_ = parseTable(readTable(tzdir_ + QStringLiteral("/zone.tab")));
    const QHash<QString, QString> since1970 = parseTable(readTable(tzdir_ + QStringLiteral("/zone1970.tab")));
    for (auto it = since1970.begin(); it != since1970.end(); ++it)
        if (!countries_.contains(it.key())) countries_.insert(it.key(), it.value());
}

const ZoneCountries& ZoneCountries::shared() {
    // Built on the first call, so a later change of TZDIR has no effect.
    static const ZoneCountries countries = [] {
        const QString dir = qEnvironmentVariable("TZDIR");
        return ZoneCountries(dir.isEmpty() ? QStringLiteral("/usr/share/zoneinfo") : dir);
    }();
    return countries;
}

QStringList ZoneCountries::zones() const {
    QStringList out = countries_.keys();
    std::sort(out.begin(), out.end());
    return out;
}

QString ZoneCountries::tableZone(const QString& identifier) const {
    if (countries_.contains(identifier) || !isSafeIdentifier(identifier)) return identifier;
    // Both paths are made canonical because tzdir_ may itself be a symbolic link, and the prefix
    // test would then fail. A missing file gives an empty path.
    const QString base = QFileInfo(tzdir_).canonicalFilePath();
    const QString target = QFileInfo(tzdir_ + '/' + identifier).canonicalFilePath();
    if (base.isEmpty() || !target.startsWith(base + '/')) return identifier;
    // With base "/usr/share/zoneinfo" (19 characters), "/usr/share/zoneinfo/Europe/Kyiv" is cut at
    // 20, leaving "Europe/Kyiv".
    const QString zone = target.mid(base.size() + 1);
    return countries_.contains(zone) ? zone : identifier;
}

std::optional<QString> ZoneCountries::country(const QString& identifier) const {
    // Table keys passed this same check, so refusing here hides no listed zone.
    if (!isSafeIdentifier(identifier)) return std::nullopt;
    if (auto it = countries_.constFind(identifier); it != countries_.cend()) return *it;
    // A link: the file it leads to, named relative to the database.
    const QString base = QFileInfo(tzdir_).canonicalFilePath();
    const QString target = QFileInfo(tzdir_ + '/' + identifier).canonicalFilePath();
    if (base.isEmpty() || !target.startsWith(base + '/')) return std::nullopt;
    if (auto it = countries_.constFind(target.mid(base.size() + 1)); it != countries_.cend()) return *it;
    return std::nullopt;
}

}  // namespace horlune
