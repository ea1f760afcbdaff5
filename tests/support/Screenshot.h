#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QString>
#include <QWidget>

namespace horlune::test {

// Renders `widget` into <HORLUNE_SCREENSHOT_DIR>/<name>.png, for a person to look at.
inline bool saveScreenshot(QWidget* widget, const QString& name) {
    const QDir dir(QStringLiteral(HORLUNE_SCREENSHOT_DIR));
    if (!dir.mkpath(QStringLiteral("."))) return false;
    // Nested layouts settle over several passes; a single one can leave sections unsized.
    for (int pass = 0; pass < 4; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    return widget->grab().save(dir.filePath(name + QStringLiteral(".png")));
}

}  // namespace horlune::test
