#include <QCoreApplication>

#include "SearchProvider.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Horlune"));
    horlune::SearchProvider provider;
    if (!provider.start()) return 1;
    return QCoreApplication::exec();
}
