/*
 * Turns a typed query into result ids, and ids back into text to show. interpret() first tries to
 * read a time followed by a place; failing that, the whole query is looked up as a place. Both
 * ways go through findPlaces(), which searches the directory in the context, or the catalog when
 * that is null. describe() works from ids and a context alone, so it needs no earlier interpret()
 * call. The class keeps no state: time, user zone, locale and clocks come in with the Context.
 */
#include "SearchInterpreter.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <cmath>

#include "model/Blanks.h"
#include "model/PlaceDirectory.h"
#include "model/PlaceFinder.h"
#include "model/PlaceNames.h"
#include "model/PlaceSearch.h"
#include "model/TimeZoneCatalog.h"
#include "platform/DateFormatter.h"
#include "platform/GregorianCalendar.h"
#include "time/ClockTexts.h"
#include "time/TypedTime.h"
#include "time/WallClockResolution.h"

namespace horlune {
namespace {

const QString kSeparator = QStringLiteral(" \u00b7 ");

// "9:30 AM Thu"
QString timeAndDay(Instant t, const TimeZone& zone, const QString& locale) {
    return WallClockResolution::noticeTimeText(t, zone, locale) + u' ' +
           DateFormatter::text(locale, zone, QStringLiteral("EEE"), t);
}

bool isClock(const City& place, const QList<City>& clocks) {
    const QString id = place.id();
    return std::any_of(clocks.begin(), clocks.end(), [&](const City& c) { return c.id() == id; });
}

// Blanks of any kind as single spaces, so "9:30\u00a0tokyo" reads as typed.
QString normalized(const QString& query) {
    QString out;
    out.reserve(query.size());
    bool blank = false;
    for (QChar c : Blanks::trimmed(query)) {
        if (Blanks::isBlank(c) || c == u'\n' || c == u'\r') {
            blank = true;
            continue;
        }
        // A run of blanks is written only once a further character follows, and not at the very
        // start, so "9:30 \n tokyo" becomes "9:30 tokyo" with bare ends.
        if (blank && !out.isEmpty()) out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

}  // namespace

// Tries the longer time first: in "9 am tokyo" a one-word try could take "9" and leave "am tokyo"
// as the place.
std::optional<std::pair<std::pair<int, int>, QString>> SearchInterpreter::splitTimeAndPlace(
    const QString& query) {
    const QStringList words = normalized(query).split(u' ', Qt::SkipEmptyParts);
    // The time is the first word, or the first two when the second is a day period ("9 am").
    for (qsizetype timeWords = 2; timeWords >= 1; --timeWords) {
        // At least one word must be left for the place, so "9:30 tokyo" skips the two-word pass
        // and has its time read from "9:30" alone.
        if (words.size() <= timeWords) continue;
        const auto time = TypedTime::parse(words.mid(0, timeWords).join(u' '));
        if (!time) continue;
        qsizetype first = timeWords;
        const QString joiner = words[first].toLower();
        if (joiner == u"in" || joiner == u"at") {
            // "9:30 in" is a place still to be typed, not India.
            if (words.size() == first + 1) return std::nullopt;
            ++first;
        }
        return std::pair(*time, words.mid(first).join(u' '));
    }
    return std::nullopt;
}

// For "utc+5:30" the fourth character gives the sign, "5:30" loses its colon, and "530" is read as
// 5 and 30: 5 * 3600 + 30 * 60 = 19800 seconds.
std::optional<int> SearchInterpreter::partHourOffset(const QString& query) {
    const QString text = PlaceSearch::foldedForSearch(query);
    if (!text.startsWith(u"utc") && !text.startsWith(u"gmt")) return std::nullopt;
    if (text.size() < 5 || (text[3] != u'+' && text[3] != u'-')) return std::nullopt;
    QString digits = text.mid(4);
    const qsizetype colon = digits.indexOf(u':');
    if (colon >= 0) {
        // A colon needs one or two characters before it and exactly two after, so ":30" and "5:3"
        // are refused while the colon still shows where the hours end.
        if (colon == 0 || colon > 2 || digits.size() - colon - 1 != 2) return std::nullopt;
        digits.remove(colon, 1);
    }
    // One or two digits can only be whole hours, as in "utc+5".
    if (digits.size() < 3 || digits.size() > 4) return std::nullopt;
    const auto time = TypedTime::parseDigits(digits);
    // Zero minutes are refused as well, so "utc+05:00" goes on to the ordinary search in
    // findPlaces().
    if (!time || time->first > 14 || time->second == 0) return std::nullopt;
    const int seconds = time->first * 3600 + time->second * 60;
    return text[3] == u'-' ? -seconds : seconds;
}

QList<City> SearchInterpreter::findPlaces(const QString& query, const Context& context, qsizetype limit) {
    const PlaceDirectory& directory = context.directory ? *context.directory : PlaceDirectory::catalog();
    QList<City> found;
    // Offsets are compared as of context.now, so a zone with daylight saving may match in one part
    // of the year and not in another. Only entries of kind zone count, and no text search follows
    // when none match.
    if (const auto offset = partHourOffset(query)) {
        for (const Place& p : directory.places())
            if (p.kind == Place::Kind::zone && p.city.timeZone().secondsFromUTC(context.now) == *offset)
                found.append(p.city);
        return found.mid(0, limit);
    }
    for (const PlaceFinder::Found& f : PlaceFinder::find(directory, query, context.locale, limit))
        found.append(f.city);
    return found;
}

QList<SearchResultID> SearchInterpreter::interpret(const QString& query, const Context& context) {
    // The raw length is measured, before blanks are collapsed, so long padding counts against the
    // limit too.
    if (query.size() > kMaxQueryLength) return {};
    const QString text = normalized(query);
    if (text.size() < kMinimumPlaceQuery) return {};

    QList<SearchResultID> out;
    if (const auto split = splitTimeAndPlace(text)) {
        const auto& [time, placeQuery] = *split;
        // Once a time has been split off, the answer ends in this branch: "9:30 t" gives nothing
        // and is not looked up whole as a place.
        if (placeQuery.size() < kMinimumPlaceQuery) return {};
        QSet<QString> zones;
        // The limit applies before repeated zones are dropped, so five cities in two zones give
        // two times, not five.
        for (const City& place : findPlaces(placeQuery, context, kMaxResults)) {
            // Places of one zone name the same instant: the first stands for them.
            if (zones.contains(place.timeZoneIdentifier)) continue;
            zones.insert(place.timeZoneIdentifier);
            const TimeZone zone = place.timeZone();
            // The next such time there: today's, or tomorrow's once today's has passed.
            const auto [today, choice] = WallClockResolution::wallClock(context.now, zone);
            // The reading is set and moved by days in wallClockZone(), apart from the place's own
            // zone; resolve() then turns it into a real instant there.
            const GregorianCalendar& wall = GregorianCalendar::shared(WallClockResolution::wallClockZone());
            auto wallClock = wall.settingTimeOfDay(today, time.first, time.second, 0);
            if (!wallClock) continue;
            // Rounded down so that a time typed during its own minute still means today: at
            // 9:30:40 the comparison is with 9:30:00, and 9:30 has not passed. Asking for the
            // second occurrence keeps a repeated reading on today until both of its instants have
            // passed.
            const Instant nowMinute = std::floor(context.now / 60) * 60;
            if (WallClockResolution::resolve(*wallClock, zone).instant(RepeatedTimeChoice::second) <
                nowMinute) {
                const auto tomorrow = wall.addingDays(*wallClock, 1);
                if (!tomorrow) continue;
                wallClock = tomorrow;
            }
            SearchResultID id{SearchResultID::Kind::conversion, place, *wallClock, RepeatedTimeChoice::first};
            out.append(id);
            // A reading that occurs twice gives two ids, alike but for the choice. Five places
            // could so make ten, hence the cut to kMaxResults at the end.
            if (WallClockResolution::resolve(*wallClock, zone).kind == WallClockResolution::Kind::repeated) {
                id.choice = RepeatedTimeChoice::second;
                out.append(id);
            }
        }
        return out.mid(0, kMaxResults);
    }
    // A query that starts like a time but names no place is no place either.
    if (TypedTime::parse(text)) return {};
    for (const City& place : findPlaces(text, context, kMaxResults)) {
        // The 0 and the first occurrence match the defaults that SearchResultID::parse() leaves in
        // a place id, so these fields compare equal after a round trip.
        const SearchResultID id{SearchResultID::Kind::place, place, 0, RepeatedTimeChoice::first};
        // Two places of one record are one result to the shell.
        if (!out.contains(id)) out.append(id);
    }
    return out;
}

namespace {

// The name is passed in because it depends on the other results of the same answer, which this
// function does not see.
SearchInterpreter::Result describeOne(const SearchResultID& id, const QString& placeName,
                                      const SearchInterpreter::Context& context) {
    using Result = SearchInterpreter::Result;
    const City& place = id.place;
    const TimeZone zone = place.timeZone();
    const QString& locale = context.locale;
    Result r;
    r.id = id.encoded();
    r.canBeAdded = !isClock(place, context.clockCities);
    if (id.kind == SearchResultID::Kind::place) {
        r.name = QCoreApplication::translate("SearchInterpreter", "%1 \u2014 %2",
                                             "a place and its time: Tokyo \u2014 2:11 PM Thu")
                     .arg(placeName, timeAndDay(context.now, zone, locale));
        QStringList lines{ClockTexts::dayOffsetText(context.now, zone, context.userZone, false)};
        if (const QString region = PlaceNames::region(place, locale, context.directory); !region.isEmpty())
            lines.append(region);
        r.description = lines.join(kSeparator);
        // The day offset is the first line whether or not a region follows, so the copied text
        // leaves the region out.
        r.clipboardText = r.name + kSeparator + lines.first();
        return r;
    }

    // From here on the id is a conversion: the one instant t is written in the place's zone, the
    // user's zone and the zone of each clock.
    const Instant t = id.instant();
    r.name = QCoreApplication::translate("SearchInterpreter", "%1 in %2 = %3 here",
                                         "9:30 AM Thu in Tokyo = 8:30 PM Wed here")
                 .arg(timeAndDay(t, zone, locale), placeName, timeAndDay(t, context.userZone, locale));
    QStringList lines;
    const WallClockResolution resolution = WallClockResolution::resolve(id.wallClock, zone);
    if (auto notice = resolution.notice(id.wallClock, place, locale)) {
        // Both results of a repeated reading may carry the same notice, so the occurrence is added
        // to tell them apart. The zone's identifier stands in when it has no abbreviation.
        if (resolution.kind == WallClockResolution::Kind::repeated) {
            const QString abbreviation = zone.abbreviation(t, locale).value_or(zone.identifier());
            // The converter's own words for the two readings.
            *notice += u' ' +
                       (id.choice == RepeatedTimeChoice::first
                            ? QCoreApplication::translate("horlune::TimeConverterBar", "First (%1)")
                            : QCoreApplication::translate("horlune::TimeConverterBar", "Second (%1)"))
                           .arg(abbreviation) +
                       u'.';
        }
        lines.append(*notice);
    }
    QStringList clocks;
    for (const City& c : context.clockCities)
        clocks.append(c.displayName() + u' ' + timeAndDay(t, c.timeZone(), locale));
    // Without clocks this line is left out, so the description may be the notice alone, or empty.
    if (!clocks.isEmpty()) lines.append(clocks.join(kSeparator));
    r.description = lines.join(u' ');
    r.clipboardText = r.name;
    return r;
}

}  // namespace

// Names are made for the whole list at once, since telling places apart takes all of them.
// names[i] belongs to ids[i], so the two lists must keep the same order and length.
QList<SearchInterpreter::Result> SearchInterpreter::describe(const QList<SearchResultID>& ids,
                                                             const Context& context) {
    QList<City> places;
    for (const SearchResultID& id : ids) places.append(id.place);
    const QList<QString> names = PlaceNames::distinctNames(places, context.locale, context.directory);
    QList<Result> out;
    for (qsizetype i = 0; i < ids.size(); ++i) out.append(describeOne(ids[i], names[i], context));
    return out;
}

// A list of one id gives exactly one result, so first() has something to take.
SearchInterpreter::Result SearchInterpreter::describe(const SearchResultID& id, const Context& context) {
    return describe(QList<SearchResultID>{id}, context).first();
}

}  // namespace horlune
