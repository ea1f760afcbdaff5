/*
 * Checks how the calendar and gazetteer modules are loaded from the module directory, and how a
 * failed lookup is reported. A failure shows as a null result plus a message in the caller's
 * string, so a caller can carry on without the module.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "platform/CalendarModule.h"
#include "platform/GazetteerModule.h"
#include "platform/PlatformModule.h"

namespace horlune {
namespace {

// Both modules are found from a test executable as from the installed app.
TEST(PlatformModule, TheAppsModulesLoadFromBesideTheExecutable) {
    QString error;
    EXPECT_NE(CalendarModule::load(&error), nullptr) << error.toStdString();
    EXPECT_NE(GazetteerModule::load(&error), nullptr) << error.toStdString();
    EXPECT_TRUE(QDir(PlatformModule::directory()).exists());
}

TEST(PlatformModule, AMissingModuleOrEntryIsReportedNotFatal) {
    struct Case {
        QString file;
        const char* symbol;
        QString said;
    };
    // In turn: a file that does not exist, a path that climbs out of the directory, and an
    // existing module asked for an entry it does not have.
    const Case cases[] = {
        {QStringLiteral("horlune-none.so"), "horlune_none_v1", QStringLiteral("horlune-none.so")},
        {QStringLiteral("../../../../../etc/passwd"), "x", QStringLiteral("passwd")},
        {QStringLiteral("horlune-calendar.so"), "horlune_calendar_module_v0", QStringLiteral("no entry")},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so an earlier message cannot satisfy the check.
        QString error;
        EXPECT_EQ(PlatformModule::entry(c.file, c.symbol, &error), nullptr) << c.file.toStdString();
        EXPECT_TRUE(error.contains(c.said)) << error.toStdString();
        EXPECT_EQ(PlatformModule::entry(c.file, c.symbol, nullptr), nullptr);
    }
}

}  // namespace
}  // namespace horlune
