#pragma once

#include <QIconEngine>

namespace horlune {

// An icon engine whose drawings are its pixmaps: painting asks for one at the device's pixel
// size and draws it into the rectangle.
class PixmapIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
};

}  // namespace horlune
