#pragma once

#include <QString>
#include <QStringList>

namespace horlune {

// Lists joined as the locale joins them.
class ListFormatter {
public:
    // Parts side by side, with the locale's separator between items of a list and no
    // conjunction: "Tokyo, Japan", "東京、日本", "طوكيو، اليابان".
    static QString items(const QString& locale, const QStringList& parts);
    static QString separator(const QString& locale);
};

}  // namespace horlune
