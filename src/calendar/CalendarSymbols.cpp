/*
 * Paints small icons in code, each at several sizes and at single and double pixel density, so
 * that QIcon can pick a fitting image. The calendar is drawn once in 24-unit coordinates and
 * scaled to each size.
 */
#include "CalendarSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace horlune {

namespace {

// Allocates physical pixels but is drawn on in logical ones: size 24 at dpr 2.0 gives 48 x 48
// pixels addressed as 24 x 24. The fill is needed because a new pixmap's content is undefined.
QPixmap canvas(int size, qreal dpr) {
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// On a 24-unit grid: the calendar sheet at the top left, the badge over its bottom right.
void drawCalendar(QPainter& p, CalendarSymbols::Badge badge, const QColor& color) {
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(2, 4, 17, 16), 3, 3);
    const QRectF badgeCircle(12.5, 12.5, 11, 11);
    // The hole is 1.5 units wider than the badge all round. Half of the 1.8 pen reaches into it,
    // leaving a gap of 1.5 - 0.9 = 0.6 units between outline and badge.
    QPainterPath hole;
    hole.addEllipse(badgeCircle.adjusted(-1.5, -1.5, 1.5, 1.5));
    p.drawPath(sheet.subtracted(hole));
    p.drawLine(QPointF(2, 9), QPointF(19, 9));
    p.drawLine(QPointF(6.5, 2), QPointF(6.5, 5.5));
    p.drawLine(QPointF(14.5, 2), QPointF(14.5, 5.5));

    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(badgeCircle);
    QPen mark(Qt::white, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    const QPointF c = badgeCircle.center();
    if (badge == CalendarSymbols::Badge::checkmark) {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-2.8, 0.2));
        tick.lineTo(c + QPointF(-0.8, 2.2));
        tick.lineTo(c + QPointF(2.9, -2.0));
        p.drawPath(tick);
    } else {
        p.drawLine(c + QPointF(0, -2.9), c + QPointF(0, 0.9));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(0, 3.0), 0.95, 0.95);
    }
}

}  // namespace

QIcon CalendarSymbols::calendar(Badge badge, const QColor& color) {
    QIcon icon;
    for (int size : {16, 24, 32, 44, 48, 64}) {
        for (qreal dpr : {1.0, 2.0}) {
            QPixmap pixmap = canvas(size, dpr);
            QPainter p(&pixmap);
            // Maps the 24-unit grid to the icon size: at 48 the factor is 2, so the 1.8 pen
            // becomes 3.6 wide.
            p.scale(size / 24.0, size / 24.0);
            drawCalendar(p, badge, color);
            // Painting has to end before the pixmap is handed to the icon.
            p.end();
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

QIcon CalendarSymbols::colorDot(const QColor& color) {
    QIcon icon;
    for (qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap = canvas(10, dpr);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(0.5, 0.5, 9, 9));
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace horlune
