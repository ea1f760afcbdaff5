/*
 * Keeps the panel item, its menu and its icon in step with the stored cities, the preferences and
 * the time. sync decides whether the item is shown and asks for ticks while it is; refresh
 * rebuilds the label, tooltip, menu and icon, and does nothing while the item is hidden. Clicks on
 * the item or the menu are passed on as signals of this object.
 */
#include "PanelPresenter.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "platform/DesktopSettings.h"
#include "platform/PanelHost.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "time/TickSource.h"

namespace horlune {

PanelPresenter::PanelPresenter(ClockStore& store, InterfacePreferences& preferences, TickSource& ticks,
                               PanelHost& host, QObject* parent)
    : QObject(parent),
      store_(store),
      preferences_(preferences),
      ticks_(ticks),
      host_(host),
      item_(menu_, host.bus()) {
    menu_.setRightToLeft(QGuiApplication::isRightToLeft());
    connect(&preferences_, &InterfacePreferences::showInPanelChanged, this, &PanelPresenter::sync);
    connect(&host_, &PanelHost::availabilityChanged, this, &PanelPresenter::sync);
    // A watcher that came back after a gap finds the item shown afresh; one that took over
    // at once knows nothing of it.
    connect(&host_, &PanelHost::watcherReplaced, &item_, &StatusNotifierItem::registerWithWatcher);
    connect(&store_, &ClockStore::citiesChanged, this, &PanelPresenter::refresh);
    connect(&preferences_, &InterfacePreferences::panelLabelCitiesChanged, this, &PanelPresenter::refresh);
    connect(&ticks_, &TickSource::tick, this, &PanelPresenter::onTick);
    connect(&item_, &StatusNotifierItem::activated, this,
            [this] { Q_EMIT showWindowRequested(item_.takeActivationToken()); });
    connect(&menu_, &PanelMenu::commandChosen, this, [this](PanelMenu::Command c) {
        if (c == PanelMenu::Command::show)
            Q_EMIT showWindowRequested(item_.takeActivationToken());
        else
            Q_EMIT commandRequested(c);
    });
    connect(&menu_, &PanelMenu::cityChosen, this, &PanelPresenter::cityRequested);
    // The connections above report later changes; this call covers a panel that is already
    // available.
    sync();
}

PanelPresenter::~PanelPresenter() = default;

void PanelPresenter::setTheme(PanelIcon::Theme theme) {
    // The new theme is stored before refresh reads it, and setting the same theme again does no
    // work.
    if (std::exchange(theme_, theme) != theme) refresh();
}

void PanelPresenter::followDesktop(DesktopSettings& desktop) {
    const auto apply = [this](DesktopSettings::ColorScheme scheme) {
        // On GNOME the dark theme is taken whatever the scheme says. Elsewhere, without a
        // preference, the window colour decides: a lightness below 0.5 counts as dark.
        const bool gnome = qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME"));
        bool dark = scheme == DesktopSettings::ColorScheme::dark;
        if (scheme == DesktopSettings::ColorScheme::noPreference)
            dark = QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
        setTheme(gnome || dark ? PanelIcon::Theme::dark : PanelIcon::Theme::light);
    };
    apply(desktop.colorScheme());
    connect(&desktop, &DesktopSettings::colorSchemeChanged, this, apply);
}

void PanelPresenter::sync() {
    const bool wanted = preferences_.showInPanel() && host_.isAvailable();
    if (wanted == item_.isShown()) return;
    if (wanted) {
        // A failed show asks for no ticks and sends no signal; the next change of preference or
        // availability tries again.
        if (!item_.show()) return;
        // This has to follow show(), as refresh returns early for a hidden item.
        refresh();
        // The label's minute, as the clocks have it.
        ticks_.setDemand(this, TickSource::Resolution::minute);
    } else {
        item_.hide();
        ticks_.setDemand(this, TickSource::Resolution::none);
        // Without this, an item shown again within the same minute could match the old key and
        // skip setIcon.
        drawn_.reset();
    }
    Q_EMIT shownChanged(item_.isShown());
}

void PanelPresenter::onTick(Instant now) {
    // Ticks within a minute are dropped: 61 and 119.9 are both minute 1, 120 is minute 2. The test
    // is for a difference, so a clock set back to an earlier minute refreshes too.
    if (qint64(std::floor(now / 60.0)) != minute_ || SystemContext::current().localeName() != locale_)
        refresh();
}

void PanelPresenter::refresh() {
    if (!item_.isShown()) return;
    const SystemContext& system = SystemContext::current();
    const Instant now = system.now();
    minute_ = qint64(std::floor(now / 60.0));
    locale_ = system.localeName();
    content_ = PanelContent::make(store_.cities(), preferences_.panelLabelCities(), now,
                                  TimeZoneDatabase::shared().currentZone(), locale_);
    item_.setLabel(content_.label, content_.labelGuide);
    item_.setToolTip(content_.label.isEmpty() ? item_.title() : content_.label, content_.summary());
    menu_.setClocks(content_.clocks);

    // The icon shows the first city's time, or the current zone's when there are no cities.
    const TimeZone zone = store_.cities().isEmpty() ? TimeZoneDatabase::shared().currentZone()
                                                    : store_.cities().first().timeZone();
    // The icon is drawn at every size, so it is redone just when its minute, zone or theme
    // changes; a city added at the end of a list leaves it alone.
    const auto key = std::tuple{minute_, zone.identifier(), theme_};
    if (drawn_ == key) return;
    drawn_ = key;
    item_.setIcon(PanelIcon::pixmaps(now, zone, theme_));
}

}  // namespace horlune
