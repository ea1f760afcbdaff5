#include "AnalogClockView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QVarLengthArray>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/NumberFormatter.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "time/ClockTexts.h"
#include "ui/TextStyles.h"

namespace horlune {

namespace {

QColor faceColor(bool day) {
    return day ? QColor(Qt::white) : QColor::fromRgbF(0.1f, 0.1f, 0.1f);
}

QColor inkColor(bool day) {
    return day ? QColor(Qt::black) : QColor(Qt::white);
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

// ρ from the centre at θ degrees clockwise from 12 o'clock.
QPointF polar(QPointF c, double rho, double degrees) {
    // The y axis points down, hence the minus before the cosine: 0 degrees lies above the centre
    // and 90 degrees to its right.
    const double t = qDegreesToRadians(degrees);
    return {c.x() + rho * std::sin(t), c.y() - rho * std::cos(t)};
}

// The pixels a piece of a stroke from ρ1 to ρ2, `width` wide, covers at either angle, with its
// round caps and the antialiased fringe.
QRect pieceBox(QPointF c, double from, double to, double before, double after, double width) {
    const double grow = width / 2 + 2;
    const QRectF box = QRectF(polar(c, from, before), polar(c, to, before)).normalized() |
                       QRectF(polar(c, from, after), polar(c, to, after)).normalized();
    return box.adjusted(-grow, -grow, grow, grow).toAlignedRect();
}

QPen strokePen(const QColor& color, double width) {
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

void fillEllipse(QPainter& p, const QRectF& bounds, const QColor& color) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(bounds);
    p.fillPath(path, color);
}

void strokeRadius(QPainter& p, QPointF c, double from, double to, double degrees, const QPen& pen) {
    p.setPen(pen);
    p.drawLine(polar(c, from, degrees), polar(c, to, degrees));
}

QRectF faceSquare(const QRectF& rect) {
    // A rectangle of negative size yields an empty square, which paintWithLayer skips.
    const double side = std::max(0.0, std::min(rect.width(), rect.height()));
    return {rect.center().x() - side / 2, rect.center().y() - side / 2, side, side};
}

QRectF discBounds(const QRectF& face) {
    // The rim's 0.5 stroke reaches 0.25 past this edge and so stays within the square.
    return face.adjusted(1, 1, -1, -1);
}

QFont numeralFont(double r) {
    return TextStyles::system(0.19 * r, QFont::Medium);
}

// The shadow's blur radius and downward offset, as fractions of the face's radius.
constexpr double kShadowBlur = 0.04, kShadowOffset = 0.015, kShadowOpacity = 0.25;

// Device pixels the layer reaches beyond the face square for the shadow.
int shadowMargin(double deviceRadius) {
    // For a radius of 100, sigma is 2 and the shadow reaches 3 * 2 + 1.5 = 7.5 pixels; rounded up,
    // with 2 to spare, the margin is 10.
    const double sigma = kShadowBlur * deviceRadius / 2;
    return int(std::ceil(3 * sigma + kShadowOffset * deviceRadius)) + 2;
}

// Three box blurs whose widths sum to the variance of the gaussian.
std::vector<int> boxWidthsForGaussian(double sigma) {
    constexpr int n = 3;
    // A box of width w has the variance (w * w - 1) / 12, so this is the width that three equal
    // boxes would need. For sigma 2 it is about 4.12.
    const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int lower = int(std::floor(ideal));
    // Widths must be odd for a box to be centred on its pixel.
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    // Solves for how many boxes take the lower width so that the variances add up best. With sigma
    // 2, lower is 3 and m is -24 / -16 = 1.5, which rounds to 2 and gives the widths 3, 3 and 5.
    const double m = (12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4.0 * lower - 4);
    const int lowerCount = int(std::lround(m));
    std::vector<int> widths;
    for (int i = 0; i < n; ++i) widths.push_back(i < lowerCount ? lower : upper);
    return widths;
}

// One running-sum box pass along a row or column; outside the image counts as transparent.
void boxPass(const float* src, float* dst, int count, int stride, int radius) {
    const float scale = 1.0f / float(2 * radius + 1);
    float sum = 0;
    // The window around index 0 covers the indices 0 to radius. Each later step adds the value
    // entering ahead and drops the one leaving behind, so the cost does not depend on the radius.
    // With radius 1, the values 0, 3, 0 become 1, 1, 1. src and dst must not overlap, as values
    // behind the current index are still read.
    for (int i = 0; i <= radius && i < count; ++i) sum += src[i * stride];
    for (int i = 0; i < count; ++i) {
        dst[i * stride] = sum * scale;
        if (i + radius + 1 < count) sum += src[(i + radius + 1) * stride];
        if (i - radius >= 0) sum -= src[(i - radius) * stride];
    }
}

// Blurs the alpha of a black-only premultiplied image and scales it by `opacity`.
void blurShadow(QImage& image, double sigma, double opacity) {
    const int w = image.width(), h = image.height();
    std::vector<float> a(size_t(w) * h), b(a.size());
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = float(qAlpha(line[x]));
    }
    // Below half a pixel the blur is skipped, but the opacity still applies.
    if (sigma >= 0.5) {
        for (int width : boxWidthsForGaussian(sigma)) {
            const int radius = (width - 1) / 2;
            // A box of width 1 changes nothing, and skipping the whole pair of passes leaves the
            // data in a.
            if (radius == 0) continue;
            // Rows go from a to b and columns back from b to a, so the result is in a after each
            // box.
            for (int y = 0; y < h; ++y) boxPass(&a[size_t(y) * w], &b[size_t(y) * w], w, 1, radius);
            for (int x = 0; x < w; ++x) boxPass(&b[x], &a[x], h, w, radius);
        }
    }
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // A fully covered pixel goes from 255 to 64 at an opacity of 0.25.
            const int alpha = std::clamp(int(std::lround(a[size_t(y) * w + x] * opacity)), 0, 255);
            // Black stays 0 under premultiplication, so the alpha can be written without adjusting
            // the color channels.
            line[x] = qRgba(0, 0, 0, alpha);
        }
    }
}

