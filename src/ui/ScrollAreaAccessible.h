#pragma once

#include <QAccessibleWidget>

namespace horlune {

// What a screen reader sees of a scroll area: Qt 6.4's own reads its children by an index it
// never checks, so a reader that asks for a child a moment after one went (a scroll bar
// hidden by a resize) made the app read past a list's end and crash. This one answers past the
// end with none; otherwise it is the widget as Qt's generic interface describes it.
class ScrollAreaAccessible : public QAccessibleWidget {
public:
    explicit ScrollAreaAccessible(QWidget* scrollArea);

    // Installs the factory that gives every scroll area of the process this interface.
    static void install();
};

}  // namespace horlune
