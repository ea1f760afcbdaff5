/*
 * Tests the panel's text and menu without a window or a bus. PanelContent turns cities, chosen ids
 * and an instant into a label, a width guide and a summary. PanelMenu turns clocks into numbered
 * items, tells a changed list of items from changed labels, and turns click events into signals.
 * DBusMenuAdaptor then reads that menu out as a tree. Times are fixed instants, so every expected
 * string can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "panel/DBusMenuAdaptor.h"
#include "panel/PanelContent.h"
#include "panel/PanelMenu.h"
#include "platform/TimeZoneDatabase.h"
#include "support/PinnedSystemContext.h"

namespace horlune {
namespace {

using test::utc;

const City tokyo(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs);
const City london(u"London"_qs, u"United Kingdom"_qs, u"Europe/London"_qs);
const City newYork(u"New York"_qs, u"United States"_qs, u"America/New_York"_qs);
const City kolkata(u"Kolkata"_qs, u"India"_qs, u"Asia/Kolkata"_qs);

// New York stands in as the system zone, so offsets count from there. The default instant is 14:15
// UTC: 10:15 AM in New York, already on summer time, 2:15 PM in London, still on winter time, and
// 11:15 PM in Tokyo.
PanelContent content(const QList<City>& cities, const QStringList& label,
                     Instant t = utc(2025, 3, 10, 14, 15), const char* locale = "en_US") {
    return PanelContent::make(cities, label, t, *TimeZoneDatabase::shared().zone(u"America/New_York"_qs),
                              QString::fromLatin1(locale));
}

TEST(PanelContent, LabelOfTheChosenCitiesInTheClocksOrder) {
    const QList<City> cities{tokyo, london, newYork, kolkata};
    struct Case {
        QStringList chosen;
        QString label;
    };
    // The order comes from the clocks and not from the choice: Kolkata chosen before Tokyo still
    // reads Tokyo first. Ids without a clock are passed over, and the first clock is used only
    // when no chosen id is left.
    const Case cases[] = {
        {{}, u"Tokyo 11:15 PM"_qs},
        {{london.id()}, u"London 2:15 PM"_qs},
        {{kolkata.id(), tokyo.id()}, u"Tokyo 11:15 PM \u00b7 Kolkata 7:45 PM"_qs},
        // Chosen once and removed since: the first clock stands in.
        {{u"Atlantis|Atlantic/Atlantis"_qs}, u"Tokyo 11:15 PM"_qs},
        {{u"Atlantis|Atlantic/Atlantis"_qs, newYork.id()}, u"New York 10:15 AM"_qs},
    };
    for (const Case& c : cases) {
        const PanelContent got = content(cities, c.chosen);
        EXPECT_EQ(got.label, c.label) << c.chosen.join(u", ").toStdString();
        // The guide swaps digit for digit, so in this locale it is exactly as long as the label it
        // reserves room for.
        EXPECT_EQ(got.labelGuide.size(), got.label.size());
    }
    EXPECT_EQ(content({}, {}).label, QString());
    EXPECT_TRUE(content({}, {}).clocks.isEmpty());
}

TEST(PanelContent, EveryClockWithItsDayAndOffsetFromTheSystemZone) {
    QList<City> cities{tokyo, newYork, kolkata};
    cities[2].customName = u"Office_&_Co"_qs;
    // At 16:15 UTC Tokyo is at 1:15 AM on the 11th while New York is still on the 10th, hence
    // Tomorrow. New York is at UTC-4, so Kolkata's UTC+5:30 comes to +9:30.
    const PanelContent got = content(cities, {}, utc(2025, 3, 10, 16, 15));
    EXPECT_EQ(got.summary(),
              u"Tokyo 1:15 AM, Tomorrow, +13HRS\n"
              "New York 12:15 PM, Today, +0HRS\n"
              "Office_&_Co 9:45 PM, Today, +9:30HRS"_qs);
    EXPECT_EQ(got.clocks[0].cityID, tokyo.id());
}

TEST(PanelContent, GuideHoldsTheWidestDigitsOfTheLabelsScript) {
    EXPECT_EQ(content({tokyo}, {}).labelGuide, u"Tokyo 88:88 PM"_qs);
    const PanelContent arabic = content({tokyo}, {}, utc(2025, 3, 10, 14, 15), "ar_EG");
    // The same 11:15 is written in Arabic-Indic digits here, so no ASCII 1 is left, and the guide
    // has to use that script's eight, U+0668.
    EXPECT_FALSE(arabic.label.contains(u'1'));
    EXPECT_TRUE(arabic.labelGuide.contains(u'\u0668')) << arabic.labelGuide.toStdString();
}

TEST(PanelMenu, LabelsWithAccessKeysAsDbusmenuWritesThem) {
    // Qt marks the access key with & and doubles a literal one; dbusmenu does the same with an
    // underscore. So "&_x" needs three: one marks the key and two spell the underscore. A last &
    // with no letter after it stays as it is.
    const std::pair<QString, QString> cases[] = {
        {u"&Quit"_qs, u"_Quit"_qs},
        {u"S&ettings\u2026"_qs, u"S_ettings\u2026"_qs},
        {u"Rock && Roll"_qs, u"Rock & Roll"_qs},
        {u"snake_case &here"_qs, u"snake__case _here"_qs},
        {u"&_x"_qs, u"___x"_qs},
        {u"trailing&"_qs, u"trailing&"_qs},
    };
    for (const auto& [qt, dbus] : cases) EXPECT_EQ(PanelMenu::dbusMenuLabel(qt), dbus) << qt.toStdString();
}

// The day text is the same for each clock, so two lists built here for the same cities differ only
// in their times.
PanelContent::Clock clock(const City& city, const QString& time) {
    return {city.id(), city.displayName(), time, u"Today, +0HRS"_qs, {}};
}

TEST(PanelMenu, CitiesThenCommandsAndTheRevisionGrowsOnlyWithTheItems) {
    PanelMenu menu;
    QSignalSpy layout(&menu, &PanelMenu::layoutUpdated);
    QSignalSpy items(&menu, &PanelMenu::itemsChanged);
    const QList<int> commands{PanelMenu::kConvert, PanelMenu::kShow, PanelMenu::kSettings,
                              PanelMenu::kQuitSeparator, PanelMenu::kQuit};
    EXPECT_EQ(menu.children(PanelMenu::kRoot), commands);
    // Without cities there is nothing to set apart, so the separator after them does not exist
    // either.
    EXPECT_FALSE(menu.properties(PanelMenu::kCitiesEnd));

    menu.setClocks({clock(tokyo, u"11:15 PM"_qs), clock(london, u"2:15 PM"_qs)});
    EXPECT_EQ(
        menu.children(PanelMenu::kRoot),
        (QList<int>{PanelMenu::kFirstCity, PanelMenu::kFirstCity + 1, PanelMenu::kCitiesEnd}) + commands);
    EXPECT_EQ(layout.count(), 1);
    // Kept to compare with later: new labels must leave the revision alone, and a removed city
    // must raise it.
    const uint revision = menu.revision();

    // The next minute: the same items, new labels.
    menu.setClocks({clock(tokyo, u"11:16 PM"_qs), clock(london, u"2:16 PM"_qs)});
    EXPECT_EQ(menu.revision(), revision);
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items[0][0].value<QList<int>>(),
              (QList<int>{PanelMenu::kFirstCity, PanelMenu::kFirstCity + 1}));
    EXPECT_EQ(menu.properties(PanelMenu::kFirstCity)->value(u"label"_qs), u"Tokyo 11:16 PM"_qs);
    // Setting equal clocks again is silent, so the count stays at the one signal of the minute
    // before.
    menu.setClocks({clock(tokyo, u"11:16 PM"_qs), clock(london, u"2:16 PM"_qs)});
    EXPECT_EQ(items.count(), 1);

    menu.setClocks({clock(tokyo, u"11:16 PM"_qs)});
    EXPECT_GT(menu.revision(), revision);
    EXPECT_EQ(layout.count(), 2);
    // The second city's id is unknown once its clock is gone. The first city is still there and
    // answers with an empty list of children.
    EXPECT_FALSE(menu.properties(PanelMenu::kFirstCity + 1));
    EXPECT_EQ(menu.children(PanelMenu::kFirstCity), QList<int>());
}

TEST(PanelMenu, OnlyAClickOnAnItemItHasDoesAnything) {
    PanelMenu menu;
    City odd = tokyo;
    odd.customName = u"My_City"_qs;
    menu.setClocks({clock(odd, u"11:15 PM"_qs), clock(london, u"2:15 PM"_qs)});
    // The underscore in the custom name is doubled, or the panel would take it for an access key
    // mark.
    EXPECT_EQ(menu.properties(PanelMenu::kFirstCity)->value(u"label"_qs), u"My__City 11:15 PM"_qs);
    QSignalSpy commands(&menu, &PanelMenu::commandChosen);
    QSignalSpy cities(&menu, &PanelMenu::cityChosen);

    // The flag says whether the menu has the id, not whether something happened: a hover on Show
    // and a click on the separator are both true without effect. With two cities, kFirstCity + 2
    // is the first id past the end. Event names are matched by case, so "Clicked" is no click.
    const std::tuple<int, QString, bool> events[] = {
        {PanelMenu::kShow, u"hovered"_qs, true},
        {PanelMenu::kQuit, u"opened"_qs, true},
        {PanelMenu::kQuit, u"Clicked"_qs, true},
        {PanelMenu::kFirstCity + 2, u"clicked"_qs, false},
        {-1, u"clicked"_qs, false},
        {PanelMenu::kCitiesEnd + 1000, u"clicked"_qs, false},
        {PanelMenu::kShow, u"clicked"_qs, true},
        {PanelMenu::kFirstCity + 1, u"clicked"_qs, true},
        {PanelMenu::kQuitSeparator, u"clicked"_qs, true},
    };
    for (const auto& [id, event, known] : events)
        EXPECT_EQ(menu.handleEvent(id, event), known) << id << " " << event.toStdString();
    // After the caller's answer, not during its call.
    EXPECT_EQ(commands.count() + cities.count(), 0);
    // The signals are queued, so they arrive only once the event loop runs. Of the nine events,
    // two get through: Show and the second city.
    QCoreApplication::processEvents();
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].value<PanelMenu::Command>(), PanelMenu::Command::show);
    ASSERT_EQ(cities.count(), 1);
    EXPECT_EQ(cities[0][0].toString(), london.id());
}

TEST(DBusMenuAdaptor, LayoutToTheDepthAskedWithThePropertiesAsked) {
    QObject host;
    PanelMenu menu;
    menu.setClocks({clock(tokyo, u"11:15 PM"_qs)});
    const DBusMenuAdaptor adaptor(&host, menu);

    // Depth -1 descends without limit, 0 gives the item alone and 1 adds its direct children. An
    // empty list of names asks for all properties.
    const auto root = adaptor.layout(PanelMenu::kRoot, -1, {});
    EXPECT_EQ(root.properties.value(u"children-display"_qs), u"submenu"_qs);
    ASSERT_EQ(root.children.size(), menu.children(PanelMenu::kRoot).size());
    EXPECT_EQ(root.children[0].properties.value(u"label"_qs), u"Tokyo 11:15 PM"_qs);
    EXPECT_EQ(root.children[1].properties.value(u"type"_qs), u"separator"_qs);
    EXPECT_EQ(root.children.last().properties.value(u"label"_qs), u"_Quit"_qs);

    EXPECT_TRUE(adaptor.layout(PanelMenu::kRoot, 0, {}).children.isEmpty());
    const auto labelsOnly = adaptor.layout(PanelMenu::kRoot, 1, {u"type"_qs});
    EXPECT_TRUE(labelsOnly.properties.isEmpty());
    EXPECT_TRUE(labelsOnly.children[0].properties.isEmpty());
    // With only "type" asked for, the city at index 0 comes back bare and the separator at index 1
    // keeps its one property.
    EXPECT_EQ(labelsOnly.children[1].properties.keys(), QStringList{u"type"_qs});

    // An id from another process that the menu never had.
    const auto unknown = adaptor.layout(4242, -1, {});
    EXPECT_EQ(unknown.id, 4242);
    EXPECT_TRUE(unknown.properties.isEmpty());
    EXPECT_TRUE(unknown.children.isEmpty());
}

}  // namespace
}  // namespace horlune
