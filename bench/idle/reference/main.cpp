// The reference for the start and idle figures: a minimal Qt 6 Widgets program with 8 analog
// faces, one QTimer aligned to the wall clock, nothing else. bench/idle-bench.sh runs it beside
// the app so each run says what this machine costs a bare Qt window at that moment.
// usage: horlune_reference_clock [--interval-ms N] [--cache-static] | --empty
// (interval default 1000; >= 60000 hides the second hand; --cache-static draws the unchanging
// layer once; --empty shows a blank window of the app's default size instead: what any Qt
// window that large costs to reach the screen)
#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include "ClockFace.h"
#include "ClockMath.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int interval = 1000;
    bool cache = false, empty = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--interval-ms") && i + 1 < args.size()) {
            bool ok = false;
            interval = args[++i].toInt(&ok);
            if (!ok || interval < 10) {
                std::fprintf(stderr, "bad --interval-ms\n");
                return 2;
            }
        } else if (args[i] == QLatin1String("--cache-static")) {
            cache = true;
        } else if (args[i] == QLatin1String("--empty")) {
            empty = true;
        } else {
            std::fprintf(stderr,
                         "usage: horlune_reference_clock [--interval-ms N] [--cache-static] | --empty\n");
            return 2;
        }
    }
    if (empty) {
        QWidget blank;
        blank.setWindowTitle(QStringLiteral("QtClockBench"));
        blank.resize(1200, 560);
        blank.show();
        return app.exec();
    }

    QWidget win;
    win.setWindowTitle(QStringLiteral("QtClockBench"));
    auto* grid = new QGridLayout(&win);
    const struct {
        const char *city, *tz;
    } zones[8] = {{"Los Angeles", "America/Los_Angeles"},
                  {"New York", "America/New_York"},
                  {"São Paulo", "America/Sao_Paulo"},
                  {"London", "Europe/London"},
                  {"Berlin", "Europe/Berlin"},
                  {"Mumbai", "Asia/Kolkata"},
                  {"Tokyo", "Asia/Tokyo"},
                  {"Sydney", "Australia/Sydney"}};
    QList<ClockFace*> faces;
    for (int i = 0; i < 8; ++i) {
        auto* f = new ClockFace(QString::fromUtf8(zones[i].city), zones[i].tz, &win);
        f->setShowSeconds(interval < 60000);
        f->setCacheStatic(cache);
        grid->addWidget(f, i / 4, i % 4);
        faces << f;
    }
    win.resize(870, 690);  // same client size as the peer's default window

    // One timer, re-armed each tick to the next wall-clock boundary.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    auto arm = [&] { timer.start(msToNextBoundary(QDateTime::currentMSecsSinceEpoch(), interval)); };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (ClockFace* f : faces) f->update();
        arm();
    });
    arm();
    win.show();
    return app.exec();
}
