#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace horlune {

// The country of each zone, from the tz database's zone tables (zone.tab, then zone1970.tab).
// A link ("Asia/Tel_Aviv") is followed to the zone it names.
class ZoneCountries {
public:
    explicit ZoneCountries(QString tzdir);

    // Over $TZDIR, else /usr/share/zoneinfo; read once.
    static const ZoneCountries& shared();

    // ISO 3166 code ("DE"); absent for a zone of no country or one the tables do not list.
    std::optional<QString> country(const QString& identifier) const;
    // The zones the tables list (never a link), sorted.
    QStringList zones() const;
    // The zone of the tables an identifier is or links to ("Europe/Kiev" -> "Europe/Kyiv");
    // the identifier itself where the tables do not list it.
    QString tableZone(const QString& identifier) const;

    // Zone identifier -> first country code of its line. Lines that are not "codes, position,
    // zone[, comment]" with two-letter upper-case codes are skipped; the first line for a zone wins.
    static QHash<QString, QString> parseTable(const QByteArray& text);

private:
    QString tzdir_;
    QHash<QString, QString> countries_;
};

}  // namespace horlune
