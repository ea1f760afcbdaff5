/*
 * Measures and paints the rows of the picker's list, taking what it shows from the model's roles
 * and keeping only the indicator's step itself. Both entry points read a row's kind first:
 * sizeHint turns it into a height, and paint hands the row to the matching painter. The two must
 * agree on fonts and gaps, since paint centres its text in the height that sizeHint asked for.
 * Storing a new spinner step repaints nothing; the row shows it at its next paint.
 */
#include "CityResultRow.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "CityResultsModel.h"
#include "ui/TextStyles.h"

namespace horlune {
namespace {

using Kind = CityResultsModel::Kind;

// A row without a value for this role reads as 0, which is the section kind.
Kind kindOf(const QModelIndex& index) {
    return Kind(index.data(CityResultsModel::kindRole).toInt());
}

constexpr int kSpinnerSize = 14;
constexpr int kSpinnerGap = 8;
constexpr int kLineGap = 1;

// Titles and the searching row are not clickable, yet read as active text, not greyed out.
QColor activeSecondary(QPalette palette) {
    // The palette came in by value, so switching its group leaves the view's option untouched.
    palette.setCurrentColorGroup(QPalette::Active);
    return TextStyles::secondary(palette);
}

QFont sectionFont() {
    QFont f = TextStyles::subheadline();
    f.setWeight(QFont::DemiBold);
    return f;
}

}  // namespace

QSize CityResultRow::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = option.rect.width();
    switch (kindOf(index)) {
        case Kind::section:
            return {width, QFontMetrics(sectionFont()).height() + 14};
        case Kind::searching:
            return {width, std::max(kSpinnerSize, QFontMetrics(TextStyles::body()).height()) + 12};
        case Kind::city:
            break;
    }
    // With a body height of 18 and a caption height of 14, a city with a region gets 18 + 1 + 14 +
    // 4 + 6 = 43 pixels, and one without gets 28.
    int h = QFontMetrics(TextStyles::body()).height();
    if (!index.data(CityResultsModel::regionRole).toString().isEmpty())
        h += kLineGap + QFontMetrics(TextStyles::caption()).height();
    // A little air beyond the row's own two points, as a plain list gives its rows.
    return {width, h + 2 * kVerticalPadding + 6};
}

void CityResultRow::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    // The view's painter serves other rows too, so its pen, brush, font and hints are put back
    // here, even when paintCity returns early.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    switch (kindOf(index)) {
        case Kind::section:
            paintSection(painter, option, index);
            break;
        case Kind::searching:
            paintSearching(painter, option, index);
            break;
        case Kind::city:
            paintCity(painter, option, index);
            break;
    }
    painter->restore();
}

void CityResultRow::paintCity(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QPalette& pal = option.palette;
    // The whole row is the button: it lights up under the pointer.
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected)) {
        QColor hover = pal.color(QPalette::Highlight);
        hover.setAlphaF(option.state & QStyle::State_Sunken ? 0.28 : 0.14);
        painter->setPen(Qt::NoPen);
        painter->setBrush(hover);
        painter->drawRoundedRect(QRectF(option.rect).adjusted(6, 1, -6, -1), 5, 5);
    }
    const QRect r = option.rect.adjusted(kHorizontalPadding, 0, -kHorizontalPadding, 0);
    const QString name = index.data(Qt::DisplayRole).toString();
    const QString region = index.data(CityResultsModel::regionRole).toString();
    const QString time = index.data(CityResultsModel::timeRole).toString();
    const QColor secondary = TextStyles::secondary(pal);

    // The time goes first because its width decides how much room the name and region get.
    const QFont timeFont = TextStyles::withMonospacedDigits(TextStyles::body());
    const int timeWidth = QFontMetrics(timeFont).horizontalAdvance(time);
    painter->setFont(timeFont);
    painter->setPen(secondary);
    painter->drawText(r, Qt::AlignRight | Qt::AlignVCenter, time);

    const QFontMetrics nameMetrics(TextStyles::body());
    const QFontMetrics regionMetrics(TextStyles::caption());
    // A row 400 wide leaves 368 inside the padding, and a time 60 wide then leaves 296 for text.
    // The floor of 0 covers a list too narrow for both.
    const int textWidth = std::max(0, r.width() - timeWidth - 12);
    const int block = nameMetrics.height() + (region.isEmpty() ? 0 : kLineGap + regionMetrics.height());
    // In a row of 43 a block of 33 starts 5 below the top; without a region the name alone is
    // centred.
    int y = r.top() + (r.height() - block) / 2;
    painter->setFont(TextStyles::body());
    painter->setPen(pal.color(QPalette::Text));
    painter->drawText(QRect(r.left(), y, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(name, Qt::ElideRight, textWidth));
    if (region.isEmpty()) return;
    y += nameMetrics.height() + kLineGap;
    painter->setFont(TextStyles::caption());
    painter->setPen(secondary);
    painter->drawText(QRect(r.left(), y, textWidth, regionMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      regionMetrics.elidedText(region, Qt::ElideRight, textWidth));
}

void CityResultRow::paintSection(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const QRect r = option.rect.adjusted(kHorizontalPadding, 6, -kHorizontalPadding, -2);
    painter->setFont(sectionFont());
    painter->setPen(activeSecondary(option.palette));
    painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
}

void CityResultRow::paintSearching(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QRect r = option.rect.adjusted(kHorizontalPadding, 0, -kHorizontalPadding, 0);
    const QColor secondary = activeSecondary(option.palette);
    // Twelve spokes, the brightest one turning: the desktop's small progress indicator.
    const QPointF centre(r.left() + kSpinnerSize / 2.0, r.center().y() + 0.5);
    for (int i = 0; i < 12; ++i) {
        QColor c = secondary;
        // Spokes behind the current one fade by their distance from it: at step 3, spoke 3 has age
        // 0 and full strength, spoke 2 has 13/14, and spoke 4 has age 11 and 3/14. Adding 12 keeps
        // the remainder from going negative for steps from zero up.
        const int age = (spinnerStep_ - i + 12) % 12;
        c.setAlphaF(secondary.alphaF() * (1.0 - age / 14.0));
        painter->setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
        const double a = i * M_PI / 6.0;
        // Since y grows downwards, spoke 0 points up and spoke 3 to the right, so rising steps
        // turn clockwise.
        const QPointF dir(std::sin(a), -std::cos(a));
        painter->drawLine(centre + dir * (kSpinnerSize * 0.22), centre + dir * (kSpinnerSize * 0.48));
    }
    painter->setFont(TextStyles::body());
    painter->setPen(secondary);
    painter->drawText(r.adjusted(kSpinnerSize + kSpinnerGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
}

}  // namespace horlune
