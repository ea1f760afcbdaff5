/*
 * Builds the app on top of a pinned context and temporary preferences. setUp() has to come first,
 * since seeding and creating the app both use the preferences, and seeding belongs before
 * createApp() or launch().
 */
#include "AppFixture.h"

#include <QTest>

#include "BuiltInCities.h"
#include "SeedCities.h"

#include "app/MainWindow.h"
#include "model/InterfacePreferences.h"

namespace horlune::test {

void AppFixture::setUp(Instant now, const QString& zone, const QString& locale) {
    context = std::make_unique<PinnedSystemContext>(now, zone, locale);
    prefs = std::make_unique<TempPreferences>();
}

void AppFixture::tearDown() {
    app.reset();
    prefs.reset();
    context.reset();
}

void AppFixture::seedCities(const QList<City>& cities) {
    test::seedCities(*prefs->store, cities);
}

void AppFixture::seedBuiltInCities(const QStringList& names) {
    seedCities(builtIns(names));
}

void AppFixture::seedClockStyle(ClockStyle::Value style) {
    prefs->store->setString(InterfacePreferences::kClockStyle, ClockStyle::storedText(style));
}

HorluneApp& AppFixture::createApp() {
    // Assigning alone would build the new app while the old one still lived, with both on the same
    // store.
    app.reset();
    app = std::make_unique<HorluneApp>(*prefs->store);
    return *app;
}

bool AppFixture::launch() {
    createApp().mainWindow().show();
    return QTest::qWaitForWindowExposed(&app->mainWindow());
}

}  // namespace horlune::test
