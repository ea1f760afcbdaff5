#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "PanelContent.h"

namespace horlune {

// The panel item's menu as the desktop's panel reads it over com.canonical.dbusmenu: a city
// with its time for every clock, then the app's commands. Ids are fixed for the commands and
// follow the clocks' order for the cities; the layout's revision grows whenever the items do.
class PanelMenu : public QObject {
    Q_OBJECT

public:
    enum class Command { convert, show, settings, quit };

    static constexpr int kRoot = 0;
    static constexpr int kConvert = 1;
    static constexpr int kShow = 2;
    static constexpr int kSettings = 3;
    static constexpr int kQuit = 4;
    static constexpr int kCitiesEnd = 5;  // the separator after the cities
    static constexpr int kQuitSeparator = 6;
    static constexpr int kFirstCity = 100;

    explicit PanelMenu(QObject* parent = nullptr);

    // The commands' labels as Qt writes them ("&Quit"), in the menu's order.
    static QStringList commandLabels();
    // "&Show Horlune" -> "_Show Horlune"; a literal underscore doubled, "&&" a plain ampersand.
    static QString dbusMenuLabel(const QString& qtLabel);

    void setClocks(const QList<PanelContent::Clock>& clocks);
    // The interface's direction, which the panel lays the menu out in.
    void setRightToLeft(bool rightToLeft) { rightToLeft_ = rightToLeft; }
    bool isRightToLeft() const { return rightToLeft_; }
    uint revision() const { return revision_; }

    // The root's children, in order.
    QList<int> children(int id) const;
    bool contains(int id) const;
    // Every property the item has; absent for an unknown id.
    std::optional<QVariantMap> properties(int id) const;

    // A "clicked" on a command or a city starts it once the call is answered; any other
    // event, and an id the menu does not have, is ignored. False for an unknown id.
    bool handleEvent(int id, const QString& eventId);

Q_SIGNALS:
    void layoutUpdated(uint revision, int parent);
    // Items whose labels changed, with their new properties.
    void itemsChanged(const QList<int>& ids);
    void commandChosen(horlune::PanelMenu::Command command);
    void cityChosen(const QString& cityID);

private:
    QList<PanelContent::Clock> clocks_;
    uint revision_ = 1;
    bool rightToLeft_ = false;
};

}  // namespace horlune
