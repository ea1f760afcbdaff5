#pragma once

#include <QObject>

namespace horlune {

class PlaceDirectory;

// Where a window finds places: the whole directory, made on a thread of its own the first
// time a window asks (the catalog answers until then).
class PlaceLookup : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~PlaceLookup() override;

    // The whole directory once made; null while it is being made.
    virtual const PlaceDirectory* directory() const = 0;
    // Starts making it, if not yet started; ready() follows on this object's thread.
    virtual void prepare() = 0;

Q_SIGNALS:
    void ready();
};

}  // namespace horlune
