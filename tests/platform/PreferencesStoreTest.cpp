/*
 * Checks that typed preferences survive in an INI file, that changes are signalled, and that
 * damaged, locked or unreachable files are met without loss of data or repeated warnings. Most
 * tests use a store on a temporary path; the table of failures builds its own folders, because the
 * path has to be spoiled before the store opens it. A value set in the store reaches the disk
 * through sync(), through posted events or when the store is destroyed, and the table takes each
 * of these ways. Where the disk matters, the tests read the file itself rather than ask the store.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

#include "support/LogCapture.h"
#include "support/TempPreferences.h"

namespace horlune {
namespace {

// ASSERT needs a function returning void and leaves only this helper on failure. The file is
// closed on return, before a store opens it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Making the path "." creates the folder itself along with any missing parents.
void writeInto(const QDir& folder, const QByteArray& bytes) {
    ASSERT_TRUE(folder.mkpath(u"."_qs));
    writeFile(folder.filePath(u"prefs.conf"_qs), bytes);
}

TEST(PreferencesStore, TypedValuesSurviveARestart) {
    test::TempPreferences prefs;
    PreferencesStore& p = *prefs.store;
    // The length is explicit because of the NUL inside: nine characters of JSON, the NUL, 0xff,
    // the newline and the literal's own closing NUL make 13.
    const QByteArray binary("[{\"a\":1}]\0\xff\n", 13);
    p.setData(u"data"_qs, binary);
    // The text begins the way QSettings writes byte arrays, so it must be escaped on saving to
    // come back as a string and not as data.
    p.setString(u"text"_qs, u"@ByteArray(not data) ünïcode"_qs);
    p.setBoolean(u"flag"_qs, false);
    p.setReal(u"width"_qs, 312.5);

    for (int pass = 0; pass < 2; ++pass) {
        // The first pass reads from the store that set the values, the second from one that loaded
        // them from the file. The assignment replaces the first store, so p must not be used from
        // then on.
        PreferencesStore& s = pass == 0 ? p : *(prefs.store = prefs.reopen());
        EXPECT_EQ(s.data(u"data"_qs), binary);
        EXPECT_EQ(s.string(u"text"_qs), u"@ByteArray(not data) ünïcode"_qs);
        // A stored false has to differ from a missing value, so it is compared with false rather
        // than tested for presence.
        EXPECT_EQ(s.boolean(u"flag"_qs), false);
        EXPECT_EQ(s.real(u"width"_qs), 312.5);
        // Another type reads as missing.
        EXPECT_FALSE(s.data(u"text"_qs));
        // From here on the checks ask whether there is a value at all, not what it is.
        EXPECT_FALSE(s.string(u"data"_qs));
        EXPECT_FALSE(s.boolean(u"text"_qs));
        EXPECT_FALSE(s.real(u"text"_qs));
        EXPECT_FALSE(s.data(u"missing"_qs));
    }
}

TEST(PreferencesStore, ChangedOnlyWhenTheValueChanges) {
    test::TempPreferences prefs;
    PreferencesStore& p = *prefs.store;
    QSignalSpy spy(&p, &PreferencesStore::changed);
    p.setString(u"k"_qs, u"a"_qs);
    p.setString(u"k"_qs, u"a"_qs);
    p.setString(u"k"_qs, u"b"_qs);
    p.remove(u"k"_qs);
    p.remove(u"k"_qs);
    // The first "a", the change to "b" and the first removal count; setting "a" again and removing
    // a missing key do not.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toString(), u"k"_qs);
    EXPECT_FALSE(p.contains(u"k"_qs));
}

TEST(PreferencesStore, DamagedFileIsReadWithoutBeingRewritten) {
    test::TempPreferences prefs;
    // The length is given because the bytes start with a NUL, which would otherwise end the array
    // at once.
    const QByteArray garbage(
        "\x00\x01[General\ncities=@ByteArray(\nhistory=\xff\xfe\n[[[\nshowHistory=maybe\n", 60);
    {
        QFile f(prefs.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    {
        // The store lives in a scope of its own so that its destructor, which may save, has run
        // before the file is compared.
        PreferencesStore p(prefs.path());
        EXPECT_FALSE(p.boolean(u"showHistory"_qs));
        EXPECT_FALSE(p.real(u"conversionPaneWidth"_qs));
        (void)p.data(u"cities"_qs);
        (void)p.data(u"history"_qs);
    }
    QFile f(prefs.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), garbage);
}

TEST(PreferencesStore, AnEmptyLockLeftByAKilledSaveDoesNotHoldUpTheNextSave) {
    test::TempPreferences prefs;
    const QString lock = prefs.path() + u".lock"_qs;
    // The temporary QFile closes at once and leaves an empty file. An empty lock names no process,
    // so QLockFile cannot find out that its owner is gone.
    ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));
    QElapsedTimer waited;
    waited.start();
    prefs.store->setString(u"k"_qs, u"v"_qs);
    // sync() saves before it returns, so the time measured includes any wait for the lock.
    prefs.store->sync();
    // Not a speed target: QLockFile alone waits until the lock is 30 s old.
    EXPECT_LT(waited.elapsed(), 10000);
    EXPECT_FALSE(QFile::exists(lock));
    QFile f(prefs.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("k=v"));
}

TEST(PreferencesStore, NonFiniteNumbersReadAsMissing) {
    test::TempPreferences prefs;
    // QString's conversion to double accepts "nan" and "inf", so a successful conversion is not
    // enough; "wide" and the empty text fail to convert.
    for (const QString& text : {u"nan"_qs, u"inf"_qs, u"-inf"_qs, u"wide"_qs, u""_qs}) {
        prefs.store->setString(u"width"_qs, text);
        EXPECT_FALSE(prefs.store->real(u"width"_qs)) << text.toStdString();
    }
    // The rejected texts above were refused for their value, not for being strings: a number kept
    // as text is read.
    prefs.store->setString(u"width"_qs, u"300"_qs);
    EXPECT_EQ(prefs.store->real(u"width"_qs), 300.0);
}

// Failures that hold for root too, unlike a file of mode 000.
TEST(PreferencesStore, AFileThatCannotBeReadOrWrittenIsToldOnceByPathAndCause) {
    using Save = std::function<void(std::unique_ptr<PreferencesStore>&)>;
    const Save bySync = [](auto& store) {
        store->setString(u"k"_qs, u"v"_qs);
        store->sync();
    };
    // setString leaves a save pending; delivering the posted events carries it out without a
    // running event loop.
    const Save byTheEventLoop = [](auto& store) {
        store->setString(u"k"_qs, u"v"_qs);
        QCoreApplication::sendPostedEvents();
    };
    // For a fault that must be told on opening, with nothing set or saved.
    const Save none = [](auto&) {};
    // The save takes the pointer by reference so that it can destroy the store here; the loop
    // below then finds it null.
    const Save onClosing = [](auto& store) {
        store->setString(u"k"_qs, u"v"_qs);
        store.reset();
    };
    struct Case {
        const char* name;
        std::function<void(const QDir&)> prepare;
        Save save;
        const char* expected;  // %1 the file, %2 its folder; empty: nothing to tell
    } const cases[] = {
        {"a folder where the file is", [](const QDir& d) { d.mkpath(u"prefs.conf"_qs); }, bySync,
         "Preferences: cannot read %1: it is a folder"},
        {"a section cut off", [](const QDir& d) { writeInto(d, "[General\nk=1\n"); }, bySync,
         "Preferences: cannot read %1: not a valid INI file"},
        // QSettings finds this only once a key of the section is asked for.
        {"a line that is no key=value", [](const QDir& d) { writeInto(d, "[General]\nk=1\nno value\n"); },
         none, "Preferences: cannot read %1: not a valid INI file"},
        {"a link to itself",
         [](const QDir& d) {
             ASSERT_TRUE(d.mkpath(u"."_qs));
             // Source and link name are the same, so following the link never ends and opening the
             // file fails with the system's own error text.
             ASSERT_TRUE(QFile::link(d.filePath(u"prefs.conf"_qs), d.filePath(u"prefs.conf"_qs)));
         },
         bySync, "Preferences: cannot read %1: Too many levels of symbolic links"},
        {"a link to a file not made yet",
         [](const QDir& d) {
             ASSERT_TRUE(d.mkpath(u"."_qs));
             // The target does not exist, which counts as a first start and not as a read error.
             ASSERT_TRUE(QFile::link(d.filePath(u"later.conf"_qs), d.filePath(u"prefs.conf"_qs)));
         },
         bySync, ""},
        {"a regular file where its folder is, saved by sync",
         [](const QDir& d) { writeFile(d.path(), "not a folder"); }, bySync,
         "Preferences: cannot write %1: %2 is not a folder"},
        {"a regular file where its folder is, saved by the event loop",
         [](const QDir& d) { writeFile(d.path(), "not a folder"); }, byTheEventLoop,
         "Preferences: cannot write %1: %2 is not a folder"},
        {"a regular file where its folder is, saved on closing",
         [](const QDir& d) { writeFile(d.path(), "not a folder"); }, onClosing,
         "Preferences: cannot write %1: %2 is not a folder"},
        {"a first start: no file, no folder", [](const QDir&) {}, bySync, ""},
        {"a good file", [](const QDir& d) { writeInto(d, "[General]\nk=1\n"); }, byTheEventLoop, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh root. The folder inside it is not created here, so prepare can
        // leave it out, make it, or put a regular file in its place.
        QTemporaryDir root;
        const QDir folder(root.filePath(u"Horlune"_qs));
        const QString file = folder.filePath(u"prefs.conf"_qs);
        c.prepare(folder);
        // The capture starts before the store is made, since some warnings come from opening the
        // file.
        test::LogCapture log;
        auto store = std::make_unique<PreferencesStore>(file);
        c.save(store);
        // replace() leaves a text without %2 as it is, where arg() would log a warning about the
        // missing marker.
        const QString expected =
            QString::fromUtf8(c.expected).replace(u"%1"_qs, file).replace(u"%2"_qs, folder.path());
        const QStringList told = log.warnings();
        // The whole list is compared, so a second warning fails the case as much as a missing one.
        EXPECT_EQ(told, c.expected[0] ? QStringList{expected} : QStringList());
        // QSettings keeps its first error: a later save must not say it again.
        if (store) bySync(store);
        // Destroying the store can save once more, so the warnings are compared again only after
        // it.
        store.reset();
        EXPECT_EQ(log.warnings(), told);
    }
}

}  // namespace
}  // namespace horlune
