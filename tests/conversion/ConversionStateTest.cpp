/*
 * Checks how ConversionState turns a time entered in a reference city into one instant, and how
 * that instant reaches the clocks, the history and calendar drafts. The fixture seeds temporary
 * preferences, builds a ClockStore on them and a ConversionState on the store, then drives it with
 * keys, steps and selections. Time is under the tests' control: the present is pinned, and the two
 * delayed calls, one ending a typed entry and one recording a conversion, run when a test fires
 * them. Expected readings are local to the reference city, while instants are written in UTC.
 */
#include <gtest/gtest.h>

#include <functional>

#include "conversion/ConversionState.h"
#include "model/ClockStore.h"
#include "platform/GregorianCalendar.h"
#include "support/ManualPendingCall.h"
#include "support/PinnedSystemContext.h"
#include "support/SeedCities.h"
#include "support/TempPreferences.h"

namespace horlune {
namespace {

using test::utc;

const City kNewYork(u"New York"_qs, u"United States"_qs, u"America/New_York"_qs);
const City kLondon(u"London"_qs, u"United Kingdom"_qs, u"Europe/London"_qs);
const City kTokyo(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs);

class ConversionStateTest : public ::testing::Test {
protected:
    void SetUp() override { withCities({kNewYork, kLondon, kTokyo}); }

    // Rebuilds the store and the state from the given cities, so a test can start afresh halfway
    // through. The cities go into the preferences first because the store is built from them. The
    // digitsExpiry and recording pointers are renewed as well, so one copied before this call must
    // not be used after it.
    void withCities(const QList<City>& cities) {
        test::seedCities(*prefs.store, cities);
        store = std::make_unique<ClockStore>(*prefs.store);
        auto expiry = std::make_unique<test::ManualPendingCall>();
        auto record = std::make_unique<test::ManualPendingCall>();
        // The raw pointers are taken before the moves below, which leave the unique_ptrs empty.
        // The state owns both calls from then on.
        digitsExpiry = expiry.get();
        recording = record.get();
        state = std::make_unique<ConversionState>(*store, std::move(expiry), std::move(record));
    }
    // The wall-clock reading the reference city shows.
    QString shown() const {
        const auto c =
            GregorianCalendar::shared(state->referenceZone()).components(state->displayedInstant());
        return QString::asprintf("%04d-%02d-%02d %02d:%02d", c.year, c.month, c.day, c.hour, c.minute);
    }
    // Sends one key at a time, as a keyboard would, so each prefix is acted on too: "930" passes
    // through 9:00 and the impossible 93. A digit that yields no time must still be reported as
    // handled.
    void type(const QString& keys) {
        for (QChar k : keys) EXPECT_TRUE(state->handleDigitKey(QString(k)));
    }

