// The sources of places' names in other languages: the gazetteer's gettext catalogs (read by
// our own reader), ICU's names, and the abbreviations of the tz database's rules.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <memory>

#include <unicode/locid.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>

#include "platform/GazetteerCatalogs.h"
#include "platform/GettextCatalog.h"
#include "platform/LocaleNames.h"
#include "platform/TimeZoneDatabase.h"
#include "support/QtPrinting.h"

namespace horlune {
namespace {

// A .mo file of these keys and texts, in either byte order.
QByteArray mo(QList<std::pair<QByteArray, QByteArray>> entries, bool bigEndian = false) {
    // Every number in the file passes through this, so one flag turns the whole file from little
    // to big endian.
    auto word = [&](quint32 w) {
        QByteArray b(4, '\0');
        bigEndian ? qToBigEndian(w, b.data()) : qToLittleEndian(w, b.data());
        return b;
    };
    // The header is seven words, 28 bytes; the key table follows it and the text table comes next,
    // each with 8 bytes per entry. With two entries the tables start at 28 and 44 and the strings
    // at 60.
    const quint32 n = quint32(entries.size()), keys = 28, texts = keys + 8 * n;
    // The words are the magic number, the format revision, the entry count, the offsets of the two
    // tables, and a hash table of size zero.
    QByteArray head = word(0x950412de) + word(0) + word(n) + word(keys) + word(texts) + word(0) + word(0);
    QByteArray tables, strings;
    quint32 at = texts + 8 * n;
    // All keys come before all texts, so the single loop below fills the key table and then the
    // text table without a gap between them.
    QList<QByteArray> all;
    for (const auto& e : entries) all << e.first;
    for (const auto& e : entries) all << e.second;
    for (const QByteArray& s : all) {
        // A table entry holds the length without the closing NUL, then the offset from the start
        // of the file. For the keys "1" and "2" with the texts "One" and "Two" the offsets are 60,
        // 62, 64 and 68, and the file ends at 72.
        tables += word(quint32(s.size())) + word(at);
        strings += s + '\0';
        at += quint32(s.size()) + 1;
    }
    return head + tables + strings;
}

TEST(GettextCatalog, ReadsKeysAndTextsOfEitherByteOrder) {
    // Only the second and third entries are place names that can be used, hence the size of 2
    // below. The explicit length of 8 keeps the NUL between singular and plural, where a plain
    // literal would end. The text of the context entry is split in two because a hex escape would
    // take the following f's as further digits.
    const QList<std::pair<QByteArray, QByteArray>> entries = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"},  // the header
        {"2867714", "M\xc3\xbcnchen"},
        {"DE.02", "Bayern"},
        {QByteArray("day\0days", 8), QByteArray("Tag\0Tage", 8)},  // a plural form
        {"menu\x04Open",
         "\xc3\x96"
         "ffnen"},               // a context
        {"broken", "\xff\xfe"},  // not UTF-8
        {"empty", ""},
    };
    for (bool bigEndian : {false, true}) {
        const auto catalog = GettextCatalog::parse(mo(entries, bigEndian));
        ASSERT_TRUE(catalog) << bigEndian;
        EXPECT_EQ(catalog->size(), 2);
        EXPECT_EQ(catalog->text(u"2867714"_qs), u"München"_qs);
        EXPECT_EQ(catalog->text(u"DE.02"_qs), u"Bayern"_qs);
        // An empty QString equals a null one here, so this asks only that no text comes back.
        EXPECT_EQ(catalog->text(u"broken"_qs), QString());
    }
}

TEST(GettextCatalog, DamagedFilesReadAsNothing) {
    const QByteArray good = mo({{"1", "One"}, {"2", "Two"}});
    QByteArray lies = good;
    // Byte 8 is the third header word, the entry count.
    qToLittleEndian(quint32(1000000), lies.data() + 8);  // more entries than the file holds
    QByteArray outside = good;
    // The first key's table entry starts at 28; its second word, 4 bytes on, is the key's offset.
    qToLittleEndian(quint32(1u << 30), outside.data() + 28 + 4);  // a key beyond the end
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'x';
    // The 19 bytes are less than the header. Cutting the last 5 bytes leaves both tables whole but
    // takes away the text "Two", so each string's range has to be checked as well as the tables.
    for (const QByteArray& bad :
         {QByteArray(), good.left(19), lies, outside, wrongMagic, good.left(good.size() - 5)})
        EXPECT_FALSE(GettextCatalog::parse(bad)) << bad.size();
}

TEST(GazetteerCatalogs, ARegionsTextsOverItsLanguages) {
    QTemporaryDir dir;
    // A failed ASSERT leaves only this lambda, not the test. The file is closed when the lambda
    // returns, so its bytes are on disk before the catalogs are read.
    auto put = [&](const QString& folder, const QByteArray& bytes) {
        QDir(dir.path()).mkpath(folder + u"/LC_MESSAGES"_qs);
        QFile f(dir.path() + u'/' + folder + u"/LC_MESSAGES/geonames.mo"_qs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put(u"fr"_qs, mo({{"2988507", "Paris"}, {"2643743", "Londres"}}));
    put(u"fr_CA"_qs, mo({{"2643743", "Londres (Angleterre)"}}));
    put(u"de"_qs, "not a catalog");
    GazetteerCatalogs catalogs(dir.path());
    // The folders alone decide this list: "de" is in it although its file cannot be parsed.
    EXPECT_EQ(catalogs.languages(), (QStringList{u"de"_qs, u"fr"_qs, u"fr_CA"_qs}));
    const GettextCatalog* canadian = catalogs.forLocale(u"fr_CA"_qs);
    ASSERT_TRUE(canadian);
    EXPECT_EQ(canadian->text(u"2643743"_qs), u"Londres (Angleterre)"_qs);
    // This key stands only in the "fr" file, so the Canadian catalog must hold the texts of both,
    // with its own winning where a key is in both.
    EXPECT_EQ(canadian->text(u"2988507"_qs), u"Paris"_qs);
    // There is no "fr_FR" folder: the encoding is dropped and the lookup falls back to "fr".
    ASSERT_TRUE(catalogs.forLocale(u"fr_FR.UTF-8"_qs));
    EXPECT_EQ(catalogs.forLocale(u"fr_FR.UTF-8"_qs)->text(u"2643743"_qs), u"Londres"_qs);
    // An unreadable catalog gives the same null as a language without a folder; no other language
    // steps in.
    EXPECT_FALSE(catalogs.forLocale(u"de_DE"_qs));
    EXPECT_FALSE(catalogs.forLocale(u"en_US"_qs));

    // The order is from the most to the least specific: the locale, the language with its likely
    // script, the language alone.
    EXPECT_EQ(GazetteerCatalogs::candidates(u"zh_TW"_qs),
              (QStringList{u"zh_TW"_qs, u"zh_Hant"_qs, u"zh"_qs}));
    EXPECT_EQ(GazetteerCatalogs::candidates(u"sr_RS@latin"_qs),
              (QStringList{u"sr_RS"_qs, u"sr_Cyrl"_qs, u"sr"_qs}));
    // A hyphen is accepted as a separator, but the candidates are spelled with underscores like
    // the folders.
    EXPECT_EQ(GazetteerCatalogs::candidates(u"pt-BR"_qs),
              (QStringList{u"pt_BR"_qs, u"pt_Latn"_qs, u"pt"_qs}));
    EXPECT_TRUE(GazetteerCatalogs::candidates(u""_qs).isEmpty());
}

TEST(LocaleNames, CitiesCountriesAndAbbreviationsOfEveryLanguage) {
    EXPECT_EQ(LocaleNames::exemplarCity(u"Asia/Tokyo"_qs, u"ja_JP"_qs), u"東京"_qs);
    EXPECT_EQ(LocaleNames::exemplarCity(u"Asia/Kolkata"_qs, u"en_US"_qs), u"Kolkata"_qs);
    EXPECT_EQ(LocaleNames::exemplarCity(u"Etc/GMT-3"_qs, u"en_US"_qs), QString());
    // ICU's canonical identifier keeps the older spelling, even though the English city name above
    // is the newer one.
    EXPECT_EQ(LocaleNames::canonicalID(u"Asia/Kolkata"_qs), u"Asia/Calcutta"_qs);
    EXPECT_EQ(LocaleNames::countryName(u"DE"_qs, u"ja_JP"_qs), u"ドイツ"_qs);
    // ICU hands back the code itself when it has no name for a country; here that must read as no
    // name.
    EXPECT_EQ(LocaleNames::countryName(u"QQ"_qs, u"en_US"_qs), QString());
    EXPECT_EQ(LocaleNames::threeLetterCode(u"US"_qs), u"USA"_qs);
    EXPECT_EQ(LocaleNames::likelyLanguage(u"PL"_qs), u"pl"_qs);
    EXPECT_EQ(LocaleNames::region(u"ja"_qs), u"JP"_qs);

    const auto everywhere = LocaleNames::exemplarCitiesEverywhere();
    EXPECT_TRUE(everywhere.contains(std::pair(u"Asia/Tokyo"_qs, u"Токио"_qs)));
    const auto german = LocaleNames::zoneAbbreviations({u"de"_qs});
    // ICU shares abbreviations among zones with the same time, so the German one for Central
    // European Time is looked for under Paris, not Berlin.
    EXPECT_TRUE(std::any_of(german.begin(), german.end(), [](const LocaleNames::Abbreviation& a) {
        return a.abbreviation == u"MEZ" && a.zone == u"Europe/Paris";
    }));
}

// The cities are read from ICU's zone strings directly; they must be the very names ICU's own
// TimeZoneNames gives, inherited and made up from the identifier alike.
TEST(LocaleNames, ExemplarCitiesAreIcusOwn) {
    UErrorCode st = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> zones(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL, nullptr, nullptr, st));
    ASSERT_TRUE(U_SUCCESS(st));
    QStringList ids;
    // The string belongs to the enumeration and lasts only until the next call, so it is copied at
    // once.
    while (const icu::UnicodeString* id = zones->snext(st))
        ids << QString(reinterpret_cast<const QChar*>(id->getBuffer()), id->length());
    // Without this an empty enumeration would leave almost nothing to compare and the test would
    // still pass.
    ASSERT_GT(ids.size(), 300);
    // These are aliases, which an enumeration of canonical zones leaves out; they make
    // exemplarCity map an identifier first.
    ids << u"Asia/Kolkata"_qs << u"America/Argentina/Buenos_Aires"_qs << u"Europe/Kyiv"_qs;
    int differing = 0;
    // The list mixes regional variants that inherit most names, a script, and "qq", a language ICU
    // has no data for.
    for (const char* locale : {"en_US", "en_GB", "en_IN", "ja_JP", "ar_EG", "de_DE", "zh_CN", "zh_TW",
                               "fr_FR", "es_419", "pt_BR", "ru_RU", "sr_Latn", "he", "qq"}) {
        std::unique_ptr<icu::TimeZoneNames> names(
            icu::TimeZoneNames::createInstance(icu::Locale(locale), st));
        ASSERT_TRUE(U_SUCCESS(st)) << locale;
        for (const QString& id : ids) {
            // ICU is asked with the canonical identifier, while exemplarCity below gets the
            // identifier as it is and must reach the same name.
            const QString canonical = LocaleNames::canonicalID(id);
            icu::UnicodeString city;
            names->getExemplarLocationName(
                icu::UnicodeString(reinterpret_cast<const char16_t*>(canonical.utf16()),
                                   int32_t(canonical.size())),
                city);
            // ICU marks the string bogus when there is no name. Zones under "Etc/" are no places,
            // so an empty name is expected for them whatever ICU says.
            const QString expected =
                city.isBogus() || canonical.startsWith(u"Etc/"_qs)
                    ? QString()
                    : QString(reinterpret_cast<const QChar*>(city.getBuffer()), city.length());
            const QString got = LocaleNames::exemplarCity(id, QString::fromLatin1(locale));
            // The count rises only on a mismatch. The first ten are printed in full, and the check
            // after the loops reports the total.
            if (got != expected && ++differing <= 10)
                ADD_FAILURE() << locale << " " << qPrintable(id) << ": " << qPrintable(got) << " instead of "
                              << qPrintable(expected);
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(TimeZoneDatabase, AbbreviationsTheRulesUseNow) {
    const TimeZoneDatabase& db = TimeZoneDatabase::shared();
    QStringList israel = db.abbreviations(u"Asia/Jerusalem"_qs);
    // Sorted because the order of the abbreviations is not part of what is tested.
    israel.sort();
    EXPECT_EQ(israel, (QStringList{u"IDT"_qs, u"IST"_qs}));
    EXPECT_EQ(db.abbreviations(u"Asia/Kolkata"_qs), QStringList{u"IST"_qs});
    // Indiana's Knox said EST until 2006: no longer.
    EXPECT_FALSE(db.abbreviations(u"America/Indiana/Knox"_qs).contains(u"EST"_qs));
    // Numbers are no abbreviations.
    EXPECT_TRUE(db.abbreviations(u"Etc/GMT-3"_qs).isEmpty());
    // The tz database gives Dubai the numeric form "+04", so a real city too can have no
    // abbreviation.
    EXPECT_TRUE(db.abbreviations(u"Asia/Dubai"_qs).isEmpty());
    // An identifier that names no zone gives an empty list, like a zone without letters.
    EXPECT_TRUE(db.abbreviations(u"../../etc/passwd"_qs).isEmpty());
}

}  // namespace
}  // namespace horlune
