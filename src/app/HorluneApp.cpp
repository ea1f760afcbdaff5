#include "HorluneApp.h"

#include "AppearanceController.h"
#include "ClockCommands.h"
#include "MainWindow.h"
#include "TickSource.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"

namespace horlune {

HorluneApp::HorluneApp(PreferencesStore& preferences, QObject* parent)
    : QObject(parent),
      store_(std::make_unique<ClockStore>(preferences)),
      interface_(std::make_unique<InterfacePreferences>(preferences)),
      // Before the window exists, so it opens in the stored appearance.
      appearance_(std::make_unique<AppearanceController>(*interface_)),
      ticks_(std::make_unique<TickSource>()),
      commands_(std::make_unique<ClockCommands>()),
      window_(std::make_unique<MainWindow>(*store_, *interface_, *ticks_, *commands_)) {
    ticks_->start();
}

HorluneApp::~HorluneApp() = default;

}  // namespace horlune
