#pragma once

#include <QAbstractListModel>

#include "model/City.h"
#include "platform/Instant.h"

namespace horlune {

class ClockStore;

// The store's cities as the settings list shows them: edited names go to the store's rename,
// dragged rows to its moveCities. Follows every change of the store; a change that keeps the
// same cities in the same order updates the rows in place, so open name fields stay.
class CityListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { captionRole = Qt::UserRole + 1, timeRole, idRole, originalNameRole };
    static inline const QString kMimeType = QStringLiteral("application/x-horlune-city-rows");

    CityListModel(ClockStore& store, Instant minute, QObject* parent = nullptr);

    void setMinute(Instant minute);
    const QList<City>& cities() const { return cities_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override { return {kMimeType}; }
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    // "Tokyo · Japan" for a renamed city, "Japan" otherwise.
    static QString caption(const City& city);

private:
    void storeChanged();

    ClockStore& store_;
    QList<City> cities_;
    Instant minute_;
    bool moving_ = false;
};

}  // namespace horlune
