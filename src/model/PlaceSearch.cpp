/*
 * Filters cities and zones by asking whether a folded text contains the folded query. The listed
 * texts go through a memo and the query is folded afresh, but both by the same function, without
 * which they would not compare alike.
 */
#include "PlaceSearch.h"

#include "Blanks.h"
#include "platform/TextFolding.h"

namespace horlune {
namespace {

// The lists searched are fixed for the process, so each of their texts is folded once
// rather than on every keystroke.
const QString& foldedOnce(const QString& text, QString (*fold)(const QString&)) {
    // One set per thread needs no lock. Slot 1 holds the results of foldedForSearch and slot 0
    // those of the plain fold, since the same text folds differently in each.
    thread_local QHash<QString, QString> memo[2];
    auto& m = memo[fold == &PlaceSearch::foldedForSearch];
    if (auto it = m.constFind(text); it != m.cend()) return *it;
    if (m.size() > 50000) m.clear();
    // The reference holds only until a later insert or clear, so callers use it at once.
    return *m.insert(text, fold(text));
}

}  // namespace

QList<City> PlaceSearch::searchCities(const QString& query, const QList<City>& cities) {
    const QString q = Blanks::trimmed(query);
    if (q.isEmpty()) return cities;
    const QString folded = TextFolding::fold(q);
    QList<City> found;
    for (const City& c : cities) {
        if (foldedOnce(c.name, &TextFolding::fold).contains(folded) ||
            foldedOnce(c.region, &TextFolding::fold).contains(folded))
            found.append(c);
    }
    return found;
}

QString PlaceSearch::foldedForSearch(const QString& text) {
    QString s = TextFolding::fold(text);
    s.replace(QChar(0x2212), '-');
    s.replace(QChar(0x2013), '-');
    s.remove(QChar(' '));
    return s;
}

QList<City> PlaceSearch::searchZones(const QString& query, const QList<TimeZoneCatalog::Entry>& entries) {
    const QString q = foldedForSearch(Blanks::trimmed(query));
    QList<City> found;
    for (const auto& e : entries) {
        if (q.isEmpty() || foldedOnce(e.city.name, &foldedForSearch).contains(q) ||
            std::any_of(e.keywords.begin(), e.keywords.end(),
                        [&](const QString& k) { return foldedOnce(k, &foldedForSearch).contains(q); }))
            found.append(e.city);
    }
    return found;
}

}  // namespace horlune
