#include "HorluneApp.h"

#include <QApplication>
#include <QTimer>

#include "AppearanceController.h"
#include "ClockCommands.h"
#include "MainWindow.h"
#include "calendar/CalendarService.h"
#include "calendar/CalendarSheetPresenter.h"
#include "model/ClockStore.h"
#include "model/DirectoryLookup.h"
#include "model/InterfacePreferences.h"
#include "panel/PanelPresenter.h"
#include "platform/AutostartEntry.h"
#include "platform/DesktopSettings.h"
#include "platform/PanelHost.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "search/SearchResultID.h"
#include "settings/SettingsView.h"
#include "time/TickSource.h"
#include "ui/ScrollAreaAccessible.h"
#include "window/ContentView.h"
#include "window/PlaceTimeView.h"

namespace horlune {

namespace {

// Begun before the window is built, which takes longer than making the zones.
void prepareZones(const ClockStore& store) {
    QStringList identifiers;
    for (const City& city : store.cities()) identifiers << city.timeZoneIdentifier;
    TimeZoneDatabase::shared().prepareInBackground(identifiers);
}

}  // namespace

HorluneApp::HorluneApp(PreferencesStore& preferences, QObject* parent)
    : QObject(parent),
      store_(std::make_unique<ClockStore>(preferences)),
      calendar_(std::make_unique<CalendarService>(CalendarAccessRecord::besidePreferences(preferences))),
      interface_(std::make_unique<InterfacePreferences>(preferences)),
      // Before the window exists, so it opens in the stored appearance.
      appearance_(std::make_unique<AppearanceController>(*interface_)),
      ticks_(std::make_unique<TickSource>()),
      commands_(std::make_unique<ClockCommands>()),
      // Makes the directory of places in the background once the city picker first opens.
      places_(std::make_unique<DirectoryLookup>()) {
    // Before any scroll area is asked for by a screen reader.
    ScrollAreaAccessible::install();
    prepareZones(*store_);
    // The window is made when first shown: a start into the panel makes none.
    panelHost_ = std::make_unique<PanelHost>();
    panel_ = std::make_unique<PanelPresenter>(*store_, *interface_, *ticks_, *panelHost_);
    followPanelPreferences();
    ticks_->start();
}

HorluneApp::~HorluneApp() {
    // A top-level window of its own: it goes before the store it shows.
    delete settings_.data();
    // Off the bus before the window and store it names go.
    panel_.reset();
}

void HorluneApp::makeWindow() {
    window_ = std::make_unique<MainWindow>(*store_, *interface_, *ticks_, *commands_, places_.get());
    calendarSheets_ = std::make_unique<CalendarSheetPresenter>(*calendar_, *store_, window_.get());
    connect(window_->content(), &ContentView::draftRequested, calendarSheets_.get(),
            [this](const EventDraft& draft) { calendarSheets_->present(draft); });
    connect(window_.get(), &MainWindow::settingsRequested, this, &HorluneApp::showSettings);
    connect(window_.get(), &MainWindow::closed, this, [this] {
        // Queued: the window is still in its own close event.
        if (panel_->isShown()) QTimer::singleShot(0, this, &HorluneApp::closeIntoPanel);
    });
    connect(window_.get(), &MainWindow::firstFrameDrawn, this, [this] {
        if (!std::exchange(drawn_, true)) Q_EMIT firstFrameDrawn();
    });
}

MainWindow& HorluneApp::mainWindow() {
    if (!window_) makeWindow();
    return *window_;
}

CalendarSheetPresenter& HorluneApp::calendarSheets() {
    mainWindow();
    return *calendarSheets_;
}

void HorluneApp::closeIntoPanel() {
    // Shown again meanwhile, or the panel went away: the window stays.
    if (!window_ || window_->isVisible() || !panel_->isShown()) return;
    // Its actions name the content that is going.
    commands_->setActions(std::nullopt);
    calendarSheets_.reset();
    window_.reset();
}

void HorluneApp::followPanelPreferences() {
    // With the item in the panel, the last window closed is no reason to quit.
    const auto followPanel = [](bool shown) { QApplication::setQuitOnLastWindowClosed(!shown); };
    followPanel(panel_->isShown());
    connect(panel_.get(), &PanelPresenter::shownChanged, this, followPanel);
    connect(panel_.get(), &PanelPresenter::showWindowRequested, this,
            [this](const QString& token) { presentMainWindow(token); });
    connect(panel_.get(), &PanelPresenter::cityRequested, this,
            [this](const QString&) { presentMainWindow(); });
    connect(panel_.get(), &PanelPresenter::commandRequested, this, [this](PanelMenu::Command command) {
        switch (command) {
            case PanelMenu::Command::convert: {
                presentMainWindow();
                const ClockActions actions = window_->content()->clockActions();
                if (actions.hasCities && !actions.isConverting) actions.startConverting();
                break;
            }
            case PanelMenu::Command::settings:
                showSettings();
                break;
            case PanelMenu::Command::quit:
                QCoreApplication::quit();
                break;
            case PanelMenu::Command::show:
                presentMainWindow();
                break;
        }
    });
    connect(interface_.get(), &InterfacePreferences::startAtLoginChanged, this, [](bool start) {
        const AutostartEntry entry;
        if (start)
            entry.write(QCoreApplication::applicationFilePath(), {QStringLiteral("--in-panel")});
        else
            entry.remove();
    });
}

SettingsView* HorluneApp::settingsWindow() const {
    return settings_;
}

void HorluneApp::showSettings() {
    if (!settings_) {
        // Its view state is not kept between openings.
        settings_ = new SettingsView(*store_, *interface_, *ticks_, places_.get(), panelHost_.get());
        settings_->setAttribute(Qt::WA_DeleteOnClose);
    }
    settings_->show();
    settings_->raise();
    settings_->activateWindow();
}

void HorluneApp::presentMainWindow(const QString& activationToken) {
    // Qt's Wayland plugin hands the token from the environment to the compositor as the
    // window asks to be activated; without one a compositor may only mark it as urgent.
    if (!activationToken.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    MainWindow& w = mainWindow();
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.show();
    w.raise();
    w.activateWindow();
    // Spent: the programs the app starts later must not inherit it.
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

PlaceTimeView* HorluneApp::placeView() const {
    return placeView_;
}

void HorluneApp::showSearchResult(const QString& action, const QString& text,
                                  const QString& activationToken) {
    const bool adds = action == QLatin1String("add-city");
    if (!adds && action != QLatin1String("show-search-result")) return;
    const auto id = SearchResultID::parse(text);
    if (!id) return;
    presentMainWindow(activationToken);
    delete placeView_.data();
    if (adds) {
        store_->add(id->place);
    } else if (id->kind == SearchResultID::Kind::conversion && store_->contains(id->place)) {
        // As if typed: every clock shows it, and it goes to Recent at once rather than
        // after the converter's wait, since the user chose it.
        const Instant t = id->instant();
        const Instant now = SystemContext::current().now();
        window_->content()->conversion().selectHistoryEntry(CheckedTime(t, id->place, now));
        store_->record(t, id->place, now);
    } else {
        // A place that is no clock is shown by itself, at the time chosen: no other clock
        // stands in for it. A converted time goes to Recent all the same.
        std::optional<Instant> shown;
        if (id->kind == SearchResultID::Kind::conversion) {
            shown = id->instant();
            store_->record(*shown, id->place, SystemContext::current().now());
        }
        placeView_ = new PlaceTimeView(id->place, shown, *store_, *ticks_, window_.get());
        placeView_->setAttribute(Qt::WA_DeleteOnClose);
        placeView_->show();
        placeView_->raise();
        placeView_->activateWindow();
    }
}

void HorluneApp::followDesktop(DesktopSettings& desktop) {
    appearance_->followDesktop(desktop);
    panel_->followDesktop(desktop);
    auto applyClockFormat = [](DesktopSettings::ClockFormat format) {
        using Format = DesktopSettings::ClockFormat;
        SystemContext::setHourCycle(format == Format::twentyFourHour ? SystemContext::HourCycle::h23
                                    : format == Format::twelveHour   ? SystemContext::HourCycle::h12
                                                                     : SystemContext::HourCycle::locale);
    };
    // Every view reads the locale name as it redraws; the clocks redraw at once.
    applyClockFormat(desktop.clockFormat());
    connect(&desktop, &DesktopSettings::clockFormatChanged, this, [this, applyClockFormat](auto format) {
        applyClockFormat(format);
        ticks_->refresh();
    });
}

}  // namespace horlune
