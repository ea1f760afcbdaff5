#include "Symbols.h"

#include <QFile>
#include <QHash>

#include "CachedIconEngine.h"
#include "TintedIconEngine.h"

// The drawings live in the widgets library, a static one: register them on first use.
static void registerOwnDrawings() {
    Q_INIT_RESOURCE(resources);
}

namespace horlune {

QString Symbols::themeName(const QString& symbol) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("clock"), QStringLiteral("preferences-system-time-symbolic")},
        {QStringLiteral("clock.arrow.2.circlepath"), QStringLiteral("document-open-recent-symbolic")},
        {QStringLiteral("clock.arrow.circlepath"), QStringLiteral("document-open-recent-symbolic")},
        {QStringLiteral("plus"), QStringLiteral("list-add-symbolic")},
        {QStringLiteral("minus"), QStringLiteral("list-remove-symbolic")},
        {QStringLiteral("gearshape"), QStringLiteral("preferences-system-symbolic")},
        {QStringLiteral("sidebar.trailing"), QStringLiteral("sidebar-show-right-symbolic")},
        {QStringLiteral("globe"), QStringLiteral("web-browser-symbolic")},
        {QStringLiteral("calendar.badge.plus"), QStringLiteral("appointment-new-symbolic")},
        {QStringLiteral("chevron.left"), QStringLiteral("go-previous-symbolic")},
        {QStringLiteral("chevron.right"), QStringLiteral("go-next-symbolic")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("dialog-warning-symbolic")},
        {QStringLiteral("magnifyingglass"), QStringLiteral("edit-find-symbolic")},
        {QStringLiteral("trash"), QStringLiteral("user-trash-symbolic")},
        {QStringLiteral("pencil"), QStringLiteral("document-edit-symbolic")},
        {QStringLiteral("arrow.uturn.backward"), QStringLiteral("edit-undo-symbolic")},
    };
    return names.value(symbol);
}

QIcon Symbols::icon(const QString& symbol, const QColor& color) {
    static const bool registered = (registerOwnDrawings(), true);
    (void)registered;
    // Views ask again on every state change; tinting is the costly part.
    static QHash<QString, QIcon> made;
    const QString key = symbol + QLatin1Char('@') + color.name(QColor::HexArgb);
    if (auto it = made.constFind(key); it != made.cend()) return *it;
    // An empty name is looked up in every inherited theme, which costs parsing hicolor's
    // index of some 650 folders (~10 ms at start): symbols without a theme name skip it.
    const QString name = themeName(symbol);
    const QString ownDrawing = QStringLiteral(":/icons/") + symbol + QStringLiteral(".svg");
    const auto lookUp = [name, ownDrawing] {
        QIcon found = name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
        if (found.isNull() && QFile::exists(ownDrawing)) found = QIcon(ownDrawing);
        return found;
    };
    // A symbol we draw ourselves is never missing, so its theme is asked only when the icon
    // cache does not have it.
    const QIcon source = QFile::exists(ownDrawing) ? QIcon(new CachedIconEngine(symbol, lookUp)) : lookUp();
    if (source.isNull()) return {};

    const QIcon tinted(new TintedIconEngine(source, color));
    if (made.size() > 256) made.clear();
    made.insert(key, tinted);
    return tinted;
}

}  // namespace horlune
