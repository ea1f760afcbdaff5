#include "DirectoryLookup.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "PlaceDirectory.h"

namespace horlune {

const PlaceDirectory* DirectoryLookup::directory() const {
    return PlaceDirectory::fullIfMade();
}

void DirectoryLookup::prepare() {
    if (preparing_) return;
    preparing_ = true;
    if (PlaceDirectory::fullIfMade()) {
        QMetaObject::invokeMethod(this, &PlaceLookup::ready, Qt::QueuedConnection);
        return;
    }
    QPointer<DirectoryLookup> self(this);
    QThreadPool::globalInstance()->start([self] {
        PlaceDirectory::full();
        // The pointer is read on the application's thread only, where the lookup lives; an
        // application already gone (its end waits for this pool) has nobody to tell.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [self] {
                    if (self) Q_EMIT self->ready();
                },
                Qt::QueuedConnection);
    });
}

}  // namespace horlune
