#include "PlannerRow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/TextStyles.h"

namespace horlune {
namespace {

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

}  // namespace

// What fits a narrow cell: "5:00" -> "5", "10:30" -> "10½", "10:45" -> "10¾", so that two
// different times never read alike; other minutes keep the whole time.
QString PlannerRow::compactTime(const QString& time) {
    qsizetype n = 0;
    while (n < time.size() && time[n].isDigit()) ++n;
    qsizetype m = n + 1;
    while (m < time.size() && !time[m].isDigit()) ++m;
    const QString minutes = time.mid(m, 2);
    if (minutes.size() < 2 || minutes[0].digitValue() < 0 || minutes[1].digitValue() < 0) return time.left(n);
    switch (minutes[0].digitValue() * 10 + minutes[1].digitValue()) {
        case 0:
            return time.left(n);
        case 15:
            return time.left(n) + u'\u00bc';
        case 30:
            return time.left(n) + u'\u00bd';
        case 45:
            return time.left(n) + u'\u00be';
        default:
            return time;
    }
}

PlannerRow::PlannerRow(const CityClock& clock, QWidget* parent) : QWidget(parent), clock_(clock) {
    // Mouse events pass through to the widget behind, so the row needs no mouse handling of its
    // own.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    updateTexts();
}

bool PlannerRow::mirrored() {
    return QGuiApplication::isRightToLeft();
}

QRectF PlannerRow::stripRect(const QRect& row) {
    const int name = nameWidth(row.width());
    const int width = std::max(0, row.width() - name - 12);
    // Right to left the names stand on the right and the day runs leftwards from them.
    return QRectF(mirrored() ? row.left() + 12 : row.left() + name, row.top(), width, row.height());
}

qreal PlannerRow::xOf(const QRectF& strip, const PlannerDay& day, Instant t) {
    const double length = day.end() - day.start();
    const double fraction = length <= 0 ? 0 : std::clamp((t - day.start()) / length, 0.0, 1.0);
    return mirrored() ? strip.right() - strip.width() * fraction : strip.left() + strip.width() * fraction;
}

QRectF PlannerRow::between(qreal x0, qreal x1, qreal top, qreal height) {
    return QRectF(std::min(x0, x1), top, std::abs(x1 - x0), height);
}

qreal PlannerRow::nowLineX(const QRectF& strip, const PlannerDay& day, Instant t, qreal dpr) {
    // Snaps to a whole device pixel: at a ratio of 2, x = 100.3 becomes round(200.6) / 2 = 100.5.
    return std::round(xOf(strip, day, t) * dpr) / dpr;
}

QColor PlannerRow::shadeColor(WorkingTime::Shade shade, bool dark) {
    switch (shade) {
        case WorkingTime::Shade::working:
            return dark ? QColor(0x2e, 0x6b, 0x45) : QColor(0xbd, 0xe5, 0xc3);
        case WorkingTime::Shade::waking:
            return dark ? QColor(0x3a, 0x45, 0x5c) : QColor(0xe1, 0xe8, 0xf2);
        // Night takes the return below the switch, which also gives the function a value on every
        // path.
        case WorkingTime::Shade::night:
            break;
    }
    return dark ? QColor(0x1b, 0x20, 0x2c) : QColor(0x4a, 0x55, 0x72);
}

void PlannerRow::setDay(std::shared_ptr<const PlannerDay> day, int index) {
    // The pointers are compared and not the contents, so a new day object with equal cells still
    // causes a redraw.
    if (day == day_ && index == index_) return;
    day_ = std::move(day);
    index_ = index;
    stripValid_ = false;
    // The spoken text names the shade at the clock's instant, and that is looked up in the day.
    updateTexts();
    update();
}

QRect PlannerRow::setClock(const CityClock& clock) {
    if (clock == clock_) return {};
    const bool sameName =
        clock.displayName() == clock_.displayName() && clock.isReference == clock_.isReference;
    if (!sameName) nameLineValid_ = false;
    clock_ = clock;
    const QString when = when_;
    updateTexts();
    if (!sameName) return nameColumn();
    // A clock set again within its minute (the wall clock was set, a tick came early) shows
    // the same text: nothing to repaint.
    return when_ != when ? whenRect() : QRect();
}

QRegion PlannerRow::spanChange(const QRectF& strip, const PlannerDay& day,
                               const std::optional<PlannerDay::Cell>& before,
                               const std::optional<PlannerDay::Cell>& after, int top, int bottom,
                               int margin) {
    if (before == after) return {};
    const auto columns = [&](Instant a, Instant b) {
        return between(xOf(strip, day, a), xOf(strip, day, b), top, bottom - top)
            .toAlignedRect()
            .adjusted(-margin, 0, margin, 0);
    };
    if (!before || !after) {
        const PlannerDay::Cell& span = before ? *before : *after;
        return QRegion(columns(span.start, span.end));
    }
    // A jump (a typed time, another day's hour): the two spans, not the day between them.
    if (before->end < after->start || after->end < before->start)
        return QRegion(columns(before->start, before->end)) + columns(after->start, after->end);
    QRegion changed;
    if (before->start != after->start) changed += columns(before->start, after->start);
    if (before->end != after->end) changed += columns(before->end, after->end);
    return changed;
}

void PlannerRow::setMarks(std::optional<PlannerDay::Cell> selection, std::optional<Instant> now) {
    // The current time's line is repainted by the planner, one band through all rows.
    now_ = now;
    if (selection == selection_) return;
    if (!day_) {
        selection_ = selection;
        return update();
    }
    const QRectF strip = stripRect(rect());
    const int top = int(strip.top()), bottom = int(std::ceil(strip.bottom())) + 1;
    // Converting, the strip is kept as an image: a typed digit or a drag step repaints whole
    // hours at typing speed. Live, only the minute's line moves over it, and no image is held.
    if (selection.has_value() != selection_.has_value()) {
        if (!selection) image_ = QPixmap();
        update(imageArea());
    } else {
        update(spanChange(strip, *day_, selection_, selection, top, bottom, 3));
    }
    selection_ = selection;
}

std::optional<WorkingTime::Shade> PlannerRow::shadeAt(Instant t) const {
    if (!day_ || index_ < 0 || index_ >= day_->rows().size() || t < day_->start() || t >= day_->end())
        return std::nullopt;
    return day_->shadeAt(index_, t);
}

void PlannerRow::updateTexts() {
    const ClockReading& r = clock_.reading;
    const QString when = r.timeWithDayPeriod() + QStringLiteral("  ") + r.date;
    if (when != when_) {
        when_ = when;
        whenLineValid_ = false;
    }
    //: a planner row spoken: city, time, weekday, as "Tokyo, 11:00 PM Thursday"
    QString spoken = tr("%1, %2 %3").arg(clock_.displayName(), r.timeWithDayPeriod(), r.weekday);
    if (const auto shade = shadeAt(clock_.date)) {
        QString word;
        switch (*shade) {
            case WorkingTime::Shade::working:
                word = tr("working hours");
                break;
            case WorkingTime::Shade::waking:
                word = tr("waking hours");
                break;
            case WorkingTime::Shade::night:
                word = tr("night");
                break;
        }
        //: a planner row spoken, then how its hour is shaded: "Tokyo, 11:00 PM Thursday, night"
        spoken = tr("%1, %2", "row and shading").arg(spoken, word);
    }
    if (accessibleName() != spoken) setAccessibleName(spoken);
}

void PlannerRow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        // The pixmap holds both colours and fonts, so either change makes it stale; the two text
        // lines are laid out for a particular font.
        stripValid_ = nameLineValid_ = whenLineValid_ = false;
        update();
    }
}

