/*
 * Shows one clock as five labels and refreshes them along three separate paths. Texts follow each
 * changed clock, fonts follow the list's layout, and colours follow the palette and whether this
 * is the reference clock. The constructor runs all three once, since clockChanged() is called only
 * for later clocks. Keeping them apart lets a tick that changes only the time leave fonts and
 * colours untouched.
 */
#include "DigitalClockRow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/TextStyles.h"

namespace horlune {

namespace {
QLabel* lineLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Texts are shown literally, even if one contains something that looks like markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    return label;
}

}  // namespace

DigitalClockRow::DigitalClockRow(const CityClock& clock, const DigitalListLayout& layout, QWidget* parent)
    : ClickableClock(clock, parent),
      layout_(layout),
      relation_(lineLabel(QStringLiteral("relation"), this)),
      name_(lineLabel(QStringLiteral("name"), this)),
      date_(lineLabel(QStringLiteral("date"), this)),
      time_(lineLabel(QStringLiteral("time"), this)),
      dayPeriod_(lineLabel(QStringLiteral("dayPeriod"), this)) {
    relation_->setFont(TextStyles::subheadline());
    date_->setFont(TextStyles::subheadline());

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(3);
    left->addWidget(relation_, 0, Qt::AlignLeft);
    left->addWidget(name_, 0, Qt::AlignLeft);
    left->addWidget(date_, 0, Qt::AlignLeft);

    // Bottoms meet; the day period's bottom margin then lifts it onto the time's baseline.
    auto* right = new QHBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(4);
    right->addWidget(time_, 0, Qt::AlignBottom);
    right->addWidget(dayPeriod_, 0, Qt::AlignBottom);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 10, 0, 10);
    row->setSpacing(0);
    row->addLayout(left);
    row->setAlignment(left, Qt::AlignVCenter);
    // The fixed 16 pixels remain between name and time when the stretch after them has shrunk to
    // nothing.
    row->addSpacing(16);
    row->addStretch(1);
    row->addLayout(right);
    row->setAlignment(right, Qt::AlignVCenter);

    updateFonts();
    updateTexts();
    updateColors();
}

void DigitalClockRow::clockChanged(const CityClock& before) {
    updateTexts();
    // Of the clock's values, only isReference affects the colours.
    if (clock().isReference != before.isReference) updateColors();
}

void DigitalClockRow::setListLayout(const DigitalListLayout& layout) {
    // Sizes are whole numbers, so two nearby scales can give the same fonts. The new layout is
    // still stored, for listLayout() to report the current scale.
    if (layout.nameSize() == layout_.nameSize() && layout.timeSize() == layout_.timeSize()) {
        layout_ = layout;
        return;
    }
    // Stored first, because updateFonts() takes its sizes from layout_.
    layout_ = layout;
    updateFonts();
}

void DigitalClockRow::updateFonts() {
    name_->setFont(TextStyles::system(layout_.nameSize(), QFont::Normal));
    time_->setFont(TextStyles::withMonospacedDigits(TextStyles::system(layout_.timeSize(), QFont::Thin)));
    dayPeriod_->setFont(TextStyles::system(layout_.nameSize(), QFont::Light));
    // Both labels end at the same bottom, but the larger font has the deeper descent. With
    // descents of 12 and 5, a bottom margin of 7 raises the day period until the baselines meet.
    // It depends on both fonts, so it is worked out after they are set.
    const int lift = time_->fontMetrics().descent() - dayPeriod_->fontMetrics().descent();
    dayPeriod_->setContentsMargins(0, 0, 0, std::max(0, lift));
}

void DigitalClockRow::updateTexts() {
    const ClockReading& r = clock().reading;
    setTextIfChanged(relation_, r.relation);
    setTextIfChanged(name_, clock().displayName());
    setTextIfChanged(date_, r.date);
    setTextIfChanged(time_, r.time.time);
    setTextIfChanged(dayPeriod_, r.time.dayPeriod.value_or(QString()));
    // Without a day period the label is hidden, not just empty, so it takes no width or spacing
    // beside the time.
    dayPeriod_->setVisible(r.time.dayPeriod.has_value());
    // Compared first, like the label texts, so that an unchanged name is not set again.
    if (accessibleName() != r.accessibleName) setAccessibleName(r.accessibleName);
}

void DigitalClockRow::updateColors() {
    const QColor secondary = TextStyles::secondary(palette());
    const QColor text = palette().color(QPalette::WindowText);
    // The reference clock has its relation, time and day period in orange; its name and date keep
    // the usual colours.
    const QColor emphasis = clock().isReference ? TextStyles::orange() : text;
    TextStyles::setTextColor(relation_, clock().isReference ? TextStyles::orange() : secondary);
    TextStyles::setTextColor(name_, text);
    TextStyles::setTextColor(date_, secondary);
    TextStyles::setTextColor(time_, emphasis);
    TextStyles::setTextColor(dayPeriod_, emphasis);
}

void DigitalClockRow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) updateColors();
    // The new fonts go to the labels, not to the row itself, so this does not trigger itself
    // again.
    if (event->type() == QEvent::FontChange) updateFonts();
}

}  // namespace horlune
