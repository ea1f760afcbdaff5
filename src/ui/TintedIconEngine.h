#pragma once

#include <QColor>
#include <QHash>

#include "PixmapIconEngine.h"

namespace horlune {

// A monochrome icon painted in one color, tinted only at the sizes it is drawn at. Tinting
// every size up front cost the main window a fifth of its start.
class TintedIconEngine : public PixmapIconEngine {
public:
    TintedIconEngine(QIcon source, QColor color);

    // `size` in device pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QIcon source_;
    QColor color_;
    QHash<QString, QPixmap> made_;
};

}  // namespace horlune
