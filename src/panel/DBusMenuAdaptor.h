#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace horlune {

class PanelMenu;

// com.canonical.dbusmenu over the panel item's menu. Every id and event from the bus is
// checked by the menu; an unknown id reads as an item without properties or children.
class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    // (ia{sv}av): id, properties, children (each a variant of the same).
    struct LayoutItem {
        int id = 0;
        QVariantMap properties;
        QList<LayoutItem> children;
    };
    // (ia{sv})
    struct ItemProperties {
        int id = 0;
        QVariantMap properties;
    };
    // (ias)
    struct RemovedProperties {
        int id = 0;
        QStringList names;
    };
    // (isvu): id, event, data, timestamp.
    struct MenuEvent {
        int id = 0;
        QString eventId;
        QDBusVariant data;
        uint timestamp = 0;
    };

    static constexpr uint kVersion = 3;

    DBusMenuAdaptor(QObject* object, PanelMenu& menu);

    static void registerTypes();

    uint version() const { return kVersion; }
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

    // The item and its children down to `depth` levels (-1: all), with only the named
    // properties (none named: all).
    LayoutItem layout(int parentId, int depth, const QStringList& propertyNames) const;

public Q_SLOTS:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   horlune::DBusMenuAdaptor::LayoutItem& layout);
    QList<horlune::DBusMenuAdaptor::ItemProperties> GetGroupProperties(const QList<int>& ids,
                                                                       const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    // The ids of the events whose item is unknown.
    QList<int> EventGroup(const QList<horlune::DBusMenuAdaptor::MenuEvent>& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void ItemsPropertiesUpdated(const QList<horlune::DBusMenuAdaptor::ItemProperties>& updatedProps,
                                const QList<horlune::DBusMenuAdaptor::RemovedProperties>& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    PanelMenu& menu_;
};

QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuAdaptor::LayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuAdaptor::LayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuAdaptor::ItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuAdaptor::ItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuAdaptor::RemovedProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuAdaptor::RemovedProperties& item);
QDBusArgument& operator<<(QDBusArgument& out, const DBusMenuAdaptor::MenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& in, DBusMenuAdaptor::MenuEvent& event);

}  // namespace horlune

Q_DECLARE_METATYPE(horlune::DBusMenuAdaptor::LayoutItem)
Q_DECLARE_METATYPE(horlune::DBusMenuAdaptor::ItemProperties)
Q_DECLARE_METATYPE(horlune::DBusMenuAdaptor::RemovedProperties)
Q_DECLARE_METATYPE(horlune::DBusMenuAdaptor::MenuEvent)
