// The place search against a table of queries as people type them, each with the place a
// careful person means (place-queries.tsv): the first result must be that place for at least
// 97 % of the table, and no answer may hold two results that read alike.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QSet>
#include <cstdio>
#include <map>
#include <memory>

#include "model/PlaceDirectory.h"
#include "model/PlaceFinder.h"
#include "platform/DateFormatter.h"
#include "platform/Gazetteer.h"
#include "platform/TextFolding.h"
#include "platform/TimeZoneDatabase.h"
#include "search/SearchInterpreter.h"
#include "support/PinnedSystemContext.h"

namespace horlune {
namespace {

struct Row {
    QString group, query, locale, expected;
    int line;
};

QList<Row> readTable() {
    QFile file(QStringLiteral(HORLUNE_TEST_SOURCE_DIR "/search/place-queries.tsv"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Row> rows;
    int line = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        ++line;
        const QString text = QString::fromUtf8(raw);
        if (text.isEmpty() || text.startsWith(u'#')) continue;
        const QStringList f = text.split(u'\t');
        if (f.size() < 4) continue;
        rows.append({f[0], f[1], f[2], f[3], line});
    }
    return rows;
}

// The English names of a zone, as the table may write them: ICU's generic name ("vvvv",
// which is the standard name where there is no daylight saving: Japan Standard Time) and
// the name the app groups it by.
QStringList englishZoneNames(const QString& zone) {
    const auto z = TimeZoneDatabase::shared().zone(zone);
    if (!z) return {};
    QStringList out{DateFormatter::textWithPattern(u"en_US"_qs, *z, u"vvvv"_qs, test::utc(2026, 1, 14))};
    auto name = z->genericName(u"en_US"_qs);
    if (!name) name = z->locationName(u"en_US"_qs);
    if (name) out << *name;
    return out;
}

class PlaceEvaluation : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const Gazetteer::Place& p : Gazetteer::allPlaces()) gazetteer().insert(p.id, p);
    }
    static QHash<QString, Gazetteer::Place>& gazetteer() {
        static QHash<QString, Gazetteer::Place> all;
        return all;
    }
    const PlaceDirectory& directory(const QString& locale) {
        auto& d = directories_[locale];
        if (!d) {
            test::PinnedSystemContext pinned(test::utc(2026, 1, 14, 15), u"America/New_York"_qs, locale);
            d = std::make_unique<PlaceDirectory>(PlaceDirectory::Sources::system(locale, true));
        }
        return *d;
    }

    // Whether the place is the one expected, and what it is, for the report.
    static bool matches(const PlaceDirectory& d, const City& found, const QString& expected, QString* what) {
        const auto i = d.find(found);
        const Place* p = i ? &d.place(*i) : nullptr;
        if (!p) {
            *what = found.id();
            return false;
        }
        *what =
            p->city.name + u'|' + p->countryCode + u'|' + p->city.timeZoneIdentifier + u'|' + p->stateCode;
        if (expected.startsWith(u"zone:")) {
            const QStringList names = englishZoneNames(p->city.timeZoneIdentifier);
            *what = u"zone:"_qs + names.join(u'/') + u" ("_qs + *what + u')';
            return p->kind == Place::Kind::zone && names.contains(expected.mid(5));
        }
        if (expected.startsWith(u"offset:"))
            return p->kind == Place::Kind::offset && p->city.name == expected.mid(7);
        const QStringList f = expected.mid(6).split(u'|');
        if (p->kind != Place::Kind::city || f.size() < 3) return false;
        if (p->countryCode != f[1] || p->city.timeZoneIdentifier != f[2]) return false;
        if (f.size() > 3 && p->stateCode != f[3]) return false;
        // By the gazetteer's record where it has one: a built-in city keeps its own name.
        const auto g = gazetteer().constFind(p->geonameID);
        const QString name = g != gazetteer().cend() ? g->name : p->city.name;
        return TextFolding::fold(name) == TextFolding::fold(f[0]);
    }

    std::map<QString, std::unique_ptr<PlaceDirectory>> directories_;
};

TEST_F(PlaceEvaluation, FirstResultsAreWhatPeopleMean) {
    const QList<Row> rows = readTable();
    ASSERT_GT(rows.size(), 300);
    QMap<QString, std::pair<int, int>> groups;  // right, all
    QStringList wrong, alike;
    for (const Row& row : rows) {
        const PlaceDirectory& d = directory(row.locale);
        test::PinnedSystemContext pinned(test::utc(2026, 1, 14, 15), u"America/New_York"_qs, row.locale);
        const SearchInterpreter::Context context{
            pinned.now_, TimeZoneDatabase::shared().currentZone(), {}, row.locale, &d};
        const QList<SearchResultID> ids = SearchInterpreter::interpret(row.query, context);
        QString what = u"nothing"_qs;
        const bool right = !ids.isEmpty() && matches(d, ids.first().place, row.expected, &what);
        auto& g = groups[row.group];
        g.first += right;
        g.second += 1;
        if (!right)
            wrong.append(QStringLiteral("%1:%2 \"%3\" (%4): wanted %5, got %6")
                             .arg(row.group)
                             .arg(row.line)
                             .arg(row.query, row.locale, row.expected, what));
        // The picker's rows and the search's results alike: no two read alike.
        QSet<QString> seen;
        for (const SearchInterpreter::Result& r : SearchInterpreter::describe(ids, context)) {
            const QString text = r.name + u'\n' + r.description;
            if (seen.contains(text)) alike.append(row.query + u": "_qs + r.name);
            seen.insert(text);
        }
        seen.clear();
        for (const PlaceFinder::Found& f : PlaceFinder::find(d, row.query, row.locale, 20)) {
            const QString text = f.label.name + u'\n' + f.label.detail;
            if (seen.contains(text))
                alike.append(row.query + u" (picker): "_qs + f.label.name + u" / "_qs + f.label.detail);
            seen.insert(text);
        }
    }
    int right = 0, all = 0;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        std::printf("  %-14s %3d of %3d right first\n", qPrintable(it.key()), it->first, it->second);
        right += it->first;
        all += it->second;
    }
    std::printf("  %-14s %3d of %3d (%.1f %%)\n", "all", right, all, 100.0 * right / all);
    for (const QString& w : wrong) std::printf("    %s\n", qPrintable(w));
    EXPECT_GE(right * 100, all * 97) << right << " of " << all;
    EXPECT_TRUE(alike.isEmpty()) << qPrintable(alike.join(u'\n'));
}

}  // namespace
}  // namespace horlune
