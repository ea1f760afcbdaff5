#include <gtest/gtest.h>

#include "platform/ListFormatter.h"
#include "platform/NumberFormatter.h"

using namespace horlune;

// Numbers in each language's own digits and signs: one digit policy with the dates ICU writes.
TEST(NumberFormatter, DigitsAndSignsOfEachLanguage) {
    struct Case {
        const char* locale;
        long long n;
        int minimumDigits;
        const char16_t* plain;
        const char16_t* signedText;
    };
    const Case cases[] = {
        {"en_US", 5, 2, u"05", u"+5"},
        {"en_US", -3, 1, u"-3", u"-3"},
        {"de_DE", 12000, 1, u"12000", u"+12000"},  // a count, never grouped
        {"ja_JP", 0, 1, u"0", u"+0"},
        {"ar_EG", 30, 2, u"\u0663\u0660", u"\u200f+\u0663\u0660"},
        {"ar_EG", -5, 1, u"\u200f-\u0665", u"\u200f-\u0665"},
        {"ar_MA", 7, 1, u"7", u"\u200e+7"},
    };
    for (const Case& c : cases) {
        const QString locale = QString::fromLatin1(c.locale);
        EXPECT_EQ(NumberFormatter::integer(locale, c.n, c.minimumDigits), QString::fromUtf16(c.plain))
            << c.locale;
        EXPECT_EQ(NumberFormatter::signedInteger(locale, c.n), QString::fromUtf16(c.signedText)) << c.locale;
    }
    // Half an hour behind: no whole hour, still below zero.
    EXPECT_EQ(NumberFormatter::signedInteger(QStringLiteral("en_US"), 0, true), QStringLiteral("-0"));
}

// Items side by side as each language lists them, with no "and" before the last.
TEST(ListFormatter, SeparatorOfEachLanguage) {
    const QStringList parts{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const std::pair<const char*, const char16_t*> cases[] = {
        {"en_US", u"A, B, C"}, {"de_DE", u"A, B, C"}, {"fr_FR", u"A, B, C"}, {"es_ES", u"A, B, C"},
        {"pt_BR", u"A, B, C"}, {"ja_JP", u"A、B、C"}, {"zh_CN", u"A、B、C"}, {"ar_EG", u"A، B، C"},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(ListFormatter::items(QString::fromLatin1(locale), parts), QString::fromUtf16(expected))
            << locale;
}
