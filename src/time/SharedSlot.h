#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "model/City.h"
#include "platform/Instant.h"

class QMimeData;

namespace horlune {

// A chosen span of time put in words for the people it concerns: every city's reading of it,
// and the same as a calendar event.
class SharedSlot {
public:
    SharedSlot(Instant start, Instant end, QList<City> cities, QString locale);

    // One line per city: "Delhi: Wed, Jan 14, 7:30 – 8:30 PM GMT+5:30".
    QString text() const;
    // An iCalendar file of one event with the lines above as its description.
    QByteArray calendarFile(const QString& title, Instant stamp) const;
    // Both, for the clipboard: the text, and the file as text/calendar.
    QMimeData* mimeData(const QString& title, Instant stamp) const;

    Instant start() const { return start_; }
    Instant end() const { return end_; }

private:
    Instant start_;
    Instant end_;
    QList<City> cities_;
    QString locale_;
};

}  // namespace horlune
