#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "PinnedSystemContext.h"
#include "TempPreferences.h"

#include "app/HorluneApp.h"
#include "model/City.h"
#include "model/ClockStyle.h"

namespace horlune::test {

// The whole app over a pinned "now", zone and locale and a throw-away preferences file. A test
// class may inherit it and call setUp() and tearDown() from init() and cleanup().
class AppFixture {
public:
    AppFixture() = default;
    ~AppFixture() { tearDown(); }
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    void setUp(Instant now, const QString& zone = QStringLiteral("UTC"),
               const QString& locale = QStringLiteral("en_US"));
    // The app, then the preferences it writes to, then the context.
    void tearDown();

    // What the next start of the app reads.
    void seedCities(const QList<City>& cities);
    void seedBuiltInCities(const QStringList& names);
    void seedClockStyle(ClockStyle::Value style);

    // A new app over the preferences, after the one before it quits; its window not shown.
    HorluneApp& createApp();
    // createApp(), its main window shown; false when the window is never exposed.
    [[nodiscard]] bool launch();

    std::unique_ptr<PinnedSystemContext> context;
    std::unique_ptr<TempPreferences> prefs;
    std::unique_ptr<HorluneApp> app;
};

}  // namespace horlune::test
