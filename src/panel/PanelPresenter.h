#pragma once

#include <QObject>
#include <optional>
#include <tuple>

#include "PanelContent.h"
#include "PanelIcon.h"
#include "PanelMenu.h"
#include "StatusNotifierItem.h"

namespace horlune {

class ClockStore;
class DesktopSettings;
class InterfacePreferences;
class PanelHost;
class TickSource;

// The panel item while the user wants it and a panel is there to show it: its label, tooltip,
// menu and icon kept to the clocks minute by minute, the panel's clicks handed on as requests.
class PanelPresenter : public QObject {
    Q_OBJECT

public:
    PanelPresenter(ClockStore& store, InterfacePreferences& preferences, TickSource& ticks, PanelHost& host,
                   QObject* parent = nullptr);
    ~PanelPresenter() override;

    StatusNotifierItem& item() { return item_; }
    PanelMenu& menu() { return menu_; }
    bool isShown() const { return item_.isShown(); }
    const PanelContent& content() const { return content_; }
    PanelIcon::Theme theme() const { return theme_; }

    void setTheme(PanelIcon::Theme theme);
    // The panel's light or dark from the desktop's preference: GNOME's top bar is dark in both.
    void followDesktop(DesktopSettings& desktop);

Q_SIGNALS:
    void shownChanged(bool shown);
    // The token is the panel's for raising the window, when it gave one.
    void showWindowRequested(const QString& activationToken);
    void cityRequested(const QString& cityID);
    void commandRequested(horlune::PanelMenu::Command command);

private:
    void sync();
    // Every tick asks; only a new minute or locale, or a change of the clocks, redoes the texts.
    void onTick(Instant now);
    void refresh();

    ClockStore& store_;
    InterfacePreferences& preferences_;
    TickSource& ticks_;
    PanelHost& host_;
    PanelMenu menu_;
    StatusNotifierItem item_;
    PanelContent content_;
    PanelIcon::Theme theme_ = PanelIcon::Theme::dark;
    qint64 minute_ = 0;
    QString locale_;  // carries the desktop's 12- or 24-hour choice
    // The minute, zone and theme the icon was drawn for.
    std::optional<std::tuple<qint64, QString, PanelIcon::Theme>> drawn_;
};

}  // namespace horlune
