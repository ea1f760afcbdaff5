#pragma once

#include <QList>
#include <QMultiHash>
#include <functional>

#include "time/CityClock.h"

namespace horlune {

// Cards and rows live as long as their city is shown: the grid and the list keep their
// widgets by city id across ticks and only make or drop the ones whose city came or went.
template <typename Widget>
class ClockWidgetRecycler {
public:
    static bool sameOrder(const QList<Widget*>& widgets, const QList<CityClock>& clocks) {
        if (clocks.size() != widgets.size()) return false;
        for (qsizetype i = 0; i < clocks.size(); ++i)
            if (clocks[i].id() != widgets[i]->cityID()) return false;
        return true;
    }

    // The widgets in the clocks' order, reused by id (first come first served should an id
    // appear twice); the others are deleted later, since the click that removed a city may
    // still be on its widget's stack.
    static QList<Widget*> recycle(const QList<Widget*>& widgets, const QList<CityClock>& clocks,
                                  const std::function<Widget*(const CityClock&)>& make) {
        QMultiHash<QString, Widget*> old;
        for (qsizetype i = widgets.size() - 1; i >= 0; --i) old.insert(widgets[i]->cityID(), widgets[i]);
        QList<Widget*> next;
        for (const CityClock& clock : clocks) {
            const auto it = old.find(clock.id());
            if (it == old.end()) {
                next.append(make(clock));
            } else {
                next.append(it.value());
                old.erase(it);
            }
        }
        for (Widget* gone : std::as_const(old)) {
            gone->hide();
            gone->deleteLater();
        }
        return next;
    }
};

}  // namespace horlune
