/*
 * Runs a separate writer program against a throw-away configuration directory and checks what its
 * saves leave in the preferences file. The fixture seeds a city list and a history, starts writers
 * with start(), and reads the result through load(), which starts one more process to dump the
 * file. The writers report progress as tagged lines on standard output, and lines() and
 * lastValue() pick the newest report out of them. One test kills a writer at a random moment and
 * compares the file with the last reported save; the other lets two writers overlap and expects
 * both final lists. Files must be read after the writers have ended.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <iostream>
#include <random>

#include "model/ClockStore.h"
#include "platform/PreferencesStore.h"
#include "support/QtPrinting.h"

// Real processes saving through the real stores into a throw-away $XDG_CONFIG_HOME: one killed
// in the middle of its saves, or two saving different lists at once.

namespace horlune {
namespace {

// Holds the encoded lists as raw bytes, so an untouched list can be compared byte for byte without
// decoding. A list the dump did not print is empty here.
struct Stored {
    QByteArray cities;
    QByteArray history;
};

// Splitting "saved A\nsaved B\nsav" gives three pieces, and dropping the last leaves the two
// finished lines. Output that ends in a newline has an empty last piece, so no finished line is
// lost.
QList<QByteArray> lines(const QByteArray& output) {
    QList<QByteArray> out = output.split('\n');
    // A line cut by the kill is not one the writer finished saving.
    out.removeLast();
    return out;
}

// Searches from the end so that the latest report wins. The space after the tag is part of the
// match, which keeps a tag from matching a longer word that starts with it. Without a match the
// result is empty.
QByteArray lastValue(const QList<QByteArray>& lines, const QByteArray& tag) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->startsWith(tag + ' ')) return it->mid(tag.size() + 1);
    return {};
}

QStringList names(const QList<City>& cities) {
    QStringList out;
    for (const City& c : cities) out << c.name;
    return out;
}

class PreferencesDurabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath(u"Horlune"_qs));
        seeded = City::builtInCities().mid(0, ClockStore::kMaxCities);
        QList<CheckedTime> history;
        // Prepending puts minute 5, the value 300.0, at the front, so the seeded history runs
        // newest first, the order in which the kill test reads first().
        for (int minute = 1; minute <= 5; ++minute) history.prepend(CheckedTime(60.0 * minute, seeded[0], 0));
        // Written by a store of this process that is gone before any writer starts.
        PreferencesStore prefs(filePath());
        prefs.setData(ClockStore::kCitiesKey, *City::encodeList(seeded));
        prefs.setData(ClockStore::kHistoryKey, *CheckedTime::encodeList(history));
        prefs.sync();
    }

    QString directory() const { return home.filePath(u"Horlune"_qs); }
    QString filePath() const { return directory() + u"/Horlune.conf"_qs; }

    // Standard output stays piped for the test to parse, while error output goes straight to the
    // test's own. The start is checked with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    std::unique_ptr<QProcess> start(const QStringList& arguments) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_CONFIG_HOME"_qs, home.path());
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(HORLUNE_PREFERENCES_WRITER), arguments);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    // Read by a process of its own: this one's settings cache must not answer for the file.
    Stored load() {
        auto p = start({u"dump"_qs});
        EXPECT_TRUE(p->waitForFinished(30000));
        const QList<QByteArray> out = lines(p->readAllStandardOutput());
        // The dump is in base64, so newline bytes inside a stored value cannot break the line
        // format.
        return {QByteArray::fromBase64(lastValue(out, "cities")),
                QByteArray::fromBase64(lastValue(out, "history"))};
    }

    // What else the writers left beside the file: the lock and QSaveFile's temporary files.
    QStringList leftovers() const {
        QStringList out = QDir(directory()).entryList(QDir::Files | QDir::Hidden);
        out.removeAll(u"Horlune.conf"_qs);
        return out;
    }

    // GoogleTest builds a new fixture for each test, so each one gets its own directory, which is
    // removed along with the fixture.
    QTemporaryDir home;
    QList<City> seeded;
};

TEST_F(PreferencesDurabilityTest, KilledInTheMiddleOfSavesLeavesEachListOldOrNew) {
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    // The seed repeats the choice of list and the delays, but not where in a save the kill lands,
    // which still depends on process timing.
    std::mt19937 random(seed);

    Stored before = load();
    ASSERT_TRUE(City::decodeList(before.cities));
    ASSERT_TRUE(CheckedTime::decodeList(before.history));
    int killsInsideAWrite = 0;

    for (int kill = 0; kill < 100; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        const bool writingCities = random() % 2;
        const QStringList leftBefore = leftovers();
        auto writer = start({writingCities ? u"cities"_qs : u"history"_qs});
        // Some saves first, then a moment anywhere among the following ones.
        ASSERT_TRUE(writer->waitForReadyRead(10000));
        // Up to 20 ms, drawn evenly, so that kills land at different points of the save cycle.
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 20000)(random));
        writer->kill();
        ASSERT_TRUE(writer->waitForFinished(10000));
        const QByteArray lastSaved = lastValue(lines(writer->readAllStandardOutput()), "saved");
        ASSERT_FALSE(lastSaved.isEmpty());
        // A changed set of files beside the preferences is taken as the sign that the kill
        // interrupted a save. The count is printed at the end and decides nothing.
        if (leftovers() != leftBefore) ++killsInsideAWrite;

        const Stored after = load();
        if (writingCities) {
            // The writer was saving the cities, so the history has to come through byte for byte,
            // although both lists share one file.
            EXPECT_EQ(after.history, before.history);
            const auto cities = City::decodeList(after.cities);
            ASSERT_TRUE(cities) << after.cities.toStdString();
            ASSERT_EQ(cities->size(), seeded.size());
            // Rotated, never reordered otherwise: the one saved last, or the one being saved.
            const qsizetype shift = names(seeded).indexOf(cities->first().name);
            ASSERT_GE(shift, 0);
            // With a shift of 2 the stored list must run seeded[2], seeded[3] and so on, wrapping
            // round to end with seeded[1].
            for (qsizetype i = 0; i < seeded.size(); ++i)
                EXPECT_EQ(cities->at(i), seeded[(shift + i) % seeded.size()]);
            const qsizetype saved = names(seeded).indexOf(QString::fromUtf8(lastSaved));
            // The kill may come after a save reached the file but before it was reported, so one
            // step beyond the reported city is accepted too. The remainder wraps the last city to
            // the first.
            EXPECT_TRUE(shift == saved || shift == (saved + 1) % seeded.size())
                << "stored from " << cities->first().name.toStdString() << ", saved "
                << lastSaved.toStdString();
        } else {
            EXPECT_EQ(after.cities, before.cities);
            const auto history = CheckedTime::decodeList(after.history);
            ASSERT_TRUE(history) << after.history.toStdString();
            ASSERT_FALSE(history->isEmpty());
            EXPECT_LE(history->size(), ClockStore::kMaxHistory);
            const qint64 newest = qint64(history->first().date);
            // The same allowance as for the cities: one save ahead of the report is 60 seconds
            // newer, so after a report of 600 both 600 and 660 pass.
            EXPECT_TRUE(newest == lastSaved.toLongLong() || newest == lastSaved.toLongLong() + 60)
                << "stored " << newest << ", saved " << lastSaved.toStdString();
        }
        // The next writer starts from the file this kill left behind, so the baseline has to move
        // along with it.
        before = after;
    }
    // How many kills fell between the lock and the rename, for the record.
    std::cout << "[          ] " << killsInsideAWrite << " of 100 kills fell inside a save; left beside "
              << "the preferences: " << leftovers().join(u", "_qs).toStdString() << "\n";
}

TEST_F(PreferencesDurabilityTest, TwoProcessesSavingDifferentListsKeepBoth) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Both processes are started before either is waited for, so that their saves can overlap.
        auto cities = start({u"cities"_qs, u"100"_qs});
        auto history = start({u"history"_qs, u"100"_qs});
        ASSERT_TRUE(cities->waitForFinished(60000));
        ASSERT_TRUE(history->waitForFinished(60000));
        ASSERT_EQ(cities->exitCode(), 0);
        ASSERT_EQ(history->exitCode(), 0);

        // Each writer's "final" line carries the list it held at the end. A save that wrote back a
        // stale copy of the other process's list would show up as a difference from it.
        const QByteArray citiesHeld =
            QByteArray::fromBase64(lastValue(lines(cities->readAllStandardOutput()), "final"));
        const QByteArray historyHeld =
            QByteArray::fromBase64(lastValue(lines(history->readAllStandardOutput()), "final"));
        const Stored stored = load();
        EXPECT_EQ(stored.cities, citiesHeld);
        EXPECT_EQ(stored.history, historyHeld);
    }
}

}  // namespace
}  // namespace horlune
