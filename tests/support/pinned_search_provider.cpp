// The search provider with "now", the system zone and the locale pinned, for the tests that
// start it on a private bus: pinned_search_provider UNIX_SECONDS ZONE LOCALE.
#include <QCoreApplication>

#include "PinnedSystemContext.h"
#include "provider/SearchProvider.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Horlune"));
    if (argc != 4) return 2;
    bool ok = false;
    const double unixSeconds = QString::fromLocal8Bit(argv[1]).toDouble(&ok);
    if (!ok) return 2;
    horlune::test::PinnedSystemContext pinned(horlune::fromUnixSeconds(unixSeconds),
                                              QString::fromLocal8Bit(argv[2]),
                                              QString::fromLocal8Bit(argv[3]));
    horlune::SearchProvider provider;
    if (!provider.start()) return 1;
    return QCoreApplication::exec();
}