void PlannerRow::layOutStrip() {
    const QRectF strip = stripRect(rect());
    stripRowSize_ = size();
    stripScale_ = devicePixelRatioF();
    stripValid_ = true;
    ++stripLayouts_;
    cells_.clear();
    turns_.clear();
    if (!day_ || index_ < 0 || index_ >= day_->rows().size()) return;

    const bool dark = isDark(palette());
    const PlannerDay::Row& row = day_->rows()[index_];
    timeFont_ = TextStyles::withMonospacedDigits(TextStyles::caption());
    smallFont_ = TextStyles::caption2();
    const QFontMetricsF timeMetrics(timeFont_), smallMetrics(smallFont_);
    const qreal top = strip.top() + kCellInset, bottom = strip.bottom() - kCellInset;
    const qreal twoLines = timeMetrics.height() + smallMetrics.height();
    const bool roomForSecondLine = bottom - top >= twoLines + 4;
    // Where the times are: the current time's line leaves them to be read.
    const qreal textTop = roomForSecondLine ? top + (bottom - top - twoLines) / 2 : top;
    textBand_ = {textTop, textTop + (roomForSecondLine ? timeMetrics.height() : bottom - top)};
    // Where drawing centres it in its box, with room for the glyphs' overhang.
    const auto centred = [](const QString& text, const QRectF& box, qreal width, const QFontMetricsF& metrics,
                            QColor color, bool small) {
        const QPointF c = box.center();
        const qreal h = metrics.height();
        const QRectF ink = QRectF(c.x() - width / 2, c.y() - h / 2, width, h).adjusted(-3, -1, 3, 1);
        return Text{text, box, ink, color, small, Qt::AlignCenter};
    };

    std::optional<QString> lastPeriod;
    cells_.reserve(day_->cells().size());
    for (qsizetype i = 0; i < day_->cells().size(); ++i) {
        const PlannerDay::Cell& cell = day_->cells()[i];
        const PlannerDay::Reading& r = row.readings[i];
        const QRectF span =
            between(xOf(strip, *day_, cell.start), xOf(strip, *day_, cell.end), top, bottom - top);
        Cell out;
        out.box = QRectF(span.left() + 0.5, top, std::max<qreal>(0, span.width() - 1), bottom - top);
        out.base = shadeColor(WorkingTime::Shade::night, dark);
        // The parts of the hour awake and at work, where a city's hours start off the hour; a
        // part that fills the hour is the cell's own colour.
        QPainterPath rounded;
        for (const auto& [spans, shade] : {std::pair{&row.waking, WorkingTime::Shade::waking},
                                           std::pair{&row.working, WorkingTime::Shade::working}}) {
            for (const PlannerDay::Span& part : *spans) {
                if (part.to <= cell.start || part.from >= cell.end) continue;
                if (part.from <= cell.start && part.to >= cell.end) {
                    out.base = shadeColor(shade, dark);
                    out.shades.clear();
                    continue;
                }
                if (rounded.isEmpty()) rounded.addRoundedRect(out.box, 2, 2);
                const qreal a = xOf(strip, *day_, std::max(part.from, cell.start));
                const qreal b = xOf(strip, *day_, std::min(part.to, cell.end));
                QPainterPath piece;
                piece.addRect(between(a, b, top, bottom - top));
                out.shades.append({rounded.intersected(piece), shadeColor(shade, dark)});
            }
        }

        const QColor fill = shadeColor(r.shade, dark);
        const QColor ink = fill.lightness() < 128 ? QColor(0xf2, 0xf4, 0xf8) : QColor(0x1c, 0x22, 0x30);
        QColor faint = ink;
        faint.setAlphaF(0.7);
        const QRectF timeBox(out.box.left(), textTop, out.box.width(),
                             roomForSecondLine ? timeMetrics.height() : bottom - top);
        // The whole time where it fits, else its hour, else the hour a size smaller.
        QString text = r.time;
        qreal width = timeMetrics.horizontalAdvance(text);
        if (width > out.box.width() - 2) {
            text = compactTime(r.time);
            width = timeMetrics.horizontalAdvance(text);
        }
        const bool small = width > out.box.width() - 1;
        if (small) width = smallMetrics.horizontalAdvance(text);
        if (width <= out.box.width())
            out.texts.append(centred(text, timeBox, width, small ? smallMetrics : timeMetrics, ink, small));
        const qreal periodWidth = roomForSecondLine && !r.newDate && r.dayPeriod && r.dayPeriod != lastPeriod
                                      ? smallMetrics.horizontalAdvance(*r.dayPeriod)
                                      : std::numeric_limits<qreal>::max();
        if (periodWidth <= out.box.width()) {
            const QRectF periodBox(out.box.left(), timeBox.bottom(), out.box.width(), smallMetrics.height());
            out.texts.append(centred(*r.dayPeriod, periodBox, periodWidth, smallMetrics, faint, true));
        }
        lastPeriod = r.dayPeriod;
        cells_.append(std::move(out));
    }
    // Where the city's date turns: a mark at the cell's edge and the new date beside it, over
    // the cells that follow.
    for (qsizetype i = 0; i < day_->cells().size(); ++i) {
        const PlannerDay::Reading& r = row.readings[i];
        if (!r.newDate) continue;
        DateTurn turn;
        turn.x = xOf(strip, *day_, day_->cells()[i].start);
        const qreal x = turn.x;
        // Over the cells that follow, which lie leftwards right to left.
        const qreal room = mirrored() ? x - 2 - strip.left() : strip.right() - x - 2;
        const qreal w = std::min(smallMetrics.horizontalAdvance(*r.newDate) + 6, room);
        const QRectF label(mirrored() ? x - 2 - w : x + 2, bottom - smallMetrics.height() - 1, w,
                           smallMetrics.height());
        if (roomForSecondLine && label.width() >= 12) {
            turn.label = label;
            turn.under = shadeColor(r.shade, dark);
            // Cut to the label, which it cannot leave.
            turn.date =
                Text{smallMetrics.elidedText(*r.newDate, Qt::ElideRight, label.width() - 3),
                     label.adjusted(3, 0, -3, 0),
                     label.adjusted(-2, -1, 2, 1),
                     turn.under.lightness() < 128 ? QColor(0xf2, 0xf4, 0xf8) : QColor(0x1c, 0x22, 0x30),
                     true,
                     Qt::AlignLeading | Qt::AlignVCenter};
        }
        turns_.append(std::move(turn));
    }
}