// 1 to 12 in the locale's digits ("١" to "١٢" in Arabic), made once per locale.
const QStringList& faceNumerals() {
    thread_local QString locale;
    thread_local QStringList numerals;
    const QString current = SystemContext::current().localeName();
    if (numerals.isEmpty() || current != locale) {
        locale = current;
        numerals.clear();
        for (int n = 1; n <= 12; ++n) numerals << NumberFormatter::integer(locale, n);
    }
    return numerals;
}

// Disc, rim, ticks and numerals of a face whose square is (0, 0, side, side).
void drawStaticParts(QPainter& p, double side, bool day, const QFont& font) {
    const QRectF face(0, 0, side, side);
    const double r = side / 2;
    const QPointF c = face.center();
    const QColor ink = inkColor(day);

    fillEllipse(p, discBounds(face), faceColor(day));

    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(withOpacity(QColor(142, 142, 147), 0.35), 0.5));
    p.drawEllipse(discBounds(face));

    const QPen minor = strokePen(withOpacity(ink, 0.35), 0.011 * r);
    const QPen major = strokePen(withOpacity(ink, 0.85), 0.022 * r);
    for (int i = 0; i < 60; ++i) {
        const bool isMajor = i % 5 == 0;
        strokeRadius(p, c, (isMajor ? 0.84 : 0.88) * r, 0.93 * r, 6.0 * i, isMajor ? major : minor);
    }

    p.setFont(font);
    p.setPen(ink);
    for (int n = 1; n <= 12; ++n) {
        const QPointF at = polar(c, 0.67 * r, 30.0 * n);
        p.drawText(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), Qt::AlignCenter, faceNumerals()[n - 1]);
    }
}

// A stroke from ρ1 to ρ2 at 12 o'clock, as the outline the pen would fill, flattened for
// `scale` device pixels per point.
QPolygonF strokeOutline(double from, double to, double width, double scale) {
    QPainterPath line;
    // Up is negative y. A negative from starts below the centre, as the second hand does with its
    // tail.
    line.moveTo(0, -from);
    line.lineTo(0, -to);
    QPainterPathStroker stroker(strokePen(Qt::black, width));
    const QPainterPath outline = stroker.createStroke(line);
    // Curves are flattened at device size, so their segments suit the real pixels, and then scaled
    // back to points.
    return QTransform::fromScale(1 / scale, 1 / scale)
        .map(outline.toFillPolygon(QTransform::fromScale(scale, scale)));
}

QPolygonF discOutline(double radius, double scale) {
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), radius, radius);
    return QTransform::fromScale(1 / scale, 1 / scale)
        .map(disc.toFillPolygon(QTransform::fromScale(scale, scale)));
}

