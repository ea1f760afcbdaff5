#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/RegionWeekend.h"
#include "platform/ZoneCountries.h"
#include "support/QtPrinting.h"

namespace horlune {
namespace {

TEST(ZoneCountries, SystemTables) {
    const ZoneCountries& countries = ZoneCountries::shared();
    struct Case {
        QString zone;
        std::optional<QString> country;
    };
    const Case cases[] = {
        {u"Europe/Berlin"_qs, u"DE"_qs},  // zone1970.tab says DE,DK,NO,SE,SJ; zone.tab DE
        {u"Europe/Oslo"_qs, u"NO"_qs},    // only zone.tab lists it
        {u"Asia/Jerusalem"_qs, u"IL"_qs},
        {u"Asia/Tel_Aviv"_qs, u"IL"_qs},  // a link
        {u"Asia/Calcutta"_qs, u"IN"_qs},
        {u"Pacific/Kiritimati"_qs, u"KI"_qs},
        {u"Etc/GMT-3"_qs, std::nullopt},
        {u"UTC"_qs, std::nullopt},
        {u"Nowhere/Atlantis"_qs, std::nullopt},
        // Identifiers become paths only when they are made of what tz names are made of.
        {u"../../../etc/passwd"_qs, std::nullopt},
        {u"/usr/share/zoneinfo/Europe/Berlin"_qs, std::nullopt},
        {u"Europe//Berlin"_qs, std::nullopt},
        {u""_qs, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(countries.country(c.zone), c.country) << qPrintable(c.zone);
}

TEST(ZoneCountries, LinksLeadToTheZoneOfTheTables) {
    const ZoneCountries& countries = ZoneCountries::shared();
    EXPECT_EQ(countries.tableZone(u"Europe/Kiev"_qs), u"Europe/Kyiv"_qs);
    EXPECT_EQ(countries.tableZone(u"Asia/Calcutta"_qs), u"Asia/Kolkata"_qs);
    EXPECT_EQ(countries.tableZone(u"Europe/Berlin"_qs), u"Europe/Berlin"_qs);
    EXPECT_EQ(countries.tableZone(u"Etc/GMT-3"_qs), u"Etc/GMT-3"_qs);
    EXPECT_EQ(countries.tableZone(u"../../etc/passwd"_qs), u"../../etc/passwd"_qs);
    // Old aliases are no zones of the tables.
    const QStringList zones = countries.zones();
    EXPECT_TRUE(zones.contains(u"Asia/Kolkata"_qs));
    for (const QString& alias :
         {u"Asia/Calcutta"_qs, u"Australia/West"_qs, u"America/Knox_IN"_qs, u"US/Eastern"_qs})
        EXPECT_FALSE(zones.contains(alias)) << qPrintable(alias);
}

// The tables come from outside: damaged lines are skipped, the rest still read.
TEST(ZoneCountries, DamagedTables) {
    struct Case {
        QByteArray text;
        QHash<QString, QString> parsed;
    };
    const Case cases[] = {
        {"", {}},
        {"# comment only\n", {}},
        {"DE\t+5230+01322\tEurope/Berlin\tmost of Germany\n", {{u"Europe/Berlin"_qs, u"DE"_qs}}},
        {"DE,DK\t+5230+01322\tEurope/Berlin", {{u"Europe/Berlin"_qs, u"DE"_qs}}},
        {"DE\t+5230+01322\n", {}},                    // no zone
        {"de\t+5230+01322\tEurope/Berlin\n", {}},     // lower case
        {"DEU\t+5230+01322\tEurope/Berlin\n", {}},    // three letters
        {"D\xff\t+5230+01322\tEurope/Berlin\n", {}},  // not ASCII
        {"DE,\t+5230+01322\tEurope/Berlin\n", {}},    // empty code
        {"DE\t+0\t../../etc/passwd\n", {}},           // not a zone name
        {"DE\t+0\t\n", {}},
        {"DE Europe/Berlin\n", {}},                         // spaces, not tabs
        {QByteArray("DE\t+0\tEurope/Berlin\0\n", 21), {}},  // a NUL in the name
        {"DE\t+0\tEurope/Berlin\nFR\t+0\tEurope/Berlin\n", {{u"Europe/Berlin"_qs, u"DE"_qs}}},
        {"\n\n\t\t\t\nIL\t+0\tAsia/Jerusalem\r\n", {{u"Asia/Jerusalem"_qs, u"IL"_qs}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneCountries::parseTable(c.text), c.parsed) << c.text.toStdString();
}

TEST(ZoneCountries, DamagedDatabaseFolder) {
    QTemporaryDir dir;
    auto write = [&](const QString& name, const QByteArray& data) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    // No tables at all.
    EXPECT_EQ(ZoneCountries(dir.path()).country(u"Europe/Berlin"_qs), std::nullopt);
    // Binary garbage in one, a far too large other one, a link leading out of the folder.
    write(u"zone.tab"_qs, QByteArray(4096, '\x01') + "\nIL\t+0\tAsia/Jerusalem\n");
    write(u"zone1970.tab"_qs, QByteArray(2 << 20, 'A'));
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"Asia"_qs));
    ASSERT_TRUE(QFile::link(u"/usr/share/zoneinfo/Asia/Jerusalem"_qs, dir.filePath(u"Asia/Outside"_qs)));
    ASSERT_TRUE(QFile::link(u"Jerusalem"_qs, dir.filePath(u"Asia/Tel_Aviv"_qs)));
    write(u"Asia/Jerusalem"_qs, "TZif");
    const ZoneCountries countries(dir.path());
    EXPECT_EQ(countries.country(u"Asia/Jerusalem"_qs), u"IL"_qs);
    EXPECT_EQ(countries.country(u"Asia/Tel_Aviv"_qs), u"IL"_qs);
    EXPECT_EQ(countries.country(u"Asia/Outside"_qs), std::nullopt);
    EXPECT_EQ(countries.country(u"Europe/Berlin"_qs), std::nullopt);
}

TEST(RegionWeekend, WorkingDaysFromCalendarData) {
    constexpr std::uint8_t sundayToThursday = 0b0011111, mondayToFriday = RegionWeekend::kMondayToFriday;
    struct Case {
        QString region;
        std::uint8_t days;
    };
    const Case cases[] = {
        {u"DE"_qs, mondayToFriday},
        {u"US"_qs, mondayToFriday},
        {u"IL"_qs, sundayToThursday},
        {u"SA"_qs, sundayToThursday},
        // Not a region: the common week.
        {u""_qs, mondayToFriday},
        {u"de"_qs, mondayToFriday},
        {u"001"_qs, mondayToFriday},
        {u"D\u00c9"_qs, mondayToFriday},
        {u"XX"_qs, mondayToFriday},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegionWeekend::workingDays(c.region), c.days) << qPrintable(c.region);
}

}  // namespace
}  // namespace horlune
