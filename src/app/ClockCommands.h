#pragma once

#include <QAction>
#include <QObject>
#include <optional>

#include "window/ClockActions.h"

class QMenu;

namespace horlune {

// The "Clock" menu and the pane item of the View menu. They act on the ClockActions of the
// focused main window, and are disabled when no main window has focus.
class ClockCommands : public QObject {
    Q_OBJECT

public:
    explicit ClockCommands(QObject* parent = nullptr);

    void setActions(std::optional<ClockActions> actions);
    const std::optional<ClockActions>& actions() const { return actions_; }

    // Fills the Clock menu; the pane action goes in the View menu.
    void populateClockMenu(QMenu* menu) const;
    QAction* convertAction() const { return convert_; }
    QAction* showCurrentTimeAction() const { return showNow_; }
    QAction* addToCalendarAction() const { return calendar_; }
    QAction* togglePaneAction() const { return pane_; }

private:
    void refresh();
    void run(std::function<void()> ClockActions::*action) const;

    std::optional<ClockActions> actions_;
    QAction* convert_;
    QAction* showNow_;
    QAction* calendar_;
    QAction* pane_;
};

}  // namespace horlune
