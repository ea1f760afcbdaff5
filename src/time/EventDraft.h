#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <optional>

#include "model/CheckedTime.h"
#include "model/City.h"
#include "platform/Instant.h"
#include "platform/TimeZone.h"

namespace horlune {

// What the "Add to Calendar" sheet edits before the event is written out.
struct EventDraft {
    // When the calendar reminds; the raw value is minutes before the start, -1 for none.
    class Alert {
    public:
        enum Case : int {
            none = -1,
            atStart = 0,
            fiveMinutes = 5,
            fifteenMinutes = 15,
            thirtyMinutes = 30,
            oneHour = 60,
            oneDay = 1440,
        };

        constexpr Alert(Case value) : value_(value) {}

        constexpr Case value() const { return value_; }
        constexpr int rawValue() const { return value_; }
        // Fixed English labels: the calendar file carries them untranslated.
        QString title() const;
        // Seconds relative to the start (zero or negative); absent for none.
        std::optional<int> alarmOffset() const;

        // In menu order.
        static const QList<Alert>& allCases();
        // Absent for anything but the seven raw values.
        static std::optional<Alert> fromRawValue(int raw);

        friend constexpr bool operator==(Alert, Alert) = default;

    private:
        Case value_;
    };

    struct WorldTime {
        City city;
        QString text;

        QString id() const { return city.id(); }
        bool operator==(const WorldTime&) const = default;
    };

    QUuid id;
    QString title;
    QString location;
    QString url;
    QString notes;
    Instant start = 0;
    Instant end = 0;
    City city;
    bool isAllDay = false;
    Alert alert = Alert::fifteenMinutes;
    bool includeWorldTimes = true;

    // A one-hour timed event with a fresh id.
    EventDraft(Instant start, City city);

    // Chosen from the clocks: the next half hour, in the city of the current zone when the
    // list has one.
    static EventDraft forNow(Instant now, const QList<City>& cities, const TimeZone& currentZone);
    // Chosen while converting: the displayed minute, in the reference city when there is one.
    static EventDraft forConversion(Instant displayedInstant, const std::optional<City>& referenceCity,
                                    const TimeZone& currentZone);
    // Chosen on a Recent entry.
    static EventDraft forCheckedTime(const CheckedTime& entry);

    // Timed: ends after it starts. All-day: the end day is not before the start day.
    bool isValid() const;
    // Starts of the first and the last day of an all-day event, in the event zone.
    Instant allDayStartDay() const;
    Instant allDayEndDay() const;

    // The event's span as read in each city, in the order given.
    QList<WorldTime> worldTimes(const QList<City>& cities, const QString& locale) const;
    // The link as a calendar can open it; absent when it is not a URL with a host.
    std::optional<QUrl> normalizedURL() const;
    // The notes followed by the world times when they are included; absent when both are empty.
    std::optional<QString> composedNotes(const QList<City>& cities, const QString& locale) const;

    bool operator==(const EventDraft&) const = default;
};

}  // namespace horlune
