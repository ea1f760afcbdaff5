#pragma once

#include <QPromise>
#include <memory>

#include "model/PlaceLookup.h"

namespace horlune::test {

// A place search that answers only when the test says so, with whatever the test says.
class ManualPlaceLookup : public PlaceLookup {
public:
    struct Request {
        QString query;
        std::shared_ptr<QPromise<QList<City>>> promise;
        bool isCanceled() const { return promise->future().isCanceled(); }
    };

    QFuture<QList<City>> lookup(const QString& query) override {
        auto promise = std::make_shared<QPromise<QList<City>>>();
        promise->start();
        requests.append({query, promise});
        return promise->future();
    }

    void answer(qsizetype request, const QList<City>& places) {
        requests[request].promise->addResult(places);
        requests[request].promise->finish();
    }

    QList<Request> requests;
};

}  // namespace horlune::test
