#include "HorluneApp.h"

#include "AppearanceController.h"
#include "ClockCommands.h"
#include "MainWindow.h"
#include "SettingsView.h"
#include "TickSource.h"
#include "calendar/CalendarService.h"
#include "calendar/CalendarSheetPresenter.h"
#include "model/ClockStore.h"
#include "model/GazetteerLookup.h"
#include "model/InterfacePreferences.h"

namespace horlune {

HorluneApp::HorluneApp(PreferencesStore& preferences, QObject* parent)
    : QObject(parent),
      store_(std::make_unique<ClockStore>(preferences)),
      calendar_(std::make_unique<CalendarService>(CalendarAccessRecord::besidePreferences(preferences))),
      interface_(std::make_unique<InterfacePreferences>(preferences)),
      // Before the window exists, so it opens in the stored appearance.
      appearance_(std::make_unique<AppearanceController>(*interface_)),
      ticks_(std::make_unique<TickSource>()),
      commands_(std::make_unique<ClockCommands>()),
      // Starts reading the gazetteer in the background, long before the first search.
      places_(std::make_unique<GazetteerLookup>()),
      window_(std::make_unique<MainWindow>(*store_, *interface_, *ticks_, *commands_, places_.get())),
      calendarSheets_(
          std::make_unique<CalendarSheetPresenter>(*calendar_, *store_, *window_->content(), window_.get())) {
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

}  // namespace horlune
