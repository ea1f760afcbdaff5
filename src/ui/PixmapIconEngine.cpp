/*
 * Paints an icon through pixmap(): a 16x16 rectangle at device ratio 2 asks for 32x32 pixels,
 * drawn back into 16x16.
 */
#include "PixmapIconEngine.h"

#include <QPainter>

namespace horlune {

void PixmapIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap pm = pixmap(rect.size() * dpr, mode, state);
    pm.setDevicePixelRatio(dpr);
    painter->drawPixmap(rect, pm);
}

}  // namespace horlune
