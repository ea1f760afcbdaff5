#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/City.h"
#include "platform/Instant.h"
#include "platform/TimeZone.h"

namespace horlune {

// What the panel item says at one minute, without a display: the label of the chosen cities,
// a line for every clock (the tooltip, the menu) and the guide panels size the label by.
struct PanelContent {
    struct Clock {
        QString cityID;
        QString name;
        QString time;      // "11:15 PM"
        QString relation;  // "Tomorrow, +14HRS", measured from the system's zone
        // "Tokyo 11:15 PM, Tomorrow, +14HRS", with the locale's list comma
        QString line;
        // "Tokyo 11:15 PM"
        QString text() const { return name + u' ' + time; }
        bool operator==(const Clock&) const = default;
    };

    QList<Clock> clocks;
    // The chosen cities in the clocks' order, else the first clock; empty without clocks.
    QString label;
    // The label with every digit at its widest, so that the panel keeps its width.
    QString labelGuide;

    // Every clock's line, one a line.
    QString summary() const;

    static PanelContent make(const QList<City>& cities, const QStringList& labelCityIDs, Instant now,
                             const TimeZone& localZone, const QString& locale);

    bool operator==(const PanelContent&) const = default;
};

}  // namespace horlune
