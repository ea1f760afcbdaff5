#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

#include "platform/Instant.h"

namespace horlune {

// One event as an iCalendar file any calendar program imports, its times in UTC.
class CalendarFile {
public:
    struct Event {
        QUuid id;
        QString title;
        Instant start = 0;
        Instant end = 0;
        QString description;
        Instant stamp = 0;  // when the file was made
    };

    static QByteArray write(const Event& event);
};

}  // namespace horlune
