/*
 * Paints one city's analog clock in two layers: the parts that stay put between ticks, and the
 * hands, hub and time text drawn over them. With caching on, a paint copies the still layer from a
 * pixmap and redraws it only when the widget's size or pixel ratio changes; with caching off, it
 * draws that layer directly every time. Both layers take their geometry from the same dial
 * rectangle, which keeps them aligned.
 */
#include "ClockFace.h"
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include "ClockMath.h"

ClockFace::ClockFace(const QString& city, const QByteArray& ianaId, QWidget* parent)
    : QWidget(parent), m_city(city), m_tz(ianaId) {
    // Qt then skips erasing the background, so every paint must cover the whole widget, by the
    // fill in paintStatic() or by the full-size pixmap.
    setAttribute(Qt::WA_OpaquePaintEvent);  // we fill our whole rect
}

// A valid fixed instant takes the place of the system clock, which makes the painted time
// repeatable.
QTime ClockFace::localTime() const {
    const QDateTime utc = m_fixedUtc.isValid() ? m_fixedUtc : QDateTime::currentDateTimeUtc();
    return utc.toTimeZone(m_tz).time();
}

// Keeps 44 below for two label lines and 16 for margins. A 200 by 244 widget gives min(200, 200) -
// 16 = 184, so the dial spans 8 to 192 both ways. The floor of 20 keeps the side positive in tiny
// widgets.
QRectF ClockFace::dialRect(const QSize& sz) {
    const qreal labelH = 44;
    const qreal side = qMax<qreal>(20, qMin<qreal>(sz.width(), sz.height() - labelH) - 16);
    return QRectF((sz.width() - side) / 2.0, 8, side, side);
}

void ClockFace::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_cache) {
        const qreal dpr = devicePixelRatioF();
        const QSize px = (QSizeF(size()) * dpr).toSize();
        if (m_static.size() != px || !qFuzzyCompare(m_static.devicePixelRatio(), dpr)) {
            m_static = QPixmap(px);
            m_static.setDevicePixelRatio(dpr);
            QPainter sp(&m_static);
            paintStatic(sp);
        }
        p.drawPixmap(0, 0, m_static);
    } else {
        paintStatic(p);
    }
    paintDynamic(p);
}

void ClockFace::paintStatic(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), palette().window());

    const QRectF dial = dialRect(size());
    const QPointF c = dial.center();
    const qreal r = dial.width() / 2.0;

    // drop-shadow-like disc: a few offset, translucent, growing discs
    p.setPen(Qt::NoPen);
    // The translucent discs overlap, so the shadow is darkest near the face and fades outward to r
    // + 4.
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawEllipse(c + QPointF(0, 2.5), r + i, r + i);
    }
    // face
    p.setBrush(QColor(252, 252, 250));
    p.setPen(QPen(QColor(90, 90, 90), qMax<qreal>(1.0, r * 0.02)));
    p.drawEllipse(c, r, r);

    // 60 ticks
    p.save();
    p.translate(c);
    for (int i = 0; i < 60; ++i) {
        const bool hourMark = i % 5 == 0;
        p.setPen(QPen(QColor(40, 40, 40), hourMark ? r * 0.035 : r * 0.012, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, -r * 0.93), QPointF(0, -r * (hourMark ? 0.80 : 0.87)));
        p.rotate(6.0);
    }
    p.restore();

    // 12 numerals
    QFont f = font();
    f.setPixelSize(qMax(6, int(r * 0.16)));
    p.setFont(f);
    p.setPen(QColor(30, 30, 30));
    for (int n = 1; n <= 12; ++n) {
        // Angles run clockwise from the top and y grows downward, hence sin for x and -cos for y:
        // 3 is at 90 degrees, offset (1, 0), to the right.
        const qreal a = qDegreesToRadians(n * 30.0);
        const QPointF pos = c + QPointF(std::sin(a), -std::cos(a)) * r * 0.66;
        const QRectF box(pos - QPointF(r * 0.15, r * 0.12), QSizeF(r * 0.30, r * 0.24));
        p.drawText(box, Qt::AlignCenter, QString::number(n));
    }

    QFont lf = font();
    lf.setPixelSize(14);
    p.setFont(lf);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRectF(0, dial.bottom() + 6, width(), 20), Qt::AlignCenter, m_city);
}

void ClockFace::paintDynamic(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF dial = dialRect(size());
    const QPointF c = dial.center();
    const qreal r = dial.width() / 2.0;

    // hands
    const QTime t = localTime();
    const HandAngles ang = handAngles(t.hour(), t.minute(), t.second());
    auto hand = [&](double deg, qreal len, qreal width, const QColor& col) {
        p.save();
        p.translate(c);
        p.rotate(deg);
        p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap));
        // Drawn pointing up before rotation, with a short tail past the centre.
        p.drawLine(QPointF(0, r * 0.12), QPointF(0, -len));
        p.restore();
    };
    hand(ang.hour, r * 0.50, r * 0.07, QColor(20, 20, 20));
    hand(ang.minute, r * 0.78, r * 0.045, QColor(20, 20, 20));
    if (m_showSeconds) hand(ang.second, r * 0.86, qMax<qreal>(1.0, r * 0.015), QColor(210, 30, 30));
    // The hub comes after the hands to cover where they cross.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(c, r * 0.04, r * 0.04);

    // labels
    p.setPen(palette().color(QPalette::WindowText));
    QFont lf = font();
    lf.setPixelSize(14);
    p.setFont(lf);
    const QRectF lab(0, dial.bottom() + 6, width(), 20);
    p.drawText(lab.translated(0, 18), Qt::AlignCenter,
               t.toString(m_showSeconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm")));
}
