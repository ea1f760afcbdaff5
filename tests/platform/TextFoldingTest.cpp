/*
 * Checks that text search ignores case and diacritics without being given a locale, and that names
 * sort by a given locale's rules with digit runs compared as numbers. The search test runs a table
 * of text and query pairs through one containment call. The sorting test hands a comparator to
 * std::sort, then probes its three-way result directly.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "platform/LocalizedOrder.h"
#include "platform/TextFolding.h"
#include "support/QtPrinting.h"

namespace horlune {
namespace {

TEST(TextFolding, CaseAndDiacriticsWithoutLocale) {
    struct Case {
        QString text, query;
        bool matches;
    };
    // Spaces count, so "hochiminh" does not find "Ho Chi Minh", and an empty query matches.
    const Case cases[] = {
        {u"São Paulo"_qs, u"sao"_qs, true},
        {u"Zürich"_qs, u"ZURICH"_qs, true},
        {u"Reykjavík"_qs, u"reykjavik"_qs, true},
        {u"İstanbul"_qs, u"istanbul"_qs, true},
        {u"Straße"_qs, u"STRASSE"_qs, true},
        {u"Zu\u0308rich"_qs, u"z\u00fcrich"_qs, true},  // decomposed text, precomposed query
        // Letters that do not decompose, typed plain.
        {u"Łódź"_qs, u"lodz"_qs, true},
        {u"Tromsø"_qs, u"tromso"_qs, true},
        {u"Æbeltoft"_qs, u"aebeltoft"_qs, true},
        {u"Đà Nẵng"_qs, u"da nang"_qs, true},
        {u"Ho Chi Minh"_qs, u"hochiminh"_qs, false},
        {u"UTC\u22127"_qs, u"utc-7"_qs, false},  // the minus sign is not folded here
        {u"Tokyo"_qs, u""_qs, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFolding::contains(c.text, c.query), c.matches)
            << c.text.toStdString() << " / " << c.query.toStdString();
}

TEST(LocalizedOrder, NamesInTheLocalesOrderWithNumbersByValue) {
    QStringList names = {u"Zürich"_qs, u"Item 10"_qs,   u"zurich"_qs, u"São Paulo"_qs,
                         u"Åland"_qs,  u"Sao Paulo"_qs, u"Item 2"_qs};
    const LocalizedOrder order(u"en_US"_qs);
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) { return order(a, b); });
    // By value 2 comes before 10, although the character '1' sorts before '2'. The accent
    // outweighs case: lower-case "zurich" still precedes "Zürich".
    EXPECT_EQ(names, (QStringList{u"Åland"_qs, u"Item 2"_qs, u"Item 10"_qs, u"Sao Paulo"_qs, u"São Paulo"_qs,
                                  u"zurich"_qs, u"Zürich"_qs}));
    // Equal to the collator, different in code points: still a strict order.
    EXPECT_NE(order.compare(u"Item 007"_qs, u"Item 7"_qs), 0);
    EXPECT_EQ(order.compare(u"Item 7"_qs, u"Item 7"_qs), 0);
    // Swapping the arguments must negate the result exactly, so both directions need the same
    // magnitude.
    EXPECT_EQ(order.compare(u"a"_qs, u"b"_qs), -order.compare(u"b"_qs, u"a"_qs));

    // Swedish sorts Å after Z.
    const LocalizedOrder swedish(u"sv_SE"_qs);
    EXPECT_GT(swedish.compare(u"Åland"_qs, u"Zürich"_qs), 0);
}

}  // namespace
}  // namespace horlune
