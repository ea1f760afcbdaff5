/*
 * Prepares the event that is to be written to a calendar and derives its link, notes and reminder.
 * The factories differ in how they pick the start, the length and the city; everything after that
 * reads the draft without changing it. Start and end remain plain instants even for an all-day
 * event, and the city's zone turns them into days when those are asked for. The notes are composed
 * last, from the typed text and the span as read in the other cities.
 */
#include "EventDraft.h"

#include <QCoreApplication>
#include <cmath>

#include "model/Blanks.h"
#include "platform/DateFormatter.h"
#include "platform/GregorianCalendar.h"
#include "time/ClockTexts.h"

namespace horlune {

QString EventDraft::Alert::title() const {
    switch (value_) {
        case none:
            return QCoreApplication::translate("EventDraft", "None", "an alert");
        case atStart:
            return QCoreApplication::translate("EventDraft", "At time of event", "an alert");
        case fiveMinutes:
            return QCoreApplication::translate("EventDraft", "5 minutes before", "an alert");
        case fifteenMinutes:
            return QCoreApplication::translate("EventDraft", "15 minutes before", "an alert");
        case thirtyMinutes:
            return QCoreApplication::translate("EventDraft", "30 minutes before", "an alert");
        case oneHour:
            return QCoreApplication::translate("EventDraft", "1 hour before", "an alert");
        case oneDay:
            return QCoreApplication::translate("EventDraft", "1 day before", "an alert");
    }
    return {};
}

std::optional<int> EventDraft::Alert::alarmOffset() const {
    // None has the raw value -1 and would otherwise come out as 60, a minute after the start.
    // Fifteen minutes gives -900.
    if (value_ == none) return std::nullopt;
    return -60 * rawValue();
}

const QList<EventDraft::Alert>& EventDraft::Alert::allCases() {
    // The lookup by raw value searches this list, so a case left out here could not be read back.
    static const QList<Alert> cases = {none,          atStart, fiveMinutes, fifteenMinutes,
                                       thirtyMinutes, oneHour, oneDay};
    return cases;
}

std::optional<EventDraft::Alert> EventDraft::Alert::fromRawValue(int raw) {
    for (Alert a : allCases()) {
        if (a.rawValue() == raw) return a;
    }
    return std::nullopt;
}

EventDraft::EventDraft(Instant start, City city)
    : id(QUuid::createUuid()), start(start), end(start + 3600), city(std::move(city)) {}

// A start already on a half hour stays and any other moves up: 5000 s becomes 3 * 1800 = 5400. The
// first city whose zone identifier matches exactly is taken; without one, a local city is made
// from the current zone.
EventDraft EventDraft::forNow(Instant now, const QList<City>& cities, const TimeZone& currentZone) {
    // Adding 0.0 turns the -0 that ceil gives just below the reference date into 0.
    const Instant start = std::ceil(now / 1800) * 1800 + 0.0;
    for (const City& c : cities) {
        if (c.timeZone().identifier() == currentZone.identifier()) return EventDraft(start, c);
    }
    return EventDraft(start, City::localCity(currentZone));
}

EventDraft EventDraft::forConversion(Instant displayedInstant, const std::optional<City>& referenceCity,
                                     const TimeZone& currentZone) {
    const Instant start = std::floor(displayedInstant / 60) * 60;
    return EventDraft(start, referenceCity ? *referenceCity : City::localCity(currentZone));
}

EventDraft EventDraft::forCheckedTime(const CheckedTime& entry) {
    EventDraft draft(entry.date, entry.city);
    // Replaces the one hour the constructor set.
    draft.end = draft.start + entry.length;
    return draft;
}

Instant EventDraft::allDayStartDay() const {
    return GregorianCalendar::shared(city.timeZone()).startOfDay(start);
}

Instant EventDraft::allDayEndDay() const {
    return GregorianCalendar::shared(city.timeZone()).startOfDay(end);
}

bool EventDraft::isValid() const {
    // Equal days make a one-day event, and the times of day do not matter: 15:00 to 10:00 on one
    // date is valid all-day but not timed.
    if (isAllDay) return allDayEndDay() >= allDayStartDay();
    return end > start;
}

QList<EventDraft::WorldTime> EventDraft::worldTimes(const QList<City>& cities, const QString& locale) const {
    QList<WorldTime> times;
    if (cities.isEmpty()) return times;
    const QString skeleton =
        ClockTexts::uses24HourClock(locale) ? QStringLiteral("EEEMMMdHHmm") : QStringLiteral("EEEMMMdhmma");
    times.reserve(cities.size());
    for (const City& c : cities)
        times.append({c, DateFormatter::rangeText(locale, c.timeZone(), skeleton, start, end)});
    return times;
}

std::optional<QUrl> EventDraft::normalizedURL() const {
    // Blanks only: a line break left in the text makes it no URL at all.
    QString text = Blanks::trimmed(url);
    if (text.isEmpty()) return std::nullopt;
    // Without "://" the text is taken as a host, so a typed "javascript:" or "mailto:" can only
    // end up as an https address, never as a scheme of its own.
    if (!text.contains(QLatin1String("://"))) text.prepend(QLatin1String("https://"));
    // Strict mode makes a malformed text invalid, where Qt's tolerant default would try to repair
    // it.
    const QUrl parsed(text, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.host().isEmpty()) return std::nullopt;
    return parsed;
}

std::optional<QString> EventDraft::composedNotes(const QList<City>& cities, const QString& locale) const {
    QStringList blocks;
    const QString trimmedNotes = notes.trimmed();
    if (!trimmedNotes.isEmpty()) blocks.append(trimmedNotes);
    // An all-day event has dates but no hours to convert, so the flag has no effect on it.
    if (includeWorldTimes && !isAllDay && !cities.isEmpty()) {
        QStringList lines;
        for (const WorldTime& w : worldTimes(cities, locale))
            lines.append(w.city.displayName() + QStringLiteral(": ") + w.text);
        blocks.append(
            QCoreApplication::translate("EventDraft", "Times in other cities:", "in an event's notes") +
            u'\n' + lines.join(u'\n'));
    }
    if (blocks.isEmpty()) return std::nullopt;
    return blocks.join(QStringLiteral("\n\n"));
}

}  // namespace horlune
