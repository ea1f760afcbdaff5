/*
 * Builds the placeholder of symbol, title, hint and button, centered between two stretches. Colors
 * are set by refreshColors(), once at the end of construction and again on each palette change.
 */
#include "EmptyStateView.h"

#include <QEvent>
#include <QLocale>
#include <QVBoxLayout>

#include "model/ClockStore.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"

namespace horlune {

EmptyStateView::EmptyStateView(QWidget* parent)
    : QWidget(parent),
      symbol_(new QLabel(this)),
      description_(new QLabel(this)),
      add_(new QPushButton(tr("Add City"), this)) {
    auto* title = new QLabel(tr("No Cities"), this);
    QFont titleFont = TextStyles::headline();
    // QFontInfo gives the size in pixels even for a font set in points, where the font's own
    // pixelSize() is -1. The division is in whole numbers: 15 becomes 22.
    titleFont.setPixelSize(QFontInfo(titleFont).pixelSize() * 3 / 2);
    title->setFont(titleFont);
    description_->setText(
        tr("Add up to %Ln cities to compare their times.", nullptr, ClockStore::kMaxCities));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{symbol_, title, description_})
        layout->addWidget(w, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(add_, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(add_, &QPushButton::clicked, this, &EmptyStateView::addCityRequested);
    refreshColors();
}

void EmptyStateView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) refreshColors();
    QWidget::changeEvent(event);
}

void EmptyStateView::refreshColors() {
    const QColor secondary = TextStyles::secondary(palette());
    // The pixmap and the style sheet hold fixed colors that do not follow the palette, so both are
    // made again here.
    symbol_->setPixmap(Symbols::icon(QStringLiteral("globe"), secondary).pixmap(48, 48));
    description_->setStyleSheet(QStringLiteral("color: %1").arg(secondary.name(QColor::HexArgb)));
}

}  // namespace horlune
