#include "PanelIcon.h"

#include <QHash>
#include <QPainter>
#include <QtEndian>
#include <cmath>

#include "time/ClockTexts.h"

namespace horlune {

namespace {

// The panel's own text colours: near black on a light panel, near white on a dark one.
QColor ink(PanelIcon::Theme theme) {
    return theme == PanelIcon::Theme::dark ? QColor(0xf6, 0xf5, 0xf4) : QColor(0x24, 0x1f, 0x31);
}

double ringWidth(double size) {
    return std::max(1.25, size / 14.0);
}

// A pixel or two clear of the edge, where panels put their own padding against it.
double faceRadius(double size) {
    return size / 2.0 - ringWidth(size) / 2.0 - size / 16.0;
}

// The ring and the quarter marks, drawn once per size and theme: Qt's raster engine spreads
// an antialiased ring's many spans over its thread pool, which woke threads every minute.
const QImage& dial(int size, PanelIcon::Theme theme) {
    static QHash<std::pair<int, int>, QImage> drawn;
    QImage& image = drawn[{size, int(theme)}];
    if (!image.isNull()) return image;
    image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QColor face = ink(theme);
    face.setAlphaF(theme == PanelIcon::Theme::dark ? 0.16 : 0.10);
    const double s = size;
    const QPointF centre(s / 2.0, s / 2.0);
    const double radius = faceRadius(s);
    p.setPen(QPen(ink(theme), ringWidth(s)));
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);
    // Quarter marks where there is room for them.
    if (size >= 32) {
        p.setPen(QPen(ink(theme), std::max(1.0, s / 24.0), Qt::SolidLine, Qt::RoundCap));
        for (int q = 0; q < 4; ++q) {
            const double a = q * M_PI / 2.0;
            const QPointF dir(std::sin(a), -std::cos(a));
            p.drawLine(centre + dir * (radius * 0.78), centre + dir * (radius * 0.62));
        }
    }
    return image;
}

}  // namespace

QImage PanelIcon::render(Instant t, const TimeZone& zone, int size, Theme theme) {
    QImage image = dial(size, theme).copy();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QPointF centre(s / 2.0, s / 2.0);
    const double radius = faceRadius(s);
    const HandAngles angles = ClockTexts::handAngles(t, zone);
    const auto hand = [&](double degrees, double length, double width) {
        const double a = degrees * M_PI / 180.0;
        p.setPen(QPen(ink(theme), width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * (radius * length));
    };
    hand(angles.hour, 0.5, std::max(1.5, s / 10.0));
    hand(angles.minute, 0.78, ringWidth(s));
    return image;
}

QList<StatusNotifierItem::Pixmap> PanelIcon::pixmaps(Instant t, const TimeZone& zone, Theme theme) {
    QList<StatusNotifierItem::Pixmap> out;
    for (int size : kSizes) out.append(toPixmap(render(t, zone, size, theme)));
    return out;
}

StatusNotifierItem::Pixmap PanelIcon::toPixmap(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray data(qsizetype(argb.width()) * argb.height() * 4, Qt::Uninitialized);
    auto* out = reinterpret_cast<quint32*>(data.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) *out++ = qToBigEndian(line[x]);
    }
    return {argb.width(), argb.height(), data};
}

}  // namespace horlune
