#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "CalendarConnection.h"
#include "GregorianCalendar.h"
#include "Instant.h"
#include "TimeZone.h"

namespace horlune {

// The desktop's calendar store (Evolution Data Server): the event calendars and which of
// them take new events, the default calendar, new events, and a notice on every change.
// Its answers arrive inside Qt's event loop, which on Linux is GLib's, so everything runs on
// the main thread and nothing here waits for the store.
class CalendarStore : public QObject {
    Q_OBJECT

public:
    using State = CalendarConnection::State;
    using Calendar = CalendarConnection::Calendar;
    using Failure = CalendarConnection::Failure;
    using SaveResult = CalendarConnection::SaveResult;

    struct NewEvent {
        QString summary;
        std::optional<QString> location;
        std::optional<QString> url;
        std::optional<QString> description;
        bool isAllDay = false;
        // All-day: dates only, the end day exclusive as iCalendar reads it.
        DateComponents startDay;
        DateComponents endDayExclusive;
        // Timed: the instants, written as readings in the zone.
        Instant start = 0;
        Instant end = 0;
        std::optional<TimeZone> zone;
        // Seconds relative to the start; absent for no alarm.
        std::optional<int> alarmOffset;
    };

    explicit CalendarStore(QObject* parent = nullptr);
    ~CalendarStore() override;

    // Connects to the store without waiting; again after it was unreachable. The calendar
    // module is loaded here, on first use.
    void open();
    State state() const;
    // Why the store is unreachable, in the store's words.
    QString unreachableDetail() const;

    // Enabled event calendars that have answered, in the registry's order; read-only ones
    // included, marked by allowsContentModifications.
    QList<Calendar> calendars() const;
    std::optional<QString> defaultCalendarIdentifier() const;

    // Writes the event into the calendar with that identifier, or into the default calendar
    // when there is none such; `done` gets the calendar written into. Not called when the
    // store goes away first.
    void save(const NewEvent& event, const std::optional<QString>& calendarIdentifier,
              std::function<void(SaveResult)> done);

    // The calendar's events as one iCalendar text, with the VTIMEZONE of every TZID they
    // name as the store resolves it; absent when the calendar cannot be read.
    void exportCalendar(const QString& calendarIdentifier, std::function<void(std::optional<QString>)> done);

    // The identifier libical writes as TZID for a zone; empty when it knows no such zone.
    static QString tzidFor(const QString& zoneIdentifier);

    // What is written for an event: its times as readings in its zone where they name it.
    static CalendarConnection::Event connectionEvent(const NewEvent& event);

Q_SIGNALS:
    // State, calendars, their titles, colors or writability, or the default changed.
    void changed();

private:
    std::unique_ptr<CalendarConnection> connection_;
    QString moduleProblem_;  // set when the calendar module could not be loaded
};

}  // namespace horlune
