#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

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

    struct Failure {
        QString message;  // in the app's language
        QString detail;   // the store's own words, in the store's language; may be empty

        bool operator==(const Failure&) const = default;
    };

    using SaveResult = std::variant<Calendar, Failure>;

    explicit CalendarStore(QObject* parent = nullptr);
    ~CalendarStore() override;

    // Connects to the store without waiting; again after it was unreachable.
    void open();
    State state() const { return state_; }
    // Why the store is unreachable, in the store's words.
    QString unreachableDetail() const { return unreachableDetail_; }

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

Q_SIGNALS:
    // State, calendars, their titles, colours or writability, or the default changed.
    void changed();

private:
    struct Private;
    friend struct Private;

    void setState(State state);

    State state_ = State::closed;
    QString unreachableDetail_;
    Private* d_;
};

}  // namespace horlune
