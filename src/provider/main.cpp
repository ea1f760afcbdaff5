/*
 * Runs the search provider as a process of its own until something quits its event loop; a failed
 * start exits with 1.
 */
#include <QCoreApplication>
#include <QLocale>

#include "SearchProvider.h"
#include "platform/Translations.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Horlune"));
    horlune::Translations::install(QLocale::system().uiLanguages(), &app);
    horlune::SearchProvider provider;
    if (!provider.start()) return 1;
    return QCoreApplication::exec();
}
