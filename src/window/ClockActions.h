#pragma once

#include <functional>

namespace horlune {

// What the focused main window can do right now; the menus and the pane's buttons act only
// through it and never know how the actions are carried out.
struct ClockActions {
    bool hasCities = false;
    bool isConverting = false;
    bool isPaneShown = true;
    std::function<void()> togglePane;
    std::function<void()> startConverting;
    std::function<void()> stopConverting;
    std::function<void()> addToCalendar;
};

}  // namespace horlune
