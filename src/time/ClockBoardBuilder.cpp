/*
 * Turns plain clocks into a finished board while formatting as few texts as it can. The build
 * settles the generation first, which empties the cache after a change of locale or system zone,
 * then looks up each clock by id in what the previous board left. A clock in the same minute with
 * the same settings takes over its old reading with fresh hands; otherwise its reading is
 * formatted anew. The cache is then replaced by this board's clocks, so a removed city leaves no
 * entry.
 */
#include "ClockBoardBuilder.h"

#include <cmath>

#include "platform/DateFormatter.h"
#include "platform/ListFormatter.h"
#include "platform/SystemContext.h"

namespace horlune {

namespace {
// Floor rather than a plain cast, which rounds toward zero and would put -30 s and 30 s in one
// minute; here they are minutes -1 and 0.
qint64 minuteOf(Instant t) {
    return qint64(std::floor(t / 60.0));
}

// The same clock but for its date: what the cached texts depend on besides the minute.
bool sameTexts(const CityClock& a, const CityClock& b) {
    return a.city == b.city && a.referenceTimeZone == b.referenceTimeZone &&
           a.isConverting == b.isConverting && a.isReference == b.isReference;
}
}  // namespace

quint64 ClockBoardBuilder::currentGeneration() {
    const SystemContext& system = SystemContext::current();
    const QString context = system.localeName() + u'|' + system.zoneIdentifier();
    // The member starts empty while the built string holds at least the bar, so the first call
    // moves the generation from 0 to 1.
    if (context != context_) {
        context_ = context;
        ++generation_;
        made_.clear();
    }
    return generation_;
}

ClockReading ClockBoardBuilder::readingOf(const CityClock& clock, const QString& locale) {
    const TimeZone zone = clock.timeZone();
    ClockReading r;
    r.time = ClockTexts::clockTimeText(clock.date, zone, locale);
    r.date = ClockTexts::clockDateText(clock.date, zone, locale);
    r.weekday = DateFormatter::text(locale, zone, QStringLiteral("EEEE"), clock.date);
    r.relation = clock.relationText();
    r.accessibleName =
        ListFormatter::items(locale, {clock.displayName(), r.timeWithDayPeriod(), r.date, r.relation});
    r.hands = ClockTexts::handAngles(clock.date, zone);
    r.isDaytime = ClockTexts::isDaytime(clock.date, zone);
    return r;
}

QList<CityClock> ClockBoardBuilder::finished(QList<CityClock> clocks) {
    const QString locale = SystemContext::current().localeName();
    for (CityClock& clock : clocks) clock.reading = readingOf(clock, locale);
    return clocks;
}

ClockBoard ClockBoardBuilder::build(QList<CityClock> clocks, std::optional<City> reference, bool isConverting,
                                    Instant shown, double selectionLength, Instant now) {
    // Must come before the lookups below: it may clear the cache, and readings in the old locale
    // would otherwise be reused.
    const quint64 generation = currentGeneration();
    QString locale;
    QHash<QString, Made> made;
    made.reserve(clocks.size());
    for (CityClock& clock : clocks) {
        const qint64 minute = minuteOf(clock.date);
        const auto before = made_.constFind(clock.id());
        if (before != made_.cend() && before->minute == minute && sameTexts(before->clock, clock)) {
            clock.reading = before->clock.reading;
            // The copied hands belong to the earlier instant, and they move within the minute.
            clock.reading.hands = ClockTexts::handAngles(clock.date, clock.timeZone());
        } else {
            if (locale.isEmpty()) locale = SystemContext::current().localeName();
            clock.reading = readingOf(clock, locale);
            ++readingsMade_;
        }
        made.insert(clock.id(), Made{minute, clock});
    }
    made_ = std::move(made);
    return {std::move(clocks), std::move(reference), isConverting, shown, selectionLength, now, generation};
}

}  // namespace horlune
