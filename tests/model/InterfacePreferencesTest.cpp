/*
 * Tests the interface settings: the texts they are stored as, the defaults for values that cannot
 * be used, and the signals for changes. An InterfacePreferences object is a view of a preferences
 * store: a setter on one view writes to the store, and another view of the same store then reads
 * the new value and signals it. The tests therefore change a setting through one view and watch a
 * second, or put raw values into the store before reading.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "model/InterfacePreferences.h"
#include "support/TempPreferences.h"

namespace horlune {
namespace {

TEST(Enumerations, StoredTextsAndLabels) {
    EXPECT_EQ(AppAppearance::allCases(),
              (QList{AppAppearance::system, AppAppearance::light, AppAppearance::dark}));
    EXPECT_EQ(ClockStyle::allCases(), (QList{ClockStyle::analog, ClockStyle::digital, ClockStyle::planner}));
    // Going from value to text and back must return the same value; otherwise a saved choice would
    // be lost at the next start.
    for (auto v : AppAppearance::allCases())
        EXPECT_EQ(AppAppearance::fromStoredText(AppAppearance::storedText(v)), v);
    for (auto v : ClockStyle::allCases()) EXPECT_EQ(ClockStyle::fromStoredText(ClockStyle::storedText(v)), v);
    EXPECT_EQ(AppAppearance::storedText(AppAppearance::dark), u"dark"_qs);
    EXPECT_EQ(AppAppearance::label(AppAppearance::system), u"System"_qs);
    EXPECT_EQ(ClockStyle::storedText(ClockStyle::digital), u"digital"_qs);
    EXPECT_EQ(ClockStyle::storedText(ClockStyle::planner), u"planner"_qs);
    EXPECT_EQ(ClockStyle::label(ClockStyle::planner), u"Planner"_qs);
    EXPECT_EQ(ClockStyle::label(ClockStyle::analog), u"Analog"_qs);
    // Texts match exactly. Another case, a leading space, an empty text or an unknown word yields
    // no value instead of a near match.
    for (const QString& bad : {u"Dark"_qs, u""_qs, u" light"_qs, u"auto"_qs}) {
        EXPECT_FALSE(AppAppearance::fromStoredText(bad));
        EXPECT_FALSE(ClockStyle::fromStoredText(bad));
    }
}

TEST(InterfacePreferences, DefaultsForMissingOrUnrecognisedValues) {
    test::TempPreferences prefs;
    // Two kinds of unusable value are stored here: texts that name no known case for the
    // appearance and the clock style, and values of the wrong type for the history switch and the
    // pane width. Both kinds lead to the default.
    prefs.store->setString(InterfacePreferences::kAppearance, u"sepia"_qs);
    prefs.store->setString(InterfacePreferences::kClockStyle, u"sundial"_qs);
    prefs.store->setData(InterfacePreferences::kShowHistory, "yes");
    prefs.store->setString(InterfacePreferences::kConversionPaneWidth, u"wide"_qs);
    const InterfacePreferences ui(*prefs.store);
    EXPECT_EQ(ui.appearance(), AppAppearance::system);
    EXPECT_EQ(ui.clockStyle(), ClockStyle::analog);
    EXPECT_TRUE(ui.showHistory());
    EXPECT_EQ(ui.conversionPaneWidth(), 270.0);
    // Reading never writes back.
    EXPECT_EQ(prefs.store->string(InterfacePreferences::kAppearance), u"sepia"_qs);
}

TEST(InterfacePreferences, EveryViewOfAKeySeesAChangeOnce) {
    test::TempPreferences prefs;
    InterfacePreferences settingsWindow(*prefs.store), mainWindow(*prefs.store);
    // The spies watch mainWindow while the first changes go through settingsWindow, so a count of
    // 1 shows that the change travelled through the shared store.
    QSignalSpy appearance(&mainWindow, &InterfacePreferences::appearanceChanged);
    QSignalSpy style(&mainWindow, &InterfacePreferences::clockStyleChanged);
    QSignalSpy pane(&mainWindow, &InterfacePreferences::showHistoryChanged);
    QSignalSpy width(&mainWindow, &InterfacePreferences::conversionPaneWidthChanged);

    settingsWindow.setAppearance(AppAppearance::dark);
    // The same value again, as with the second 300 below; neither may add a signal.
    settingsWindow.setAppearance(AppAppearance::dark);
    settingsWindow.setClockStyle(ClockStyle::digital);
    settingsWindow.setShowHistory(false);
    settingsWindow.setConversionPaneWidth(300);
    settingsWindow.setConversionPaneWidth(300);
    EXPECT_EQ(mainWindow.appearance(), AppAppearance::dark);
    EXPECT_EQ(mainWindow.clockStyle(), ClockStyle::digital);
    EXPECT_FALSE(mainWindow.showHistory());
    EXPECT_EQ(mainWindow.conversionPaneWidth(), 300.0);
    EXPECT_EQ(appearance.count(), 1);
    EXPECT_EQ(style.count(), 1);
    EXPECT_EQ(pane.count(), 1);
    EXPECT_EQ(width.count(), 1);

    // Storing the default explicitly is no change of value.
    prefs.store->remove(InterfacePreferences::kConversionPaneWidth);
    EXPECT_EQ(width.count(), 2);
    // Writes the key again, but the width already reads 270, so the count stays at 2.
    mainWindow.setConversionPaneWidth(270);
    EXPECT_EQ(width.count(), 2);

    const InterfacePreferences nextStart(*prefs.reopen());
    EXPECT_EQ(nextStart.appearance(), AppAppearance::dark);
    EXPECT_FALSE(nextStart.showHistory());
}

// Repeats are dropped before the limit of three applies, so a, b, a, c, d becomes a, b, c and not
// a, b. One element that is not a text discards the whole list, as does anything but a JSON array.
TEST(InterfacePreferences, PanelLabelCitiesReadAsAtMostThreeDistinctIDs) {
    const std::pair<QByteArray, QStringList> cases[] = {
        {R"(["Tokyo|Asia/Tokyo"])", {u"Tokyo|Asia/Tokyo"_qs}},
        {R"(["a","b","a","c","d"])", {u"a"_qs, u"b"_qs, u"c"_qs}},
        {R"(["a",3])", {}},
        {R"({"a":1})", {}},
        {"not json", {}},
        {"", {}},
    };
    for (const auto& [stored, ids] : cases)
        EXPECT_EQ(InterfacePreferences::decodeCityIDs(stored), ids) << stored.toStdString();

    test::TempPreferences prefs;
    InterfacePreferences ui(*prefs.store);
    EXPECT_FALSE(ui.showInPanel());
    EXPECT_FALSE(ui.startAtLogin());
    EXPECT_TRUE(ui.panelLabelCities().isEmpty());
    QSignalSpy label(&ui, &InterfacePreferences::panelLabelCitiesChanged);
    // The setter follows the same rule as decoding: the second b is skipped and d is beyond the
    // limit. The call sends one signal, not one per city.
    ui.setPanelLabelCities({u"a"_qs, u"b"_qs, u"b"_qs, u"c"_qs, u"d"_qs});
    EXPECT_EQ(ui.panelLabelCities(), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
    EXPECT_EQ(label.count(), 1);
    ui.setShowInPanel(true);
    ui.setStartAtLogin(true);
    // Reads through a reopened store, which shows that the shortened list is what was saved.
    EXPECT_EQ(InterfacePreferences(*prefs.reopen()).panelLabelCities(),
              (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
}

}  // namespace
}  // namespace horlune
