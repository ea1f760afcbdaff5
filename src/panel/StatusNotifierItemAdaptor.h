/*
 * Declares the D-Bus face of the panel item: Qt's meta-object system turns the properties, slots
 * and signals below into the interface a panel reads, calls and listens to. Their names and types
 * are therefore the protocol, and renaming one changes what the panel sees. Values that vary come
 * from the item; the rest are constants given here. The two structures travel as D-Bus types
 * through the stream operators and metatype declarations at the end.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QList>
#include <QString>

namespace horlune {

// Only declared: the item's header includes this one for Pixmap and ToolTip, so including it here
// would be circular.
class StatusNotifierItem;

// org.kde.StatusNotifierItem, with the label Ubuntu's AppIndicator panel shows, over the
// panel item. The calls from the bus are clicks: their coordinates are not used.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ empty)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QString IconName READ empty)
    Q_PROPERTY(QList<horlune::StatusNotifierItemAdaptor::Pixmap> IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ empty)
    Q_PROPERTY(QList<horlune::StatusNotifierItemAdaptor::Pixmap> OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ empty)
    Q_PROPERTY(QList<horlune::StatusNotifierItemAdaptor::Pixmap> AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ empty)
    Q_PROPERTY(horlune::StatusNotifierItemAdaptor::ToolTip ToolTip READ toolTip)
    Q_PROPERTY(QString XAyatanaLabel READ label)
    Q_PROPERTY(QString XAyatanaLabelGuide READ labelGuide)
    Q_PROPERTY(uint XAyatanaOrderingIndex READ orderingIndex)

public:
    // (iiay): width, height, ARGB32 pixels in network byte order.
    struct Pixmap {
        int width = 0;
        int height = 0;
        // Four bytes a pixel, row after row: width * height * 4 in all.
        QByteArray data;
        // Compares size and pixels, which is how the item tells that a new icon is the same as the
        // last.
        bool operator==(const Pixmap&) const = default;
    };
    // (sa(iiay)ss): icon name, icon, title, text.
    struct ToolTip {
        QString iconName;
        // The item fills only the title and text, so this list and the icon name stay empty.
        QList<Pixmap> icon;
        QString title;
        QString text;
        bool operator==(const ToolTip&) const = default;
    };

    // Attaches itself to the item as its child, so the reference kept here lives as long as the
    // adaptor.
    explicit StatusNotifierItemAdaptor(StatusNotifierItem& item);

    // To be called before the item is exported; the item's constructor does so.
    static void registerTypes();

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const;
    QString title() const;
    // Constant, since an item that is not wanted leaves the bus instead of turning passive.
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    // Shared by every icon name and path property: the icon is given as pixels, not by a theme
    // name.
    QString empty() const { return {}; }
    QDBusObjectPath menu() const;
    // False tells the panel that a click is to call Activate, not merely open the menu.
    bool itemIsMenu() const { return false; }
    QList<Pixmap> iconPixmap() const;
    QList<Pixmap> noPixmaps() const { return {}; }
    ToolTip toolTip() const;
    QString label() const;
    QString labelGuide() const;
    uint orderingIndex() const { return 0; }

public Q_SLOTS:
    // Exported as D-Bus methods, with the parameter types making up their signatures; unused
    // arguments have to stay.
    void ContextMenu(int x, int y);
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void Scroll(int delta, const QString& orientation);
    // Plasma's: the token to raise the window with on Wayland, just before Activate.
    void ProvideXdgActivationToken(const QString& token);

Q_SIGNALS:
    // Property changes are not announced by themselves: the item emits NewIcon, NewToolTip and
    // XAyatanaNewLabel when it stores a new value.
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);
    void XAyatanaNewLabel(const QString& label, const QString& guide);

private:
    StatusNotifierItem& item_;
};

// Kept in the namespace of the structures, where argument-dependent lookup finds them when QtDBus
// registers the types.
QDBusArgument& operator<<(QDBusArgument& out, const StatusNotifierItemAdaptor::Pixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& in, StatusNotifierItemAdaptor::Pixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& out, const StatusNotifierItemAdaptor::ToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& in, StatusNotifierItemAdaptor::ToolTip& tip);

}  // namespace horlune

// These stand outside the namespace, as the macro requires, and so need the full names.
Q_DECLARE_METATYPE(horlune::StatusNotifierItemAdaptor::Pixmap)
Q_DECLARE_METATYPE(horlune::StatusNotifierItemAdaptor::ToolTip)
