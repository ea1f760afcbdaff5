/*
 * Presents the store's cities to Qt views as a flat, editable, reorderable list, and keeps its own
 * copy so that old and new can be compared when the store changes. Edits and moves are not applied
 * to that copy directly: setData, dropMimeData and moveRows call the store, whose citiesChanged
 * signal brings the result back through storeChanged. Dragged rows travel as row numbers in a MIME
 * type of the model's own. The minute behind the time texts comes in from outside through
 * setMinute.
 */
#include "CityListModel.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include "model/ClockStore.h"
#include "platform/ListFormatter.h"
#include "platform/SystemContext.h"
#include "ui/MinuteClock.h"

namespace horlune {
namespace {

// City ids in list order, so that comparing two results tells a mere rename from an added, removed
// or moved city.
QStringList ids(const QList<City>& cities) {
    QStringList out;
    for (const City& c : cities) out << c.id();
    return out;
}

}  // namespace

CityListModel::CityListModel(ClockStore& store, Instant minute, QObject* parent)
    : QAbstractListModel(parent), store_(store), cities_(store.cities()), minute_(minute) {
    connect(&store_, &ClockStore::citiesChanged, this, &CityListModel::storeChanged);
}

QString CityListModel::caption(const City& city) {
    const QString region = city.localizedRegion();
    return city.customName ? city.localizedName() + u" \u00b7 "_qs + region : region;
}

void CityListModel::storeChanged() {
    const QList<City>& now = store_.cities();
    if (moving_) {
        // moveRows announces the move itself.
        cities_ = now;
        return;
    }
    // The same ids in the same order mean that only the contents differ, so the rows stay valid
    // and dataChanged is enough. A, B against B, A is unequal here and takes the reset below, as
    // does a drop that changes the order, since dropMimeData leaves moving_ unset.
    if (ids(now) == ids(cities_)) {
        cities_ = now;
        if (!cities_.isEmpty()) Q_EMIT dataChanged(index(0), index(int(cities_.size()) - 1));
        return;
    }
    beginResetModel();
    cities_ = now;
    endResetModel();
}

void CityListModel::setMinute(Instant minute) {
    // Also at the same minute: the times are then to be written another way.
    minute_ = minute;
    // Only timeRole is named, as names and captions do not depend on the minute. An empty list has
    // no first or last index to announce.
    if (!cities_.isEmpty()) Q_EMIT dataChanged(index(0), index(int(cities_.size()) - 1), {timeRole});
}

int CityListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(cities_.size());
}

QVariant CityListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= cities_.size()) return {};
    const City& c = cities_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return c.displayName();
        case Qt::AccessibleTextRole:
            return ListFormatter::items(SystemContext::current().localeName(), {c.displayName(), caption(c)});
        case captionRole:
            return caption(c);
        case timeRole:
            return MinuteClock::timeText(c, minute_);
        case idRole:
            return c.id();
        case originalNameRole:
            return c.localizedName();
        default:
            return {};
    }
}

bool CityListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= cities_.size()) return false;
    // A copy: the store's signal replaces the list the row points into.
    const City city = cities_[index.row()];
    // No dataChanged here: storeChanged announces the new name once the store has signalled it.
    store_.rename(city, value.toString());
    return true;
}

Qt::ItemFlags CityListModel::flags(const QModelIndex& index) const {
    // Rows are dropped between, never onto.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

QMimeData* CityListModel::mimeData(const QModelIndexList& indexes) const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    QList<int> rows;
    // Several indexes of one row put its number in the list once.
    for (const QModelIndex& i : indexes)
        if (i.isValid() && !rows.contains(i.row())) rows << i.row();
    out << rows;
    auto* data = new QMimeData;
    data->setData(kMimeType, bytes);
    return data;
}

bool CityListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                    const QModelIndex&) const {
    return action == Qt::MoveAction && data && data->hasFormat(kMimeType);
}

bool CityListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    QList<int> rows;
    QDataStream in(data->data(kMimeType));
    in >> rows;
    if (in.status() != QDataStream::Ok || rows.isEmpty()) return false;
    // A drop on a row goes before that row, and one on empty space has row -1 and goes to the end:
    // with four cities, destination 4.
    const int destination = parent.isValid() ? parent.row() : row < 0 ? int(cities_.size()) : row;
    store_.moveCities(QSet<int>(rows.begin(), rows.end()), destination);
    return true;
}

// destinationChild counts rows as they are before the move: taking row 0 to just below row 2 needs
// 3. With sourceRow 1 and count 2, destinations 1, 2 and 3 change nothing and are refused by
// beginMoveRows.
bool CityListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                             const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count <= 0 || sourceRow < 0 ||
        sourceRow + count > cities_.size() || destinationChild < 0 || destinationChild > cities_.size())
        return false;
    // Onto itself: nothing moves, and the view must not think otherwise.
    if (!beginMoveRows({}, sourceRow, sourceRow + count - 1, {}, destinationChild)) return false;
    QSet<int> positions;
    for (int i = sourceRow; i < sourceRow + count; ++i) positions.insert(i);
    // The flag covers just this call, so storeChanged must run inside it. A reset or dataChanged
    // between beginMoveRows and endMoveRows would break the move being announced to the views.
    moving_ = true;
    store_.moveCities(positions, destinationChild);
    moving_ = false;
    endMoveRows();
    return true;
}

}  // namespace horlune
