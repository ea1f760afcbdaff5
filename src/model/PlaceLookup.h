#pragma once

#include <QFuture>
#include <QList>
#include <QString>

#include "City.h"

namespace horlune {

// Finds places the catalog lacks. The answer comes later, on another thread: the caller
// watches the future and cancels it when it no longer wants the answer.
class PlaceLookup {
public:
    virtual ~PlaceLookup() = default;
    virtual QFuture<QList<City>> lookup(const QString& query) = 0;
    // Lookups are coming soon (the picker opened): a chance to load what they search.
    virtual void prepare() {}
};

}  // namespace horlune