void fillShape(QPainter& p, const QTransform& base, QPointF c, double degrees, const QPolygonF& shape,
               const QColor& color) {
    // The leftmost factor acts first: turn around the origin, move to the centre, then apply the
    // painter's own transform. This replaces the world transform, so base must be the one from
    // before the first shape.
    p.setWorldTransform(QTransform().rotate(degrees) * QTransform::fromTranslate(c.x(), c.y()) * base);
    p.setBrush(color);
    // Winding fill keeps overlapping parts of an outline solid, where the odd-even rule could
    // leave holes.
    p.drawPolygon(shape, Qt::WindingFill);
}

}  // namespace

// The hands and discs around (0, 0) at 12 o'clock. Stroking the round caps and flattening their
// curves was most of what a face cost each second; only the rotation differs between seconds.
struct AnalogClockView::Hands {
    // Zero stands for not built yet; a face that gets painted has a positive radius.
    double r = 0, scale = 0;
    QPolygonF hourTail, hour, minuteTail, minute, hub, second, secondHub, cap;

    // Rebuilds the outlines inside kept when radius or scale differ, and otherwise returns them
    // untouched. The result refers to kept and lives no longer than it.
    static const Hands& of(double r, double scale, Hands& kept) {
        if (kept.r == r && kept.scale == scale) return kept;
        kept.r = r;
        kept.scale = scale;
        // The hour and minute hands are each a thin stem from the centre to 0.14 * r and a thicker
        // blade from there on.
        kept.hourTail = strokeOutline(0, 0.14 * r, 0.025 * r, scale);
        kept.hour = strokeOutline(0.14 * r, 0.5 * r, 0.07 * r, scale);
        kept.minuteTail = strokeOutline(0, 0.14 * r, 0.025 * r, scale);
        kept.minute = strokeOutline(0.14 * r, 0.82 * r, 0.055 * r, scale);
        kept.hub = discOutline(0.05 * r, scale);
        kept.second = strokeOutline(-0.16 * r, 0.88 * r, 0.018 * r, scale);
        kept.secondHub = discOutline(0.035 * r, scale);
        kept.cap = discOutline(0.014 * r, scale);
        return kept;
    }
};

namespace {

// Whether a stroke from ρ1 to ρ2 at θ, `width` wide, may touch a pixel of `dirty`: tested
// piece by piece, as a slanted hand's own box would take most of the face.
bool strokeTouches(const QRegion& dirty, QPointF c, double degrees, double from, double to, double width) {
    constexpr int kPieces = 3;
    const double step = (to - from) / kPieces;
    for (int i = 0; i < kPieces; ++i)
        if (dirty.intersects(pieceBox(c, from + i * step, from + (i + 1) * step, degrees, degrees, width)))
            return true;
    return false;
}

// With a `dirty` region (a tick's repaint), a hand that touches none of it is not drawn: the
// second hand sweeping past leaves the long minute and hour hands alone most of the time.
void drawMovingParts(QPainter& p, QPointF c, const AnalogClockView::Hands& hands, const HandAngles& angles,
                     bool showsSecondHand, bool day, const QRegion& dirty) {
    const double r = hands.r;
    const auto drawn = [&](double degrees, double from, double to, double width) {
        return dirty.isEmpty() || strokeTouches(dirty, c, degrees, from, to, width);
    };
    const QColor ink = inkColor(day);
    const QTransform base = p.worldTransform();
    p.setPen(Qt::NoPen);
    fillShape(p, base, c, angles.hour, hands.hourTail, ink);
    if (drawn(angles.hour, 0.14 * r, 0.5 * r, 0.07 * r)) fillShape(p, base, c, angles.hour, hands.hour, ink);
    fillShape(p, base, c, angles.minute, hands.minuteTail, ink);
    if (drawn(angles.minute, 0.14 * r, 0.82 * r, 0.055 * r))
        fillShape(p, base, c, angles.minute, hands.minute, ink);
    fillShape(p, base, c, 0, hands.hub, ink);
    if (showsSecondHand) {
        if (drawn(angles.second, -0.16 * r, 0.88 * r, 0.018 * r))
            fillShape(p, base, c, angles.second, hands.second, TextStyles::orange());
        fillShape(p, base, c, 0, hands.secondHub, TextStyles::orange());
    }
    fillShape(p, base, c, 0, hands.cap, faceColor(day));
    p.setWorldTransform(base);
}

// The unmoving parts at `scale` device pixels per point, the face's corner `margin` + `phase`
// pixels from the image's corner.
QPixmap renderLayer(double side, double scale, QPointF phase, int margin, bool day, const QFont& font) {
    // With a side of 200, scale 1, phase 0.5 and margin 10 the image is 201 + 20 = 221 pixels
    // wide.
    const int w = int(std::ceil(phase.x() + side * scale)) + 2 * margin;
    const int h = int(std::ceil(phase.y() + side * scale)) + 2 * margin;
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QTransform local = QTransform::fromScale(scale, scale) *
                             QTransform::fromTranslate(margin + phase.x(), margin + phase.y());
    const double r = side / 2;
    {
        // The inner block ends this painter before blurShadow reads and rewrites the pixels.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(local);
        // Only the alpha of this disc matters; the blur turns it into the shadow, over which the
        // face is then drawn.
        fillEllipse(p, discBounds(QRectF(0, 0, side, side)).translated(0, kShadowOffset * r), Qt::black);
    }
    // A blur radius spans two standard deviations.
    blurShadow(image, kShadowBlur * r * scale / 2, kShadowOpacity);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.setTransform(local);
        drawStaticParts(p, side, day, font);
    }
    return QPixmap::fromImage(std::move(image));
}

