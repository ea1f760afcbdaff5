/*
 * Builds the searchable time zones in two parts, which zoneEntries() joins once.
 * genericNameEntries() groups the given identifiers under their localized name, picks one
 * identifier to stand for each group and sorts the groups by name; offsetEntries() makes the
 * whole-hour offsets by counting. In both, the city carries the zone to use and the keywords carry
 * other texts a user may type.
 */
#include "TimeZoneCatalog.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

#include "platform/AbbreviationTable.h"
#include "platform/LocalizedOrder.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"

namespace horlune {
namespace {

// The typographic minus sign; PlaceSearch::foldedForSearch() turns it into a hyphen, so a typed
// "UTC-7" still matches.
const QString kMinus = QStringLiteral("\u2212");

QString offsetRegion() {
    return QCoreApplication::translate("TimeZoneCatalog", "Fixed offset \u00b7 no daylight saving");
}

}  // namespace

QList<TimeZoneCatalog::Entry> TimeZoneCatalog::genericNameEntries(const TimeZoneDatabase& db,
                                                                  const QStringList& identifiers,
                                                                  const QString& locale) {
    const auto& table = AbbreviationTable::entries();
    QSet<QString> canonical;
    // The identifiers some abbreviation stands for, preferred below when a group needs a
    // representative.
    for (const auto& [abbreviation, id] : table) canonical.insert(id);

    // Groups in order of first appearance, identifiers in database order.
    QList<std::pair<QString, QStringList>> groups;
    // Holds positions, not pointers, because appending to groups may move its elements.
    QHash<QString, qsizetype> groupIndex;
    for (const QString& id : identifiers) {
        const auto zone = db.zone(id);
        if (!zone) continue;
        // Zones of no metazone are known by their place ("United Kingdom Time").
        auto name = zone->genericName(locale);
        if (!name) name = zone->locationName(locale);
        // Names that begin like an offset are kept out, so they do not mix with the entries of
        // offsetEntries().
        if (!name || name->startsWith(QLatin1String("GMT")) || name->startsWith(QLatin1String("UTC")))
            continue;
        auto it = groupIndex.find(*name);
        if (it == groupIndex.end()) {
            it = groupIndex.insert(*name, groups.size());
            groups.append({*name, {}});
        }
        groups[*it].second.append(id);
    }

    QList<Entry> entries;
    entries.reserve(groups.size());
    for (auto& [name, ids] : groups) {
        // Sorting makes the representative independent of the database's order: the first
        // identifier with an abbreviation wins, else the first of all. If America/Denver is in the
        // table and America/Boise is not, Denver stands for both although Boise sorts first.
        std::sort(ids.begin(), ids.end());  // QString's order is by UTF-16 code unit; ids are ASCII
        const auto rep =
            std::find_if(ids.begin(), ids.end(), [&](const QString& id) { return canonical.contains(id); });
        const QString representative = rep != ids.end() ? *rep : ids.first();
        QStringList keywords;
        // Abbreviations are gathered for the whole group, not just for the representative, so each
        // of them finds this entry.
        for (const auto& [abbreviation, id] : table) {
            if (ids.contains(id)) keywords.append(abbreviation);
        }
        // The identifier is a keyword too, so typing part of "America/Denver" finds the group it
        // represents.
        keywords.append(representative);
        const auto example = City::cityForZoneIdentifier(representative);
        //: %1 a city in the zone
        const QString region =
            example ? QCoreApplication::translate("TimeZoneCatalog", "Time zone \u00b7 e.g. %1")
                          .arg(example->name)
                    : QCoreApplication::translate("TimeZoneCatalog", "Time zone");
        entries.append({City(name, region, representative), keywords});
    }
    const LocalizedOrder order(locale);
    std::sort(entries.begin(), entries.end(),
              [&](const Entry& a, const Entry& b) { return order(a.city.name, b.city.name); });
    return entries;
}

QList<TimeZoneCatalog::Entry> TimeZoneCatalog::offsetEntries() {
    QList<Entry> entries;
    for (int h = -12; h <= 14; ++h) {
        if (h == 0) {
            // Zero takes no sign and uses the zone UTC itself, with its other spellings as
            // keywords.
            entries.append({City(QStringLiteral("UTC"), offsetRegion(), QStringLiteral("UTC")),
                            {QStringLiteral("GMT"), QStringLiteral("UTC+0"), QStringLiteral("GMT+0"),
                             QStringLiteral("Z")}});
            continue;
        }
        const QString sign = h < 0 ? kMinus : QStringLiteral("+");
        const QString n = QString::number(std::abs(h));
        entries.append({City(QStringLiteral("UTC") + sign + n, offsetRegion(),
                             QStringLiteral("Etc/GMT") + (h < 0 ? '+' : '-') + n),
                        {QStringLiteral("GMT") + sign + n}});
    }
    return entries;
}

const QList<TimeZoneCatalog::Entry>& TimeZoneCatalog::zoneEntries() {
    static const QList<Entry> entries = [] {
        const TimeZoneDatabase& db = TimeZoneDatabase::shared();
        return genericNameEntries(db, db.knownIdentifiers(), SystemContext::current().localeName()) +
               offsetEntries();
    }();
    return entries;
}

}  // namespace horlune