    // 2025-06-11 14:20:42 in New York.
    test::PinnedSystemContext context{utc(2025, 6, 11, 18, 20, 42), u"Europe/Berlin"_qs, u"en_US"_qs};
    // Members are destroyed in reverse order: the state goes before the store it was built on, and
    // the store before its preferences. The pinned context above outlives them all.
    test::TempPreferences prefs;
    std::unique_ptr<ClockStore> store;
    std::unique_ptr<ConversionState> state;
    test::ManualPendingCall* digitsExpiry = nullptr;
    test::ManualPendingCall* recording = nullptr;
};

// Needs no fixture, since parseTypedTime is static and depends on the text alone.
TEST(ConversionStateParse, TypedTimes) {
    struct Case {
        QString text;
        std::optional<std::pair<int, int>> time;
    };
    // One or two digits are an hour; with three or four the last two are minutes, so "930" is 9:30
    // and "960" fails on minute 60. "93" fails as an hour, although it is a prefix of a valid
    // entry. Arabic-Indic digits count as digits, while the one-half sign has a numeric value but
    // is no decimal digit.
    const Case cases[] = {
        {u"9"_qs, std::pair(9, 0)},
        {u"17"_qs, std::pair(17, 0)},
        {u"0"_qs, std::pair(0, 0)},
        {u"0000"_qs, std::pair(0, 0)},
        {u"930"_qs, std::pair(9, 30)},
        {u"0930"_qs, std::pair(9, 30)},
        {u"2359"_qs, std::pair(23, 59)},
        {u"00"_qs, std::pair(0, 0)},
        {u"\u0669\u0663\u0660"_qs, std::pair(9, 30)},
        {u"24"_qs, std::nullopt},
        {u"99"_qs, std::nullopt},
        {u"960"_qs, std::nullopt},
        {u"2400"_qs, std::nullopt},
        {u"93"_qs, std::nullopt},
        {u""_qs, std::nullopt},
        {u"12345"_qs, std::nullopt},
        {u"9a"_qs, std::nullopt},
        {u"\u00bd"_qs, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConversionState::parseTypedTime(c.text), c.time) << c.text.toStdString();
}

// The date comes from the pinned present in the reference city, here the first one, as none was
// chosen. An entry that is no time keeps the last good reading but stays in typedDigits, so that
// the next digit can complete it: 9, 93, 930.
TEST_F(ConversionStateTest, TypedDigitsStartAndChangeAConversion) {
    EXPECT_FALSE(state->isConverting());
    type(u"9"_qs);
    EXPECT_TRUE(state->isConverting());
    EXPECT_EQ(state->referenceCity(), kNewYork);
    EXPECT_EQ(shown(), u"2025-06-11 09:00"_qs);
    type(u"3"_qs);  // 93: no time, nothing changes
    EXPECT_EQ(shown(), u"2025-06-11 09:00"_qs);
    EXPECT_EQ(state->typedDigits(), u"93"_qs);
    type(u"0"_qs);
    EXPECT_EQ(shown(), u"2025-06-11 09:30"_qs);
    type(u"0"_qs);  // 9300
    EXPECT_EQ(shown(), u"2025-06-11 09:30"_qs);
    type(u"8"_qs);  // a fifth digit starts over
    EXPECT_EQ(state->typedDigits(), u"8"_qs);
    EXPECT_EQ(shown(), u"2025-06-11 08:00"_qs);
    EXPECT_EQ(digitsExpiry->lastDelay, ConversionState::kTypedDigitsExpiry);
}

// Each deletion parses what is left and applies it if it is a time. From 1745 the first deletion
// leaves 174, which is no time, so 17:45 stays; the second leaves 17 and gives 17:00. With no
// digits left the key is not handled and is free for other uses.
TEST_F(ConversionStateTest, DeleteKeyWalksBack) {
    EXPECT_FALSE(state->handleDeleteKey());
    type(u"1"_qs);
    EXPECT_EQ(shown(), u"2025-06-11 01:00"_qs);
    type(u"7"_qs);
    EXPECT_EQ(shown(), u"2025-06-11 17:00"_qs);
    type(u"4"_qs);
    EXPECT_EQ(shown(), u"2025-06-11 17:00"_qs);
    type(u"5"_qs);
    EXPECT_EQ(shown(), u"2025-06-11 17:45"_qs);
    EXPECT_TRUE(state->handleDeleteKey());
    EXPECT_EQ(shown(), u"2025-06-11 17:45"_qs);
    EXPECT_TRUE(state->handleDeleteKey());
    EXPECT_EQ(shown(), u"2025-06-11 17:00"_qs);
    EXPECT_TRUE(state->handleDeleteKey());
    EXPECT_TRUE(state->handleDeleteKey());
    EXPECT_FALSE(state->handleDeleteKey());
}

// Without the expiry the two keys would join into 17 and show 17:00.
TEST_F(ConversionStateTest, APauseStartsANewEntry) {
    type(u"1"_qs);
    digitsExpiry->fire();
    EXPECT_TRUE(state->typedDigits().isEmpty());
    type(u"7"_qs);
    EXPECT_EQ(shown(), u"2025-06-11 07:00"_qs);
}

// A step of the time or the city ends the typed entry: digits typed after it are a new time,
// not the end of the one before ("600", Hour Later, "845" is 8:45, not 4:00 from "6008").
TEST_F(ConversionStateTest, AStepEndsTheTypedEntry) {
    struct Case {
        const char* step;
        std::function<void(ConversionState&)> act;
        QString after;
    };
    // After each action 845 must be read afresh on the date then shown in the reference city.
    // Setting the field to June 12 therefore gives June 12 08:45, while the other actions stay on
    // June 11.
    const Case cases[] = {
        {"an hour later", [](ConversionState& s) { s.shiftHours(1); }, u"2025-06-11 08:45"_qs},
        {"an hour earlier", [](ConversionState& s) { s.shiftHours(-1); }, u"2025-06-11 08:45"_qs},
        {"another city", [](ConversionState& s) { s.selectReference(kLondon); }, u"2025-06-11 08:45"_qs},
        {"another city, same reading", [](ConversionState& s) { s.chooseReferenceKeepingTime(kTokyo); },
         u"2025-06-11 08:45"_qs},
        {"a time set in the field", [](ConversionState& s) { s.setEnteredWallClock(utc(2025, 6, 12, 7)); },
         u"2025-06-12 08:45"_qs},
        {"a span selected", [](ConversionState& s) { s.selectSpan(utc(2025, 6, 11, 15), 3600); },
         u"2025-06-11 08:45"_qs},
    };
    // Each case gets a new state, so that no reference city, date or digits carry over from the
    // case before.
    for (const Case& c : cases) {
        withCities({kNewYork, kLondon, kTokyo});
        type(u"600"_qs);
        c.act(*state);
        EXPECT_TRUE(state->typedDigits().isEmpty()) << c.step;
        type(u"845"_qs);
        EXPECT_EQ(shown(), c.after) << c.step;
    }
}

TEST_F(ConversionStateTest, KeysWithoutCitiesOrDigitsAreNotHandled) {
    EXPECT_FALSE(state->handleDigitKey(u"a"_qs));
    EXPECT_FALSE(state->handleDigitKey(u""_qs));
    // With no cities there is nothing to convert from: keys are refused, no conversion starts, and
    // the reference zone falls back to the system's, pinned to Berlin.
    withCities({});
    EXPECT_FALSE(state->handleDigitKey(u"9"_qs));
    EXPECT_FALSE(state->handleDeleteKey());
    EXPECT_FALSE(state->isConverting());
    EXPECT_FALSE(state->referenceCity());
    EXPECT_EQ(state->referenceZone().identifier(), u"Europe/Berlin"_qs);
}

// A conversion enters the history when its delayed call fires or when it is stopped, whichever
// comes first, and only if a time was entered. Typing 930 passes through 9:00, but just the
// settled 9:30, 13:30 UTC, is recorded.
TEST_F(ConversionStateTest, RecordingWaitsForTheConversionToSettle) {
    state->startConverting();
    recording->fire();
    state->stopConverting();
    EXPECT_TRUE(store->history().isEmpty());  // starting and stopping alone records nothing

    type(u"9"_qs);
    type(u"3"_qs);
    type(u"0"_qs);
    EXPECT_EQ(recording->lastDelay, ConversionState::kRecordingDelay);
    EXPECT_TRUE(store->history().isEmpty());
    recording->fire();
    ASSERT_EQ(store->history().size(), 1);
    EXPECT_EQ(store->history()[0].date, utc(2025, 6, 11, 13, 30));
    EXPECT_EQ(store->history()[0].city, kNewYork);
    EXPECT_EQ(store->history()[0].checkedAt, context.now_);
    // Firing again with nothing changed must not add a second entry.
    recording->fire();
    EXPECT_EQ(store->history().size(), 1);

    // Changed and stopped at once: recorded at once.
    state->shiftHours(1);
    state->stopConverting();
    ASSERT_EQ(store->history().size(), 2);
    EXPECT_EQ(store->history()[0].date, utc(2025, 6, 11, 14, 30));
    EXPECT_FALSE(recording->isActive());
}

TEST_F(ConversionStateTest, SelectingARecentEntryDoesNotRecordItAgain) {
    store->record(utc(2025, 1, 2, 3, 4), kLondon, 1);
    // Copied before the next record call, which puts the Tokyo entry in front of this one.
    const CheckedTime entry = store->history()[0];
    store->record(utc(2025, 1, 3, 3, 4), kTokyo, 2);
    state->selectHistoryEntry(entry);
    EXPECT_TRUE(state->isConverting());
    EXPECT_EQ(state->referenceCity(), kLondon);
    EXPECT_EQ(state->displayedInstant(), entry.date);
    EXPECT_EQ(state->displayedDate(), entry.date);
    recording->fire();
    state->stopConverting();
    EXPECT_EQ(store->history()[0].date, utc(2025, 1, 3, 3, 4));  // order untouched

    // Selecting alone leaves the history as it was, but a later change makes it a new conversion:
    // one hour on, it is recorded at the front.
    state->selectHistoryEntry(entry);
    state->shiftHours(1);
    recording->fire();
    EXPECT_EQ(store->history()[0].date, entry.date + 3600);
}

TEST_F(ConversionStateTest, ReferenceChoices) {
    type(u"930"_qs);
    // 9:30 in New York is 13:30 UTC. Selecting another clock keeps that instant and changes the
    // reading, to 22:30 in Tokyo; the converter's menu below does the opposite, keeping 22:30 and
    // moving the instant to 21:30 UTC for London.
    const Instant instant = state->displayedInstant();
    state->selectReference(kTokyo);  // a click on another clock
    EXPECT_EQ(state->displayedInstant(), instant);
    EXPECT_EQ(shown(), u"2025-06-11 22:30"_qs);
    auto clocks = state->clocks(0);
    ASSERT_EQ(clocks.size(), 3);
    EXPECT_EQ(clocks[2].relationText(), u"Entered time"_qs);
    // New York at UTC-4 in June is 13 hours behind Tokyo at UTC+9.
    EXPECT_EQ(clocks[0].relationText(), u"Same day, -13HRS"_qs);

    state->chooseReferenceKeepingTime(kLondon);  // the converter's menu
    EXPECT_EQ(shown(), u"2025-06-11 22:30"_qs);
    EXPECT_EQ(state->displayedInstant(), utc(2025, 6, 11, 21, 30));
    // Lima is not in the store, so the choice is ignored and London stays the reference.
    state->chooseReferenceKeepingTime(City(u"Lima"_qs, {}, u"America/Lima"_qs));
    EXPECT_EQ(state->referenceCity(), kLondon);

    // Removing the reference city hands the role to the first city.
    store->remove(kLondon);
    EXPECT_EQ(state->referenceCity(), kNewYork);
    EXPECT_EQ(shown(), u"2025-06-11 22:30"_qs);
}

TEST_F(ConversionStateTest, DaylightSavingReadings) {
    // On this date New York jumps from 2:00 to 3:00. The typed 2:30 is skipped, so the state shows
    // the reading an hour on.
    context.now_ = utc(2025, 3, 9, 12);
    type(u"230"_qs);
    EXPECT_EQ(state->resolution().kind, WallClockResolution::Kind::skipped);
    EXPECT_EQ(shown(), u"2025-03-09 03:30"_qs);

    context.now_ = utc(2025, 11, 2, 12);
    // Stopping first makes the next digits start a conversion from the new present, on November 2,
    // instead of changing the March one.
    state->stopConverting();
    type(u"0"_qs);
    digitsExpiry->fire();
    type(u"130"_qs);
    EXPECT_EQ(state->resolution().kind, WallClockResolution::Kind::repeated);
    EXPECT_EQ(state->displayedInstant(), utc(2025, 11, 2, 5, 30));
    state->setRepeatedChoice(RepeatedTimeChoice::second);
    EXPECT_EQ(state->displayedInstant(), utc(2025, 11, 2, 6, 30));

    // Hour steps are absolute: 00:30, 01:30 first, 01:30 second, 02:30.
    state->setRepeatedChoice(RepeatedTimeChoice::first);
    // From 05:30 UTC the step back gives 04:30, and the three steps forward give 05:30, 06:30 and
    // 07:30. The middle two both read 01:30, so the choice must move from first to second, and
    // back to first once the overlap is left.
    state->shiftHours(-1);
    EXPECT_EQ(shown(), u"2025-11-02 00:30"_qs);
    QStringList steps;
    for (int i = 0; i < 3; ++i) {
        state->shiftHours(1);
        steps << shown() + (state->repeatedChoice() == RepeatedTimeChoice::second ? u" second"_qs : u""_qs);
    }
    EXPECT_EQ(steps,
              (QStringList{u"2025-11-02 01:30"_qs, u"2025-11-02 01:30 second"_qs, u"2025-11-02 02:30"_qs}));
}

TEST_F(ConversionStateTest, ClocksInBothModes) {
    const Instant now = context.now_;
    auto live = state->clocks(now);
    ASSERT_EQ(live.size(), 3);
    for (const CityClock& c : live) {
        EXPECT_EQ(c.date, now);
        // Live clocks are compared with the system zone, not with a city, and none is marked as
        // the reference. London is therefore an hour behind Berlin.
        EXPECT_EQ(c.referenceTimeZone.identifier(), u"Europe/Berlin"_qs);
        EXPECT_FALSE(c.isConverting);
        EXPECT_FALSE(c.isReference);
    }
    EXPECT_EQ(live[1].relationText(), u"Today, -1HRS"_qs);
    EXPECT_FALSE(state->displayedDate());

    state->startConverting(kLondon);
    // Starting takes the present minute and drops its 42 seconds.
    EXPECT_EQ(state->displayedInstant(), utc(2025, 6, 11, 18, 20));
    auto converting = state->clocks(now);
    EXPECT_EQ(converting[1].isReference, true);
    EXPECT_EQ(converting[0].isReference, false);
    EXPECT_EQ(converting[0].relationText(), u"Same day, -5HRS"_qs);
    EXPECT_EQ(converting[0].referenceTimeZone.identifier(), u"Europe/London"_qs);
}

TEST_F(ConversionStateTest, AddToCalendar) {
    QList<EventDraft> drafts;
    // The lambda is called directly while the signal is emitted, so a draft is in the list as soon
    // as the call that requested it returns.
    QObject::connect(state.get(), &ConversionState::draftRequested,
                     [&](const EventDraft& d) { drafts.append(d); });
    // In live mode the start is rounded up from the present, 10:07 to 10:30, while 10:30 itself
    // stays. The event lasts an hour by default.
    context.now_ = utc(2025, 6, 11, 10, 7);
    state->addToCalendar();
    context.now_ = utc(2025, 6, 11, 10, 30);
    state->addToCalendar();
    ASSERT_EQ(drafts.count(), 2);
    auto draft = [&](int i) { return drafts.at(i); };
    EXPECT_EQ(draft(0).start, utc(2025, 6, 11, 10, 30));
    EXPECT_EQ(draft(0).end, utc(2025, 6, 11, 11, 30));
    EXPECT_EQ(draft(1).start, utc(2025, 6, 11, 10, 30));

    type(u"930"_qs);
    // While converting, the entered time is used unrounded and is recorded at once, without
    // waiting for the delayed call.
    state->addToCalendar();
    ASSERT_EQ(drafts.count(), 3);
    EXPECT_EQ(draft(2).start, utc(2025, 6, 11, 13, 30));
    EXPECT_EQ(draft(2).city, kNewYork);
    EXPECT_EQ(store->history().size(), 1);  // recorded first

    state->addHistoryEntryToCalendar(store->history()[0]);
    EXPECT_EQ(draft(3).start, utc(2025, 6, 11, 13, 30));
    EXPECT_EQ(store->history().size(), 1);
}

// The planner's selection: a span chosen from live mode converts and, unlike a bare start,
// reaches Recent after the wait; an event added while converting lasts as long as the span.
TEST_F(ConversionStateTest, SelectedSpans) {
    QList<EventDraft> drafts;
    QObject::connect(state.get(), &ConversionState::draftRequested,
                     [&](const EventDraft& d) { drafts.append(d); });
    state->selectReference(kTokyo);  // the reference stays as chosen
    state->selectSpan(utc(2025, 6, 11, 14, 45), 3 * 3600);
    EXPECT_TRUE(state->isConverting());
    EXPECT_EQ(state->referenceCity(), kTokyo);
    EXPECT_EQ(shown(), u"2025-06-11 23:45"_qs);
    EXPECT_EQ(state->selectionLength(), 3 * 3600);
    recording->fire();
    ASSERT_EQ(store->history().size(), 1);
    EXPECT_EQ(store->history()[0].date, utc(2025, 6, 11, 14, 45));
    EXPECT_EQ(store->history()[0].city, kTokyo);

    // Typed digits keep the length and move the start.
    type(u"9"_qs);
    // 9:00 in Tokyo on June 11 is midnight UTC, so the three-hour span now runs from 00:00 to
    // 03:00 UTC.
    EXPECT_EQ(shown(), u"2025-06-11 09:00"_qs);
    state->addToCalendar();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].start, utc(2025, 6, 11, 0));
    EXPECT_EQ(drafts[0].end, utc(2025, 6, 11, 3));
    // Shorter than a minute is a minute; stopping ends it, and the next selection is an hour.
    state->selectSpan(utc(2025, 6, 11, 2), 0);
    EXPECT_EQ(state->selectionLength(), 60);
    state->stopConverting();
    EXPECT_EQ(state->selectionLength(), 3600);
    type(u"10"_qs);
    EXPECT_EQ(state->selectionLength(), 3600);
}

// Recent keeps each checked time's length: choosing the entry selects and books that length,
// and a length changed in place is written over the entry.
TEST_F(ConversionStateTest, RecentEntriesKeepTheirLength) {
    QList<EventDraft> drafts;
    QObject::connect(state.get(), &ConversionState::draftRequested,
                     [&](const EventDraft& d) { drafts.append(d); });
    state->selectSpan(utc(2025, 6, 11, 13), 3600);
    recording->fire();
    // Same start and city as the recorded hour, so the new length replaces that entry's length
    // instead of adding an entry.
    state->selectSpan(utc(2025, 6, 11, 13), 2 * 3600);  // Shift+Right
    recording->fire();
    ASSERT_EQ(store->history().size(), 1);
    EXPECT_EQ(store->history()[0].length, 2 * 3600);
    state->stopConverting();
    state->selectSpan(utc(2025, 6, 12, 15), 3600);
    state->stopConverting();
    ASSERT_EQ(store->history().size(), 2);
    // The newest entry comes first. Both are copied, so they stay valid whatever later happens to
    // the history.
    const CheckedTime twoHours = store->history()[1], oneHour = store->history()[0];
    EXPECT_EQ(oneHour.length, 3600);

    state->selectHistoryEntry(twoHours);
    EXPECT_EQ(state->selectionLength(), 2 * 3600);
    state->addToCalendar();
    state->selectHistoryEntry(oneHour);
    EXPECT_EQ(state->selectionLength(), 3600);
    // The entry's own length counts here, not the current selection: one hour is selected, yet the
    // draft lasts two.
    state->addHistoryEntryToCalendar(twoHours);
    ASSERT_EQ(drafts.size(), 2);
    EXPECT_EQ(drafts[0].end - drafts[0].start, 2 * 3600);
    EXPECT_EQ(drafts[1].end - drafts[1].start, 2 * 3600);
    EXPECT_EQ(store->history().size(), 2);  // choosing wrote nothing new
}

}  // namespace
}  // namespace horlune