// Speaks the time only when asked: formatting it for every face cost a start milliseconds.
class SpokenClock : public QAccessibleWidget {
public:
    explicit SpokenClock(AnalogClockView* view) : QAccessibleWidget(view) {}

    QString text(QAccessible::Text t) const override {
        // A name set explicitly on the widget wins over the time, and other kinds of text keep
        // their default.
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        return static_cast<const AnalogClockView*>(widget())->spokenTime();
    }
};

QAccessibleInterface* spokenClockFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(AnalogClockView::staticMetaObject.className()) && object->isWidgetType())
        return new SpokenClock(static_cast<AnalogClockView*>(object));
    // Null tells Qt that this factory does not serve the object.
    return nullptr;
}

}  // namespace

AnalogClockView::AnalogClockView(QWidget* parent)
    : QWidget(parent), zone_(TimeZoneDatabase::fixedOffsetZone(0)), hands_(std::make_unique<Hands>()) {
    // A static local is initialized once, so the factory is installed with the first view and not
    // again for later ones.
    static const bool spoken = (QAccessible::installFactory(spokenClockFactory), true);
    (void)spoken;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Defined here because unique_ptr needs the complete Hands type to delete it, and the header only
// declares it.
AnalogClockView::~AnalogClockView() = default;

void AnalogClockView::setDate(Instant date) {
    setClock(date, zone_, showsSecondHand_);
}

void AnalogClockView::setTimeZone(const TimeZone& zone) {
    setClock(date_, zone, showsSecondHand_);
}

void AnalogClockView::setShowsSecondHand(bool shows) {
    setClock(date_, zone_, shows);
}

void AnalogClockView::setClock(Instant date, const TimeZone& zone, bool showsSecondHand) {
    const bool sameMinute = std::floor(date / 60) == std::floor(date_ / 60) && zone == zone_;
    setClock(date, zone, showsSecondHand, ClockTexts::handAngles(date, zone),
             ClockTexts::isDaytime(date, zone),
             sameMinute && !spokenTime_.isEmpty()
                 ? spokenTime_
                 : ClockTexts::clockTimeText(date, zone, SystemContext::current().localeName()).time);
}

void AnalogClockView::setClock(Instant date, const TimeZone& zone, bool showsSecondHand,
                               const HandAngles& hands, bool isDaytime, const QString& spokenTime) {
    HandAngles angles = hands;
    if (!showsSecondHand) angles.second = 0;
    const bool faceChanged = isDaytime != day_ || showsSecondHand != showsSecondHand_;
    const bool handsMoved = angles != angles_;
    const bool spokenChanged = spokenTime != spokenTime_;
    const HandAngles before = angles_;
    date_ = date;
    zone_ = zone;
    showsSecondHand_ = showsSecondHand;
    angles_ = angles;
    day_ = isDaytime;
    spokenTime_ = spokenTime;
    if (spokenChanged && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (faceChanged)
        update();
    else if (handsMoved)
        update(handsRegion(before, angles, showsSecondHand));
}

QRegion AnalogClockView::handsRegion(const HandAngles& from, const HandAngles& to,
                                     bool showsSecondHand) const {
    const QRectF face = faceSquare(contentsRect());
    const double r = face.width() / 2;
    const QPointF c = face.center();
    // Each hand as a few short pieces, each piece's box taking both its places, so that a
    // slanted hand asks for a thin band of a few rectangles rather than the box around it:
    // every rectangle more costs the repaint machinery more than the pixels it spares.
    struct Stroke {
        double before, after, from, to, width;
        int pieces;
    };
    QVarLengthArray<Stroke, 4> strokes{{from.hour, to.hour, 0, 0.5 * r, 0.07 * r, 2},
                                       {from.minute, to.minute, 0, 0.82 * r, 0.055 * r, 3},
                                       {0, 0, 0, 0, 0.1 * r, 1}};  // the hub
    if (showsSecondHand) strokes.append({from.second, to.second, -0.16 * r, 0.88 * r, 0.07 * r, 4});
    QRegion region;
    for (const Stroke& s : strokes) {
        const double step = (s.to - s.from) / s.pieces;
        for (int i = 0; i < s.pieces; ++i)
            region += pieceBox(c, s.from + i * step, s.from + (i + 1) * step, s.before, s.after, s.width);
    }
    return region;
}

QString AnalogClockView::spokenTime() const {
    return spokenTime_;
}

QSize AnalogClockView::sizeHint() const {
    return {200, 200};
}

void AnalogClockView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintWithLayer(painter, contentsRect(), angles_, day_, showsSecondHand_, layer_, layerKey_, *hands_,
                   event->region());
}

void AnalogClockView::paintFace(QPainter& painter, const QRectF& rect) {
    paintWithLayer(painter, rect, angles_, day_, showsSecondHand_, layer_, layerKey_, *hands_);
}

void AnalogClockView::paint(QPainter& painter, const QRectF& rect, Instant date, const TimeZone& zone,
                            bool showsSecondHand) {
    QPixmap layer;
    LayerKey key;
    Hands hands;
    HandAngles angles = ClockTexts::handAngles(date, zone);
    if (!showsSecondHand) angles.second = 0;
    paintWithLayer(painter, rect, angles, ClockTexts::isDaytime(date, zone), showsSecondHand, layer, key,
                   hands);
}

void AnalogClockView::paintWithLayer(QPainter& painter, const QRectF& rect, const HandAngles& angles,
                                     bool day, bool showsSecondHand, QPixmap& layer, LayerKey& key,
                                     Hands& hands, const QRegion& dirty) {
    const QRectF face = faceSquare(rect);
    if (face.isEmpty()) return;
    const double r = face.width() / 2;
    const QFont font = numeralFont(r);

    // Under a plain scale the layer lands on whole device pixels and is copied, not resampled.
    const QTransform device = painter.deviceTransform();
    const bool aligned =
        device.type() <= QTransform::TxScale && device.m11() > 0 && qFuzzyCompare(device.m11(), device.m22());
    const double scale = aligned ? device.m11() : std::sqrt(std::abs(device.determinant()));
    QPointF corner, phase;
    if (aligned) {
        const QPointF deviceCorner = device.map(face.topLeft());
        corner = QPointF(std::floor(deviceCorner.x()), std::floor(deviceCorner.y()));
        phase = deviceCorner - corner;
    }
    const int margin = shadowMargin(r * scale);
    // The numerals' digits are part of what the layer shows.
    const QString look = font.key() + u'|' + faceNumerals().last();
    const LayerKey wanted{face.width(), scale, phase.x(), phase.y(), day, look};
    if (layer.isNull() || key != wanted) {
        // Faces of one size share their layer (one for day, one for night): a window of eight
        // clocks draws two at start instead of eight.
        const QString shared = QStringLiteral("horlune-face:%1:%2:%3:%4:%5:%6")
                                   .arg(face.width(), 0, 'g', 17)
                                   .arg(scale, 0, 'g', 17)
                                   .arg(phase.x(), 0, 'g', 17)
                                   .arg(phase.y(), 0, 'g', 17)
                                   .arg(int(day))
                                   .arg(look);
        if (!QPixmapCache::find(shared, &layer)) {
            layer = renderLayer(face.width(), scale, phase, margin, day, font);
            QPixmapCache::insert(shared, layer);
        }
        key = wanted;
    }

    painter.save();
    if (aligned) {
        const QTransform toDevice = QTransform::fromTranslate(corner.x() - margin, corner.y() - margin);
        painter.setWorldTransform(toDevice * device.inverted() * painter.worldTransform());
        painter.drawPixmap(QPointF(0, 0), layer);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double m = margin / scale;
        painter.drawPixmap(QRectF(face.topLeft() - QPointF(m, m), QSizeF(layer.size()) / scale), layer,
                           QRectF(layer.rect()));
    }
    painter.restore();

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawMovingParts(painter, face.center(), Hands::of(r, scale, hands), angles, showsSecondHand, day, dirty);
    painter.restore();
}

}  // namespace horlune
