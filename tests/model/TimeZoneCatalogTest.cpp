/*
 * Checks the time zone entries that can be picked like cities, each a City plus keywords for the
 * search. Fixed offsets come from one function, zones grouped under a generic name from another,
 * and the full list puts the generic names first and the offsets last. Names and abbreviations can
 * depend on date and language, so the tests of generic names pin the clock and those that call the
 * grouping directly also pass a locale.
 */
#include <gtest/gtest.h>

#include "model/TimeZoneCatalog.h"
#include "platform/LocalizedOrder.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"

namespace horlune {
namespace {

using test::PinnedSystemContext;

// The pointer leads into the given list, so that list must stay alive and unchanged while it is
// used. The result is null if no entry has the name.
const TimeZoneCatalog::Entry* findEntry(const QList<TimeZoneCatalog::Entry>& entries, const QString& name) {
    for (const auto& e : entries)
        if (e.city.name == name) return &e;
    return nullptr;
}

TEST(TimeZoneCatalog, OffsetEntries) {
    const auto entries = TimeZoneCatalog::offsetEntries();
    // Whole hours from −12 to +14 make 27 entries, and an entry's index is its offset plus 12.
    // Stopping here on a wrong size keeps the indexing below in range.
    ASSERT_EQ(entries.size(), 27);
    struct Case {
        int index;
        QString name, identifier;
        QStringList keywords;
    };
    // The Etc names count the other way round: UTC+5 is index 17 and has the identifier Etc/GMT-5.
    const Case cases[] = {
        {0, u"UTC\u221212"_qs, u"Etc/GMT+12"_qs, {u"GMT\u221212"_qs}},
        {5, u"UTC\u22127"_qs, u"Etc/GMT+7"_qs, {u"GMT\u22127"_qs}},
        {12, u"UTC"_qs, u"UTC"_qs, {u"GMT"_qs, u"UTC+0"_qs, u"GMT+0"_qs, u"Z"_qs}},
        {17, u"UTC+5"_qs, u"Etc/GMT-5"_qs, {u"GMT+5"_qs}},
        {26, u"UTC+14"_qs, u"Etc/GMT-14"_qs, {u"GMT+14"_qs}},
    };
    for (const Case& c : cases) {
        const auto& e = entries[c.index];
        EXPECT_EQ(e.city, City(c.name, u"Fixed offset \u00b7 no daylight saving"_qs, c.identifier));
        EXPECT_EQ(e.keywords, c.keywords);
    }
    for (const auto& e : entries) {
        // Names and keywords are written with the real minus sign, so a plain hyphen must not slip
        // in.
        EXPECT_FALSE(e.city.name.contains('-')) << e.city.name.toStdString();
        EXPECT_FALSE(e.keywords.join(' ').contains('-'));
        // The identifier's inverted sign must still give the named offset.
        const auto zone = TimeZoneDatabase::shared().zone(e.city.timeZoneIdentifier);
        ASSERT_TRUE(zone);
        // Cuts off "UTC" and swaps the minus sign for a hyphen, which toInt() can read: "UTC−7"
        // gives −7, and so −25200 seconds.
        const int hours =
            e.city.name == u"UTC"_qs ? 0 : QString(e.city.name.mid(3)).replace(QChar(0x2212), '-').toInt();
        EXPECT_EQ(zone->secondsFromUTC(0), hours * 3600) << e.city.name.toStdString();
    }
}

// Ten identifiers give five entries. Phoenix, Denver and Boise share Mountain Time, Berlin and
// Warsaw share Central European Time, and Etc/GMT+7 and the unknown zone yield nothing.
TEST(TimeZoneCatalog, GenericEntriesGroupAndPickARepresentative) {
    PinnedSystemContext context(test::utc(2026, 1, 15, 12));
    const auto& db = TimeZoneDatabase::shared();
    // Boise sorts first, but Denver is what the abbreviation table names for MST.
    const auto entries = TimeZoneCatalog::genericNameEntries(
        db,
        {u"America/Phoenix"_qs, u"America/Denver"_qs, u"America/Boise"_qs, u"Europe/Berlin"_qs,
         u"Etc/GMT+7"_qs, u"Europe/Warsaw"_qs, u"No/Such_Zone"_qs, u"Asia/Kolkata"_qs, u"Europe/London"_qs,
         u"Europe/Istanbul"_qs},
        u"en_US"_qs);
    QStringList names;
    for (const auto& e : entries) names << e.city.name;
    // London and Istanbul have no metazone of their own: they go by their place.
    EXPECT_EQ(names, (QStringList{u"Central European Time"_qs, u"India Standard Time"_qs, u"Mountain Time"_qs,
                                  u"Turkey Time"_qs, u"United Kingdom Time"_qs}));
    const auto* uk = findEntry(entries, u"United Kingdom Time"_qs);
    ASSERT_TRUE(uk);
    EXPECT_EQ(uk->city,
              City(u"United Kingdom Time"_qs, u"Time zone \u00b7 e.g. London"_qs, u"Europe/London"_qs));
    // The zone identifier closes the keywords, after the abbreviations.
    EXPECT_EQ(uk->keywords, (QStringList{u"BST"_qs, u"Europe/London"_qs}));

    const auto* mountain = findEntry(entries, u"Mountain Time"_qs);
    ASSERT_TRUE(mountain);
    EXPECT_EQ(mountain->city,
              City(u"Mountain Time"_qs, u"Time zone \u00b7 e.g. Denver"_qs, u"America/Denver"_qs));
    QStringList keywords = mountain->keywords;
    EXPECT_EQ(keywords.takeLast(), u"America/Denver"_qs);
    // Sorted because the order of the abbreviations among themselves is left open; only the
    // identifier's last place is fixed.
    keywords.sort();
    EXPECT_EQ(keywords, (QStringList{u"MDT"_qs, u"MST"_qs}));

    // No canonical member: the first identifier in code point order.
    const auto* cet = findEntry(entries, u"Central European Time"_qs);
    ASSERT_TRUE(cet);
    EXPECT_EQ(cet->city.timeZoneIdentifier, u"Europe/Berlin"_qs);
    // With no abbreviation to offer, the identifier is the only keyword.
    EXPECT_EQ(cet->keywords, QStringList{u"Europe/Berlin"_qs});

    const auto single = TimeZoneCatalog::genericNameEntries(db, {u"UTC"_qs}, u"en_US"_qs);
    ASSERT_EQ(single.size(), 1);
    // A zone named UTC gets no "e.g." part in its region.
    EXPECT_EQ(single[0].city.region, u"Time zone"_qs);
}

TEST(TimeZoneCatalog, ZoneEntries) {
    PinnedSystemContext context(test::utc(2026, 1, 15, 12));
    const auto& entries = TimeZoneCatalog::zoneEntries();
    ASSERT_GT(entries.size(), 27);
    const auto generic = entries.mid(0, entries.size() - 27);
    EXPECT_EQ(entries.mid(entries.size() - 27), TimeZoneCatalog::offsetEntries());

    const LocalizedOrder order(u"en_US"_qs);
    for (qsizetype i = 0; i < generic.size(); ++i) {
        const QString& name = generic[i].city.name;
        // A name that starts like an offset would stand beside the fixed offsets as a second entry
        // of the same kind.
        EXPECT_FALSE(name.startsWith(u"GMT"_qs) || name.startsWith(u"UTC"_qs)) << name.toStdString();
        EXPECT_FALSE(generic[i].city.customName);
        if (i > 0) {
            // Strictly less, so this rules out two entries with the same name as well as a wrong
            // order.
            EXPECT_LT(order.compare(generic[i - 1].city.name, name), 0) << name.toStdString();
        }
    }
    for (const QString& name : {u"Mountain Time"_qs, u"Central European Time"_qs, u"India Standard Time"_qs,
                                u"Eastern Time"_qs, u"Japan Time"_qs})
        EXPECT_TRUE(findEntry(generic, name)) << name.toStdString();
}

}  // namespace
}  // namespace horlune
