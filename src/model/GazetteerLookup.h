#pragma once

#include <QThreadPool>

#include "GazetteerIndex.h"
#include "PlaceLookup.h"

namespace horlune {

// Places from the offline gazetteer. The gazetteer is read once per process, in the
// background from the first prepare() or lookup(): not at start, where it would take tens of
// megabytes and a core's worth of CPU from a window that may never open the picker. Lookups
// run one at a time on a thread of their own, so none ever blocks the window.
class GazetteerLookup : public PlaceLookup {
public:
    static constexpr qsizetype kMinimumQueryLength = 3;

    GazetteerLookup();
    // Drops lookups not yet started and waits for the running one.
    ~GazetteerLookup() override;

    QFuture<QList<City>> lookup(const QString& query) override;
    void prepare() override;

    // Found places as cities, in order: the region is the state and country without any
    // that equals the name; places without a zone and repeats of name, zone and region are
    // dropped. A place without a name is named by its state, else by the query.
    static QList<City> citiesFrom(const QList<Gazetteer::Place>& places, const QString& query);
    // The places found for a query trimmed of white space; nothing below three characters.
    static QList<City> search(const GazetteerIndex& index, const QString& query);
    // The process's index; the first call reads the gazetteer and blocks, so call it off the
    // main thread.
    static const GazetteerIndex& sharedIndex();

private:
    QThreadPool pool_;
    bool prepared_ = false;
};

}  // namespace horlune
