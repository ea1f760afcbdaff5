/*
 * Answers place queries on a one-thread pool, from an index the whole process shares. lookup()
 * first calls prepare(), whose job builds the index, then queues the search behind it, so the
 * caller gets its future at once. The search trims the query, checks its length and turns the hits
 * into cities.
 */
#include "GazetteerLookup.h"

#include <malloc.h>
#include <QPromise>
#include <QSet>
#include <memory>
#include <utility>

namespace horlune {

GazetteerLookup::GazetteerLookup() {
    pool_.setMaxThreadCount(1);
}

void GazetteerLookup::prepare() {
    // The exchange returns the old flag, so each object queues this job once.
    if (std::exchange(prepared_, true)) return;
    pool_.start([] {
        sharedIndex();
        // The gazetteer's own list was freed once indexed; give its pages back.
        malloc_trim(0);
    });
}

GazetteerLookup::~GazetteerLookup() {
    // Dropping a queued search destroys its promise, which cancels and finishes the future, so no
    // watcher is left waiting.
    pool_.clear();
    pool_.waitForDone();
}

const GazetteerIndex& GazetteerLookup::sharedIndex() {
    // The first caller builds the static while other threads that arrive meanwhile wait for it.
    static const GazetteerIndex index(Gazetteer::allPlaces());
    return index;
}

QList<City> GazetteerLookup::citiesFrom(const QList<Gazetteer::Place>& places, const QString& query) {
    QList<City> cities;
    QSet<QString> keys;
    for (const Gazetteer::Place& p : places) {
        if (p.timeZoneIdentifier.isEmpty()) continue;
        const QString name = !p.name.isEmpty() ? p.name : !p.state.isEmpty() ? p.state : query;
        QStringList region;
        // A place named Singapore with no state and the country Singapore gets an empty region
        // instead of its own name again.
        for (const QString& part : {p.state, p.country})
            if (!part.isEmpty() && part != name) region.append(part);
        City city(name, region.join(QStringLiteral(", ")), p.timeZoneIdentifier);
        const QString key = city.id() + u'|' + city.region;
        if (keys.contains(key)) continue;
        keys.insert(key);
        cities.append(std::move(city));
    }
    return cities;
}

QList<City> GazetteerLookup::search(const GazetteerIndex& index, const QString& query) {
    const QString trimmed = query.trimmed();
    if (trimmed.size() < kMinimumQueryLength) return {};
    return citiesFrom(index.find(trimmed), trimmed);
}

QFuture<QList<City>> GazetteerLookup::lookup(const QString& query) {
    prepare();
    auto promise = std::make_shared<QPromise<QList<City>>>();
    QFuture<QList<City>> future = promise->future();
    promise->start();
    pool_.start([promise, query] {
        // A query the window has already given up is not worth searching.
        if (!promise->isCanceled()) promise->addResult(search(sharedIndex(), query));
        promise->finish();
    });
    return future;
}

}  // namespace horlune
