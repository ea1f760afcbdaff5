/*
 * Makes four menu actions and forwards their clicks to the functions of whichever ClockActions was
 * last handed to setActions. That optional set also decides which actions are enabled and how the
 * pane item reads.
 */
#include "ClockCommands.h"

#include <QMenu>

namespace horlune {

ClockCommands::ClockCommands(QObject* parent)
    : QObject(parent),
      convert_(new QAction(tr("&Convert a Time\u2026"), this)),
      showNow_(new QAction(tr("&Show Current Time"), this)),
      calendar_(new QAction(tr("&Add to Calendar\u2026"), this)),
      pane_(new QAction(this)) {
    convert_->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    showNow_->setShortcut(QKeySequence(Qt::Key_Escape));
    calendar_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    pane_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Meta+I")));
    connect(convert_, &QAction::triggered, this, [this] { run(&ClockActions::startConverting); });
    connect(showNow_, &QAction::triggered, this, [this] { run(&ClockActions::stopConverting); });
    connect(calendar_, &QAction::triggered, this, [this] { run(&ClockActions::addToCalendar); });
    connect(pane_, &QAction::triggered, this, [this] { run(&ClockActions::togglePane); });
    // Run before any set has arrived, so the actions start out disabled and pane_, made without a
    // text, gets one.
    refresh();
}

// The menu does not own what it lists: ClockCommands is the actions' parent, so they outlive a
// destroyed window and serve the next one.
void ClockCommands::populateClockMenu(QMenu* menu) const {
    menu->addAction(convert_);
    menu->addAction(showNow_);
    menu->addSeparator();
    menu->addAction(calendar_);
}

void ClockCommands::setActions(std::optional<ClockActions> actions) {
    actions_ = std::move(actions);
    refresh();
}

// An empty std::function is skipped like a missing set, as calling it would throw.
void ClockCommands::run(std::function<void()> ClockActions::*action) const {
    // Read at the moment of the click: the focused window may have changed since.
    if (actions_ && (*actions_).*action) ((*actions_).*action)();
}

void ClockCommands::refresh() {
    const bool present = actions_.has_value();
    // Testing present first keeps an empty optional from being read.
    convert_->setEnabled(present && actions_->hasCities && !actions_->isConverting);
    showNow_->setEnabled(present && actions_->isConverting);
    calendar_->setEnabled(present && actions_->hasCities);
    pane_->setEnabled(present);
    pane_->setText(!present || actions_->isPaneShown ? tr("Hide &Recent") : tr("Show &Recent"));
}

}  // namespace horlune
