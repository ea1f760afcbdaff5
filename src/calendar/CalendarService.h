#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

#include "platform/CalendarAccessRecord.h"
#include "platform/CalendarStore.h"
#include "time/EventDraft.h"

namespace horlune {

// The one way into the person's calendars: whether Horlune may use them, the calendars that
// take new events, the calendar to propose, and writing a draft as an event.
class CalendarService : public QObject {
    Q_OBJECT

public:
    enum class Access { notDetermined, granted, denied };

    using Calendar = CalendarStore::Calendar;
    using SaveError = CalendarStore::Failure;
    using SaveResult = std::variant<Calendar, SaveError>;
    // Asks the person once; the callback gets true for "Allow".
    using AccessPrompt = std::function<void(std::function<void(bool)>)>;

    struct CalendarGroup {
        QString title;
        QList<Calendar> calendars;

        bool operator==(const CalendarGroup&) const = default;
    };

    // Reads the recorded answer. The store is connected on first need (openStore,
    // requestAccess), not here: a start never pays for it.
    explicit CalendarService(CalendarAccessRecord record, QObject* parent = nullptr);
    ~CalendarService() override;

    // The person's answer; whether the store answers is isLoading() and storeProblem().
    Access access() const { return access_; }
    // Calendars that take new events, by title in the locale's order; empty unless granted.
    const QList<Calendar>& calendars() const { return calendars_; }

    // Asks when never asked, then brings access and calendars up to date; `done` runs once
    // the store has answered too.
    void requestAccess(std::function<void()> done = {});
    void refreshCalendars();
    // The store's default when it takes new events, else the first calendar.
    std::optional<QString> defaultCalendarID() const;
    // `done` gets the calendar written into, or the store's error; it is not called when
    // the service goes away first.
    void save(const EventDraft& draft, const std::optional<QString>& calendarID, const QList<City>& cities,
              std::function<void(SaveResult)> done);
    void openPrivacySettings();

    // The calendar-access dialog's switch; takes effect at once.
    void setAccessAllowed(bool allowed);
    bool isAccessAllowed() const;
    // Access is allowed and the store has not answered yet (or was not asked yet).
    bool isLoading() const;
    // Why the allowed store cannot be reached, in the store's words; empty when it can.
    QString storeProblem() const;
    // Connects to the store when access is allowed, or tries again after it was unreachable.
    void openStore();

    void setAccessPrompt(AccessPrompt prompt) { prompt_ = std::move(prompt); }
    void setPrivacySettingsOpener(std::function<void()> opener) { opener_ = std::move(opener); }

    // The event as the store writes it: trimmed texts, "New Event" for no title, the world
    // times in the notes, and for an all-day draft the days in the event zone with the end
    // day exclusive.
    static CalendarStore::NewEvent newEvent(const EventDraft& draft, const QList<City>& cities,
                                            const QString& locale);
    // The same event as an iCalendar file, for a desktop without the store: what the store
    // would have been given, its times in UTC, made at `now`.
    static QByteArray calendarFile(const EventDraft& draft, const QList<City>& cities, const QString& locale,
                                   Instant now);
    // The calendar picker's sections: by source title ("Other" without one), sorted in the
    // locale's order; calendars keep their order inside a section.
    static QList<CalendarGroup> groupedBySource(const QList<Calendar>& calendars, const QString& locale);
    // By title in the locale's order; ties keep their order.
    static QList<Calendar> sortedByTitle(QList<Calendar> calendars, const QString& locale);

    CalendarStore& store() { return store_; }

Q_SIGNALS:
    void accessChanged();
    void calendarsChanged();
    // isLoading() or storeProblem() may have changed.
    void storeStatusChanged();

private:
    void storeChanged();
    void continueRequest();
    void finishRequests();
    Access currentAccess() const;
    void setAccess(Access access);
    void setCalendars(QList<Calendar> calendars);

    CalendarAccessRecord record_;
    CalendarStore store_;
    Access access_ = Access::notDetermined;
    QList<Calendar> calendars_;
    AccessPrompt prompt_;
    std::function<void()> opener_;
    bool asking_ = false;
    bool requesting_ = false;
    QList<std::function<void()>> waiting_;
};

}  // namespace horlune