void PlannerRow::paintStrip(QPainter& p, const QRectF& area) {
    const auto draw = [&](const Text& t) {
        if (!t.ink.intersects(area)) return;
        p.setPen(t.color);
        p.setFont(t.small ? smallFont_ : timeFont_);
        p.drawText(t.box, int(t.alignment), t.text);
    };
    for (const Cell& cell : cells_) {
        // A cell's rounded edge is smoothed into the pixel beside it.
        if (!cell.box.adjusted(-1, -1, 1, 1).intersects(area)) continue;
        ++cellsPainted_;
        p.setPen(Qt::NoPen);
        p.setBrush(cell.base);
        // Away from its rounded ends a cell is a plain band of whole pixels: a narrow repaint
        // (the minute's line, a drag step's edge) fills it without smoothing an outline.
        if (area.left() >= cell.box.left() + 3 && area.right() <= cell.box.right() - 3)
            p.fillRect(QRectF(area.left(), cell.box.top(), area.width(), cell.box.height()), cell.base);
        else
            p.drawRoundedRect(cell.box, 2, 2);
        for (const Fill& f : cell.shades) {
            p.setBrush(f.color);
            p.drawPath(f.path);
        }
        for (const Text& t : cell.texts) draw(t);
    }
    const QRectF strip = stripRect(rect());
    for (const DateTurn& turn : turns_) {
        if (QRectF(turn.x - 2, strip.top(), 4, strip.height()).intersects(area)) {
            p.setPen(QPen(palette().color(QPalette::WindowText), 2));
            p.drawLine(QPointF(turn.x, strip.top() + 1), QPointF(turn.x, strip.bottom() - 1));
        }
        if (!turn.label || !turn.label->adjusted(-1, -1, 1, 1).intersects(area)) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(turn.under);
        p.drawRoundedRect(*turn.label, 2, 2);
        draw(*turn.date);
    }
}

