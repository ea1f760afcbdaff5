#include "AnalogClockCard.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "clocks/AnalogClockView.h"
#include "ui/TextStyles.h"

namespace horlune {

namespace {
// Room between the face and its frame, where the reference ring and the shadow go.
constexpr int kFaceInset = 4;
// The grid column is this much wider than the face's frame.
constexpr int kColumnPadding = 8;
// Smaller than kFaceInset, so 1.5 points stay free between the ring and the face's square.
constexpr double kRingWidth = 2.5;

QLabel* centredLabel(const QFont& font, const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    // The card's width decides; long texts are elided rather than widening the column.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}

// A line too long for the column (a relation in German or French beside small faces) goes on
// to a second one instead of being cut off; the grid keeps room under each face for that.
void fitToWidth(QLabel* label, int width) {
    const bool oneLine = label->fontMetrics().horizontalAdvance(label->text()) <= width;
    // Each call repaints the label: only when the answer changes, as a tick's texts rarely do.
    if (label->wordWrap() == oneLine) label->setWordWrap(!oneLine);
    label->setFixedHeight(oneLine ? label->sizeHint().height() : label->heightForWidth(width));
}
}  // namespace

AnalogClockCard::AnalogClockCard(const CityClock& clock, double clockSize, QWidget* parent)
    : ClickableClock(clock, parent),
      face_(new AnalogClockView(this)),
      name_(centredLabel(TextStyles::headline(), QStringLiteral("name"), this)),
      date_(centredLabel(TextStyles::subheadline(), QStringLiteral("date"), this)),
      relation_(centredLabel(TextStyles::subheadline(), QStringLiteral("relation"), this)) {
    face_->setContentsMargins(kFaceInset, kFaceInset, kFaceInset, kFaceInset);
    setFace();

    auto* labels = new QVBoxLayout;
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(2);
    labels->addWidget(name_);
    labels->addWidget(date_);
    labels->addWidget(relation_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(face_, 0, Qt::AlignHCenter);
    column->addLayout(labels);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    setClockSize(clockSize);
    updateTexts();
    updateColors();
}

void AnalogClockCard::clockChanged(const CityClock& before) {
    // Within a minute only the hands move.
    const ClockReading& r = clock().reading;
    setFace();
    if (r.date != before.reading.date || r.relation != before.reading.relation) updateTexts();
    if (clock().displayName() != before.displayName()) updateName();
    if (clock().isReference != before.isReference) {
        updateColors();
        update();
    }
}

void AnalogClockCard::setClockSize(double clockSize) {
    if (clockSize == clockSize_) return;
    clockSize_ = clockSize;
    // The face and the text width share this rounding: 183.6 gives a side of 184 and a card 192
    // wide.
    const int side = qRound(clockSize);
    face_->setFixedSize(side, side);
    setFixedWidth(side + kColumnPadding);
    updateName();
    fitToWidth(date_, side + kColumnPadding);
    fitToWidth(relation_, side + kColumnPadding);
}

void AnalogClockCard::setFace() {
    const ClockReading& r = clock().reading;
    face_->setClock(clock().date, clock().timeZone(), !clock().isConverting, r.hands, r.isDaytime,
                    r.time.time);
}

void AnalogClockCard::updateTexts() {
    setTextIfChanged(date_, clock().reading.date);
    setTextIfChanged(relation_, clock().reading.relation);
    fitToWidth(date_, qRound(clockSize_) + kColumnPadding);
    fitToWidth(relation_, qRound(clockSize_) + kColumnPadding);
}

void AnalogClockCard::updateName() {
    const QString full = clock().displayName();
    const int width = qRound(clockSize_) + kColumnPadding;
    // A long name takes another line rather than losing its end ("Ho Chi Minh City", lines
    // break after a hyphen too: "Ho-Chi-Minh-Stadt"); only a piece longer than a line is cut.
    const QFontMetrics metrics = name_->fontMetrics();
    QStringList words = full.split(u' ');
    for (QString& word : words) {
        const QStringList pieces = word.split(u'-');
        const bool fits = std::all_of(pieces.begin(), pieces.end(), [&](const QString& piece) {
            return metrics.horizontalAdvance(piece + u'-') <= width;
        });
        if (!fits) word = metrics.elidedText(word, Qt::ElideRight, width);
    }
    const QString shown = words.join(u' ');
    setTextIfChanged(name_, shown);
    fitToWidth(name_, width);
    name_->setToolTip(shown == full ? QString() : full);
}

void AnalogClockCard::updateColors() {
    const QColor secondary = TextStyles::secondary(palette());
    TextStyles::setTextColor(date_, secondary);
    TextStyles::setTextColor(relation_, clock().isReference ? TextStyles::orange() : secondary);
}

void AnalogClockCard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The labels hold a WindowText color of their own, which a new palette on the card does not
    // replace.
    if (event->type() == QEvent::PaletteChange) updateColors();
    // Advances and line heights depend on the font, so the name is elided and the other two lines
    // are fitted again.
    if (event->type() == QEvent::FontChange) {
        updateName();
        fitToWidth(date_, qRound(clockSize_) + kColumnPadding);
        fitToWidth(relation_, qRound(clockSize_) + kColumnPadding);
    }
}

void AnalogClockCard::paintEvent(QPaintEvent*) {
    if (!clock().isReference) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(TextStyles::orange(), kRingWidth));
    p.setBrush(Qt::NoBrush);
    const double half = kRingWidth / 2;
    p.drawEllipse(QRectF(face_->geometry()).adjusted(half, half, -half, -half));
}

}  // namespace horlune
