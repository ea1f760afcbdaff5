#pragma once

#include "PlaceLookup.h"

namespace horlune {

// The process's whole directory of places, made on the global thread pool at the first
// prepare(): not at start, where it would take tens of megabytes and most of a second from a
// window that may never search.
class DirectoryLookup : public PlaceLookup {
    Q_OBJECT

public:
    using PlaceLookup::PlaceLookup;

    const PlaceDirectory* directory() const override;
    void prepare() override;

private:
    bool preparing_ = false;
};

}  // namespace horlune
