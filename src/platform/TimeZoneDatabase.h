#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "TimeZone.h"

namespace horlune {

// The system's tz database (/usr/share/zoneinfo), read through our TZif bridge so that ICU
// computes with the rules the system has today rather than the copy built into ICU.
class TimeZoneDatabase {
public:
    explicit TimeZoneDatabase(QString tzdir = QStringLiteral("/usr/share/zoneinfo"));
    TimeZoneDatabase(const TimeZoneDatabase&) = delete;
    TimeZoneDatabase& operator=(const TimeZoneDatabase&) = delete;
    ~TimeZoneDatabase();

    // The process-wide database over $TZDIR, else /usr/share/zoneinfo.
    static TimeZoneDatabase& shared();

    // Absent when the identifier names no readable TZif file of this database.
    std::optional<TimeZone> zone(const QString& identifier) const;
    // Makes these zones' rules on a pool thread, so a window about to show them
    // finds them made: a fair part of a start on a machine with a core to spare.
    void prepareInBackground(const QStringList& identifiers) const;
    // The system zone at the moment of the call; UTC when the system names none we can read.
    TimeZone currentZone() const;
    // Zone and link names of the database (never posix/, right/ or non-TZif files), sorted by
    // code point, so "later one wins" rules over this list are reproducible.
    QStringList knownIdentifiers() const;
    // Constant offset, no daylight saving; identifier "GMT" or "GMT+0530" style.
    static TimeZone fixedOffsetZone(int secondsEastOfUTC);
    // The abbreviations of letters a zone has used since 2015 or uses by its rules ("IST",
    // "IDT" for Asia/Jerusalem); never the numeric ones ("+0530"). Read from its file each call.
    QStringList abbreviations(const QString& identifier) const;
    // The data's version ("2025b"), empty when unknown.
    QString version() const;
    const QString& directory() const { return tzdir_; }

private:
    std::shared_ptr<const TimeZone::Impl> load(const QString& identifier) const;
    void dropCacheIfDataChanged() const;
    void reportUnreadable(const QString& file, const QString& identifier, const std::string& why) const;

    struct Caches;

    QString tzdir_;
    std::unique_ptr<Caches> c_;
};

}  // namespace horlune
