/*
 * Exercises the store behind the clock list, the history of checked times and the working hours:
 * loading, changing, signalling and saving. The fixture pins the instant and the system zone and
 * gives each test temporary preferences. Stored values go into those preferences before the
 * ClockStore is built, because a store takes its lists from them when it starts. A test then
 * changes the store, reads its lists and signal counts, and may call restart() to see what a
 * second store loads from the same preferences. That call destroys the fixture's own store, so
 * references taken from it must not be used afterwards.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "support/BuiltInCities.h"
#include "support/PinnedSystemContext.h"
#include "support/SeedCities.h"
#include "support/TempPreferences.h"

namespace horlune {
namespace {

using test::builtIn;

// Uses displayName(), so a renamed city appears under its custom name: Tokyo renamed to HQ is
// listed as "HQ".
QStringList names(const QList<City>& cities) {
    QStringList out;
    for (const City& c : cities) out << c.displayName();
    return out;
}

// Members are destroyed in reverse order of declaration. store_ therefore goes before prefs, whose
// preferences it uses, and the pinned context outlasts both; keep that order when adding members.
class ClockStoreTest : public ::testing::Test {
protected:
    // Built on the first call, so a test can still fill the preferences beforehand. Later calls
    // return the same object.
    ClockStore& store() {
        if (!store_) store_ = std::make_unique<ClockStore>(*prefs.store);
        return *store_;
    }
    // The seeded cities take effect only if no store exists yet, since store() hands back an
    // existing one with the list it already has. Loops that seed again reset store_ first.
    ClockStore& withCities(const QStringList& cityNames) {
        test::seedCities(*prefs.store, test::builtIns(cityNames));
        return store();
    }
    // The old store goes first because it refers to the preferences object replaced here. The new
    // store belongs to the caller and store_ stays null. A second call replaces the preferences
    // again, so a store returned earlier must not be used after it.
    std::unique_ptr<ClockStore> restart() {
        store_.reset();
        auto reopened = prefs.reopen();
        prefs.store = std::move(reopened);
        return std::make_unique<ClockStore>(*prefs.store);
    }

    // The default cities depend on the zone, so tests that expect defaults rely on Berlin coming
    // first here.
    test::PinnedSystemContext context{test::utc(2026, 1, 15, 12), u"Europe/Berlin"_qs};
    test::TempPreferences prefs;
    // Null until store() or withCities() is called, and again after restart().
    std::unique_ptr<ClockStore> store_;
};

// The local city leads and three others follow. A usual city gives way where the expected rows say
// so: Cupertino is missing for Los Angeles, and London for UTC, with Tokyo filling the list up to
// four.
TEST_F(ClockStoreTest, DefaultCitiesForTheSystemZone) {
    struct Case {
        QString zone;
        QStringList cities;
    };
    const Case cases[] = {
        {u"Europe/Berlin"_qs, {u"Berlin"_qs, u"Cupertino"_qs, u"New York"_qs, u"London"_qs}},
        {u"America/Los_Angeles"_qs, {u"Los Angeles"_qs, u"New York"_qs, u"London"_qs, u"Tokyo"_qs}},
        {u"Europe/London"_qs, {u"London"_qs, u"Cupertino"_qs, u"New York"_qs, u"Tokyo"_qs}},
        {u"Asia/Tokyo"_qs, {u"Tokyo"_qs, u"Cupertino"_qs, u"New York"_qs, u"London"_qs}},
        {u"UTC"_qs, {u"Coordinated Universal Time"_qs, u"Cupertino"_qs, u"New York"_qs, u"Tokyo"_qs}},
    };
    for (const Case& c : cases) {
        // defaultCities() is static and reads the pinned zone at each call, so changing the
        // context is enough and no store is needed.
        context.zone_ = c.zone;
        EXPECT_EQ(names(ClockStore::defaultCities()), c.cities) << c.zone.toStdString();
    }
}

TEST_F(ClockStoreTest, FirstStartSeedsDefaultsWithoutWriting) {
    EXPECT_EQ(names(store().cities()),
              (QStringList{u"Berlin"_qs, u"Cupertino"_qs, u"New York"_qs, u"London"_qs}));
    EXPECT_TRUE(store().history().isEmpty());
    // The defaults stay in memory until the first change. If starting wrote them, a later start in
    // another zone would load the first zone's cities instead of its own defaults.
    EXPECT_FALSE(prefs.store->contains(ClockStore::kCitiesKey));
    EXPECT_FALSE(prefs.store->contains(ClockStore::kHistoryKey));

    store().add(builtIn(u"Tokyo"_qs));
    EXPECT_TRUE(prefs.store->contains(ClockStore::kCitiesKey));
    // A copy, because restart() destroys the store that owns the list.
    const QList<City> saved = store().cities();
    EXPECT_EQ(restart()->cities(), saved);
}

TEST_F(ClockStoreTest, LoadingLimitsAndFallbacks) {
    QList<City> ten;
    // The ten cities share a zone but differ in name, so none is a duplicate and the limit alone
    // shortens the list.
    for (int i = 0; i < 10; ++i) ten << City(QString::number(i), {}, u"UTC"_qs);
    QList<CheckedTime> thirty;
    // One entry per minute, from 0 to 1740 seconds, so that no two fall into the same minute and
    // the drop from 30 to 20 comes from the limit.
    for (int i = 0; i < 30; ++i) thirty << CheckedTime(60.0 * i, ten[0], 0);

    struct Case {
        const char* what;
        // Writes the raw values of one row into empty preferences before a store reads them.
        std::function<void(PreferencesStore&)> stored;
        int cities;  // -1: the defaults
        int history;
    };
    const Case cases[] = {
        {"nothing", [](PreferencesStore&) {}, -1, 0},
        {"empty list stays empty",
         [](PreferencesStore& p) {
             p.setData(ClockStore::kCitiesKey, "[]");
             p.setData(ClockStore::kHistoryKey, "[]");
         },
         0, 0},
        {"cut to limits",
         [&](PreferencesStore& p) {
             p.setData(ClockStore::kCitiesKey, *City::encodeList(ten));
             p.setData(ClockStore::kHistoryKey, *CheckedTime::encodeList(thirty));
         },
         8, 20},
        {"damaged json",
         [](PreferencesStore& p) {
             p.setData(ClockStore::kCitiesKey, "[{\"name\":");
             p.setData(ClockStore::kHistoryKey, "\x00\x01garbage");
         },
         -1, 0},
        {"wrong json type",
         [](PreferencesStore& p) {
             p.setData(ClockStore::kCitiesKey, R"({"cities":[]})");
             p.setData(ClockStore::kHistoryKey, "42");
         },
         -1, 0},
        {"text instead of data",
         [&](PreferencesStore& p) {
             // The text itself is a valid list of ten cities. It is the stored type, a string
             // instead of data, that makes loading fall back to the defaults.
             p.setString(ClockStore::kCitiesKey, QString::fromUtf8(*City::encodeList(ten)));
             p.setBoolean(ClockStore::kHistoryKey, true);
         },
         -1, 0},
    };
    for (const Case& c : cases) {
        // New preferences for each row, so that a key set by one row cannot reach the next.
        test::TempPreferences fresh;
        c.stored(*fresh.store);
        // "none" stands for a missing value, so the comparison at the end of the loop also notices
        // a key that loading has created.
        const QByteArray before = fresh.store->data(ClockStore::kCitiesKey).value_or("none");
        ClockStore s(*fresh.store);
        // A negative count means the four default cities, while 0 is a real expectation: a stored
        // empty list is respected and not replaced by defaults.
        EXPECT_EQ(s.cities().size(), c.cities < 0 ? 4 : c.cities) << c.what;
        EXPECT_EQ(s.history().size(), c.history) << c.what;
        // Loading never writes: bad data stays until the first change.
        EXPECT_EQ(fresh.store->data(ClockStore::kCitiesKey).value_or("none"), before) << c.what;
    }
}

TEST_F(ClockStoreTest, AddRefusesDuplicatesAndTheNinthCity) {
    ClockStore& s = withCities({u"Tokyo"_qs});
    QSignalSpy spy(&s, &ClockStore::citiesChanged);
    // Name and zone make a city the same one. A different region, or a custom name as in the
    // contains() check below, does not make it another.
    s.add(City(u"Tokyo"_qs, u"Somewhere else"_qs, u"Asia/Tokyo"_qs));
    EXPECT_EQ(s.cities().size(), 1);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(s.contains(City(u"Tokyo"_qs, u"x"_qs, u"Asia/Tokyo"_qs, u"Custom"_qs)));

    // Tokyo takes one of the eight places, so "0" to "6" fit and "7" to "9" are refused. That
    // gives seven signals, as a refused city sends none.
    for (int i = 0; i < 10; ++i) s.add(City(QString::number(i), {}, u"UTC"_qs));
    EXPECT_EQ(s.cities().size(), ClockStore::kMaxCities);
    EXPECT_EQ(s.cities().last().name, u"6"_qs);
    EXPECT_EQ(spy.count(), 7);
    EXPECT_EQ(restart()->cities().size(), ClockStore::kMaxCities);
}

TEST_F(ClockStoreTest, RemoveByIdentityKeepsHistory) {
    ClockStore& s = withCities({u"Tokyo"_qs, u"Paris"_qs, u"Sydney"_qs});
    // Gives Paris a history entry, which has to outlive the removal of its clock.
    s.record(600, builtIn(u"Paris"_qs), 700);
    s.rename(builtIn(u"Paris"_qs), u"Office"_qs);
    s.remove(builtIn(u"Paris"_qs));  // found by id although no longer equal
    EXPECT_EQ(names(s.cities()), (QStringList{u"Tokyo"_qs, u"Sydney"_qs}));
    EXPECT_EQ(s.history().size(), 1);

    QSignalSpy spy(&s, &ClockStore::citiesChanged);
    // Paris is already gone, so removing it again finds nothing and sends no signal.
    s.remove(builtIn(u"Paris"_qs));
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(ClockStoreTest, RenameTrimsAndClearsAndFollowsIntoHistory) {
    ClockStore& s = withCities({u"Tokyo"_qs, u"Paris"_qs});
    s.record(60, builtIn(u"Tokyo"_qs), 61);
    s.record(120, builtIn(u"Paris"_qs), 121);
    s.record(180, builtIn(u"Tokyo"_qs), 181);

    // White space is trimmed at both ends, line breaks included, so "  HQ \n" is stored as "HQ".
    s.rename(builtIn(u"Tokyo"_qs), u"  HQ \n"_qs);
    EXPECT_EQ(s.cities()[0].customName, u"HQ"_qs);
    // Both Tokyo entries must carry the new name, not just the latest one, while the Paris entry
    // between them stays without a custom name.
    for (const CheckedTime& e : s.history())
        EXPECT_EQ(e.city.customName, e.city.name == u"Tokyo"_qs ? std::optional(u"HQ"_qs) : std::nullopt);

    const auto reloaded = restart();
    EXPECT_EQ(reloaded->cities()[0].customName, u"HQ"_qs);
    EXPECT_EQ(reloaded->history()[0].city.customName, u"HQ"_qs);

    // The first text trims to the city's own name, the second to nothing. Both remove the custom
    // name instead of storing a redundant or empty one.
    for (const QString& clearing : {u"  Tokyo  "_qs, u" \t"_qs}) {
        // Sets a custom name first, so that each round has something to clear; without it the
        // second round would pass even if clearing did nothing.
        reloaded->rename(builtIn(u"Tokyo"_qs), u"Again"_qs);
        reloaded->rename(builtIn(u"Tokyo"_qs), clearing);
        EXPECT_FALSE(reloaded->cities()[0].customName);
        EXPECT_FALSE(reloaded->history()[0].city.customName);
    }
    // Case matters: "tokyo" is a custom name.
    reloaded->rename(builtIn(u"Tokyo"_qs), u"tokyo"_qs);
    EXPECT_EQ(reloaded->cities()[0].customName, u"tokyo"_qs);
}

TEST_F(ClockStoreTest, RenameTakesAnElementOfTheStoresOwnList) {
    ClockStore& s = withCities({u"Tokyo"_qs, u"Paris"_qs});
    s.record(60, builtIn(u"Tokyo"_qs), 61);
    // The argument lives in the list the rename replaces.
    s.rename(s.cities()[0], u"HQ"_qs);
    EXPECT_EQ(s.cities()[0].customName, u"HQ"_qs);
    // The rename needs the city's identity for the history as well as for the list, so it must not
    // depend on the argument staying intact while the list changes.
    EXPECT_EQ(s.history()[0].city.customName, u"HQ"_qs);
}

TEST_F(ClockStoreTest, RenameWithoutMatchingHistoryLeavesHistoryUnsaved) {
    ClockStore& s = withCities({u"Tokyo"_qs, u"Paris"_qs});
    // No history entry belongs to Tokyo, so the rename saves the cities but leaves the history key
    // absent.
    s.rename(builtIn(u"Tokyo"_qs), u"HQ"_qs);
    EXPECT_FALSE(prefs.store->contains(ClockStore::kHistoryKey));
    // Rome is not among the clocks, so the rename is ignored and does not add it.
    s.rename(builtIn(u"Rome"_qs), u"Nope"_qs);
    EXPECT_EQ(names(s.cities()), (QStringList{u"HQ"_qs, u"Paris"_qs}));
}

// The moved city ends at the index its target had. From 0 onto 2, Tokyo lands after Sydney; from 3
// onto 1, Rome lands before Paris. A city moved onto itself stays put.
TEST_F(ClockStoreTest, MoveAndShift) {
    const QStringList four = {u"Tokyo"_qs, u"Paris"_qs, u"Sydney"_qs, u"Rome"_qs};
    struct Case {
        int from, onto;
        QStringList result;
    };
    const Case moves[] = {
        {0, 2, {u"Paris"_qs, u"Sydney"_qs, u"Tokyo"_qs, u"Rome"_qs}},
        {3, 1, {u"Tokyo"_qs, u"Rome"_qs, u"Paris"_qs, u"Sydney"_qs}},
        {1, 1, four},
    };
    for (const Case& c : moves) {
        // Without the reset, withCities() would return the store of the previous row with its
        // moved list.
        store_.reset();
        ClockStore& s = withCities(four);
        s.move(builtIn(four[c.from]), builtIn(four[c.onto]));
        EXPECT_EQ(names(s.cities()), c.result);
        // Must come last in the loop body, because restart() destroys the store that s refers to.
        EXPECT_EQ(names(restart()->cities()), c.result);
    }
    store_.reset();
    ClockStore& s = withCities(four);
    // A city that is not in the list cannot be moved, and the order stays as it was.
    s.move(builtIn(u"Lima"_qs), builtIn(u"Tokyo"_qs));
    EXPECT_EQ(names(s.cities()), four);

    // The last city cannot go further down nor the first further up: shifting does not wrap
    // around. An unlisted city is ignored too.
    s.shift(builtIn(u"Rome"_qs), +1);
    s.shift(builtIn(u"Tokyo"_qs), -1);
    s.shift(builtIn(u"Lima"_qs), +1);
    EXPECT_EQ(names(s.cities()), four);
    s.shift(builtIn(u"Tokyo"_qs), +1);
    EXPECT_EQ(names(s.cities()), (QStringList{u"Paris"_qs, u"Tokyo"_qs, u"Sydney"_qs, u"Rome"_qs}));
}

// The destination is a gap counted in the list before anything is taken out. Moving {0} to 2 puts
// Tokyo before Sydney, giving Paris, Tokyo, Sydney. Several cities keep their order among
// themselves, a destination past the end means the end, and a position outside the list is
// ignored.
TEST_F(ClockStoreTest, MoveCitiesIsTheStandardListMove) {
    const QStringList abc = {u"Tokyo"_qs, u"Paris"_qs, u"Sydney"_qs};
    struct Case {
        QSet<int> positions;
        int destination;
        QStringList result;
    };
    const Case cases[] = {
        {{0}, 2, {u"Paris"_qs, u"Tokyo"_qs, u"Sydney"_qs}},
        {{2}, 0, {u"Sydney"_qs, u"Tokyo"_qs, u"Paris"_qs}},
        {{0}, 3, {u"Paris"_qs, u"Sydney"_qs, u"Tokyo"_qs}},
        {{0, 2}, 1, {u"Tokyo"_qs, u"Sydney"_qs, u"Paris"_qs}},
        {{0, 1}, 3, {u"Sydney"_qs, u"Tokyo"_qs, u"Paris"_qs}},
        {{1}, 99, {u"Tokyo"_qs, u"Sydney"_qs, u"Paris"_qs}},
        {{7}, 0, abc},
    };
    for (const Case& c : cases) {
        store_.reset();
        ClockStore& s = withCities(abc);
        s.moveCities(c.positions, c.destination);
        EXPECT_EQ(names(s.cities()), c.result) << c.destination;
    }
}

TEST_F(ClockStoreTest, RecordKeepsOneEntryPerMinute) {
    ClockStore& s = withCities({u"Tokyo"_qs, u"Paris"_qs});
    const Instant minute = test::utc(2025, 3, 9, 10, 15);
    // 59 and 2 seconds into 10:15 both round down to 10:15:00, so the second call updates the
    // first entry. The entry keeps its id but takes the new city and the new time of checking.
    s.record(minute + 59, builtIn(u"Tokyo"_qs), 1000);
    const QUuid firstID = s.history()[0].id;
    s.record(minute + 2, builtIn(u"Paris"_qs), 2000);
    ASSERT_EQ(s.history().size(), 1);
    EXPECT_EQ(s.history()[0].id, firstID);
    EXPECT_EQ(s.history()[0].date, minute);
    EXPECT_EQ(s.history()[0].city.name, u"Paris"_qs);
    EXPECT_EQ(s.history()[0].checkedAt, 2000);

    // Before the reference date the minute still rounds toward the past.
    s.record(-30, builtIn(u"Tokyo"_qs), 3000);
    // -30 / 60 rounded down is -1, hence -60. Cutting off the fraction would give 0, a minute that
    // begins after the instant.
    EXPECT_EQ(s.history()[0].date, -60);

    // The two entries already listed and these 21 make 23, so the three oldest fall out: 10:15,
    // the one at -60 and 10:16. The last one left is therefore two minutes after 10:15.
    for (int i = 1; i <= 21; ++i) s.record(minute + 60.0 * i, builtIn(u"Tokyo"_qs), 4000 + i);
    EXPECT_EQ(s.history().size(), ClockStore::kMaxHistory);
    EXPECT_EQ(s.history()[0].date, minute + 60.0 * 21);
    EXPECT_EQ(s.history().last().date, minute + 60.0 * 2);

    // Checking a listed minute again moves its entry to the top.
    s.record(minute + 60.0 * 5 + 30, builtIn(u"Paris"_qs), 9000);
    // 30 seconds into the fifth minute rounds down to an entry that is still listed. It moves up
    // instead of being added, so nothing drops off the end.
    EXPECT_EQ(s.history()[0].date, minute + 60.0 * 5);
    EXPECT_EQ(s.history().size(), ClockStore::kMaxHistory);
    const QList<CheckedTime> saved = s.history();
    EXPECT_EQ(restart()->history(), saved);
}

TEST_F(ClockStoreTest, RecordOfAnUnencodableInstantChangesNothing) {
    ClockStore& s = withCities({u"Tokyo"_qs});
    s.record(60, builtIn(u"Tokyo"_qs), 61);
    const QByteArray saved = *prefs.store->data(ClockStore::kHistoryKey);
    QSignalSpy spy(&s, &ClockStore::historyChanged);
    // One value that is not finite, in either the checked time or the time of checking, rejects
    // the whole record: no entry, no signal, no write. JSON has no number for NaN or infinity.
    s.record(NAN, builtIn(u"Tokyo"_qs), 62);
    s.record(120, builtIn(u"Tokyo"_qs), INFINITY);
    EXPECT_EQ(s.history().size(), 1);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(*prefs.store->data(ClockStore::kHistoryKey), saved);
}

TEST_F(ClockStoreTest, RemovingAndClearingHistory) {
    ClockStore& s = withCities({u"Tokyo"_qs});
    for (int i = 0; i < 3; ++i) s.record(60.0 * i, builtIn(u"Tokyo"_qs), 0);
    // The newest entry comes first, so the list reads 120, 60, 0 and index 1 is the entry at 60.
    const QUuid middle = s.history()[1].id;
    s.removeHistoryEntry(middle);
    EXPECT_EQ(s.history().size(), 2);
    EXPECT_EQ(s.history()[0].date, 120);
    EXPECT_EQ(s.history()[1].date, 0);
    // A new random id matches no entry, so nothing is removed.
    s.removeHistoryEntry(QUuid::createUuid());
    EXPECT_EQ(s.history().size(), 2);
    s.clearHistory();
    EXPECT_TRUE(s.history().isEmpty());
    EXPECT_TRUE(restart()->history().isEmpty());
}

TEST_F(ClockStoreTest, EqualAssignmentsSignalNothing) {
    ClockStore& s = withCities({u"Tokyo"_qs});
    QSignalSpy cities(&s, &ClockStore::citiesChanged), history(&s, &ClockStore::historyChanged);
    // The history is already empty, and moving the first city to the front gives the same list.
    // Signals follow a change of value, not the call itself.
    s.clearHistory();
    s.moveCities({0}, 0);
    EXPECT_EQ(cities.count(), 0);
    EXPECT_EQ(history.count(), 0);
    s.record(0, builtIn(u"Tokyo"_qs), 1);
    EXPECT_EQ(history.count(), 1);
    EXPECT_EQ(cities.count(), 0);
}

TEST_F(ClockStoreTest, ResetToDefaults) {
    ClockStore& s = withCities({u"Tokyo"_qs});
    s.record(0, builtIn(u"Tokyo"_qs), 1);
    // Lives through the reset on the same preferences, so the checks below show that an existing
    // object reads the defaults again without being rebuilt.
    InterfacePreferences ui(*prefs.store);
    ui.setAppearance(AppAppearance::dark);
    ui.setClockStyle(ClockStyle::digital);
    ui.setShowHistory(false);
    ui.setConversionPaneWidth(333);
    // A key that neither class owns. The reset has to remove its own keys one by one rather than
    // empty the preferences.
    prefs.store->setString(u"unrelated"_qs, u"kept"_qs);

    const City tokyo = builtIn(u"Tokyo"_qs);
    s.setWorkingHours(tokyo, {8 * 60, 16 * 60});
    // Makes sure the key was written; otherwise its absence after the reset would prove nothing.
    ASSERT_TRUE(prefs.store->contains(ClockStore::kWorkingHoursKey));

    s.resetToDefaults(*prefs.store);
    EXPECT_FALSE(prefs.store->contains(ClockStore::kWorkingHoursKey));
    EXPECT_EQ(s.workingHours(tokyo), WorkingHours{});
    EXPECT_EQ(names(s.cities()), (QStringList{u"Berlin"_qs, u"Cupertino"_qs, u"New York"_qs, u"London"_qs}));
    EXPECT_TRUE(s.history().isEmpty());
    EXPECT_EQ(ui.appearance(), AppAppearance::system);
    EXPECT_EQ(ui.clockStyle(), ClockStyle::analog);
    EXPECT_TRUE(ui.showHistory());
    EXPECT_EQ(ui.conversionPaneWidth(), 270.0);
    // The keys are removed, not overwritten with default values.
    for (const QString& key : InterfacePreferences::keys()) EXPECT_FALSE(prefs.store->contains(key));
    EXPECT_EQ(prefs.store->string(u"unrelated"_qs), u"kept"_qs);

    const auto reloaded = restart();
    EXPECT_EQ(reloaded->cities().size(), 4);
    EXPECT_TRUE(reloaded->history().isEmpty());
}

TEST_F(ClockStoreTest, WorkingHoursSurviveARestart) {
    ClockStore& s = withCities({u"Tokyo"_qs, u"London"_qs, u"Delhi"_qs});
    const City tokyo = builtIn(u"Tokyo"_qs), london = builtIn(u"London"_qs), delhi = builtIn(u"Delhi"_qs);
    QSignalSpy changed(&s, &ClockStore::workingHoursChanged);
    // Hours are minutes from midnight, so this is 1320 to 360. An end before the start is valid
    // and means hours that run past midnight.
    s.setWorkingHours(tokyo, {22 * 60, 6 * 60});
    s.setWorkingHours(london, {8 * 60 + 30, 17 * 60});
    s.setWorkingHours(london, {8 * 60 + 30, 17 * 60});            // equal: no signal
    s.setWorkingHours(delhi, {9 * 60, 9 * 60});                   // no hours at all: ignored
    s.setWorkingHours(delhi, {9 * 60, 17 * 60, 0});               // no days at all: ignored
    s.setWorkingHours(builtIn(u"Sydney"_qs), {8 * 60, 12 * 60});  // not a clock: ignored
    // Six calls, two signals: Tokyo's and London's first.
    EXPECT_EQ(changed.size(), 2);
    // A rename keeps the city's id and so its hours.
    s.rename(tokyo, u"Office"_qs);

    auto reloaded = restart();
    EXPECT_EQ(reloaded->workingHours(tokyo), (WorkingHours{22 * 60, 6 * 60}));
    EXPECT_EQ(reloaded->workingHours(london), (WorkingHours{8 * 60 + 30, 17 * 60}));
    EXPECT_EQ(reloaded->workingHours(delhi), WorkingHours{});
    // Days of its own are kept with the hours; the country's again drop them.
    reloaded->setWorkingHours(delhi, {9 * 60, 17 * 60, 0b1111110});
    EXPECT_EQ(restart()->workingHours(delhi), (WorkingHours{9 * 60, 17 * 60, 0b1111110}));
    // The check above replaced the preferences that the earlier store used, so the next changes
    // need a store built on the current ones.
    reloaded = restart();
    reloaded->setWorkingHours(delhi, WorkingHours{});
    // Back to the defaults, and a removed city takes its hours along.
    reloaded->setWorkingHours(london, WorkingHours{});
    // The first city is Tokyo under its custom name. Delhi and London are back at the defaults, so
    // its hours are the last ones stored and the key goes with them.
    reloaded->remove(reloaded->cities().first());
    EXPECT_FALSE(prefs.store->contains(ClockStore::kWorkingHoursKey));
}

// The hours are a key of their own: a file from before it loads its cities and reads the
// defaults, and damaged hours cost nothing but themselves.
TEST_F(ClockStoreTest, WorkingHoursFromOlderOrDamagedFiles) {
    // Hours are accepted when both ends are whole minutes from 0 to 1439 and differ: 480 to 960
    // reads, while 1440, -60, 480.5 or "8:00" gives the defaults. A bad entry does not spoil its
    // neighbour, as London's 3 beside Tokyo shows. Days that do not read are dropped while the
    // hours beside them are kept.
    struct Case {
        const char* stored;  // nullptr: no key
        WorkingHours tokyo;
    };
    const Case cases[] = {
        {nullptr, {}},
        {"", {}},
        {"not json", {}},
        {"[]", {}},
        {R"({"Tokyo|Asia/Tokyo": {"start": 480, "end": 960}})", {8 * 60, 16 * 60}},
        {R"({"Tokyo|Asia/Tokyo": {"start": 480}})", {}},
        {R"({"Tokyo|Asia/Tokyo": {"start": 480, "end": 480}})", {}},
        {R"({"Tokyo|Asia/Tokyo": {"start": -60, "end": 960}})", {}},
        {R"({"Tokyo|Asia/Tokyo": {"start": 480, "end": 1440}})", {}},
        {R"({"Tokyo|Asia/Tokyo": {"start": 480.5, "end": 960}})", {}},
        {R"({"Tokyo|Asia/Tokyo": {"start": "8:00", "end": 960}})", {}},
        {R"({"London|Europe/London": 3, "Tokyo|Asia/Tokyo": {"start": 1320, "end": 360}})",
         {22 * 60, 6 * 60}},
        // Working days of its own (Monday to Saturday); days that do not read leave the country's.
        {R"({"Tokyo|Asia/Tokyo": {"start": 480, "end": 960, "days": [2, 3, 4, 5, 6, 7]}})",
         {8 * 60, 16 * 60, 0b1111110}},
        {R"({"Tokyo|Asia/Tokyo": {"start": 480, "end": 960, "days": []}})", {8 * 60, 16 * 60}},
        {R"({"Tokyo|Asia/Tokyo": {"start": 480, "end": 960, "days": [0, 2]}})", {8 * 60, 16 * 60}},
        {R"({"Tokyo|Asia/Tokyo": {"start": 480, "end": 960, "days": "weekdays"}})", {8 * 60, 16 * 60}},
        {R"({"Tokyo|Asia/Tokyo": {"start": 480, "end": 960, "days": [1.5]}})", {8 * 60, 16 * 60}},
    };
    for (const Case& c : cases) {
        const char* what = c.stored ? c.stored : "(no key)";
        store_.reset();
        test::seedCities(*prefs.store, {builtIn(u"Tokyo"_qs), builtIn(u"London"_qs)});
        // The rows share one set of preferences, so the row without a key has to remove what the
        // previous row stored.
        if (c.stored)
            prefs.store->setData(ClockStore::kWorkingHoursKey, QByteArray(c.stored));
        else
            prefs.store->remove(ClockStore::kWorkingHoursKey);
        const auto reloaded = restart();
        EXPECT_EQ(names(reloaded->cities()), (QStringList{u"Tokyo"_qs, u"London"_qs})) << what;
        EXPECT_EQ(reloaded->workingHours(builtIn(u"Tokyo"_qs)), c.tokyo) << what;
        // No row holds valid hours for London, so Tokyo's must not spill over to it.
        EXPECT_EQ(reloaded->workingHours(builtIn(u"London"_qs)), WorkingHours{}) << what;
    }
}

}  // namespace
}  // namespace horlune
