/*
 * Combines the person's recorded answer with the state of the calendar store, and writes drafts
 * through that store. An access request runs from requestAccess(), through the prompt if needed,
 * to continueRequest() and finishRequests(); while the store is still opening, storeChanged()
 * completes it later. The record is the source of truth, and access_ and calendars_ are the
 * published copies, whose setters signal only real changes. Access has to be updated before the
 * calendars, because refreshCalendars() decides by access_. Store events and calendar files both
 * come from newEvent(), so they carry the same content.
 */
#include "CalendarService.h"

#include <QUuid>

#include <QDate>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "platform/GregorianCalendar.h"
#include "platform/LocalizedOrder.h"
#include "platform/SystemContext.h"
#include "time/CalendarFile.h"

namespace horlune {

CalendarService::CalendarService(CalendarAccessRecord record, QObject* parent)
    : QObject(parent), record_(std::move(record)) {
    connect(&store_, &CalendarStore::changed, this, &CalendarService::storeChanged);
    // Set directly rather than through setAccess(): nobody can be connected to the signal during
    // construction.
    access_ = currentAccess();
}

CalendarService::~CalendarService() {
    // The store's last notices must not reach a half-destroyed service.
    disconnect(&store_, nullptr, this, nullptr);
}

bool CalendarService::isAccessAllowed() const {
    return record_.answer() == CalendarAccessRecord::Answer::allowed;
}

// Depends on the record alone. An allowed but unreachable store still gives granted; the failure
// shows in storeProblem().
CalendarService::Access CalendarService::currentAccess() const {
    switch (record_.answer()) {
        case CalendarAccessRecord::Answer::notAsked:
            return Access::notDetermined;
        case CalendarAccessRecord::Answer::refused:
            return Access::denied;
        case CalendarAccessRecord::Answer::allowed:
            break;
    }
    return Access::granted;
}

// A closed store counts as loading too: once access is allowed, closed means it has not been asked
// yet.
bool CalendarService::isLoading() const {
    const CalendarStore::State state = store_.state();
    return isAccessAllowed() &&
           (state == CalendarStore::State::closed || state == CalendarStore::State::opening);
}

void CalendarService::openStore() {
    // Nothing touches the store before the person allowed it.
    if (isAccessAllowed()) store_.open();
}

QString CalendarService::storeProblem() const {
    if (!isAccessAllowed() || store_.state() != CalendarStore::State::unreachable) return {};
    const QString detail = store_.unreachableDetail();
    return detail.isEmpty() ? tr("No calendar store is running.") : detail;
}

// The new value is stored before the signal, so a slot that calls access() sees it. Setting the
// same value again is silent, which lets callers update freely.
void CalendarService::setAccess(Access access) {
    if (access_ == access) return;
    access_ = access;
    Q_EMIT accessChanged();
}

void CalendarService::setCalendars(QList<Calendar> calendars) {
    if (calendars_ == calendars) return;
    calendars_ = std::move(calendars);
    Q_EMIT calendarsChanged();
}

// Without access the list is emptied, so revoking it also removes calendars read earlier.
void CalendarService::refreshCalendars() {
    if (access_ != Access::granted) {
        setCalendars({});
        return;
    }
    QList<Calendar> writable;
    for (const Calendar& c : store_.calendars())
        if (c.allowsContentModifications) writable.append(c);
    setCalendars(sortedByTitle(std::move(writable), SystemContext::current().localeName()));
}

void CalendarService::storeChanged() {
    // A notice completes a request only when the store has settled. While the person is still
    // being asked, or the store is opening, it just updates the published state.
    if (requesting_ && !asking_ && store_.state() != CalendarStore::State::opening) {
        finishRequests();
    } else {
        setAccess(currentAccess());
        refreshCalendars();
    }
    Q_EMIT storeStatusChanged();
}

void CalendarService::requestAccess(std::function<void()> done) {
    // Queued before the check below, so a second caller during a running request shares its
    // outcome instead of causing another question.
    if (done) waiting_.append(std::move(done));
    if (requesting_) return;
    requesting_ = true;
    // With no prompt set, an unasked record passes straight on: the store stays untouched, access
    // remains notDetermined and the callbacks still run.
    if (record_.answer() == CalendarAccessRecord::Answer::notAsked && prompt_) {
        asking_ = true;
        // The answer may come long after this call returns, when the service could be gone; then
        // it is neither recorded nor passed on.
        QPointer<CalendarService> self(this);
        prompt_([self](bool allowed) {
            if (!self) return;
            self->record_.setAnswer(allowed ? CalendarAccessRecord::Answer::allowed
                                            : CalendarAccessRecord::Answer::refused);
            self->asking_ = false;
            self->continueRequest();
        });
        return;
    }
    continueRequest();
}

void CalendarService::continueRequest() {
    openStore();
    // Finished by the store's notice once it has answered.
    if (isAccessAllowed() && store_.state() == CalendarStore::State::opening) {
        // Publishes granted already, so listeners can show loading while requesting_ stays set for
        // storeChanged().
        setAccess(currentAccess());
        return;
    }
    finishRequests();
}

void CalendarService::finishRequests() {
    // Cleared before the callbacks run, so that one of them may start a new request.
    requesting_ = false;
    setAccess(currentAccess());
    refreshCalendars();
    // The queue is emptied first. A callback that calls requestAccess() adds to a fresh list, not
    // to the one being walked.
    const auto callbacks = std::exchange(waiting_, {});
    for (const auto& callback : callbacks) callback();
}

// The answer is recorded first because openStore() checks it. On a refusal openStore() does
// nothing, and refreshCalendars() clears the list.
void CalendarService::setAccessAllowed(bool allowed) {
    record_.setAnswer(allowed ? CalendarAccessRecord::Answer::allowed
                              : CalendarAccessRecord::Answer::refused);
    openStore();
    setAccess(currentAccess());
    refreshCalendars();
    // Sent even if access_ did not change, since isLoading() and storeProblem() also depend on the
    // record and the store.
    Q_EMIT storeStatusChanged();
}

std::optional<QString> CalendarService::defaultCalendarID() const {
    if (access_ != Access::granted) return std::nullopt;
    // The store's default may be read-only; then it is no proposal.
    if (const auto id = store_.defaultCalendarIdentifier()) {
        // calendars_ holds only writable calendars, so finding the identifier here proves that the
        // default takes new events.
        for (const Calendar& c : calendars_)
            if (c.calendarIdentifier == *id) return id;
    }
    if (!calendars_.isEmpty()) return calendars_.first().calendarIdentifier;
    return std::nullopt;
}

void CalendarService::save(const EventDraft& draft, const std::optional<QString>& calendarID,
                           const QList<City>& cities, std::function<void(SaveResult)> done) {
    if (!isAccessAllowed()) {
        // Here done runs before save() returns, so callers must have their own state ready before
        // calling.
        done(SaveError{tr("Horlune doesn't have full access to your calendars."), {}});
        return;
    }
    QPointer<CalendarService> self(this);
    // The draft is converted right away; later edits to it do not change what is written.
    store_.save(newEvent(draft, cities, SystemContext::current().localeName()), calendarID,
                [self, done = std::move(done)](CalendarStore::SaveResult result) {
                    if (!self) return;
                    if (auto* calendar = std::get_if<Calendar>(&result))
                        done(*calendar);
                    else
                        done(std::get<SaveError>(result));
                });
}

void CalendarService::openPrivacySettings() {
    if (opener_) opener_();
}

CalendarStore::NewEvent CalendarService::newEvent(const EventDraft& draft, const QList<City>& cities,
                                                  const QString& locale) {
    CalendarStore::NewEvent event;
    const QString title = draft.title.trimmed();
    event.summary = title.isEmpty() ? tr("New Event") : title;
    // A blank location, like a draft without a usable URL below, leaves the field unset rather
    // than storing an empty text.
    if (const QString location = draft.location.trimmed(); !location.isEmpty()) event.location = location;
    if (const auto url = draft.normalizedURL()) event.url = url->toString(QUrl::FullyEncoded);
    event.description = draft.composedNotes(cities, locale);
    event.isAllDay = draft.isAllDay;
    if (draft.isAllDay) {
        // An instant falls on different dates in different zones, so the days are read in the
        // event city's zone. Only the day fields are filled here, and only start, end and zone in
        // the other branch; isAllDay tells readers which to use.
        const GregorianCalendar& calendar = GregorianCalendar::shared(draft.city.timeZone());
        const DateComponents first = calendar.components(draft.allDayStartDay());
        const DateComponents last = calendar.components(draft.allDayEndDay());
        event.startDay = {first.year, first.month, first.day};
        // iCalendar's DTEND of a date is exclusive: a one-day event ends the next day.
        const QDate next = QDate(last.year, last.month, last.day).addDays(1);
        event.endDayExclusive = {next.year(), next.month(), next.day()};
    } else {
        event.start = draft.start;
        event.end = draft.end;
        event.zone = draft.city.timeZone();
    }
    event.alarmOffset = draft.alert.alarmOffset();
    return event;
}

QByteArray CalendarService::calendarFile(const EventDraft& draft, const QList<City>& cities,
                                         const QString& locale, Instant now) {
    const CalendarStore::NewEvent event = newEvent(draft, cities, locale);
    CalendarFile::Event file;
    // A new identifier on every call, so two files made from one draft count as two events to a
    // program that matches by identifier.
    file.id = QUuid::createUuid();
    file.title = event.summary;
    file.location = event.location.value_or(QString());
    file.url = event.url.value_or(QString());
    file.description = event.description.value_or(QString());
    file.stamp = now;
    file.alarmOffset = event.alarmOffset;
    if (event.isAllDay) {
        file.firstDay = QDate(event.startDay.year, event.startDay.month, event.startDay.day);
        // Already the day after the last one, as newEvent() made it; adding a day again would
        // lengthen the event.
        file.endDayExclusive =
            QDate(event.endDayExclusive.year, event.endDayExclusive.month, event.endDayExclusive.day);
    } else {
        file.start = event.start;
        file.end = event.end;
    }
    return CalendarFile::write(file);
}

QList<CalendarService::Calendar> CalendarService::sortedByTitle(QList<Calendar> calendars,
                                                                const QString& locale) {
    const LocalizedOrder order(locale);
    std::stable_sort(calendars.begin(), calendars.end(),
                     [&order](const Calendar& a, const Calendar& b) { return order(a.title, b.title); });
    return calendars;
}

QList<CalendarService::CalendarGroup> CalendarService::groupedBySource(const QList<Calendar>& calendars,
                                                                       const QString& locale) {
    QList<CalendarGroup> groups;
    for (const Calendar& c : calendars) {
        // Calendars without a source share the translated "Other" group with any source that
        // really has that title.
        const QString title = c.sourceTitle.value_or(tr("Other"));
        // Groups arise in order of first appearance. Sources B, A, B give B with the first and
        // third calendar and A with the second; the sort below then puts A before B.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const CalendarGroup& g) { return g.title == title; });
        if (it == groups.end())
            groups.append({title, {c}});
        else
            it->calendars.append(c);
    }
    const LocalizedOrder order(locale);
    std::stable_sort(groups.begin(), groups.end(), [&order](const CalendarGroup& a, const CalendarGroup& b) {
        return order(a.title, b.title);
    });
    return groups;
}

}  // namespace horlune
