#include "ScrollAreaAccessible.h"

#include <QAbstractScrollArea>

namespace horlune {
namespace {

QAccessibleInterface* scrollAreaFactory(const QString& className, QObject* object) {
    // Qt's item views and text fields, which derive from scroll areas, have interfaces of their
    // own, found by their own class names before these.
    if ((className == QLatin1String("QScrollArea") || className == QLatin1String("QAbstractScrollArea")) &&
        qobject_cast<QAbstractScrollArea*>(object))
        return new ScrollAreaAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

ScrollAreaAccessible::ScrollAreaAccessible(QWidget* scrollArea)
    : QAccessibleWidget(scrollArea, QAccessible::Client) {}

void ScrollAreaAccessible::install() {
    static const bool installed = (QAccessible::installFactory(scrollAreaFactory), true);
    Q_UNUSED(installed);
}

}  // namespace horlune
