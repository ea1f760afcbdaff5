#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>

#include "HorluneApp.h"
#include "MainWindow.h"
#include "model/InterfacePreferences.h"
#include "panel/PanelPresenter.h"
#include "platform/CommandLine.h"
#include "platform/DesktopSettings.h"
#include "platform/PanelHost.h"
#include "platform/PreferencesStore.h"
#include "platform/ProcessMemory.h"
#include "platform/SingleInstance.h"
#include "platform/Translations.h"
#include "ui/CachedIconEngine.h"
#include "ui/IconCache.h"

namespace {

const QString kApplicationID = QStringLiteral("io.github.horlune.Horlune");

}  // namespace

int main(int argc, char* argv[]) {
    // Before QApplication, which needs a display.
    if (const auto exitCode = horlune::CommandLine::answer(
            argc, argv, "horlune",
            "Shows the time in cities around the world and converts times between them.\n"
            "With --in-panel and the panel item on it starts in the desktop's panel, without a window.\n"
            "Qt's own options (-platform, -style, -reverse ...) are passed on to Qt."))
        return *exitCode;
    // Taken before Qt starts: its X11 plugin takes the launch's startup id out of the environment.
    const QStringList launchEnvironment = QProcess::systemEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horlune"));
    QApplication::setApplicationDisplayName(QStringLiteral("Horlune"));
    // Names the desktop file, which is how Wayland compositors find the window's icon.
    QGuiApplication::setDesktopFileName(kApplicationID);
    horlune::Translations::install(QLocale::system().uiLanguages(), &app);

    horlune::SingleInstance instance(kApplicationID);
    if (instance.start(launchEnvironment) == horlune::SingleInstance::Role::secondary) return 0;

    // Outside a desktop that names its icon theme, the symbols come from Adwaita.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    horlune::IconCache::setRoot(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                QStringLiteral("/icons"));

    horlune::DesktopSettings desktop;
    horlune::HorluneApp horlune(horlune::PreferencesStore::standard());
    horlune.followDesktop(desktop);
    QObject::connect(&instance, &horlune::SingleInstance::activated, &horlune, [&](const QVariantMap& data) {
        horlune.presentMainWindow(horlune::SingleInstance::activationToken(data));
    });
    QObject::connect(&instance, &horlune::SingleInstance::actionActivated, &horlune,
                     [&](const QString& action, const QVariantList& parameter, const QVariantMap& data) {
                         if (const auto id = horlune::SingleInstance::stringParameter(parameter))
                             horlune.showSearchResult(action, *id,
                                                      horlune::SingleInstance::activationToken(data));
                     });
    // The icon waits for the first frame: drawn from SVG at every size X11 keeps (on a first
    // start; later ones read it from the icon cache), it held that frame back by some ten
    // milliseconds.
    QObject::connect(&horlune, &horlune::HorluneApp::firstFrameDrawn, &app, [] {
        QApplication::setWindowIcon(QIcon(new horlune::CachedIconEngine(QStringLiteral("application"), [] {
            return QIcon::fromTheme(kApplicationID,
                                    QIcon(QStringLiteral(":/icons/io.github.horlune.Horlune.svg")));
        })));
        // By then start-up's passing allocations (the font database's, the icon theme's, the
        // zones' rules read in the background) are freed, but their pages still held.
        QTimer::singleShot(std::chrono::seconds(3), &horlune::ProcessMemory::releaseFreed);
    });
    // Started at login with the panel item on: into the panel, unless no panel shows it.
    if (QApplication::arguments().contains(QStringLiteral("--in-panel")) &&
        horlune.preferences().showInPanel()) {
        auto showUnlessInPanel = [&horlune] {
            if (!horlune.panel().isShown()) horlune.mainWindow().show();
        };
        if (horlune.panelHost().isKnown())
            showUnlessInPanel();
        else
            QObject::connect(&horlune.panelHost(), &horlune::PanelHost::known, &horlune, showUnlessInPanel);
    } else {
        horlune.mainWindow().show();
    }
    return QApplication::exec();
}
