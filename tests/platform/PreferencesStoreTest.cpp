/*
 * Exercises the preferences store on temporary files: typed values across a reopening, change
 * signals, damaged content, a leftover lock and numbers kept as text. Most tests work through the
 * store that TempPreferences supplies. Those concerned with the file itself also read or write it
 * directly at the same path.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include "support/TempPreferences.h"

namespace horlune {
namespace {

TEST(PreferencesStore, TypedValuesSurviveARestart) {
    test::TempPreferences prefs;
    PreferencesStore& p = *prefs.store;
    // The length is given because the bytes contain a NUL, at which a plain C string would end.
    // The 13 bytes are nine of text, the NUL, \xff, the newline and the literal's closing NUL.
    const QByteArray binary("[{\"a\":1}]\0\xff\n", 13);
    p.setData(u"data"_qs, binary);
    // The text imitates the notation QSettings uses for byte arrays in INI files, and must still
    // come back as a string.
    p.setString(u"text"_qs, u"@ByteArray(not data) ünïcode"_qs);
    p.setBoolean(u"flag"_qs, false);
    p.setReal(u"width"_qs, 312.5);

    for (int pass = 0; pass < 2; ++pass) {
        // The second pass reads through a reopened store that takes the place of the first, so the
        // checks go through s and not p.
        PreferencesStore& s = pass == 0 ? p : *(prefs.store = prefs.reopen());
        EXPECT_EQ(s.data(u"data"_qs), binary);
        EXPECT_EQ(s.string(u"text"_qs), u"@ByteArray(not data) ünïcode"_qs);
        // Compared with false, because EXPECT_FALSE would also pass if the value were missing.
        EXPECT_EQ(s.boolean(u"flag"_qs), false);
        EXPECT_EQ(s.real(u"width"_qs), 312.5);
        // Another type reads as missing.
        EXPECT_FALSE(s.data(u"text"_qs));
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
    // Five calls, three signals: the first set, the change to "b" and the first removal. Repeating
    // a value or removing an absent key stays silent.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toString(), u"k"_qs);
    EXPECT_FALSE(p.contains(u"k"_qs));
}

TEST(PreferencesStore, DamagedFileIsReadWithoutBeingRewritten) {
    test::TempPreferences prefs;
    const QByteArray garbage(
        "\x00\x01[General\ncities=@ByteArray(\nhistory=\xff\xfe\n[[[\nshowHistory=maybe\n", 60);
    {
        QFile f(prefs.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    {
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
    // The temporary QFile closes at the end of the statement and leaves an empty lock file behind.
    ASSERT_TRUE(QFile(lock).open(QIODevice::WriteOnly));
    QElapsedTimer waited;
    waited.start();
    prefs.store->setString(u"k"_qs, u"v"_qs);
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
    // Set as strings, since real() also parses text: "300" below reads as 300.0, while these five
    // must count as missing.
    for (const QString& text : {u"nan"_qs, u"inf"_qs, u"-inf"_qs, u"wide"_qs, u""_qs}) {
        prefs.store->setString(u"width"_qs, text);
        EXPECT_FALSE(prefs.store->real(u"width"_qs)) << text.toStdString();
    }
    prefs.store->setString(u"width"_qs, u"300"_qs);
    EXPECT_EQ(prefs.store->real(u"width"_qs), 300.0);
}

}  // namespace
}  // namespace horlune
