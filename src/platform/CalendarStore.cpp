/*
 * Passes the app's calendar calls on to a connection that the loaded calendar module makes. open()
 * has to come first: until it has set connection_, the getters return empty values, and save() and
 * exportCalendar() answer `done` before they return. A failed load leaves its reason in
 * moduleProblem_, which is what turns state() from closed to unreachable.
 */
#include "CalendarStore.h"

#include <cmath>

#include "CalendarModule.h"

namespace horlune {

namespace {

// Keeps the reading only when it converts back to the same whole second. If clocks go back from
// 03:00 to 02:00, both passes read 02:30; the second converts back an hour too early, so its
// reading stays absent.
CalendarConnection::Time timeIn(Instant instant, const std::optional<TimeZone>& zone) {
    CalendarConnection::Time time{static_cast<qint64>(std::floor(toUnixSeconds(instant))), std::nullopt};
    if (!zone) return time;
    const GregorianCalendar& calendar = GregorianCalendar::shared(*zone);
    const DateComponents reading = calendar.components(instant);
    // A reading in a repeated hour means its first occurrence to every reader.
    if (calendar.instant(reading) == std::floor(instant)) time.reading = reading;
    return time;
}

}  // namespace

CalendarStore::CalendarStore(QObject* parent) : QObject(parent) {}

CalendarStore::~CalendarStore() = default;

void CalendarStore::open() {
    if (!connection_) {
        // connection_ stays null on failure, so the next open() comes through here again.
        CalendarModule* module = CalendarModule::load(&moduleProblem_);
        if (!module) {
            Q_EMIT changed();
            return;
        }
        connection_ = module->connect([this] { Q_EMIT changed(); });
    }
    connection_->open();
}

CalendarStore::State CalendarStore::state() const {
    if (connection_) return connection_->state();
    return moduleProblem_.isEmpty() ? State::closed : State::unreachable;
}

QString CalendarStore::unreachableDetail() const {
    return connection_ ? connection_->unreachableDetail() : moduleProblem_;
}

QList<CalendarStore::Calendar> CalendarStore::calendars() const {
    return connection_ ? connection_->calendars() : QList<Calendar>();
}

std::optional<QString> CalendarStore::defaultCalendarIdentifier() const {
    return connection_ ? connection_->defaultCalendarIdentifier() : std::nullopt;
}

void CalendarStore::save(const NewEvent& event, const std::optional<QString>& calendarIdentifier,
                         std::function<void(SaveResult)> done) {
    if (!connection_) {
        done(Failure{tr("No calendar store is running."), unreachableDetail()});
        return;
    }
    connection_->save(connectionEvent(event), calendarIdentifier, std::move(done));
}

void CalendarStore::exportCalendar(const QString& calendarIdentifier,
                                   std::function<void(std::optional<QString>)> done) {
    if (!connection_) {
        done(std::nullopt);
        return;
    }
    connection_->exportCalendar(calendarIdentifier, std::move(done));
}

QString CalendarStore::tzidFor(const QString& zoneIdentifier) {
    // Loads without an error string, so this works before open() and leaves moduleProblem_ alone.
    CalendarModule* module = CalendarModule::load();
    return module ? module->tzidFor(zoneIdentifier) : QString();
}

CalendarConnection::Event CalendarStore::connectionEvent(const NewEvent& event) {
    CalendarConnection::Event e;
    e.summary = event.summary;
    e.location = event.location;
    e.url = event.url;
    e.description = event.description;
    e.isAllDay = event.isAllDay;
    e.startDay = event.startDay;
    e.endDayExclusive = event.endDayExclusive;
    e.alarmOffset = event.alarmOffset;
    // An all-day event keeps zero times and no zone. A timed event without a zone keeps an empty
    // zoneIdentifier, which means UTC.
    if (!event.isAllDay) {
        if (event.zone) e.zoneIdentifier = event.zone->identifier();
        e.start = timeIn(event.start, event.zone);
        e.end = timeIn(event.end, event.zone);
    }
    return e;
}

}  // namespace horlune
