/*
 * Searches place names held in memory by word prefixes. The constructor folds each place into an
 * entry at the same position as the place, so a hit found in entries_ is read back from places_ by
 * its index. find() puts the query through the same folding, filters on the parts after the comma,
 * ranks what remains with match() and sorts it.
 */
#include "GazetteerIndex.h"

#include <QHash>
#include <algorithm>

#include "platform/TextFolding.h"

namespace horlune {
namespace {

bool isApostrophe(QChar c) {
    return c == u'\'' || c == QChar(0x2019) || c == QChar(0x02BC) || c == QChar(0x02BB) || c == u'`';
}

// Declared best first: find() sorts by the numeric value, so reordering these names reorders the
// results.
enum Tier { wholeName, startOfName, laterInName, noMatch };

// Tries start positions from the left, so a name that matches in several places gets its best
// tier. Against {"new", "york", "city"}, the query {"new", "y"} matches at 0 without covering the
// name, which is startOfName, and {"york"} matches at 1, which is laterInName. A query with more
// words than the name never enters the loop.
Tier match(const QStringList& name, const QStringList& query) {
    const qsizetype k = query.size();
    for (qsizetype j = 0; j + k <= name.size(); ++j) {
        bool all = true;
        for (qsizetype i = 0; i < k && all; ++i) all = name[j + i].startsWith(query[i]);
        if (!all) continue;
        if (j > 0) return laterInName;
        return k == name.size() && std::equal(query.begin(), query.end(), name.begin()) ? wholeName
                                                                                        : startOfName;
    }
    return noMatch;
}

}  // namespace

QStringList GazetteerIndex::words(const QString& text) {
    QString folded = TextFolding::fold(text);
    // "Ra's", "Raʼs" and "Ras" are one word however the apostrophe is typed.
    folded.removeIf(isApostrophe);
    QStringList out;
    qsizetype start = -1;
    // Runs one step past the end, where inWord is false, so a word that reaches the end of the
    // text is closed too.
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const bool inWord = i < folded.size() && folded[i].isLetterOrNumber();
        if (inWord && start < 0) start = i;
        if (!inWord && start >= 0) {
            out.append(folded.mid(start, i - start));
            start = -1;
        }
    }
    return out;
}

GazetteerIndex::GazetteerIndex(QList<Gazetteer::Place> places) : places_(std::move(places)) {
    // A few thousand states and two hundred countries stand behind 24,000 places.
    QHash<QString, QString> folded;
    // Returned by value, since a later insert may move what the hash holds.
    auto fold = [&](const QString& s) {
        auto it = folded.constFind(s);
        if (it == folded.cend()) it = folded.insert(s, TextFolding::fold(s));
        return *it;
    };
    entries_.reserve(places_.size());
    for (const Gazetteer::Place& p : places_)
        entries_.append({words(p.name), fold(p.state), fold(p.country)});
}

QList<Gazetteer::Place> GazetteerIndex::find(const QString& query) const {
    const QString trimmed = query.trimmed();
    const qsizetype comma = trimmed.indexOf(u',');
    const QStringList name = words(comma < 0 ? trimmed : trimmed.left(comma));
    // Without this, a query such as ", France" would reach match() with no words, which fits every
    // name.
    if (name.isEmpty()) return {};
    QStringList qualifiers;
    if (comma >= 0) {
        for (const QString& part : trimmed.mid(comma + 1).split(u',')) {
            const QString q = TextFolding::fold(part.trimmed());
            if (!q.isEmpty()) qualifiers.append(q);
        }
    }

    struct Hit {
        Tier tier;
        quint32 population;
        qsizetype index;
    };
    QList<Hit> hits;
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // A qualifier may match in either field. With no qualifiers all_of is true, so a query
        // without a comma passes every place on to match().
        if (!std::all_of(qualifiers.begin(), qualifiers.end(),
                         [&](const QString& q) { return e.state.contains(q) || e.country.contains(q); }))
            continue;
        const Tier t = match(e.words, name);
        if (t != noMatch) hits.append({t, places_[i].population, i});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.population > b.population;
    });
    QList<Gazetteer::Place> found;
    found.reserve(hits.size());
    for (const Hit& h : hits) found.append(places_[h.index]);
    return found;
}

}  // namespace horlune
