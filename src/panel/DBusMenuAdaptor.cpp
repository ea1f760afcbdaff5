/*
 * Translates D-Bus menu calls into questions to a PanelMenu, and the menu's change signals into
 * D-Bus signals. The adaptor keeps no menu state of its own: layouts, properties and the revision
 * are read from menu_ at each call, so menu_ must outlive it. The stream operators write and read
 * the structures field by field, and registerTypes has to run before Qt D-Bus can carry them.
 */
#include "DBusMenuAdaptor.h"

#include <QDBusMetaType>

#include "PanelMenu.h"

namespace horlune {
namespace {

// No names means no filter; a name the item lacks is left out of the result without an error.
QVariantMap only(const QVariantMap& properties, const QStringList& names) {
    if (names.isEmpty()) return properties;
    QVariantMap out;
    for (auto it = properties.begin(); it != properties.end(); ++it)
        if (names.contains(it.key())) out.insert(it.key(), it.value());
    return out;
}

}  // namespace

DBusMenuAdaptor::DBusMenuAdaptor(QObject* object, PanelMenu& menu)
    : QDBusAbstractAdaptor(object), menu_(menu) {
    connect(&menu_, &PanelMenu::layoutUpdated, this, &DBusMenuAdaptor::LayoutUpdated);
    // The menu sends bare ids, so the new properties are looked up here, and an id that has none
    // by now is left out. The removed list stays empty.
    connect(&menu_, &PanelMenu::itemsChanged, this, [this](const QList<int>& ids) {
        QList<ItemProperties> updated;
        for (int id : ids)
            if (const auto p = menu_.properties(id)) updated.append({id, *p});
        Q_EMIT ItemsPropertiesUpdated(updated, {});
    });
}

void DBusMenuAdaptor::registerTypes() {
    qDBusRegisterMetaType<LayoutItem>();
    qDBusRegisterMetaType<ItemProperties>();
    qDBusRegisterMetaType<QList<ItemProperties>>();
    qDBusRegisterMetaType<RemovedProperties>();
    qDBusRegisterMetaType<QList<RemovedProperties>>();
    qDBusRegisterMetaType<MenuEvent>();
    qDBusRegisterMetaType<QList<MenuEvent>>();
}

QString DBusMenuAdaptor::textDirection() const {
    return menu_.isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

DBusMenuAdaptor::LayoutItem DBusMenuAdaptor::layout(int parentId, int depth, const QStringList& names) const {
    LayoutItem item{parentId, only(menu_.properties(parentId).value_or(QVariantMap()), names), {}};
    // The depth counts down per level: 1 gives the item and its direct children. A depth of -1
    // moves away from zero and never stops here, so the recursion then ends where children() is
    // empty, as it is for anything but the root.
    if (depth == 0) return item;
    for (int child : menu_.children(parentId)) item.children.append(layout(child, depth - 1, names));
    return item;
}

uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                LayoutItem& out) {
    // Qt D-Bus sends the return value first and the reference parameter after it, so the reply is
    // the revision, then the layout.
    out = layout(parentId, recursionDepth, propertyNames);
    return menu_.revision();
}

QList<DBusMenuAdaptor::ItemProperties> DBusMenuAdaptor::GetGroupProperties(const QList<int>& ids,
                                                                           const QStringList& propertyNames) {
    QList<ItemProperties> out;
    for (int id : ids)
        if (const auto p = menu_.properties(id)) out.append({id, only(*p, propertyNames)});
    return out;
}

QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString& name) {
    // An unknown id or name answers with an empty string, because an invalid QVariant cannot be
    // sent over D-Bus.
    return QDBusVariant(menu_.properties(id).value_or(QVariantMap()).value(name, QString()));
}

void DBusMenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    menu_.handleEvent(id, eventId);
}

QList<int> DBusMenuAdaptor::EventGroup(const QList<MenuEvent>& events) {
    QList<int> unknown;
    for (const MenuEvent& e : events)
        if (!menu_.handleEvent(e.id, e.eventId)) unknown << e.id;
    return unknown;
}

bool DBusMenuAdaptor::AboutToShow(int) {
    // No refresh is asked for before opening: the menu's changes are announced by signal as they
    // happen.
    return false;
}

// The returned list stays empty for the same reason as in AboutToShow; unknown ids go out as the
// second reply value.
QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    for (int id : ids)
        if (!menu_.contains(id)) idErrors << id;
    return {};
}

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuAdaptor::LayoutItem& item) {
    out.beginStructure();
    out << item.id << item.properties;
    // D-Bus signatures cannot be recursive, so each child is wrapped in a variant and the array is
    // typed as variants whatever the nesting.
    out.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuAdaptor::LayoutItem& child : item.children)
        out << QDBusVariant(QVariant::fromValue(child));
    out.endArray();
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuAdaptor::LayoutItem& item) {
    in.beginStructure();
    in >> item.id >> item.properties;
    item.children.clear();
    in.beginArray();
    while (!in.atEnd()) {
        QDBusVariant child;
        in >> child;
        // A structure inside a variant arrives still packed as a QDBusArgument, so this operator
        // is called again to unpack it.
        const QDBusArgument nested = child.variant().value<QDBusArgument>();
        DBusMenuAdaptor::LayoutItem c;
        nested >> c;
        item.children.append(c);
    }
    in.endArray();
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuAdaptor::ItemProperties& item) {
    out.beginStructure();
    out << item.id << item.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuAdaptor::ItemProperties& item) {
    in.beginStructure();
    in >> item.id >> item.properties;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuAdaptor::RemovedProperties& item) {
    out.beginStructure();
    out << item.id << item.names;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuAdaptor::RemovedProperties& item) {
    in.beginStructure();
    in >> item.id >> item.names;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuAdaptor::MenuEvent& event) {
    out.beginStructure();
    // The order of the fields makes the wire signature (isvu); the reader below must take them in
    // the same order.
    out << event.id << event.eventId << event.data << event.timestamp;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuAdaptor::MenuEvent& event) {
    in.beginStructure();
    in >> event.id >> event.eventId >> event.data >> event.timestamp;
    in.endStructure();
    return in;
}

}  // namespace horlune
