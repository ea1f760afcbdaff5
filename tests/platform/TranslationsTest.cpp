/*
 * Checks the path from the user's language list to translated text: choosing a catalog, finding
 * the built ones on disk, and installing one so that the core's texts change. The choice is tested
 * against a fixed list, the folder against the translation sources. The last test installs three
 * catalogs in turn, each bound to an owner object whose destruction takes it away again, and ends
 * by checking that the English texts are back.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>

#include "platform/TimeZoneDatabase.h"
#include "platform/Translations.h"
#include "support/PinnedSystemContext.h"
#include "time/ClockTexts.h"
#include "time/WallClockResolution.h"

namespace horlune {
namespace {

using test::utc;

// A fixed list keeps the expected choices independent of which catalogs this build produced.
const QStringList kShipped{u"ar"_qs, u"de"_qs, u"es"_qs, u"fr"_qs, u"ja"_qs, u"pt_BR"_qs, u"zh_CN"_qs};

TEST(Translations, TheFirstFittingInterfaceLanguageWins) {
    struct Case {
        QStringList uiLanguages;
        // Empty when no catalog is to be loaded and the English source texts stay.
        QString chosen;
    };
    const Case cases[] = {
        {{u"de"_qs}, u"de"_qs},
        {{u"de-AT"_qs, u"de"_qs}, u"de"_qs},
        {{u"de_CH.UTF-8"_qs}, u"de"_qs},
        {{u"pt-BR"_qs}, u"pt_BR"_qs},
        {{u"pt"_qs}, u"pt_BR"_qs},  // Brazil is Portuguese's own default region
        {{u"zh-Hans-CN"_qs, u"zh-CN"_qs, u"zh"_qs}, u"zh_CN"_qs},
        {{u"zh"_qs}, u"zh_CN"_qs},
        {{u"ar-EG"_qs}, u"ar"_qs},
        {{u"ja-JP"_qs}, u"ja"_qs},
        // LANGUAGE=ko:fr: the next language the user reads.
        {{u"ko"_qs, u"fr-CA"_qs}, u"fr"_qs},
        // English, the texts' own language, wherever it comes before another.
        {{u"en-GB"_qs, u"de"_qs}, QString()},
        {{u"C"_qs}, QString()},
        // Nothing fits: English, silently.
        {{u"ko"_qs, u"pt-PT"_qs, u"zh-TW"_qs}, QString()},
        {{}, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Translations::choose(c.uiLanguages, kShipped), c.chosen)
            << c.uiLanguages.join(u':').toStdString();
}

TEST(Translations, EveryLanguageIsBuiltBesideTheExecutable) {
    QStringList sources = QDir(QDir::cleanPath(QStringLiteral(HORLUNE_TEST_DATA "/../../translations")))
                              .entryList({u"horlune_*.ts"_qs}, QDir::Files, QDir::Name);
    sources.replaceInStrings(u".ts"_qs, u".qm"_qs);
    // Without this, no sources and no built catalogs would compare equal and pass.
    ASSERT_FALSE(sources.isEmpty());
    QStringList built = Translations::available(Translations::directory());
    // The folder listing gives bare language codes, so "de" becomes "horlune_de.qm" again to
    // compare with the source names. The order must match too.
    for (QString& language : built) language = u"horlune_"_qs + language + u".qm"_qs;
    EXPECT_EQ(built, sources) << Translations::directory().toStdString();
    EXPECT_TRUE(Translations::available(QDir::tempPath() + u"/no-such-folder"_qs).isEmpty());
}

// Through the catalogs as built: texts of the core, plural forms, the layout direction.
TEST(Translations, InstalledCatalogsTranslateTheCore) {
    test::PinnedSystemContext context(utc(2025, 3, 9, 12), u"America/New_York"_qs, u"en_US"_qs);
    const TimeZone newYork = *TimeZoneDatabase::shared().zone(u"America/New_York"_qs);
    const TimeZone tokyo = *TimeZoneDatabase::shared().zone(u"Asia/Tokyo"_qs);
    const auto days = [](int n) {
        // The number picks the plural form and also replaces %Ln in the text.
        return QCoreApplication::translate("ClockTexts", "+%Ln days", "days ahead", n);
    };
    const auto direction = [] {
        return QCoreApplication::translate(
            "QGuiApplication", "QT_LAYOUT_DIRECTION",
            "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
            "right-to-left "
            "languages (such as Hebrew and Arabic) to get proper widget layout.");
    };
    // 16:00 in New York and 05:00 on 12 June in Tokyo, hence the next day and 13 hours ahead.
    const Instant evening = utc(2025, 6, 11, 20);
    {
        // Each block has its own owner, so one language is gone before the next is installed.
        QObject owner;
        ASSERT_EQ(Translations::install({u"de-DE"_qs}, &owner), u"de"_qs);
        EXPECT_EQ(ClockTexts::dayOffsetText(evening, tokyo, newYork, false), u"Morgen, +13\u00a0Std."_qs);
        EXPECT_EQ(ClockTexts::dayOffsetText(evening, tokyo, newYork, true), u"Folgetag, +13\u00a0Std."_qs);
        EXPECT_EQ(days(1), u"+1 Tag"_qs);
        EXPECT_EQ(days(2), u"+2 Tage"_qs);
        EXPECT_EQ(direction(), u"LTR"_qs);
        const City city(u"New York"_qs, u"United States"_qs, u"America/New_York"_qs);
        // New York's clocks go from 02:00 straight to 03:00 that day, so the notice offers 03:30
        // instead.
        const Instant w = utc(2025, 3, 9, 2, 30);  // a reading: 02:30 on the day clocks skip it
        const auto notice = WallClockResolution::resolve(w, newYork).notice(w, city, u"de_DE"_qs);
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(*notice,
                  u"02:30 gibt es in New York am 9. März nicht: Die Uhren werden vorgestellt. "
                  "Angezeigt wird 03:30."_qs);
    }
    {
        QObject owner;
        ASSERT_EQ(Translations::install({u"ar"_qs}, &owner), u"ar"_qs);
        EXPECT_EQ(direction(), u"RTL"_qs);
        // Qt's six Arabic categories: zero, one, two, few (3-10), many (11-99), other (100-102).
        QStringList forms;
        // One sample per category. The forms for 1 and 2 spell the number as a word, so no digit
        // appears in them.
        for (int n : {0, 1, 2, 3, 11, 100}) forms << days(n);
        EXPECT_EQ(forms, (QStringList{u"+0 يوم"_qs, u"+يوم واحد"_qs, u"+يومان"_qs, u"+3 أيام"_qs,
                                      u"+11 يومًا"_qs, u"+100 يوم"_qs}));
    }
    {
        QObject owner;
        ASSERT_EQ(Translations::install({u"ja"_qs}, &owner), u"ja"_qs);
        // Japanese has a single plural form, so 1 and 5 differ in the digit alone.
        EXPECT_EQ(days(1), u"+1日"_qs);
        EXPECT_EQ(days(5), u"+5日"_qs);
    }
    // Gone with their owner: English again.
    EXPECT_EQ(days(2), u"+2 days"_qs);
    EXPECT_EQ(ClockTexts::dayOffsetText(evening, tokyo, newYork, false), u"Tomorrow, +13HRS"_qs);
}

}  // namespace
}  // namespace horlune
