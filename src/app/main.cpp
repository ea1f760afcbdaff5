#include <QApplication>
#include <QIcon>

#include "HorluneApp.h"
#include "MainWindow.h"
#include "platform/PreferencesStore.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horlune"));
    QApplication::setApplicationDisplayName(QStringLiteral("Horlune"));
    // Outside a desktop that names its icon theme, the symbols come from Adwaita.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));

    horlune::HorluneApp horlune(horlune::PreferencesStore::standard());
    horlune.mainWindow().show();
    return QApplication::exec();
}
