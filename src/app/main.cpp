#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horlune"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Horlune"));
    window.resize(1200, 560);
    window.show();
    return QApplication::exec();
}