QRect PlannerRow::imageArea() const {
    // The strip's own columns, the date's mark at its edges included: the name column would
    // be a fifth of the image, empty.
    return stripRect(rect()).toAlignedRect().adjusted(-2, 0, 2, 0) & rect();
}

void PlannerRow::drawImage() {
    const qreal dpr = devicePixelRatioF();
    imageArea_ = imageArea();
    image_ = QPixmap(imageArea_.size() * dpr);
    image_.setDevicePixelRatio(dpr);
    image_.fill(Qt::transparent);
    QPainter p(&image_);
    p.translate(-imageArea_.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    paintStrip(p, imageArea_);
}

void PlannerRow::paintEvent(QPaintEvent* event) {
    if (!stripValid_ || stripRowSize_ != size() || !qFuzzyCompare(stripScale_, devicePixelRatioF())) {
        layOutStrip();
        image_ = QPixmap();
    }
    QPainter p(this);
    const QRect exposed = event->rect();
    p.setRenderHint(QPainter::Antialiasing);
    cellsPainted_ = 0;
    if (selection_ && image_.isNull()) drawImage();
    const QRect area = imageArea();
    // A rectangle at a time: under a clip of one rectangle the raster engine copies the image,
    // where a clip of several (a minute's time and line) has it blend through its thread pool
    // when scaled. Without the image each draws only what lies in it: a minute's line
    // touches a cell or two of a row.
    const qreal dpr = image_.devicePixelRatio();
    for (const QRect& exposedPart : event->region()) {
        const QRect part = exposedPart & area;
        if (part.isEmpty()) continue;
        p.setClipRect(part);
        if (image_.isNull()) {
            paintStrip(p, part);
            continue;
        }
        const QPoint at = part.topLeft() - imageArea_.topLeft();
        p.drawPixmap(
            part, image_,
            QRectF(at.x() * dpr, at.y() * dpr, part.width() * dpr, part.height() * dpr).toAlignedRect());
    }
    p.setClipping(false);
    // The name column is left alone when only the strip is exposed (the minute's line, a
    // drag step).
    if (exposed.intersects(nameColumn())) paintName(p);

    if (!day_) return;
    const QRectF strip = stripRect(rect());
    if (selection_) {
        const qreal x0 = xOf(strip, *day_, selection_->start), x1 = xOf(strip, *day_, selection_->end);
        QColor fill = TextStyles::orange();
        fill.setAlphaF(0.28);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRect(between(x0, x1, strip.top(), strip.height()));
        p.setPen(QPen(TextStyles::orange(), 2));
        p.drawLine(QPointF(x0, strip.top()), QPointF(x0, strip.bottom()));
        p.drawLine(QPointF(x1, strip.top()), QPointF(x1, strip.bottom()));
    }
    if (now_) {
        const qreal x = nowLineX(strip, *day_, *now_, p.device()->devicePixelRatioF());
        p.setPen(QPen(QColor(0xe5, 0x3e, 0x3e), 1.5));
        // Above and below the times, not through their digits.
        p.drawLine(QPointF(x, strip.top()), QPointF(x, textBand_.first - 1));
        p.drawLine(QPointF(x, textBand_.second + 1), QPointF(x, strip.bottom()));
    }
}

QRect PlannerRow::whenRect() const {
    const int nameHeight =
        QFontMetrics(clock_.isReference ? TextStyles::headline() : TextStyles::body()).height();
    const int whenHeight = QFontMetrics(TextStyles::withMonospacedDigits(TextStyles::caption())).height();
    const int w = nameWidth(width()) - 16;
    return QRect(mirrored() ? width() - 12 - w : 12, (height() - nameHeight - whenHeight) / 2 + nameHeight, w,
                 whenHeight);
}

QRect PlannerRow::nameColumn() const {
    const int w = nameWidth(width());
    return QRect(mirrored() ? width() - w : 0, 0, w, height());
}

// The name, and the local time and date at the selected instant.
void PlannerRow::paintName(QPainter& p) {
    const QFont nameFont = clock_.isReference ? TextStyles::headline() : TextStyles::body();
    const QFont whenFont = TextStyles::withMonospacedDigits(TextStyles::caption());
    const QFontMetrics nameMetrics(nameFont), whenMetrics(whenFont);
    const int textWidth = nameWidth(width()) - 16;
    if (textWidth != linesWidth_) nameLineValid_ = whenLineValid_ = false;
    linesWidth_ = textWidth;
    // Laid out for the scale it is drawn at, or drawing lays it out again.
    const qreal dpr = p.device()->devicePixelRatioF();
    const QTransform scale = QTransform::fromScale(dpr, dpr);
    const auto layOut = [textWidth, &scale](QStaticText& line, const QFontMetrics& metrics, const QFont& font,
                                            const QString& text) {
        line.setTextFormat(Qt::PlainText);
        line.setText(text);
        line.prepare(scale, font);
        // Shaped once more only when it has to be cut.
        if (line.size().width() <= textWidth) return;
        line.setText(metrics.elidedText(text, Qt::ElideRight, textWidth));
        line.prepare(scale, font);
    };
    if (!nameLineValid_) layOut(nameLine_, nameMetrics, nameFont, clock_.displayName());
    if (!whenLineValid_) layOut(whenLine_, whenMetrics, whenFont, when_);
    nameLineValid_ = whenLineValid_ = true;

    const int y = (height() - nameMetrics.height() - whenMetrics.height()) / 2;
    p.setFont(nameFont);
    p.setPen(clock_.isReference ? TextStyles::orange() : palette().color(QPalette::WindowText));
    // From the name column's leading edge.
    const auto x = [this](const QStaticText& line) {
        return mirrored() ? width() - 12 - int(std::ceil(line.size().width())) : 12;
    };
    p.drawStaticText(x(nameLine_), y, nameLine_);
    p.setFont(whenFont);
    p.setPen(TextStyles::secondary(palette()));
    p.drawStaticText(x(whenLine_), y + nameMetrics.height(), whenLine_);
}

}  // namespace horlune
