#include "PlaceFinder.h"

#include <QSet>
#include <algorithm>
#include <vector>

#include "Blanks.h"
#include "PlaceDirectory.h"
#include "platform/LocaleNames.h"

namespace horlune {
namespace {

using Tier = PlaceIndex::Tier;

// How a place was found, best first: the qualifier's match, then the name's.
struct Rank {
    quint8 qualifier;  // 0 a region named exactly, 1 none asked, 2 a region's start or later word
    quint8 name;  // twice the tier (exact, start, later, 3: by its region alone), plus one for a weak name
    bool operator<(const Rank& o) const {
        return qualifier != o.qualifier ? qualifier < o.qualifier : name < o.name;
    }
};

constexpr Rank kNone{255, 255};

// Blanks of any kind as one space; commas kept.
QString simplified(const QString& text) {
    QString out;
    bool blank = false;
    for (QChar c : Blanks::trimmed(text)) {
        if (Blanks::isBlank(c) || c == u'\n' || c == u'\r' || c == u'\t') {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty()) out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

class Search {
public:
    Search(const PlaceDirectory& d, const QString& locale)
        : d_(d), best_(size_t(d.size()), kNone), userCountry_(LocaleNames::region(locale)) {}

    using Regions = std::vector<quint8>;

    // Places named by `name`, in every one of the regions given (anywhere when there are
    // none); `exactFirst`: those in regions named exactly before places named without any.
    // Returns whether a place was named by the whole of `name` or its start.
    bool byName(const QString& name, const std::vector<Regions>& parts, bool exactFirst = true) {
        const PlaceIndex::Query q = PlaceIndex::Query::from(name);
        if (q.isEmpty()) return false;
        bool named = false;
        d_.names().find(q, [&](quint32 item, Tier tier, bool weak) {
            quint8 qualifier = 1;
            if (!parts.empty()) {
                const quint8 r = regionTier(item, parts);
                if (r == 255) return;
                qualifier = r == Tier::exact && exactFirst ? 0 : r == Tier::exact ? 1 : 2;
            }
            named = named || (tier != Tier::later && !weak);
            note(item, {qualifier, quint8(tier * 2 + (weak ? 1 : 0))});
        });
        if (!q.token.isEmpty())
            for (quint32 zone : d_.zonesAbbreviatedHere(q.token)) abbreviated_.insert(zone);
        return named;
    }

    // The best places of the regions of the first part that lie in the others too.
    void byRegion(const std::vector<Regions>& parts) {
        const Regions& first = parts.front();
        for (size_t r = 0; r < first.size(); ++r) {
            if (first[r] == 255) continue;
            for (quint32 place : d_.placesIn(qsizetype(r))) {
                const quint8 t = regionTier(place, parts);
                if (t != 255) note(place, {quint8(t == Tier::exact ? 1 : 2), 6});
            }
        }
    }

    // Regions a text names, each with its best tier (255: not named); only those whose tier is
    // at most `worst`. Empty when it names none.
    Regions regions(const QString& text, Tier worst) const {
        Regions out;
        bool any = false;
        d_.findRegions(PlaceIndex::Query::from(text), [&](qsizetype r, Tier t) {
            if (t > worst) return;
            if (out.empty()) out.assign(size_t(d_.regionCount()), 255);
            out[size_t(r)] = std::min<quint8>(out[size_t(r)], quint8(t));
            any = true;
        });
        return any ? out : Regions();
    }

    QList<qsizetype> ranked(qsizetype limit) const {
        QList<qsizetype> out(touched_.begin(), touched_.end());
        auto meant = [&](qsizetype i) {
            const Place& p = d_.place(i);
            float importance = p.importance;
            const QStringList countries = d_.countriesOf(i);
            // One's own country's places first among equals; its zones before others of the
            // same abbreviation (CST is Central Time in the United States, China's in China).
            if (!userCountry_.isEmpty() && countries.contains(userCountry_))
                importance += p.kind == Place::Kind::city ? 0.3f : 2.0f;
            // An abbreviation in the user's language or English names its zone before the
            // zones that merely used it.
            if (abbreviated_.contains(quint32(i))) importance += 4.0f;
            return importance;
        };
        std::vector<float> weight(size_t(out.size()));
        for (qsizetype i = 0; i < out.size(); ++i) weight[size_t(i)] = meant(out[i]);
        std::vector<qsizetype> order(size_t(out.size()));
        for (size_t i = 0; i < order.size(); ++i) order[i] = qsizetype(i);
        auto before = [&](qsizetype a, qsizetype b) {
            const Rank& ra = best_[size_t(out[a])];
            const Rank& rb = best_[size_t(out[b])];
            if (ra < rb || rb < ra) return ra < rb;
            if (weight[size_t(a)] != weight[size_t(b)]) return weight[size_t(a)] > weight[size_t(b)];
            return out[a] < out[b];
        };
        const size_t keep = std::min(order.size(), size_t(std::max<qsizetype>(limit, 0)));
        std::partial_sort(order.begin(), order.begin() + qsizetype(keep), order.end(), before);
        QList<qsizetype> result;
        result.reserve(qsizetype(keep));
        for (size_t i = 0; i < keep; ++i) result.append(out[order[i]]);
        return result;
    }

private:
    // How well a place lies in every part: the worst of the parts, each by the better of
    // its country and its state; 255 where one part does not hold it.
    quint8 regionTier(quint32 place, const std::vector<Regions>& parts) const {
        if (d_.place(place).kind != Place::Kind::city) return 255;
        const auto [country, state] = d_.regionsOf(place);
        quint8 worst = 0;
        for (const Regions& regions : parts) {
            quint8 t = 255;
            if (country >= 0) t = std::min(t, regions[size_t(country)]);
            if (state >= 0) t = std::min(t, regions[size_t(state)]);
            worst = std::max(worst, t);
        }
        return worst;
    }

    void note(quint32 place, Rank rank) {
        Rank& b = best_[place];
        if (b.qualifier == 255) touched_.push_back(place);
        if (rank < b) b = rank;
    }

    const PlaceDirectory& d_;
    std::vector<Rank> best_;
    std::vector<quint32> touched_;
    QSet<quint32> abbreviated_;
    QString userCountry_;
};

}  // namespace

QList<qsizetype> PlaceFinder::rank(const PlaceDirectory& directory, const QString& query,
                                   const QString& locale, qsizetype limit) {
    const QString text = simplified(query);
    if (text.isEmpty() || limit <= 0) return {};
    Search search(directory, locale);
    if (const qsizetype comma = text.indexOf(u','); comma >= 0) {
        // "Portland, ME", "Paris, Texas, US": each part after a comma must name the place's
        // state or country; a part's start or any of its words will do, after exact names.
        const QString name = text.left(comma).trimmed();
        std::vector<Search::Regions> parts;
        for (const QString& part : text.mid(comma + 1).split(u',')) {
            if (part.trimmed().isEmpty()) continue;
            Search::Regions named = search.regions(part.trimmed(), Tier::later);
            if (named.empty()) return {};
            parts.push_back(std::move(named));
        }
        if (!name.isEmpty())
            search.byName(name, parts);
        else if (!parts.empty())
            search.byRegion(parts);
        return search.ranked(limit);
    }

    // "portland oregon", "london uk", "sydney nova scotia": a last word or two that name a
    // state or country qualify the rest; the start of one only while it is being typed. Where
    // the whole text starts a name ("san fr"), the qualified reading comes after it.
    const bool named = search.byName(text, {});
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype k = 1; k <= 3 && k < words.size(); ++k) {
        const QString tail = words.mid(words.size() - k).join(u' ');
        const Tier worst = tail.size() >= 3 ? Tier::start : Tier::exact;
        Search::Regions regions = search.regions(tail, worst);
        if (!regions.empty())
            search.byName(words.mid(0, words.size() - k).join(u' '), {std::move(regions)}, !named);
    }
    // A state or country alone: its best places, after every place named so.
    if (auto regions = search.regions(text, text.size() >= 3 ? Tier::start : Tier::exact); !regions.empty())
        search.byRegion({std::move(regions)});
    return search.ranked(limit);
}

QList<PlaceFinder::Found> PlaceFinder::find(const PlaceDirectory& directory, const QString& query,
                                            const QString& locale, qsizetype limit) {
    const QList<qsizetype> places = rank(directory, query, locale, limit);
    const QList<PlaceNames::Label> labels = PlaceNames::labels(directory, places, locale);
    QList<Found> out;
    out.reserve(places.size());
    QSet<QString> shown;
    for (qsizetype i = 0; i < places.size(); ++i) {
        // Two places of one name, state, country and zone are one to a person who wants its
        // time: the better known stands for both.
        const QString text = labels[i].name + u'\n' + labels[i].detail;
        if (shown.contains(text)) continue;
        shown.insert(text);
        const Place& p = directory.place(places[i]);
        out.append({places[i], p.kind, p.city, labels[i]});
    }
    return out;
}

}  // namespace horlune
