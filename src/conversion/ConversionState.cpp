/*
 * Turns an entered wall-clock reading and a reference city into one instant for the clocks to
 * show, or passes the current time through in live mode. The mutators change the reading, the
 * reference, the occurrence or the length and then call update(), which resolves the instant
 * again, restarts or cancels the wait before recording, and emits changed(). Until update() runs,
 * displayedInstant() still gives the previous result, and several methods read it before they
 * switch zones. Typed digits gather in a buffer that expires by itself and that other ways of
 * setting the time clear first.
 */
#include "ConversionState.h"

#include <algorithm>
#include <cmath>

#include "model/ClockStore.h"
#include "platform/GregorianCalendar.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "time/TimerPendingCall.h"
#include "time/TypedTime.h"

namespace horlune {
namespace {

// Floors instead of truncating, so instants before the epoch also go back to the start of their
// minute: 95 gives 60, and -30 gives -60 where truncation would give 0.
Instant minuteOf(Instant t) {
    return std::floor(t / 60.0) * 60.0;
}

}  // namespace

ConversionState::ConversionState(ClockStore& store, std::unique_ptr<PendingCall> digitsExpiry,
                                 std::unique_ptr<PendingCall> recording, QObject* parent)
    : QObject(parent),
      store_(store),
      digitsExpiry_(digitsExpiry ? std::move(digitsExpiry) : std::make_unique<TimerPendingCall>()),
      recording_(recording ? std::move(recording) : std::make_unique<TimerPendingCall>()),
      enteredWallClock_(SystemContext::current().now()) {
    resolve();
    // The starting key is the baseline, so an update that alters nothing in it starts no recording
    // wait.
    lastKey_ = recordKey();
    // Removing or renaming the reference city changes what the clocks show.
    connect(&store_, &ClockStore::citiesChanged, this, &ConversionState::update);
}

ConversionState::~ConversionState() = default;

std::optional<City> ConversionState::referenceCity() const {
    const auto& cities = store_.cities();
    if (cities.isEmpty()) return std::nullopt;
    // The id may name a city that has left the store. It is kept, and the first city stands in
    // until a city with that id is there again.
    if (referenceCityID_) {
        for (const City& c : cities)
            if (c.id() == *referenceCityID_) return c;
    }
    return cities.first();
}

TimeZone ConversionState::referenceZone() const {
    if (auto city = referenceCity()) return city->timeZone();
    return TimeZoneDatabase::shared().currentZone();
}

// Caches the instant for the current reading, zone and occurrence. A change to one of these needs
// another call, which update() makes.
void ConversionState::resolve() {
    resolution_ = WallClockResolution::resolve(enteredWallClock_, referenceZone());
    displayed_ = resolution_.instant(repeatedChoice_);
}

QList<CityClock> ConversionState::clocks(Instant now) const {
    QList<CityClock> out;
    if (!isConverting_) {
        const TimeZone system = TimeZoneDatabase::shared().currentZone();
        for (const City& c : store_.cities()) out.append(CityClock{c, now, system, false, false});
        return out;
    }
    const auto reference = referenceCity();
    const TimeZone zone = referenceZone();
    const Instant shown = displayedInstant();
    for (const City& c : store_.cities())
        out.append(CityClock{c, shown, zone, true, reference && reference->id() == c.id()});
    return out;
}

std::optional<Instant> ConversionState::displayedDate() const {
    if (!isConverting_) return std::nullopt;
    return minuteOf(displayedInstant());
}

RecordKey ConversionState::recordKey() const {
    const auto reference = referenceCity();
    return {isConverting_, displayedInstant(), reference ? std::optional(reference->id()) : std::nullopt,
            selectionLength_};
}

// Resolving comes first because the key contains the displayed instant. An unchanged key leaves a
// running wait alone, yet changed() is still emitted, since a renamed city alters the window but
// not the key.
void ConversionState::update() {
    resolve();
    const RecordKey key = recordKey();
    if (key != lastKey_) {
        lastKey_ = key;
        if (key.isConverting)
            recording_->start(kRecordingDelay, [this] { recordCheckedTime(); });
        else
            recording_->cancel();
    }
    Q_EMIT changed();
}

// The reverse of resolve(): splits an instant into the reading in the zone and which occurrence it
// is. It notifies nobody, so callers follow it with update().
void ConversionState::setWallClock(Instant t, const TimeZone& zone) {
    const auto [w, choice] = WallClockResolution::wallClock(t, zone);
    enteredWallClock_ = w;
    repeatedChoice_ = choice;
}

void ConversionState::setEnteredWallClock(Instant wallClock) {
    if (wallClock == enteredWallClock_) return;
    endTypedEntry();
    enteredWallClock_ = wallClock;
    update();
}

void ConversionState::setRepeatedChoice(RepeatedTimeChoice choice) {
    if (choice == repeatedChoice_) return;
    repeatedChoice_ = choice;
    update();
}

void ConversionState::startConverting(std::optional<City> city) {
    beginConverting(std::move(city));
    update();
}

void ConversionState::beginConverting(std::optional<City> city) {
    if (!city) city = referenceCity();
    referenceCityID_ = city ? std::optional(city->id()) : std::nullopt;
    // Cut to the minute, so starting at 10:42:37 converts 10:42:00.
    const Instant t = minuteOf(SystemContext::current().now());
    setWallClock(t, city ? city->timeZone() : TimeZoneDatabase::shared().currentZone());
    // Starting alone never writes to Recent.
    lastRecordedDate_ = t;
    isConverting_ = true;
}

void ConversionState::stopConverting() {
    endTypedEntry();
    // Must come before the flag is cleared and the length reset: recordCheckedTime() does nothing
    // in live mode, and it stores the current selection length.
    recordCheckedTime();
    isConverting_ = false;
    // The next selection starts afresh.
    selectionLength_ = kDefaultSelectionLength;
    update();
}

void ConversionState::selectReference(const City& city) {
    endTypedEntry();
    // Taken before the reference changes, so the same instant is read again in the new zone: 09:00
    // at UTC+1 becomes 17:00 at UTC+9.
    const Instant t = displayedInstant();
    referenceCityID_ = city.id();
    setWallClock(t, city.timeZone());
    update();
}

void ConversionState::chooseReferenceKeepingTime(const City& city) {
    const auto& cities = store_.cities();
    const auto it =
        std::find_if(cities.begin(), cities.end(), [&](const City& c) { return c.id() == city.id(); });
    // A city that is not in the store is ignored, leaving the conversion and any typed digits as
    // they were.
    if (it == cities.end()) return;
    endTypedEntry();
    // The entered reading stays; only the city it is read in changes.
    referenceCityID_ = it->id();
    repeatedChoice_ = RepeatedTimeChoice::first;
    update();
}

void ConversionState::shiftHours(int hours) {
    endTypedEntry();
    // Moves the instant, not the reading. Where clocks go back an hour at 02:00, one hour after
    // the first 01:30 is the second 01:30, and setWallClock() picks that occurrence.
    setWallClock(displayedInstant() + hours * 3600.0, referenceZone());
    update();
}

void ConversionState::selectSpan(Instant start, double length) {
    endTypedEntry();
    // A span lasts at least a minute, so a length of 0 becomes 60.
    selectionLength_ = std::max(length, 60.0);
    if (!isConverting_) {
        const auto city = referenceCity();
        referenceCityID_ = city ? std::optional(city->id()) : std::nullopt;
        // With no last date to match, recordCheckedTime() writes this span even if the same one
        // was recorded before.
        lastRecordedDate_.reset();
        isConverting_ = true;
    }
    setWallClock(start, referenceZone());
    update();
}

// Typing in live mode converts in the first city, even if another was the reference earlier. The
// typed digits are left in place here, since clearing them would stop the next key from extending
// the entry.
void ConversionState::applyTypedTime(int hour, int minute) {
    if (!isConverting_) {
        const auto& cities = store_.cities();
        // Begun without a notice of its own: the typed time is the one change people see.
        beginConverting(cities.isEmpty() ? std::nullopt : std::optional(cities.first()));
    }
    // Uses the zone that carries wall-clock values, so the entered date stays and just the time of
    // day moves. If the calendar returns nothing, the reading is kept.
    if (auto w = GregorianCalendar::shared(WallClockResolution::wallClockZone())
                     .settingTimeOfDay(enteredWallClock_, hour, minute, 0))
        enteredWallClock_ = *w;
    repeatedChoice_ = RepeatedTimeChoice::first;
    update();
}

void ConversionState::recordCheckedTime() {
    if (!isConverting_) return;
    const auto reference = referenceCity();
    if (!reference) return;
    const Instant t = displayedInstant();
    // Date and length must both match to be skipped, so stretching a recorded span from 3600 to
    // 5400 seconds at the same start writes a new entry.
    if (lastRecordedDate_ == t && lastRecordedLength_ == selectionLength_) return;
    store_.record(t, *reference, SystemContext::current().now(), selectionLength_);
    lastRecordedDate_ = t;
    lastRecordedLength_ = selectionLength_;
}

void ConversionState::addToCalendar() {
    const TimeZone system = TimeZoneDatabase::shared().currentZone();
    if (isConverting_) {
        // Adding to the calendar records the time at once instead of waiting for the delay.
        recordCheckedTime();
        EventDraft draft = EventDraft::forConversion(displayedInstant(), referenceCity(), system);
        draft.end = draft.start + selectionLength_;
        Q_EMIT draftRequested(draft);
    } else {
        Q_EMIT draftRequested(EventDraft::forNow(SystemContext::current().now(), store_.cities(), system));
    }
}

void ConversionState::selectHistoryEntry(const CheckedTime& entry) {
    endTypedEntry();
    std::optional<City> city;
    for (const City& c : store_.cities()) {
        if (c.id() == entry.city.id()) {
            city = c;
            break;
        }
    }
    // The entry's city may have been removed; its instant is then shown with the current reference
    // city, or in the system zone when there are no cities.
    if (!city) city = referenceCity();
    referenceCityID_ = city ? std::optional(city->id()) : std::nullopt;
    setWallClock(entry.date, city ? city->timeZone() : TimeZoneDatabase::shared().currentZone());
    // Together with the length below, this is what recordCheckedTime() compares against, so
    // reopening an entry does not write it again.
    lastRecordedDate_ = entry.date;
    selectionLength_ = lastRecordedLength_ = entry.length;
    isConverting_ = true;
    update();
}

void ConversionState::addHistoryEntryToCalendar(const CheckedTime& entry) {
    Q_EMIT draftRequested(EventDraft::forCheckedTime(entry));
}

std::optional<std::pair<int, int>> ConversionState::parseTypedTime(const QString& text) {
    return TypedTime::parseDigits(text);
}

// Each non-empty entry restarts the expiry. When it fires, the buffer is emptied but the time
// already applied stays.
void ConversionState::setTypedDigits(const QString& digits) {
    typedDigits_ = digits;
    if (typedDigits_.isEmpty()) {
        digitsExpiry_->cancel();
        return;
    }
    digitsExpiry_->start(kTypedDigitsExpiry, [this] { typedDigits_.clear(); });
}

void ConversionState::endTypedEntry() {
    // Digits typed after a step are a new time, not the end of the one before.
    if (!typedDigits_.isEmpty()) setTypedDigits(QString());
}

void ConversionState::applyTypedDigits() {
    // Digits that form no time, such as "960", change nothing, so the last valid time remains
    // shown.
    if (auto time = parseTypedTime(typedDigits_)) applyTypedTime(time->first, time->second);
}

bool ConversionState::handleDigitKey(const QString& text) {
    const bool isDigitKey =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (!isDigitKey || store_.cities().isEmpty()) return false;
    // Four digits make a full entry, so a fifth starts over: after "0930", typing 1 leaves "1",
    // which is 01:00. The cut to four below covers key text with several digits.
    QString digits = typedDigits_.size() > 3 ? QString() : typedDigits_;
    for (QChar c : text)
        if (c.isNumber()) digits += c;
    setTypedDigits(digits.left(4));
    applyTypedDigits();
    return true;
}

bool ConversionState::handleDeleteKey() {
    if (typedDigits_.isEmpty()) return false;
    // Removing the last digit also cancels the expiry, as the buffer is then empty.
    setTypedDigits(typedDigits_.chopped(1));
    applyTypedDigits();
    return true;
}

}  // namespace horlune
