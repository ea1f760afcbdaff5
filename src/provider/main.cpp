/*
 * Runs the search provider as a process without windows: a command-line answer ends it before the
 * application object exists, otherwise it installs translations, starts the provider and stays in
 * the event loop until told to quit.
 */
#include <QCoreApplication>
#include <QLocale>

#include "SearchProvider.h"
#include "platform/CommandLine.h"
#include "platform/Translations.h"

int main(int argc, char* argv[]) {
    if (const auto exitCode = horlune::CommandLine::answer(
            argc, argv, "horlune-search-provider",
            "Answers the desktop's search (GNOME Shell, KRunner) on the session bus, which starts it."))
        return *exitCode;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Horlune"));
    horlune::Translations::install(QLocale::system().uiLanguages(), &app);
    horlune::SearchProvider provider;
    if (!provider.start()) return 1;
    return QCoreApplication::exec();
}
