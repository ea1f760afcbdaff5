#pragma once

#include <memory>

#include "model/PlaceDirectory.h"
#include "model/PlaceLookup.h"

namespace horlune::test {

// A directory that is made when the test says so: until finish(), the catalog answers.
class ManualPlaceLookup : public PlaceLookup {
public:
    explicit ManualPlaceLookup(std::unique_ptr<PlaceDirectory> directory) : made_(std::move(directory)) {}

    const PlaceDirectory* directory() const override { return finished_ ? made_.get() : nullptr; }
    void prepare() override { ++prepared; }

    void finish() {
        finished_ = true;
        Q_EMIT ready();
    }

    int prepared = 0;

private:
    std::unique_ptr<PlaceDirectory> made_;
    bool finished_ = false;
};

}  // namespace horlune::test
