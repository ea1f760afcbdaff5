/*
 * Shows two stacked buttons whose wording and effect follow the ClockActions last given to
 * setActions(). That call stores the actions and refresh() rewrites texts, icons and tooltips to
 * match; a click then goes to the stored action. Palette and layout direction changes redo only
 * what depends on them.
 */
#include "ClockActionButtons.h"

#include <QEvent>
#include <QVBoxLayout>

#include "ui/Symbols.h"

namespace horlune {

ClockActionButtons::ClockActionButtons(QWidget* parent)
    : QWidget(parent), convert_(new QPushButton(this)), calendar_(new QPushButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    for (QPushButton* b : {convert_, calendar_}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumHeight(32);
        b->setIconSize(QSize(18, 18));
        b->setAutoDefault(false);
        layout->addWidget(b);
    }
    // Set once, as this label is the same in both states; only its tooltip changes, in refresh().
    calendar_->setText(tr("Add to Calendar\u2026"));
    keepLabelsTogether();
    connect(convert_, &QPushButton::clicked, this, [this] {
        const auto& action = actions_.isConverting ? actions_.stopConverting : actions_.startConverting;
        if (action) action();
    });
    connect(calendar_, &QPushButton::clicked, this, [this] {
        if (actions_.addToCalendar) actions_.addToCalendar();
    });
    refresh();
}

void ClockActionButtons::setActions(ClockActions actions) {
    actions_ = std::move(actions);
    refresh();
}

void ClockActionButtons::changeEvent(QEvent* event) {
    // The icons are requested in the palette's button text colour, so a new palette needs new
    // icons.
    if (event->type() == QEvent::PaletteChange) refresh();
    if (event->type() == QEvent::LayoutDirectionChange) keepLabelsTogether();
    QWidget::changeEvent(event);
}

void ClockActionButtons::keepLabelsTogether() {
    // Right to left, Qt 6.4's styles flip a button's text twice and set it apart from its icon
    // at the far edge; the style sheet's centring keeps them one group, icon on the right.
    const QString centred = isRightToLeft() ? QStringLiteral("text-align: center") : QString();
    for (QPushButton* b : {convert_, calendar_})
        if (b->styleSheet() != centred) b->setStyleSheet(centred);
}

// Sets everything for either state without relying on what was shown before. The constructor calls
// it with default actions, where isConverting is false, so the first label is the one that offers
// a conversion.
void ClockActionButtons::refresh() {
    const QColor ink = palette().color(QPalette::ButtonText);
    if (actions_.isConverting) {
        convert_->setText(tr("Now"));
        convert_->setIcon(Symbols::icon(QStringLiteral("clock"), ink));
        // The shortcuts in these tooltips are text only; this class binds no keys, so they have to
        // be kept in step with the keys bound elsewhere.
        convert_->setToolTip(tr("Return to the current time (%1)")
                                 .arg(QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
        calendar_->setToolTip(
            tr("Create a calendar event at the time shown (%1)")
                .arg(QKeySequence(QStringLiteral("Ctrl+Shift+E")).toString(QKeySequence::NativeText)));
    } else {
        convert_->setText(tr("Convert a Time\u2026"));
        convert_->setIcon(Symbols::icon(QStringLiteral("clock.arrow.2.circlepath"), ink));
        convert_->setToolTip(
            tr("Enter a time in one city to see it in the others (%1)")
                .arg(QKeySequence(QStringLiteral("Ctrl+T")).toString(QKeySequence::NativeText)));
        calendar_->setToolTip(
            tr("Create a calendar event starting at the next half hour (%1)")
                .arg(QKeySequence(QStringLiteral("Ctrl+Shift+E")).toString(QKeySequence::NativeText)));
    }
    calendar_->setIcon(Symbols::icon(QStringLiteral("calendar.badge.plus"), ink));
}

}  // namespace horlune
