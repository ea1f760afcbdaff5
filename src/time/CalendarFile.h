#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUuid>
#include <optional>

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
        QString location;
        QString url;
        // All-day: dates, the last day exclusive as iCalendar reads it; start and end unused.
        std::optional<QDate> firstDay;
        QDate endDayExclusive;
        std::optional<int> alarmOffset;  // seconds from the start, as a reminder shown then
    };

    static QByteArray write(const Event& event);
    // The file at path, whole or not at all; a failure is logged and answered false.
    static bool save(const QString& path, const QByteArray& file);
};

}  // namespace horlune
