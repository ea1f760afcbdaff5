/*
 * Checks the desktop entry that starts the program at login: how a path and its arguments become
 * the Exec line, how the file is written and removed, and what happens when it cannot be written.
 * The file tests work in temporary folders, so the user's own autostart folder is not touched.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/AutostartEntry.h"
#include "support/LogCapture.h"

namespace horlune {
namespace {

// Each quoted special character is escaped twice: one backslash in the path becomes two inside the
// quotes and four in the file. A percent sign is doubled without needing quotes, and an empty
// argument is kept as a pair of quotes.
TEST(AutostartEntry, ExecQuotedAndEscapedAsDesktopEntriesRead) {
    const std::tuple<QString, QStringList, QString> cases[] = {
        {u"/usr/bin/horlune"_qs, {u"--in-panel"_qs}, u"/usr/bin/horlune --in-panel"_qs},
        {u"/home/a b/bin/horlune"_qs, {}, u"\"/home/a b/bin/horlune\""_qs},
        // Inside quotes a backslash is escaped, and the string value escapes it again.
        {u"/opt/we\"ird$`\\x/horlune"_qs, {}, u"\"/opt/we\\\\\"ird\\\\$\\\\`\\\\\\\\x/horlune\""_qs},
        {u"/opt/100%/horlune"_qs, {}, u"/opt/100%%/horlune"_qs},
        {u"/opt/it's;(here)/horlune"_qs, {}, u"\"/opt/it's;(here)/horlune\""_qs},
        {u"/opt/ünï/horlune"_qs, {u""_qs}, u"/opt/ünï/horlune \"\""_qs},
    };
    for (const auto& [path, arguments, exec] : cases)
        EXPECT_EQ(AutostartEntry::execValue(path, arguments), exec) << path.toStdString();
    // Control characters such as newline, tab and escape give no value at all.
    for (const QString& bad : {u"/opt/a\nb/horlune"_qs, u"/opt/a\tb"_qs, u"/opt/\x1b[31m"_qs})
        EXPECT_FALSE(AutostartEntry::execValue(bad, {})) << bad.toStdString();
}

TEST(AutostartEntry, WrittenWholeAndRemoved) {
    QTemporaryDir dir;
    const AutostartEntry entry(dir.path() + u"/autostart"_qs);
    EXPECT_FALSE(entry.exists());
    // Removing an entry that does not exist counts as success, so callers need not check first.
    EXPECT_TRUE(entry.remove());
    ASSERT_TRUE(entry.write(u"/usr/bin/horlune"_qs, {u"--in-panel"_qs}));
    QFile file(entry.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nExec=/usr/bin/horlune --in-panel\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    // Nothing but the entry is left in the folder: no temporary file beside it.
    EXPECT_EQ(QDir(dir.path() + u"/autostart"_qs).entryList(QDir::Files),
              QStringList{AutostartEntry::kFileName});
    EXPECT_TRUE(entry.remove());
    EXPECT_FALSE(entry.exists());
}

TEST(AutostartEntry, FailuresAreLoggedAndLeaveNothingHalfWritten) {
    QTemporaryDir dir;
    // A file where the folder should be.
    QFile blocker(dir.path() + u"/autostart"_qs);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const AutostartEntry blocked(blocker.fileName());
    {
        test::LogCapture log;
        EXPECT_FALSE(blocked.write(u"/usr/bin/horlune"_qs));
        EXPECT_TRUE(log.warnings().join(u"\n").contains(u"cannot start at login"_qs));
    }
    const AutostartEntry entry(dir.path() + u"/elsewhere"_qs);
    {
        test::LogCapture log;
        // The folder could be created here; it is the newline in the path that makes the write
        // fail.
        EXPECT_FALSE(entry.write(u"/opt/a\nb/horlune"_qs));
        EXPECT_TRUE(log.warnings().join(u"\n").contains(u"cannot start at login"_qs));
    }
    EXPECT_FALSE(entry.exists());
}

}  // namespace
}  // namespace horlune
