#pragma once

#include <QString>
#include <QStringList>

namespace horlune {

// Lists joined as the locale joins them.
class ListFormatter {
public:
    // Parts side by side, without a conjunction: "Mon, Tue, Wed", "الاثنين، الثلاثاء", "月、火".
    static QString units(const QString& locale, const QStringList& parts);
};

}  // namespace horlune
