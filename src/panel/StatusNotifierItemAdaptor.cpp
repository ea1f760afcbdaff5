/*
 * Translates between the bus and the panel item: property reads go to the item's getters, clicks
 * become its activated() signal, and an activation token is stored in it. The adaptor keeps no
 * state of its own. The stream operators at the end fix how the icon and tooltip structures look
 * on the wire.
 */
#include "StatusNotifierItemAdaptor.h"

#include <QDBusMetaType>

#include "StatusNotifierItem.h"

namespace horlune {

// The item is the parent as well as the data source: QtDBus exports the adaptors that are children
// of the registered object, and the item deletes this one.
StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem& item)
    : QDBusAbstractAdaptor(&item), item_(item) {}

// Registering a type again is harmless, so every item may call this.
void StatusNotifierItemAdaptor::registerTypes() {
    qDBusRegisterMetaType<Pixmap>();
    qDBusRegisterMetaType<QList<Pixmap>>();
    qDBusRegisterMetaType<ToolTip>();
}

QString StatusNotifierItemAdaptor::id() const {
    return QStringLiteral("horlune");
}

QString StatusNotifierItemAdaptor::title() const {
    return item_.title();
}

// Must name the path show() exports the menu under, or the panel finds no menu; both use the same
// constant.
QDBusObjectPath StatusNotifierItemAdaptor::menu() const {
    return QDBusObjectPath(StatusNotifierItem::kMenuPath);
}

QList<StatusNotifierItemAdaptor::Pixmap> StatusNotifierItemAdaptor::iconPixmap() const {
    return item_.icon();
}

StatusNotifierItemAdaptor::ToolTip StatusNotifierItemAdaptor::toolTip() const {
    return item_.toolTip();
}

QString StatusNotifierItemAdaptor::label() const {
    return item_.label();
}

QString StatusNotifierItemAdaptor::labelGuide() const {
    return item_.labelGuide();
}

void StatusNotifierItemAdaptor::ContextMenu(int, int) {
    // The panel shows the menu it reads over dbusmenu.
}

void StatusNotifierItemAdaptor::Activate(int, int) {
    Q_EMIT item_.activated();
}

// Handled just as the primary click.
void StatusNotifierItemAdaptor::SecondaryActivate(int, int) {
    Q_EMIT item_.activated();
}

// Does nothing, but the slot has to exist for a panel's call to be answered without an
// unknown-method error.
void StatusNotifierItemAdaptor::Scroll(int, const QString&) {}

void StatusNotifierItemAdaptor::ProvideXdgActivationToken(const QString& token) {
    item_.setActivationToken(token);
}

// The order of the fields is the wire format (iiay). A 22 by 22 icon goes out as 22, 22 and 22 *
// 22 * 4 = 1936 bytes.
QDBusArgument& operator<<(QDBusArgument& out, const StatusNotifierItemAdaptor::Pixmap& pixmap) {
    out.beginStructure();
    out << pixmap.width << pixmap.height << pixmap.data;
    out.endStructure();
    return out;
}

// Reads in the order written above; QtDBus needs both directions to register the type.
const QDBusArgument& operator>>(const QDBusArgument& in, StatusNotifierItemAdaptor::Pixmap& pixmap) {
    in.beginStructure();
    in >> pixmap.width >> pixmap.height >> pixmap.data;
    in.endStructure();
    return in;
}

// The icon list is written through the Pixmap operator for each element, giving the nested
// a(iiay).
QDBusArgument& operator<<(QDBusArgument& out, const StatusNotifierItemAdaptor::ToolTip& tip) {
    out.beginStructure();
    out << tip.iconName << tip.icon << tip.title << tip.text;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, StatusNotifierItemAdaptor::ToolTip& tip) {
    in.beginStructure();
    in >> tip.iconName >> tip.icon >> tip.title >> tip.text;
    in.endStructure();
    return in;
}

}  // namespace horlune
