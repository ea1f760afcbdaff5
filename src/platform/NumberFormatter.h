#pragma once

#include <QString>

namespace horlune {

// Whole numbers in the locale's own digits and signs: "١٢" in Arabic, "12" in English.
class NumberFormatter {
public:
    // At least `minimumDigits` digits, padded with the locale's zero: "05".
    static QString integer(const QString& locale, long long n, int minimumDigits = 1);
    // Always with a sign: "+3", "-1", "+0"; `negative` signs a zero as below zero ("-0").
    static QString signedInteger(const QString& locale, long long n, bool negative = false);
};

}  // namespace horlune
