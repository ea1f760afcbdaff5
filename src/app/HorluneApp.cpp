#include "HorluneApp.h"

#include "AppearanceController.h"
#include "ClockCommands.h"
#include "MainWindow.h"
#include "calendar/CalendarService.h"
#include "calendar/CalendarSheetPresenter.h"
#include "model/ClockStore.h"
#include "model/DirectoryLookup.h"
#include "model/InterfacePreferences.h"
#include "platform/DesktopSettings.h"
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
    window_ = std::make_unique<MainWindow>(*store_, *interface_, *ticks_, *commands_, places_.get());
    calendarSheets_ = std::make_unique<CalendarSheetPresenter>(*calendar_, *store_, window_.get());
    connect(window_->content(), &ContentView::draftRequested, calendarSheets_.get(),
            [this](const EventDraft& draft) { calendarSheets_->present(draft); });
    connect(window_.get(), &MainWindow::settingsRequested, this, &HorluneApp::showSettings);
    ticks_->start();
}

HorluneApp::~HorluneApp() {
    // A top-level window of its own: it goes before the store it shows.
    delete settings_.data();
}

SettingsView* HorluneApp::settingsWindow() const {
    return settings_;
}

void HorluneApp::showSettings() {
    if (!settings_) {
        // Its view state is not kept between openings.
        settings_ = new SettingsView(*store_, *interface_, *ticks_, places_.get());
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
    MainWindow& w = *window_;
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
