#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

#include "GregorianCalendar.h"

namespace horlune {

// One connection to the desktop's calendar store, as the calendar module implements it (see
// CalendarModule). Everything is plain data: the module shares no code with the app.
class CalendarConnection {
public:
    enum class State {
        closed,       // not asked to open yet
        opening,      // the registry or the first calendars have not answered yet
        open,         // every enabled event calendar has answered once
        unreachable,  // no registry: no store runs on this session bus
    };

    struct Calendar {
        QString calendarIdentifier;
        QString title;
        QString color;  // "#rrggbb"; empty when the calendar has none
        std::optional<QString> sourceTitle;
        bool allowsContentModifications = false;

        bool operator==(const Calendar&) const = default;
    };

    struct Failure {
        QString message;  // in the app's language
        QString detail;   // the store's own words, in the store's language; may be empty

        bool operator==(const Failure&) const = default;
    };

    using SaveResult = std::variant<Calendar, Failure>;

    // A timed event's start or end.
    struct Time {
        qint64 unixSeconds = 0;
        // The reading in the event's zone; absent where it cannot name the instant (the
        // second pass of a repeated hour), and then written in UTC.
        std::optional<DateComponents> reading;
    };

    struct Event {
        QString summary;
        std::optional<QString> location;
        std::optional<QString> url;
        std::optional<QString> description;
        bool isAllDay = false;
        DateComponents startDay;  // all-day: the end day exclusive
        DateComponents endDayExclusive;
        QString zoneIdentifier;  // timed; empty for UTC
        Time start;
        Time end;
        std::optional<int> alarmOffset;  // seconds relative to the start
    };

    virtual ~CalendarConnection() = default;

    // Connects without waiting; again after the store was unreachable.
    virtual void open() = 0;
    virtual State state() const = 0;
    virtual QString unreachableDetail() const = 0;
    virtual QList<Calendar> calendars() const = 0;
    virtual std::optional<QString> defaultCalendarIdentifier() const = 0;
    virtual void save(const Event& event, const std::optional<QString>& calendarIdentifier,
                      std::function<void(SaveResult)> done) = 0;
    virtual void exportCalendar(const QString& calendarIdentifier,
                                std::function<void(std::optional<QString>)> done) = 0;
};

}  // namespace horlune
