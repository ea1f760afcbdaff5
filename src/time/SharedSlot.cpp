/*
 * Turns one span of time and a list of cities into shareable text and a calendar event. The text
 * is built first and reused as the event's description, so clipboard and file agree.
 */
#include "SharedSlot.h"

#include <QMimeData>
#include <QStringList>
#include <QUuid>

#include "CalendarFile.h"
#include "ClockTexts.h"
#include "platform/DateFormatter.h"

namespace horlune {

SharedSlot::SharedSlot(Instant start, Instant end, QList<City> cities, QString locale)
    : start_(start), end_(end), cities_(std::move(cities)), locale_(std::move(locale)) {}

QString SharedSlot::text() const {
    // The zone field stays in both forms because each line is read in a different city's zone.
    const QString skeleton = ClockTexts::uses24HourClock(locale_) ? QStringLiteral("EEEMMMdHHmmz")
                                                                  : QStringLiteral("EEEMMMdhmmaz");
    QStringList lines;
    for (const City& c : cities_)
        lines.append(c.displayName() + QStringLiteral(": ") +
                     DateFormatter::rangeText(locale_, c.timeZone(), skeleton, start_, end_));
    return lines.join(u'\n');
}

QByteArray SharedSlot::calendarFile(const QString& title, Instant stamp) const {
    CalendarFile::Event event;
    // A new id on every call makes two exports of the same slot two separate events.
    event.id = QUuid::createUuid();
    event.title = title;
    event.start = start_;
    event.end = end_;
    event.description = text();
    event.stamp = stamp;
    return CalendarFile::write(event);
}

QMimeData* SharedSlot::mimeData(const QString& title, Instant stamp) const {
    // Has no parent: the caller owns it until something such as the clipboard takes it over.
    auto* data = new QMimeData;
    data->setText(text());
    data->setData(QStringLiteral("text/calendar"), calendarFile(title, stamp));
    return data;
}

}  // namespace horlune
